/*
 * Checks which sound file is chosen for a unit, scene, map or number, and when one is held back.
 * The fixture hooks into the audio engine and notes the name of each effect it plays, while music
 * is read from the engine's current file and volume. The switches in global() and the limits kept
 * by VU5SoundManage decide what gets through.
 */
#include "util/VU5Sound.h"

#include "app/VU5Global.h"
#include "app/ids/UnitIds.h"
#include "support/TestEngine.h"

using namespace testing;

namespace {

struct Sounds : Test {
    Sounds() {
        audio().onEffect = [this](std::string_view name) { played.emplace_back(name); };
    }
    // Empties the record as it is read, so each check covers only the sounds since the one before.
    std::vector<std::string> heard() { return std::exchange(played, {}); }

    TestEngine engine;
    std::vector<std::string> played;
};

} // namespace

TEST_F(Sounds, MusicDependsOnKindMapAndSwitch) {
    // The map chooses among the battle tracks, with battle100 for map -1. The unlisted kind 7
    // stops the music and sets its own volume.
    const struct {
        int kind, map;
        const char* file;
        float volume;
    } cases[] = {{music::Battle, 7, "sounds/music/battle1.mp3", 0.6f},
                 {music::Battle, 18, "sounds/music/battle2.mp3", 0.6f},
                 {music::Battle, -1, "sounds/music/battle100.mp3", 0.6f},
                 {7, 0, "", 0.8f},
                 {music::Arena, 0, "sounds/music/arena.mp3", 0.3f}};
    for (const auto& [kind, map, file, volume] : cases) {
        VU5Sound::playBackGroundMusic(kind, map);
        EXPECT_EQ(audio().currentMusic(), file);
        EXPECT_FLOAT_EQ(audio().getMusicVolume(), volume);
    }
    // With music switched off, a request changes nothing, so the arena track remains current.
    global().musicOn = false;
    VU5Sound::playBackGroundMusic(music::Camp);
    EXPECT_EQ(audio().currentMusic(), "sounds/music/arena.mp3");
}

TEST_F(Sounds, EffectsArePlayedByNumberWhileSwitchedOn) {
    global().initInfo();
    // Each call returns 0, yet the three names heard ahead of wheel.mp3 come from this loop, so
    // the result does not tell whether something was played.
    for (const int effect : {-1, 0, 45, 47, 49, 143, 144})
        EXPECT_EQ(VU5Sound::playOtherEffect(effect), 0);
    EXPECT_GT(VU5Sound::playOtherEffect(sound::Wheel), 0);
    VU5Sound::scenceMusic(8);
    VU5Sound::scenceMusic(19);
    VU5Sound::buildSound(unit::Warrior);
    VU5Sound::buildSound(unit::LightBlade);
    EXPECT_THAT(heard(), ElementsAre("begin.mp3", "clickBtn.mp3", "chimeraUltra.mp3", "wheel.mp3", "scene2.mp3",
                                     "voice_lightBlade.mp3"));

    global().effectsOn = false;
    EXPECT_EQ(VU5Sound::playOtherEffect(sound::Wheel), 0);
    VU5Sound::hitSound(2);
    EXPECT_THAT(heard(), IsEmpty());
}

TEST_F(Sounds, LimitedOnesWaitForTheirOwnTimer) {
    // In two rounds only the crossbow sounds twice. Gun and hit are held back the second time, and
    // the archer is silent from the start because the crossbow just before it has already set off
    // the limit for attacks.
    const auto volley = [] {
        for (int i = 0; i < 2; ++i) {
            VU5Sound::actionSound(unit::GundamBow, 3);
            VU5Sound::actionSound(unit::Archer, 3);
            VU5Sound::actionSound(unit::Cavalry, 1);
            VU5Sound::playOtherEffect(sound::Gun);
            VU5Sound::hitSound(1);
        }
    };
    volley();
    EXPECT_THAT(heard(), ElementsAre("crossBow.mp3", "gun.mp3", "hit.mp3", "crossBow.mp3"));

    // Lifts the limit on attacks alone: the bow is heard now, but the hit after it is still held
    // back until the impact sounds are cleared too.
    VU5SoundManage::getInstance()->clearAttackSounds();
    VU5Sound::actionSound(unit::Archer, 3);
    VU5Sound::actionSound(unit::Cavalry, 11);
    VU5Sound::actionSound(unit::Archer, 69);
    VU5Sound::hitSound(13);
    EXPECT_THAT(heard(), ElementsAre("bow.mp3", "charge.mp3", "archerDagger.mp3"));

    VU5SoundManage::getInstance()->clearImpactSounds();
    volley();
    EXPECT_THAT(heard(), Contains("hit.mp3"));
}
