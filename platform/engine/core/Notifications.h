#pragma once

#include "engine/core/Ref.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Named messages between objects that do not know each other.
///
/// Posting calls the observers at once, in the order they were added; they may post, observe and stop observing
/// meanwhile. An observation ends with its observer. The record that comes with a message stays the poster's.
class NotificationCenter {
public:
    using Handler = std::function<void(Ref* record)>;

    /// An observer has one handler per name: a second one is ignored.
    void addObserver(const Ref* observer, std::string_view name, Handler handler);
    /// The member function may take the record or nothing.
    template <class Observer, class Owner, class... Record>
    void addObserver(Observer* observer, std::string_view name, void (Owner::*member)(Record...)) {
        addObserver(observer, name, [observer, member]([[maybe_unused]] Ref* record) {
            (observer->*member)(dynamic_cast<Record>(record)...);
        });
    }
    void removeObserver(const Ref* observer, std::string_view name);
    void removeAllObservers(const Ref* observer);
    void post(std::string_view name, Ref* record = nullptr);

private:
    struct Observation {
        Weak<const Ref> observer;
        std::string name;
        Handler handler;
    };
    std::vector<std::shared_ptr<Observation>> observations;
};

NotificationCenter& notifications();

} // namespace engine
