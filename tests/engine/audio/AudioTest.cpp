/*
 * Writes a tiny silent wave file and plays it at ordinary, excessive, infinite and undefined
 * volumes, checking which value the music and effects settings keep each time.
 */
#include "support/TestEngine.h"

#include <cmath>
#include <cstdlib>

using namespace engine;

namespace {

/// A mono wave file of a few silent samples.
std::string shortWave() {
    // Puts the lowest byte first, as the wave format demands: 22050 in four bytes becomes 0x22,
    // 0x56, 0, 0.
    const auto number = [](uint32_t value, int bytes) {
        std::string text;
        for (int i = 0; i < bytes; ++i)
            text += char(value >> (8 * i) & 255);
        return text;
    };
    constexpr uint32_t Samples = 64, Rate = 22050;
    // 64 samples of two bytes make 128 bytes of data. The RIFF size leaves out its own first eight
    // bytes, so it is 36 + 128 = 164.
    return "RIFF" + number(36 + Samples * 2, 4) + "WAVEfmt " + number(16, 4) + number(1, 2) + number(1, 2) +
           number(Rate, 4) + number(Rate * 2, 4) + number(2, 2) + number(16, 2) + "data" + number(Samples * 2, 4) +
           std::string(Samples * 2, '\0');
}

} // namespace

TEST(Audio, KeepsVolumesBetweenSilenceAndFullAndIgnoresOnesThatAreNoNumber) {
    // A device without a loudspeaker, so that the mixer is given every volume too.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const TempFolder folder;
    writeFileAtomically(folder / "tick.wav", shortWave());
    TestEngine engine;
    files().addSearchPath(folder.path().string(), true);
    audio().openDevice();
    const struct {
        // The order of the cases matters: NAN must leave the 0.7 set just before it in place.
        float given, kept;
    } cases[] = {{0.4f, 0.4f}, {-1, 0}, {0.7f, 0.7f}, {NAN, 0.7f}, {3, 1}, {INFINITY, 1}, {-INFINITY, 0}};
    for (const auto& [given, kept] : cases) {
        audio().setMusicVolume(given);
        audio().setEffectsVolume(given);
        EXPECT_EQ(audio().getMusicVolume(), kept) << given;
        EXPECT_EQ(audio().getEffectsVolume(), kept) << given;
        EXPECT_GT(audio().playEffect("tick.wav", false, given), 0);
    }
}
