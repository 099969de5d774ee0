/*
 * Delivers named messages to observers. Removal only clears an entry's `observer`, which `post`
 * checks right before each call; the next `addObserver` sweeps such entries out.
 */
#include "engine/core/Notifications.h"

#include "engine/core/Singletons.h"

namespace engine {

void NotificationCenter::addObserver(const Ref* observer, std::string_view name, Handler handler) {
    std::erase_if(observations, [](const auto& entry) { return !entry->observer; });
    const auto same = [&](const auto& entry) { return entry->observer == observer && entry->name == name; };
    if (std::ranges::none_of(observations, same))
        observations.emplace_back(new Observation{observer, std::string{name}, std::move(handler)});
}

void NotificationCenter::removeObserver(const Ref* observer, std::string_view name) {
    for (const auto& entry : observations)
        if (entry->observer == observer && entry->name == name)
            entry->observer = nullptr;
}

void NotificationCenter::removeAllObservers(const Ref* observer) {
    for (const auto& entry : observations)
        if (entry->observer == observer)
            entry->observer = nullptr;
}

void NotificationCenter::post(std::string_view name, Ref* record) {
    // Handlers may change the list, so this walks a copy. The shared pointers keep a running
    // handler alive even if its entry is erased meanwhile, and an observer added now first hears
    // the next message.
    for (const auto& entry : std::vector{observations})
        if (entry->observer && entry->name == name)
            entry->handler(record);
}

NotificationCenter& notifications() {
    return singleton<NotificationCenter>();
}

} // namespace engine
