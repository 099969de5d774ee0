/*
 * Runs actions on nodes in a test engine and checks how long they take, where they leave the node
 * and which of their calls fire. Time passes only through step() and wait(), so the results are
 * exact enough to compare with worked-out numbers. The later tests change, stop or remove actions
 * while they run, from outside and from within their own callbacks.
 */
#include "app/Engine.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace {

/// The step in which an action ends.
int stepsTaken(TestEngine& engine, Action* action) {
    Node* node = engine.add();
    node->runAction(action);
    int steps = 0;
    // The bound makes an action that never ends fail the comparison instead of hanging the test.
    for (; node->getNumberOfRunningActions() > 0 && steps < 10'000; ++steps)
        engine.step();
    return steps;
}

TEST(Actions, TakeTheirTrueTime) {
    using namespace act;
    const struct {
        Action* (*make)();
        // A step is 0.01 s, and even delay(0) takes one. Time left over in a step must pass on to
        // the next part: two delays of 0.015 s take 3 steps together, not 2 each, and a hundred
        // rounds of 0.007 s take 70, not 100.
        int steps;
    } cases[] = {
        {[] { return delay(0); }, 1},
        {[] { return delay(0.1f); }, 10},
        {[] { return sequence(delay(0.015f), hide(), delay(0.015f), nullptr); }, 3},
        {[] { return spawn(delay(0.2f), fadeOut(0.5f)); }, 50},
        {[] { return repeat(sequence(delay(0.004f), delay(0.003f)), 100); }, 70},
        {[] {
             return easeBounceOut(sequence(moveBy(0.3f, {1, 0}), delay(0.3f)));
         },
         60},
        {[]() -> Action* { return speed(delay(0.9f), 3); }, 30},
        {[] { return sequence(speed(delay(1), 2), delay(0.1f)); }, 60},
        {[] {
             return targeted(Node::create(), moveBy(0.4f, {1, 1}));
         },
         40},
        {[] {
             return sequence(moveBy(0.1f, {1, 1}), fadeIn(0.2f))->reverse()->clone();
         },
         30},
    };
    TestEngine engine;
    for (const auto& [make, steps] : cases)
        EXPECT_EQ(stepsTaken(engine, make()), steps);
}

TEST(Actions, MovesAddUpAndEasingEndsOnTheMark) {
    TestEngine engine;
    Node* node = engine.add();
    node->runAction(act::easeIn(act::moveBy(1, {100, 0}), 2));
    node->runAction(act::moveBy(0.5f, {0, 40}));
    engine.wait(0.5);
    // Easing in at rate 2 squares the progress: half the time gives 0.5 * 0.5 = 0.25 of the 100
    // units.
    EXPECT_NEAR(node->getPositionX(), 25, 1e-3);
    // Moves add their share to the position rather than set it, so this nudge survives the eased
    // move still running and y ends at 40 + 2.
    node->setPositionY(node->getPositionY() + 2);
    engine.wait(0.5);
    EXPECT_NEAR(node->getPosition().distance({100, 42}), 0, 1e-3);
}

TEST(Actions, AnEasedSequenceReachesItsLastCallDespiteRounding) {
    TestEngine engine;
    bool called = false;
    // The call sits at the very end of 100.1 s, where an eased progress that rounding leaves just
    // below 1 could miss it.
    engine.add()->runAction(act::easeSineIn(act::sequence(act::delay(100), act::delay(0.1f), [&] { called = true; })));
    engine.wait(101);
    EXPECT_TRUE(called);
}

TEST(Actions, RotationIsNeverNormalised) {
    TestEngine engine;
    Node* node = engine.add();
    // 710 degrees is ten short of two full turns; a normalised angle would read 350 or -10.
    node->runAction(act::rotateBy(0.1f, 710));
    engine.wait(0.1);
    EXPECT_FLOAT_EQ(node->getRotation(), 710);
}

TEST(Actions, ACallAfterRemoveSelfStillFiresButNothingLater) {
    TestEngine engine;
    std::string calls;
    const Weak<Node> node = engine.add();
    // The call right behind removeSelf needs no more time and still runs, while the one behind a
    // further delay must not, as the node is gone by then.
    node->runAction(act::sequence(
        act::delay(0.1f), act::removeSelf(), [&] { calls += "next"; }, act::delay(0.1f), [&] { calls += "later"; }));
    engine.wait(1);
    EXPECT_EQ(calls, "next");
    EXPECT_FALSE(node);
}

TEST(Actions, ATaggedSpeedWrapperChangesWhileItRuns) {
    TestEngine engine;
    Node* node = engine.add();
    node->runAction(act::speed(act::repeatForever(act::moveBy(1, {100, 0})), 1))->setTag(0);
    engine.wait(1);
    // The first second moves 100 at speed 1 and the next 300 at speed 3; the third, after the
    // stop, adds nothing, which makes 400.
    node->getActionByTag<Speed>(0)->setSpeed(3);
    engine.wait(1);
    node->stopActionByTag(0);
    engine.wait(1);
    EXPECT_NEAR(node->getPositionX(), 400, 0.01);
}

TEST(Actions, EasingAroundASpeedWrapperEasesAtItsSpeed) {
    TestEngine engine;
    Node* node = engine.add();
    // At speed 2 the move lasts 0.5 s, so after 0.25 s it is half done and, squared by the easing,
    // stands at 25.
    node->runAction(act::easeIn(act::speed(act::moveBy(1, {100, 0}), 2), 2))->setTag(0);
    engine.wait(0.25);
    EXPECT_NEAR(node->getPositionX(), 25, 1e-3);
    // The tagged action must be reachable as a Speed although easing was put around it. The half
    // still to go takes 0.5 s at speed 1.
    node->getActionByTag<Speed>(0)->setSpeed(1);
    engine.wait(0.5);
    EXPECT_NEAR(node->getPositionX(), 100, 1e-3);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST(Actions, StoppingAllFromWithinLeavesTimersAndLaterActionsAlone) {
    TestEngine engine;
    Node* node = engine.add();
    int rounds = 0, ticks = 0;
    node->schedule("tick", 0.1f, [&](float) { ++ticks; });
    node->runAction(act::repeatForever(act::sequence(act::delay(0.1f), [&] {
        ++rounds;
        // Stops the very action this callback belongs to. The move started next must still run,
        // and the node's timer must keep its ten ticks a second.
        node->stopAllActions();
        node->runAction(act::moveTo(0.2f, {7, 7}));
    })));
    engine.wait(1);
    EXPECT_EQ(rounds, 1);
    EXPECT_EQ(ticks, 10);
    EXPECT_EQ(node->getPosition(), Point(7, 7));
}

} // namespace
