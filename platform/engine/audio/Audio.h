#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// Music and sound effects by resource name. Without a device, or without the file, a sound is silent but is
/// accounted for all the same, so the game behaves alike with and without.
class Audio {
public:
    Audio();
    ~Audio();

    /// Called by a host that has a loudspeaker.
    void openDevice();
    /// Silences everything while the game is in the background.
    void setSuspended(bool suspended);

    void playMusic(std::string_view name, bool loop = true);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    bool isMusicPlaying() const { return !music.empty() && !musicPaused; }
    /// The music that is playing or paused; empty when there is none.
    const std::string& currentMusic() const { return music; }
    /// Volumes go from 0 to 1.
    float getMusicVolume() const { return musicVolume; }
    void setMusicVolume(float volume);

    /// Returns an id above 0 by which the effect can be stopped.
    int playEffect(std::string_view name, bool loop = false, float gain = 1);
    void stopEffect(int id);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();
    void preloadEffect(std::string_view name);
    void unloadEffect(std::string_view name);
    float getEffectsVolume() const { return effectsVolume; }
    void setEffectsVolume(float volume);

    /// Hears the name of every effect that is played, audible or not.
    std::function<void(std::string_view)> onEffect;

private:
    struct Device;
    std::unique_ptr<Device> device;
    std::string music;
    bool musicPaused = false;
    float musicVolume = 1;
    float effectsVolume = 1;
    int lastEffectId = 0;
};

Audio& audio();

} // namespace engine
