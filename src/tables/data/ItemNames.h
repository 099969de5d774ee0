#pragma once

#include <span>
#include <string_view>

/// An item's built-in name, by which the equipment tables refer to it.
struct ItemName {
    int id;
    std::string_view name;
};

/// Every item except soul stones and currencies, in id order. No name occurs twice.
std::span<const ItemName> itemNames();
