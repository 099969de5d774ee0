/*
 * Checks circular motion, sprite tinting and frame animation, with each test running its own
 * TestEngine. Actions are put on a node, time is moved on by wait, and the position or picture at
 * that moment is compared. Durations and colour modes are read straight from the objects without
 * waiting.
 */
#include "framework/GrayTool.h"
#include "framework/RoundByAction.h"
#include "framework/VU5Animate.h"
#include "support/TestEngine.h"

// The start angle is counted from the top of the circle in the direction of travel. A turn takes 2
// s, so 0.5 s is a quarter: from 0 clockwise it leads from (100, 150) to (150, 100). From 90
// counterclockwise the ball starts at (50, 100) and is back there after two turns in 4 s.
TEST(RoundByAction, GoesRoundOncePerDurationFromItsStartAngle) {
    const struct {
        float startAngle;
        bool counterClockwise;
        double seconds;
        Point expected;
    } cases[] = {
        {0, false, 0.5, {150, 100}}, {0, true, 0.5, {50, 100}}, {90, false, 0.5, {100, 50}}, {90, true, 4, {50, 100}}};
    for (const auto& [startAngle, counterClockwise, seconds, expected] : cases) {
        TestEngine engine;
        Node* ball = engine.add();
        ball->runAction(act::repeatForever(RoundByAction::create(2, {100, 100}, 50, startAngle, counterClockwise)));
        engine.wait(seconds);
        EXPECT_LT(ball->getPosition().distance(expected), 0.1f) << startAngle << " " << seconds;
    }
}

TEST(GrayTool, RestoresEachSpriteOnItsOwn) {
    TestEngine engine;
    auto* sprite = make<Sprite>();
    auto* view = make<ImageView>();
    GrayTool::setRed(sprite, true);
    GrayTool::setGray(view, true);
    GrayTool::setGray(nullptr, true);
    // Turning grey off also ends the red tint, since both are the sprite's one colour mode. The
    // view keeps its own.
    GrayTool::setGray(sprite, false);
    EXPECT_EQ(sprite->getColorMode(), ColorMode::Normal);
    EXPECT_EQ(view->getColorMode(), ColorMode::Grey);
    GrayTool::setGray(view, false);
    EXPECT_EQ(view->getColorMode(), ColorMode::Normal);
}

TEST(VU5Animate, SpreadsTheDurationOverTheGapsBetweenFrames) {
    TestEngine engine;
    // Four frames have three gaps, so each frame lasts 0.4 / 3 = 0.1333 s and all four take 0.5333
    // s.
    EXPECT_NEAR(VU5Animate::animateWithSprite("fx", 1, 4, 0.4f, false)->getDuration(), 0.5333, 0.001);
    EXPECT_NEAR(VU5Animate::animateWithSpriteFrame("fx", 1, 5, 0.4f, false, 4)->getDuration(), 0.2, 0.001);
    // A single frame has no gap to divide by, so there is no animation.
    EXPECT_EQ(VU5Animate::animateWithSprite("fx", 3, 3, 1, false), nullptr);
    // The reverse form counts down and gives nothing when the first number is the lower one.
    EXPECT_EQ(VU5Animate::opAnimateWithSprite("fx", 1, 5, 1, false), nullptr);

    auto* sprite = engine.add<Sprite>();
    sprite->runAction(VU5Animate::opAnimateWithSprite("fx", 5, 1, 0.4f, false));
    // Each frame lasts 0.4 / 4 = 0.1 s, so 0.15 s falls in the second one, counting down from 5.
    engine.wait(0.15);
    EXPECT_EQ(sprite->pictureName(), "fx4.png");
    takeDefects(); // "fx" has no pictures
}
