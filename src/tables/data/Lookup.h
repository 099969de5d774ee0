#pragma once

#include <algorithm>
#include <iterator>

/// Whether a list holds a value.
template <class List, class Value>
constexpr bool listHas(const List& list, const Value& value) {
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

/// The first row of a table whose member equals the key, or null.
template <class Table, class Member, class Key>
constexpr auto findRow(Table&& table, Member member, const Key& key) -> decltype(&*std::begin(table)) {
    for (auto& row : table)
        if (row.*member == key)
            return &row;
    return nullptr;
}

/// The row at a position, or null outside the table.
template <class Table>
constexpr auto rowAt(Table&& table, int index) -> decltype(&*std::begin(table)) {
    return index >= 0 && index < std::ssize(table) ? &table[index] : nullptr;
}

/// A row of a table that gives one number for each id.
struct IdValue {
    int id;
    int value;
};

/// The number that such a table has for an id.
template <class Table>
constexpr int valueFor(const Table& table, int id, int fallback) {
    const IdValue* row = findRow(table, &IdValue::id, id);
    return row ? row->value : fallback;
}
