#pragma once

#include "net/wire/Errors.h"

#include <string>
#include <string_view>

namespace server {

/// Ends a request with an error number. All that the request has changed is rolled back.
struct Refusal {
    /// Empty for a failure that carries no "errno".
    std::string errorNumber;
    /// The text that the client shows for error::Explained.
    std::string explanation;
};

[[noreturn]] inline void refuse(std::string_view errorNumber) {
    throw Refusal{std::string{errorNumber}};
}

/// Refuses with an alert in the server's own words.
[[noreturn]] inline void refuseSaying(std::string explanation) {
    throw Refusal{error::Explained, std::move(explanation)};
}

inline void require(bool condition, std::string_view errorNumber = error::BadRequest) {
    if (!condition)
        refuse(errorNumber);
}

} // namespace server
