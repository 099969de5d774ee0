/*
 * Plays one piece of music and up to 32 effects at a time through SDL_mixer. A method that has a
 * name, volume, pause or id to record does so before it touches the mixer, which it does only
 * after `openDevice` has succeeded. `Device` owns the open mixer and all that is loaded into it.
 * Effects are loaded once and cached by name, while music is loaded anew by each `playMusic`.
 */
#include "engine/audio/Audio.h"

#include "engine/core/Log.h"
#include "engine/core/Singletons.h"
#include "engine/io/Files.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

namespace engine {
namespace {

constexpr int Channels = 32;
constexpr int AllChannels = -1;
// For effects the mixer counts repeats, so 0 plays once; for music it counts plays, so 1 plays
// once.
constexpr int ForEver = -1;

/// Silent for anything that is no number.
int mixerVolume(float volume) {
    return volume > 0 ? static_cast<int>(std::min(volume, 1.0f) * MIX_MAX_VOLUME) : 0;
}

/// A volume that is no number leaves the earlier one.
float volumeFrom(float asked, float earlier) {
    return std::isnan(asked) ? earlier : std::clamp(asked, 0.0f, 1.0f);
}

/// Null for a sound that has no file or whose file is damaged.
template <class Load>
auto loadSound(std::string_view name, Load load) -> decltype(load("")) {
    const std::string path = files().fullPath(name);
    if (path.empty())
        return nullptr;
    auto* sound = load(path.c_str());
    if (!sound)
        logWarning("cannot play {}: {}", path, Mix_GetError());
    return sound;
}

} // namespace

/// The open mixer and what has been loaded into it.
struct Audio::Device {
    using Effect = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;

    // Everything loaded must be freed while the mixer is open; left to the members, that would
    // happen after this body has closed it.
    ~Device() {
        music.reset();
        effects.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    Mix_Chunk* effect(std::string_view name) {
        auto found = effects.find(name);
        // A failed load is cached as null too, so the file is not tried or warned about again
        // until `unloadEffect` drops the entry.
        if (found == effects.end())
            found = effects.emplace(name, Effect{loadSound(name, Mix_LoadWAV), Mix_FreeChunk}).first;
        return found->second.get();
    }

    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music{nullptr, Mix_FreeMusic};
    std::map<std::string, Effect, std::less<>> effects;
    /// The effect that each channel played last.
    std::array<int, Channels> effectIds{};
};

Audio::Audio() = default;
Audio::~Audio() = default;

void Audio::openDevice() {
    constexpr int BufferSamples = 1024;
    if (device)
        return;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, MIX_DEFAULT_CHANNELS, BufferSamples) != 0) {
        logInfo("playing without sound: {}", SDL_GetError());
        return;
    }
    // The number must match the size of `effectIds`, which is indexed by the channel the mixer
    // picks.
    Mix_AllocateChannels(Channels);
    device = std::make_unique<Device>();
}

// Music that the game itself has paused stays paused when the suspension ends.
void Audio::setSuspended(bool suspended) {
    if (!device)
        return;
    (suspended ? Mix_Pause : Mix_Resume)(AllChannels);
    (suspended || musicPaused ? Mix_PauseMusic : Mix_ResumeMusic)();
}

void Audio::playMusic(std::string_view name, bool loop) {
    music = name;
    musicPaused = false;
    if (!device)
        return;
    // The new piece is loaded first, and then the old one is freed, which stops it. If the load
    // fails, there is silence.
    device->music.reset(loadSound(name, Mix_LoadMUS));
    if (device->music)
        Mix_PlayMusic(device->music.get(), loop ? ForEver : 1);
}

void Audio::stopMusic() {
    music.clear();
    if (device)
        device->music.reset();
}

void Audio::pauseMusic() {
    musicPaused = true;
    if (device)
        Mix_PauseMusic();
}

void Audio::resumeMusic() {
    musicPaused = false;
    if (device)
        Mix_ResumeMusic();
}

void Audio::setMusicVolume(float volume) {
    musicVolume = volumeFrom(volume, musicVolume);
    if (device)
        Mix_VolumeMusic(mixerVolume(musicVolume));
}

int Audio::playEffect(std::string_view name, bool loop, float gain) {
    ++lastEffectId;
    if (onEffect)
        onEffect(name);
    if (Mix_Chunk* effect = device ? device->effect(name) : nullptr) {
        Mix_VolumeChunk(effect, mixerVolume(gain));
        // With all channels busy the result is -1 and the effect is dropped; the caller still gets
        // an id, which then matches no channel.
        if (const int channel = Mix_PlayChannel(AllChannels, effect, loop ? ForEver : 0); channel >= 0)
            device->effectIds[channel] = lastEffectId;
    }
    return lastEffectId;
}

void Audio::stopEffect(int id) {
    // Channels are reused, so ids are compared: one whose channel has since played something else
    // stops nothing.
    for (int channel = 0; device && channel < Channels; ++channel)
        if (device->effectIds[channel] == id)
            Mix_HaltChannel(channel);
}

void Audio::stopAllEffects() {
    if (device)
        Mix_HaltChannel(AllChannels);
}

void Audio::pauseAllEffects() {
    if (device)
        Mix_Pause(AllChannels);
}

void Audio::resumeAllEffects() {
    if (device)
        Mix_Resume(AllChannels);
}

void Audio::preloadEffect(std::string_view name) {
    if (device)
        device->effect(name);
}

void Audio::unloadEffect(std::string_view name) {
    if (device)
        device->effects.erase(std::string{name});
}

void Audio::setEffectsVolume(float volume) {
    effectsVolume = volumeFrom(volume, effectsVolume);
    if (device)
        Mix_Volume(AllChannels, mixerVolume(effectsVolume));
}

Audio& audio() {
    return singleton<Audio>();
}

} // namespace engine
