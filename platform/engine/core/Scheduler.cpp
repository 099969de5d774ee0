/*
 * Groups timers by the object they belong to and calls the due ones as the step number advances.
 * Entries are found by address but walked in order of creation. Ending a timer only marks it;
 * runTimers() frees marked timers after its walk, so a callback may end any timer, even its own,
 * while it runs. beginStep() comes before runTimers(), since new timers and frame starts are both
 * judged by the step number.
 */
#include "engine/core/Scheduler.h"

#include "engine/core/Singletons.h"

namespace engine {
namespace {

// 0.25 seconds become 25 steps. Zero, negative values and NaN fail the comparison and give 1; the
// cap keeps huge or infinite ones within int.
int toSteps(float seconds) {
    constexpr double Longest = 1e9;
    const double steps = std::round(double{seconds} * StepsPerSecond);
    return steps >= 1 ? static_cast<int>(std::min(steps, Longest)) : 1;
}

// Steps 1 to 5 give frames 0, 1, 1, 2 and 3, so steps 2, 4 and 5 begin one: 60 frames in 100
// steps, without drift.
std::uint64_t frameOf(std::uint64_t step) {
    return step * FramesPerSecond / StepsPerSecond;
}

} // namespace

void Scheduler::add(const Ref* target, TimerKey key, TimerCallback callback, float interval, Kind kind) {
    if (Timer* running = find(target, key)) {
        // The new callback and kind are dropped, and the steps already counted stay.
        running->interval = toSteps(interval);
        return;
    }
    Target* entry = find(target);
    if (!entry) {
        entry = targets.emplace_back(new Target{target, target}).get();
        targetsByAddress[target] = entry;
    }
    // Held by pointer, so a timer stays put when its own callback makes the list grow.
    entry->timers.emplace_back(new Timer{std::move(key), std::move(callback), kind, toSteps(interval), stepNumber});
}

void Scheduler::unschedule(const Ref* target, const TimerKey& key) {
    if (Timer* timer = find(target, key))
        timer->ended = hasEnded = true;
}

void Scheduler::unscheduleAll(const Ref* target) {
    if (Target* entry = find(target))
        for (const auto& timer : entry->timers)
            timer->ended = hasEnded = true;
}

bool Scheduler::isScheduled(const Ref* target, const TimerKey& key) const {
    return find(target, key) != nullptr;
}

void Scheduler::setPaused(const Ref* target, bool paused) {
    if (Target* entry = find(target))
        entry->paused = paused;
}

Scheduler::Target* Scheduler::find(const Ref* target) const {
    // An entry whose object is gone belongs to an earlier object at the same address.
    const auto found = targetsByAddress.find(target);
    return found != targetsByAddress.end() && found->second->object ? found->second : nullptr;
}

Scheduler::Timer* Scheduler::find(const Ref* target, const TimerKey& key) const {
    if (const Target* entry = find(target))
        for (const auto& timer : entry->timers)
            if (!timer->ended && timer->key == key)
                return timer.get();
    return nullptr;
}

void Scheduler::runTimers() {
    const bool startsFrame = frameOf(stepNumber) != frameOf(stepNumber - 1);
    // Callbacks append to both lists, so they are walked by index.
    for (std::size_t t = 0; t < targets.size(); ++t) {
        Target& target = *targets[t];
        hasEnded |= !target.object;
        for (std::size_t i = 0; i < target.timers.size() && target.object && !target.paused; ++i)
            advance(*target.timers[i], startsFrame);
    }
    if (std::exchange(hasEnded, false))
        dropEnded();
}

void Scheduler::advance(Timer& timer, bool startsFrame) {
    // Made in step 5 with interval 3, a timer counts in 6, 7 and 8 and is called in 8.
    if (timer.ended || timer.createdInStep == stepNumber)
        return;
    if (timer.kind == Kind::EveryFrame) {
        if (startsFrame)
            timer.callback(1.0f / FramesPerSecond);
        return;
    }
    if (++timer.elapsed < timer.interval)
        return;
    timer.elapsed = 0;
    if (timer.kind == Kind::Once)
        timer.ended = hasEnded = true; // before the call, which may schedule it anew
    timer.callback(static_cast<float>(timer.interval) / StepsPerSecond);
}

void Scheduler::dropEnded() {
    std::erase_if(targets, [this](const auto& target) {
        std::erase_if(target->timers, [](const auto& timer) { return timer->ended; });
        if (target->object && !target->timers.empty())
            return false;
        const auto indexed = targetsByAddress.find(target->address);
        // A newer object at the same address may have replaced this entry in the index.
        if (indexed != targetsByAddress.end() && indexed->second == target.get())
            targetsByAddress.erase(indexed);
        return true;
    });
}

Scheduler& scheduler() {
    return singleton<Scheduler>();
}

} // namespace engine
