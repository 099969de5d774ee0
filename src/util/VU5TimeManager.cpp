/*
 * Runs a clock from a scheduler timer and raises events from it. Each tick that completes a second
 * moves systemTime and date, then serves the second handlers, the countdowns, the minute listeners
 * and the hour listeners, in that order.
 */
#include "util/VU5TimeManager.h"

#include "app/Engine.h"

#include <climits>

VU5TimeManager* VU5TimeManager::getInstance() {
    return &singleton<VU5TimeManager>();
}

void VU5TimeManager::start() {
    scheduler().schedule(this, &VU5TimeManager::onTimer, 1);
}

void VU5TimeManager::stop(bool clearAll) {
    scheduler().unschedule(this, &VU5TimeManager::onTimer);
    // Without clearAll the handlers and countdowns stay, so a later start resumes them.
    if (!clearAll)
        return;
    timerHandlers.clear();
    timeouts.clear();
    minuteListeners.clear();
    hourListeners.clear();
}

void VU5TimeManager::setSystemTime(int seconds) {
    systemTime = seconds;
    date = VU5TimeData{seconds};
    secondFraction = 0;
}

void VU5TimeManager::onTimer(float elapsed) {
    secondFraction += elapsed;
    if (!(secondFraction >= 1))
        return;
    const float wholeSeconds = std::floor(secondFraction);
    // The remainder carries over: 0.25 plus an elapsed 2.5 moves the clock by 2 and keeps 0.75.
    secondFraction -= wholeSeconds;
    const int before = systemTime;
    // Added in double and capped, because an int sum past INT_MAX would overflow.
    systemTime = static_cast<int>(std::min<double>(double(before) + wholeSeconds, INT_MAX));
    date = VU5TimeData{systemTime};

    // Compares quotients, so a jump over the boundary counts: 59 to 61 goes from 0 to 1. Several
    // minutes passed at once still raise one event.
    const bool newMinute = systemTime / 60 != before / 60;
    const bool newHour = systemTime / 3600 != before / 3600;
    SecondEvent();
    if (newMinute)
        minuteListeners.raise(date.minute);
    if (newHour)
        hourListeners.raise(date.hour);
}

void VU5TimeManager::SecondEvent() {
    timerHandlers.raise(date.second);
    // Ids ascend along the list, so the walk keeps its place whatever the handlers add or remove.
    for (unsigned done = 0;;) {
        // A countdown added by a handler gets a higher id, so this same pass already takes a
        // second off it.
        const auto next = std::ranges::upper_bound(timeouts, done, {}, [](auto& each) { return each->timeoutId; });
        if (next == timeouts.end())
            return;
        done = (*next)->timeoutId;
        countDown(**next);
    }
}

void VU5TimeManager::countDown(TimeoutHolder& timeout) {
    if (--timeout.secondsLeft != 0)
        return;
    if (timeout.repeat)
        timeout.secondsLeft = timeout.startSeconds;
    timeout.excuteHandler();
    if (!timeout.repeat)
        removeTimeout(timeout.timeoutId);
}

unsigned VU5TimeManager::addTimeout(float seconds, Ref* target, std::function<void(Ref*)> handler, bool repeat,
                                    Ref* argument) {
    TimeoutHolder& timeout = *timeouts.emplace_back(make<TimeoutHolder>());
    // Ids only rise and new entries go to the end, which keeps the list sorted for upper_bound;
    // the first id is 1, above the walk's starting 0.
    timeout.timeoutId = ++lastTimeoutId;
    timeout.startSeconds = timeout.secondsLeft = seconds;
    timeout.repeat = repeat;
    timeout.target = target;
    timeout.handler = std::move(handler);
    timeout.argument = argument;
    return timeout.timeoutId;
}

TimeoutHolder* VU5TimeManager::getTimeout(unsigned id) const {
    const auto found = std::ranges::find_if(timeouts, [id](auto& timeout) { return timeout->timeoutId == id; });
    return found == timeouts.end() ? nullptr : found->get();
}

void VU5TimeManager::removeTimeout(unsigned id) {
    std::erase_if(timeouts, [id](auto& timeout) { return timeout->timeoutId == id; });
}

std::string VU5TimeManager::GetDataString() const {
    return fmt::format("{:04}/{:02}/{:02}", date.year, date.month, date.day);
}
