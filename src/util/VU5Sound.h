#pragma once

#include "app/ids/Sounds.h"

#include <set>
#include <string_view>

/// The game's one way to make a sound. Music and effects each obey their switch in the registry.
class VU5Sound {
public:
    /// Loops the music of a music::Kind. Only battle music depends on the map.
    static void playBackGroundMusic(int kind, int map = 0);
    static void stopBackGroundMusic();
    /// Which of the battle themes a map has: 1, 2 or 100.
    static int getMapSoundId(int map);
    /// Plays a map's ambient sound once.
    static void scenceMusic(int map);

    /// Plays a sound::Effect. Only the wheel, which has to be stopped, returns an id.
    static int playOtherEffect(int effect);
    /// Plays the attack sound of a unit type.
    static void actionSound(int unitType, int attackKind);
    static void hitSound(int hitKind);
    /// Plays a hero's voice; other units have none.
    static void buildSound(int unitType);
    /// Plays name.mp3 whatever the switch says, and returns its id.
    static int play(std::string_view name, float volume = 1, bool loop = false);

    static void stopSound(int id);
    static void stopAllEffectMusic();
};

/// Keeps the sounds of a battle from piling up: a limited sound starts once, and not again until one of the battle's
/// two sound timers has cleared it.
class VU5SoundManage {
public:
    static VU5SoundManage* getInstance();

    /// Whether the sound may start now; if it is a limited one, it is then taken. `name` must be a literal.
    bool claim(std::string_view name);
    /// For the first timer: frees the sounds of weapons and spells.
    void clearAttackSounds() { attackSounds.clear(); }
    /// For the second timer: frees "hit" and "tide".
    void clearImpactSounds() { impactSounds.clear(); }

private:
    std::set<std::string_view> attackSounds;
    std::set<std::string_view> impactSounds;
};
