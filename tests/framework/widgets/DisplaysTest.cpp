/*
 * Checks displays that change over time, namely a rolling number and two kinds of bar with a
 * trailing part, and the cutting of dialogue text. The timed ones are given a value at once and
 * are then compared at chosen moments along the way. The dialogue frame needs no engine, since it
 * only cuts a string.
 */
#include "framework/widgets/NumberScroller.h"
#include "framework/widgets/VU5DefineProgress.h"
#include "framework/widgets/VU5DialogueFrame.h"
#include "framework/widgets/VU5ProgressTime.h"
#include "support/TestEngine.h"

namespace {

TEST(NumberScroller, RollsOnlyUpwardsAndAtMostOneDigitInAFrame) {
    TestEngine game;
    auto* scroller = game.add<NumberScroller>(3, 40, 1.0f);
    scroller->setNumber(123);
    // A lower number is ignored, so the scroller goes on towards 123.
    scroller->setNumber(7);
    game.wait(1);
    // One digit in each of 60 frames makes 60 after a second; 123 needs just over two.
    EXPECT_EQ(scroller->getNumber(), 60);
    game.wait(2);
    EXPECT_EQ(scroller->getColumns()[0]->getNumber(), 1);
    // A column counts all the digits it has rolled past, not just the one on show: 123 / 10 = 12.
    EXPECT_EQ(scroller->getColumns()[1]->getNumber(), 12);
    EXPECT_EQ(scroller->getNumber(), 123);
}

TEST(UnitBar, TrailsAFallByItsSizeAndTheGameSpeed) {
    TestEngine game;
    for (float speed : {1.0f, 2.0f}) {
        auto* bar = game.add<VU5ProgressTime>(VU5ProgressTime::Red, false);
        const ProgressNode* trail = bar->getYellowProgress();
        bar->speedFactor = speed;
        bar->resetBarPercentage(65, 0);
        EXPECT_EQ(bar->getRedProgress()->getPercentage(), 65);
        EXPECT_TRUE(bar->getThirdProgress()->isVisible());
        // The red part falls at once while the trail waits. At speed 1 it is still at 100 after
        // 0.14 s, halfway through its fall of 35 at 0.44 s (82.5) and at 65 by 0.74 s. At speed 2
        // the same points come in half the time.
        game.wait(0.14 / speed);
        EXPECT_NEAR(trail->getPercentage(), 100, 0.1);
        game.wait(0.3 / speed);
        EXPECT_NEAR(trail->getPercentage(), 82.5, 0.1);
        game.wait(0.3 / speed);
        EXPECT_NEAR(trail->getPercentage(), 65, 0.1);
    }
}

TEST(BossBar, ClampsItsShareAndTrailsForASecond) {
    TestEngine game;
    auto* bar = game.add<VU5DefineProgress>();
    bar->setBarPercentage(150, 100, false);
    // Clamped to 0, so the trail falls from 100 and is at 50 after half of its second.
    bar->setBarPercentage(-5, 100, true);
    game.wait(0.5);
    EXPECT_EQ(bar->mainPart->getPercentage(), 0);
    EXPECT_NEAR(bar->trailingPart->getPercentage(), 50, 0.1);
    // A maximum of 0 gives an empty bar instead of a division by zero.
    bar->setGreenBarPercentage(0, 0);
    EXPECT_EQ(bar->greenPart->getPercentage(), 0);
}

TEST(DialogueFrame, CutsBetweenCharactersOfAnyLength) {
    // The five characters take 1, 2, 3, 4 and 3 bytes, so cutting by bytes would split them. A
    // negative length gives nothing and one past the end gives the whole text.
    const VU5DialogueFrame frame{{"", false, "aé勇😀者"}};
    EXPECT_EQ(frame.getContentLength(), 5);
    const std::pair<int, std::string> cases[] = {{-1, ""}, {2, "aé"}, {4, "aé勇😀"}, {9, "aé勇😀者"}};
    for (const auto& [length, beginning] : cases)
        EXPECT_EQ(frame.getContentByLength(length), beginning);
}

} // namespace
