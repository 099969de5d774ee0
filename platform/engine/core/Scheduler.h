#pragma once

#include "engine/core/Ref.h"

#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

inline constexpr int StepsPerSecond = 100;
inline constexpr int FramesPerSecond = 60;
inline constexpr float StepSeconds = 1.0f / StepsPerSecond;

/// Tells one timer of a target from its others: a member function or a name.
class TimerKey {
public:
    TimerKey(std::string name) : name(std::move(name)) {}
    TimerKey(const char* name) : name(name) {}
    template <class Member>
    requires std::is_member_function_pointer_v<Member> TimerKey(Member function)
        : member(std::bit_cast<MemberBytes>(function)) {}
    bool operator==(const TimerKey&) const = default;

private:
    using MemberBytes = std::array<std::uintptr_t, 2>;
    MemberBytes member{};
    std::string name;
};

/// Receives the timer's interval in seconds.
using TimerCallback = std::function<void(float)>;

/// A member function as a timer callback; it may take the interval or nothing.
template <class Target, class Owner, class Result, class... Interval>
TimerCallback bindTimer(Target* target, Result (Owner::*member)(Interval...)) {
    Owner* owner = static_cast<Owner*>(target);
    return [owner, member]([[maybe_unused]] float seconds) { (owner->*member)(static_cast<Interval>(seconds)...); };
}

/// Runs timers in fixed steps of a hundredth of a second.
///
/// A timer belongs to a target and ends with it. Intervals are rounded to whole steps, and are at least one. The first
/// call comes one interval after scheduling; scheduling a running timer again only sets its interval. Within a step,
/// targets take their turns in the order of their first timer. Callbacks may schedule and unschedule freely.
/// Nodes have these operations as members, and wait while they are out of the running scene.
class Scheduler {
public:
    enum class Kind { Repeating, Once, EveryFrame };

    template <class Target, class Member>
    void schedule(Target* target, Member member, float interval) {
        add(target, member, bindTimer(target, member), interval, Kind::Repeating);
    }
    template <class Target, class Member>
    void scheduleOnce(Target* target, Member member, float delay) {
        add(target, member, bindTimer(target, member), delay, Kind::Once);
    }
    void schedule(const Ref* target, const std::string& name, float interval, TimerCallback callback) {
        add(target, name, std::move(callback), interval, Kind::Repeating);
    }
    void scheduleOnce(const Ref* target, const std::string& name, float delay, TimerCallback callback) {
        add(target, name, std::move(callback), delay, Kind::Once);
    }
    void add(const Ref* target, TimerKey key, TimerCallback callback, float interval, Kind kind);

    void unschedule(const Ref* target, const TimerKey& key);
    void unscheduleAll(const Ref* target);
    bool isScheduled(const Ref* target, const TimerKey& key) const;
    /// Holds or releases the timers of a target that has some.
    void setPaused(const Ref* target, bool paused);

    /// Begins a step. What is scheduled from here on is not called before the next one.
    void beginStep() { ++stepNumber; }
    /// Calls the timers that are due in this step.
    void runTimers();
    /// The steps of game time so far.
    std::uint64_t steps() const { return stepNumber; }

private:
    struct Timer {
        TimerKey key;
        TimerCallback callback;
        Kind kind;
        int interval;
        std::uint64_t createdInStep;
        int elapsed = 0;
        bool ended = false;
    };
    struct Target {
        const Ref* address;
        Weak<const Ref> object;
        std::vector<std::unique_ptr<Timer>> timers;
        bool paused = false;
    };

    Target* find(const Ref* target) const;
    Timer* find(const Ref* target, const TimerKey& key) const;
    void advance(Timer& timer, bool startsFrame);
    void dropEnded();

    std::vector<std::unique_ptr<Target>> targets;
    std::unordered_map<const Ref*, Target*> targetsByAddress;
    std::uint64_t stepNumber = 0;
    bool hasEnded = false;
};

Scheduler& scheduler();

} // namespace engine
