#pragma once

#include "net/wire/Actions.h"

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

/// One parameter of a request. Every value travels as text; whole numbers are written in decimal.
struct RequestPair {
    RequestPair(std::string_view key, std::string_view value) : key{key}, value{value} {}
    RequestPair(std::string_view key, std::integral auto value) : key{key}, value{std::to_string(value)} {}

    std::string key;
    std::string value;
};

using RequestPairs = std::vector<RequestPair>;

/// The pairs by which the client names itself in a request: fewer during the login phase.
RequestPairs clientFrame(std::string_view action);

/// The compact JSON text {"data":{...}} with exactly these pairs, in order.
std::string requestText(const RequestPairs& pairs);
