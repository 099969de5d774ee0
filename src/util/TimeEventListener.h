#pragma once

#include "engine/core/Scheduler.h"

#include <functional>
#include <vector>

/// A member function that the server clock calls, for as long as its target lives.
struct TimeEventListener {
    /// The member takes the event's number, or nothing.
    template <class Target, class Member>
    TimeEventListener(Target* target, Member member) : target{target}, member{member} {
        if constexpr (std::is_invocable_v<Member, Target*, int>)
            handler = std::bind_front(member, target);
        else
            handler = [=](int) { (target->*member)(); };
    }

    bool operator==(const TimeEventListener& other) const {
        return target.get() == other.target.get() && member == other.member;
    }

    void excuteHandler(int value) const {
        if (target)
            handler(value);
    }

    engine::Weak<engine::Ref> target;
    engine::TimerKey member;
    std::function<void(int)> handler;
};

/// The listeners of one event, each at most once, in the order they came.
class TimeEventListeners {
public:
    void add(const TimeEventListener& listener) {
        if (std::ranges::find(listeners, listener) == listeners.end())
            listeners.push_back(listener);
    }
    void remove(const TimeEventListener& listener) { std::erase(listeners, listener); }
    void clear() { listeners.clear(); }

    /// Calls those that listen now; they may add and remove listeners meanwhile.
    void raise(int value) const {
        for (const TimeEventListener& listener : std::vector{listeners})
            listener.excuteHandler(value);
    }

private:
    std::vector<TimeEventListener> listeners;
};
