#pragma once

#include <string>
#include <string_view>

namespace server {

/// Unpredictable bytes, in hexadecimal.
std::string randomHex(int bytes);
/// Compares in a time that does not tell where the texts differ.
bool sameSecret(std::string_view a, std::string_view b);

/// A salted, slow hash that names its own parameters.
std::string hashPassword(std::string_view password);
bool passwordMatches(std::string_view password, std::string_view storedHash);

} // namespace server
