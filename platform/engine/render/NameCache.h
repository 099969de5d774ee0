#pragma once

#include "engine/core/Ref.h"

#include <string>
#include <unordered_map>

namespace engine {

/// Shares counted objects by name, and keeps them alive between their uses until it is told to let go.
template <class T>
class NameCache {
public:
    /// The object of that name; `create` makes it if there is none.
    T* get(const std::string& name, auto create) {
        Entry& entry = entries[name];
        if (!entry.object)
            entry.object = create();
        entry.hold = entry.object.get();
        return entry.hold;
    }

    /// Objects that are in use elsewhere stay shared for as long as they live.
    void letGo() {
        std::erase_if(entries, [](const auto& named) { return !named.second.object; });
        for (auto& [name, entry] : entries)
            entry.hold = nullptr;
    }

private:
    struct Entry {
        Weak<T> object;
        Strong<T> hold;
    };
    std::unordered_map<std::string, Entry> entries;
};

} // namespace engine
