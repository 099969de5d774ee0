/*
 * Exercises the base of the engine: when reference-counted objects die, how timers keep time, how
 * notifications reach their observers, and how strings are split and parsed. The object tests hold
 * Weak links to see an object vanish and step the engine in between, since unowned objects are
 * cleared away between steps. The timer tests pass known spans of time and compare the number of
 * calls. Several tests remove or schedule things from inside a callback, where the lists being
 * walked change under way.
 */
#include "app/Engine.h"
#include "support/TestEngine.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

// Its methods serve as timer callbacks that leave a trace, and next lets one object own another,
// so that a whole chain can be released.
struct Counter : Ref {
    void count() { ++calls; }
    void note(float seconds) { lastInterval = seconds; }

    int calls = 0;
    float lastInterval = 0;
    Strong<Counter> next;
};

TEST(Lifetime, AnObjectDiesBetweenStepsOnceNobodyOwnsIt) {
    TestEngine engine;
    const auto before = ReleasePool::liveObjects();
    // Nobody owns this one, but it must last until the next step so that its maker has time to
    // take hold of it.
    const Weak<Counter> unowned = make<Counter>();
    Strong<Counter> first = make<Counter>();
    first->next = make<Counter>();
    const Weak<Counter> second = first->next;
    EXPECT_TRUE(unowned);

    engine.step();
    EXPECT_FALSE(unowned);
    // This drops the sole owner of the chain. The second object must survive until the next step,
    // and that one step must free both.
    first = nullptr;
    EXPECT_TRUE(second);

    engine.step();
    EXPECT_FALSE(second);
    EXPECT_EQ(ReleasePool::liveObjects(), before);
}

TEST(Lifetime, AMovedLinkLeavesItsSourceNullAndDropsWhatItHeld) {
    TestEngine engine;
    const Weak<Counter> held = make<Counter>(), moved = make<Counter>();
    Strong<Counter> owner = held.get(), source = moved.get();
    Weak<Counter> watcher = held, watched = moved;

    owner = std::move(source);
    watcher = std::move(watched);
    engine.step();
    // Reading the links after the move is intended: both kinds promise to be null then.
    EXPECT_EQ(source, nullptr);
    EXPECT_EQ(watched, nullptr);
    EXPECT_FALSE(held); // its only owner now holds the other one
    EXPECT_EQ(owner, moved);
    EXPECT_EQ(watcher, moved);
}

TEST(Lifetime, ANodeMayRemoveItselfInItsOwnCallbacks) {
    // The same departure from three kinds of callback: a timer, a repeating action and a touch
    // listener.
    const std::function<void(Node*, std::function<void()>)> ways[] = {
        [](Node* node, auto leave) { node->schedule("leave", 0, [leave](float) { leave(); }); },
        [](Node* node, auto leave) { node->runAction(act::repeatForever(act::call(leave))); },
        [](Node* node, auto leave) {
            auto* listener = make<InputListener>();
            listener->onTouchBegan = [leave](const Touch&) { return leave(), true; };
            listener->onTouchEnded = [](const Touch&) { ADD_FAILURE() << "heard after its removal"; };
            node->addListener(listener);
        },
    };
    for (const auto& arrange : ways) {
        TestEngine engine;
        const Weak<Node> node = engine.add();
        int calls = 0;
        arrange(node, [&] {
            node->removeFromParent();
            // Writes to the node after its removal, as it must stay alive until its own callback
            // has returned. The Weak link shows that it goes afterwards.
            node->setName("still here, and a name long enough for the heap");
            ++calls;
        });
        // One tap serves the three ways: the timer and the action need the steps that pass, the
        // listener the touch. More than one call would mean that something ran on after the
        // removal.
        engine.tap({1, 1});
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(node);
    }
}

TEST(Timers, CountExactlyOverAMinuteOfUnevenFrames) {
    TestEngine engine;
    Node* node = engine.add();
    std::map<float, int> calls;
    for (const float interval : {0.01f, 0.03f, 0.1f, 1.0f})
        node->schedule(std::to_string(interval), interval, [&calls, interval](float) { ++calls[interval]; });
    const Strong<Counter> frames = make<Counter>();
    scheduler().add(
        frames, "frames", [&](float) { frames->count(); }, 0, Scheduler::Kind::EveryFrame);

    for (int quarterSecond = 0; quarterSecond < 240; ++quarterSecond)
        for (const double frame : {0.016, 0.003, 0.047, 0.0005, 0.1835})
            director().advance(frame);

    EXPECT_EQ(calls, (std::map<float, int>{{0.01f, 6000}, {0.03f, 2000}, {0.1f, 600}, {1.0f, 60}}));
    // There were 1200 advances, yet 3600 calls: EveryFrame timers run 60 times per second of game
    // time, however that time is cut up.
    EXPECT_EQ(frames->calls, 3600);
}

TEST(Timers, CatchUpOnlyALittleAfterAStall) {
    TestEngine engine;
    const auto before = scheduler().steps();
    director().advance(3600);
    // Would run any steps still owed. The total of 25, a quarter of a second, shows that the rest
    // of the hour is dropped.
    director().advance(0);
    EXPECT_EQ(scheduler().steps() - before, 25u);
}

TEST(Timers, AreKeyedByTargetAndMember) {
    TestEngine engine;
    Strong<Counter> counter = make<Counter>();
    scheduler().schedule(counter.get(), &Counter::count, 1);
    scheduler().schedule(counter.get(), &Counter::note, 0.25f);
    engine.wait(0.3);
    scheduler().schedule(counter.get(), &Counter::count, 0.5f); // keeps the 0.3 s it has run
    engine.wait(0.7);
    // Called at 0.5 s and 1.0 s. Had the second schedule() begun anew, the one call would have
    // come at 0.8 s.
    EXPECT_EQ(counter->calls, 2);
    // The callback is given its whole interval, not the length of a single step.
    EXPECT_FLOAT_EQ(counter->lastInterval, 0.25f);

    scheduler().unschedule(counter, &Counter::count);
    engine.wait(1);
    EXPECT_EQ(counter->calls, 2);
    counter = nullptr;
    engine.wait(1); // the other timer ends with its target
}

TEST(Timers, MayScheduleAndUnscheduleEachOther) {
    TestEngine engine;
    Node* node = engine.add();
    std::vector<int> steps;
    const auto start = scheduler().steps();
    TimerCallback again = [&](float) {
        // Works because this timer was scheduled before the victim: both are due in the first
        // step, and the victim is gone before its turn.
        node->unschedule("victim");
        steps.push_back(scheduler().steps() - start);
        // A timer scheduled from within a call has to wait for the following step, even at
        // interval 0; hence 1, 2, 3 and not three calls in one step.
        if (steps.size() < 3)
            node->scheduleOnce("again", 0, again);
    };
    node->scheduleOnce("again", 0, again);
    node->schedule("victim", 0, [](float) { ADD_FAILURE(); });
    engine.wait(1);
    EXPECT_THAT(steps, ElementsAre(1, 2, 3));
}

TEST(Timers, RunOnlyWhileTheirNodeIsOnStageAndTheGameIsNotPaused) {
    TestEngine engine;
    const Strong<Node> node = Node::create();
    int ticks = 0;
    node->schedule("tick", 0.1f, [&](float) { ++ticks; });
    // Moves 10 units a second, as many as the timer ticks, so one expected number serves for both.
    node->runAction(act::moveBy(100, {1000, 0}));
    const struct {
        const char* change;
        std::function<void()> apply;
        // The running total after this row's second; each row builds on the state the earlier ones
        // left. Hiding a node does not stop its time. Removal with false merely suspends timers
        // and actions, so onEnter() wakes them, while cleanup() ends them.
        int ticks;
    } seconds[] = {
        {"outside the tree", [] {}, 0},
        {"added", [&] { engine.scene()->addChild(node); }, 10},
        {"invisible", [&] { node->setVisible(false); }, 20},
        {"paused", [] { director().pause(); }, 20},
        {"resumed", [] { director().resume(); }, 30},
        {"taken out", [&] { node->removeFromParent(false); }, 30},
        {"entered by hand", [&] { node->onEnter(); }, 40},
        {"cleaned up", [&] { node->cleanup(); }, 40},
    };
    for (const auto& second : seconds) {
        second.apply();
        engine.wait(1);
        EXPECT_EQ(ticks, second.ticks) << second.change;
        EXPECT_NEAR(node->getPositionX(), second.ticks, 1e-3) << second.change;
    }
}

TEST(Notifications, AreReentrantAndEndWithTheirObserver) {
    TestEngine engine;
    const Strong<Counter> first = make<Counter>(), removed = make<Counter>();
    std::string heard;
    notifications().addObserver(make<Counter>(), "outer", [&](Ref*) { heard += "dead "; });
    notifications().addObserver(first, "outer", [&](Ref* record) {
        // Takes an observer out of the round that is under way, before its turn. It still listens
        // to the other notification.
        notifications().removeObserver(removed, "outer");
        // A nested post is delivered before it returns, which puts "inner" ahead of "outer".
        notifications().post("inner", record);
        heard += "outer";
    });
    notifications().addObserver(removed, "outer", [&](Ref*) { heard += "removed "; });
    notifications().addObserver(removed, "inner", [&](Ref* record) { heard += record == first ? "inner " : "? "; });
    // Lets the first observer die, as nobody owns it; its handler must then stay silent without
    // having been removed.
    engine.step();
    notifications().post("outer", first);
    EXPECT_EQ(heard, "inner outer");
}

TEST(Strings, SplitPointsAndCharacters) {
    // Each character of the second argument separates by itself, and empty pieces are left out.
    EXPECT_THAT(split("||a|;b c;", "|;"), ElementsAre("a", "b c"));
    EXPECT_EQ(parsePoint("{-1, 2.5}"), Point(-1, 2.5));
    for (const char* bad : {"", "{1,2", "1,2", "{a,b}", "{nan,1}"})
        EXPECT_EQ(parsePoint(bad), Point{}) << bad;
    // The text ends in the first two bytes of a three-byte character; each stray byte becomes a
    // piece of its own.
    EXPECT_THAT(utf8Characters("a°塔🐉\xe5\xa1"), ElementsAre("a", "°", "塔", "🐉", "\xe5", "\xa1"));
}

} // namespace
