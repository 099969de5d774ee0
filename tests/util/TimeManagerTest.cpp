/*
 * Moves the server clock by hand, so that seconds, minutes and hours pass without waiting. A
 * Listener notes each call it gets as a word, and heardAfter advances the clock, then returns and
 * clears those words. Only the last test starts the clock and lets the engine run it.
 */
#include "support/TestEngine.h"
#include "util/VU5TimeManager.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct Listener : Ref {
    void onSecond() { heard += "s "; }
    void onMinute(int minute) { heard += fmt::format("m{} ", minute); }
    void onHour(int hour) { heard += fmt::format("h{} ", hour); }
    void onOnce() { heard += "once "; }
    void onRepeat() { heard += "repeat "; }
    // Removes countdowns by number, among them the one whose callback this is, while the clock is
    // still working through its list.
    void removeFirstCountdowns() {
        VU5TimeManager::getInstance()->removeTimeout(1);
        VU5TimeManager::getInstance()->removeTimeout(2);
    }

    std::string heard;
};

class ServerClock : public testing::Test {
protected:
    std::string heardAfter(float seconds) {
        clock.onTimer(seconds);
        return std::exchange(listener->heard, "");
    }

    TestEngine engine;
    VU5TimeManager& clock = *VU5TimeManager::getInstance();
    // This strong reference keeps the listener alive for the whole test. It is declared after the
    // engine, so it is released before the engine goes.
    Strong<Listener> owner = make<Listener>();
    Listener* listener = owner;
};

} // namespace

TEST_F(ServerClock, RaisesEachEventOnceWhenItsFieldWraps) {
    // Registering twice must not double the calls, and a single removal further down must be
    // enough.
    for (int twice = 0; twice < 2; ++twice) {
        clock.addTimerHandler(listener, &Listener::onSecond);
        clock.addMinuteEventListener(listener, &Listener::onMinute);
        clock.addHourEventListener(listener, &Listener::onHour);
    }
    // One step raises an event at most once, with the final value of the field: 70 seconds from
    // second 58 pass two full minutes, yet only m2 is heard. An hour's step from second 30 ends on
    // minute 0 again and still raises m0.
    const struct {
        int start;
        float elapsed;
        const char *heard, *moment;
    } cases[] = {
        {0, 0.4f, "", "1970/01/01 00:00:00"},          {0, 2.3f, "s ", "1970/01/01 00:00:02"},
        {59, 1, "s m1 ", "1970/01/01 00:01:00"},       {58, 70, "s m2 ", "1970/01/01 00:02:08"},
        {30, 3600, "s m0 h1 ", "1970/01/01 01:00:30"}, {951782399, 1, "s m0 h0 ", "2000/02/29 00:00:00"},
    };
    for (const auto& [start, elapsed, heard, moment] : cases) {
        clock.setSystemTime(start);
        EXPECT_EQ(heardAfter(elapsed), heard);
        EXPECT_EQ(clock.GetDataTimeString(), moment);
    }
    clock.removeTimerHandler(listener, &Listener::onSecond);
    // Neither 0.6 is a full second, but together they reach 1.2, so the rest of a step is carried
    // into the next.
    EXPECT_EQ(heardAfter(0.6f) + heardAfter(0.6f), "");
    EXPECT_EQ(clock.GetTodaySecond(), 1);
}

TEST_F(ServerClock, CountdownsFireOnReachingExactlyZero) {
    const unsigned once = clock.setTimeout(3, listener, &Listener::onOnce, false);
    clock.setTimeout(2, listener, &Listener::onRepeat, true);
    // A countdown that starts at 0 never arrives at zero by counting down, so it stays silent
    // until its secondsLeft is set to 1.
    const unsigned waiting = clock.setTimeout(0, listener, &Listener::onSecond, false);
    // The repeating countdown fires at seconds 2 and 4, the single one at second 3.
    for (const char* expected : {"", "repeat ", "once ", "repeat "})
        EXPECT_EQ(heardAfter(1), expected);
    EXPECT_EQ(clock.getTimeout(once), nullptr);
    clock.getTimeout(waiting)->secondsLeft = 1;
    EXPECT_EQ(heardAfter(1), "s ");
}

TEST_F(ServerClock, CopesWithCountdownsAndTargetsThatGoMeanwhile) {
    clock.setTimeout(9, listener, &Listener::onRepeat, true);
    clock.setTimeout(1, listener, &Listener::removeFirstCountdowns, false);
    clock.setTimeout(1, listener, &Listener::onOnce, false);
    // No strong reference holds this listener, so it can go while a countdown and a timer handler
    // still name it.
    auto* shortLived = make<Listener>();
    clock.setTimeout(1, shortLived, &Listener::onOnce, false);
    clock.addTimerHandler(shortLived, &Listener::onSecond);
    clock.start();
    engine.wait(1);
    EXPECT_EQ(listener->heard, "once ");
}
