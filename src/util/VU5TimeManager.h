#pragma once

#include "util/TimeEventListener.h"
#include "util/VU5TimeData.h"

/// A countdown on the server clock. It fires on reaching exactly zero, so one that is set to zero or to a fraction
/// waits until `secondsLeft` is set again.
struct TimeoutHolder : engine::Ref {
    void excuteHandler() const {
        if (target)
            handler(argument);
    }

    unsigned timeoutId = 0;
    /// What a repeating countdown starts from again.
    float startSeconds = 0;
    float secondsLeft = 0;
    bool repeat = false;
    engine::Weak<engine::Ref> target;
    std::function<void(engine::Ref*)> handler;
    engine::Weak<engine::Ref> argument;
};

/// The game server's time. It is set from replies, never read from the device, and runs while a player is signed in,
/// raising an event every second, minute and hour. A logout destroys it.
class VU5TimeManager : public engine::Ref {
public:
    static VU5TimeManager* getInstance();

    void start();
    /// With `clearAll`, also drops every handler, countdown and listener.
    void stop(bool clearAll);
    /// The one-second timer: moves the clock on by the whole seconds that have passed.
    void onTimer(float elapsed);

    /// Sets the clock, in seconds since 1970, and raises no event.
    void setSystemTime(int seconds);
    int getSystemTime() const { return systemTime; }
    const VU5TimeData& getDate() const { return date; }
    int GetTodaySecond() const { return systemTime % VU5TimeData::SecondsPerDay; }
    /// The clock with the fraction of the running second, in single precision.
    double getRealTime() const { return static_cast<float>(systemTime) + secondFraction; }
    std::string GetDataString() const;
    std::string GetTimeString() const { return date.GetDayTime(); }
    std::string GetDataTimeString() const { return GetDataString() + " " + GetTimeString(); }
    /// The caption of a reminder, whatever the time.
    static std::string getTimeDiffereceString(int) { return "提醒时间"; }

    // Listeners are named by target and member: `addHourEventListener(this, &X::onHour)`.

    void addTimerHandler(auto* target, auto member) { timerHandlers.add({target, member}); }
    void removeTimerHandler(auto* target, auto member) { timerHandlers.remove({target, member}); }
    /// The member receives the new minute.
    void addMinuteEventListener(auto* target, auto member) { minuteListeners.add({target, member}); }
    void removeMinuteEventListener(auto* target, auto member) { minuteListeners.remove({target, member}); }
    /// The member receives the new hour.
    void addHourEventListener(auto* target, auto member) { hourListeners.add({target, member}); }
    void removeHourEventListener(auto* target, auto member) { hourListeners.remove({target, member}); }

    /// Starts a countdown and returns its id. The member takes the argument, or nothing.
    template <class Target, class Member>
    unsigned setTimeout(float seconds, Target* target, Member member, bool repeat, engine::Ref* argument = nullptr) {
        if constexpr (std::is_invocable_v<Member, Target*, engine::Ref*>)
            return addTimeout(seconds, target, std::bind_front(member, target), repeat, argument);
        else
            return addTimeout(
                seconds, target, [=](engine::Ref*) { (target->*member)(); }, repeat, argument);
    }
    /// Null when there is no such countdown.
    TimeoutHolder* getTimeout(unsigned id) const;
    void removeTimeout(unsigned id);

    // Payments: each start sends one request after a wait

    /// Reports the pending order again in ten seconds.
    void startPayThread();
    void endPayThread();
    /// Asks for unfinished orders in twenty seconds.
    void startPollingThread();
    void endPollingThread();

    /// The requests sent this way since the last purchase ended, and how many there may be.
    int payRetryCount = 0;
    int payRetryLimit = 6;
    int pollRoundCount = 0;
    int pollRoundLimit = 15;

private:
    void payThread();
    void pollingThread();
    unsigned addTimeout(float seconds, engine::Ref* target, std::function<void(engine::Ref*)> handler, bool repeat,
                        engine::Ref* argument);
    void SecondEvent();
    void countDown(TimeoutHolder& timeout);

    int systemTime = 0;
    float secondFraction = 0;
    VU5TimeData date;
    TimeEventListeners timerHandlers;
    std::vector<engine::Strong<TimeoutHolder>> timeouts;
    TimeEventListeners minuteListeners;
    TimeEventListeners hourListeners;
    unsigned lastTimeoutId = 0;
    int payTicks = 0;
    int pollTicks = 0;
};
