#pragma once

#include <algorithm>
#include <utility>
#include <vector>

namespace engine {

/// A small map that keeps its entries in the order of insertion.
template <class Key, class Value>
class Dictionary {
public:
    /// The value of a key, or null.
    Value* find(const Key& key) { return const_cast<Value*>(std::as_const(*this).find(key)); }
    const Value* find(const Key& key) const {
        const auto found = std::ranges::find(entries, key, &Entry::first);
        return found == entries.end() ? nullptr : &found->second;
    }
    /// The value of a key, which is appended when it is new.
    Value& operator[](const Key& key) {
        Value* found = find(key);
        return found ? *found : entries.emplace_back(key, Value{}).second;
    }
    bool contains(const Key& key) const { return find(key) != nullptr; }
    void erase(const Key& key) {
        std::erase_if(entries, [&](const Entry& entry) { return entry.first == key; });
    }
    void clear() { entries.clear(); }

    bool empty() const { return entries.empty(); }
    std::size_t size() const { return entries.size(); }
    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

private:
    using Entry = std::pair<Key, Value>;
    std::vector<Entry> entries;
};

} // namespace engine
