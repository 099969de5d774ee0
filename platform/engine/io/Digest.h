#pragma once

#include <string>
#include <string_view>

namespace engine {

// Digests as raw bytes.

std::string md5(std::string_view bytes);
std::string sha256(std::string_view bytes);
std::string hmacSha256(std::string_view key, std::string_view bytes);

/// Two lowercase hexadecimal digits for each byte.
std::string toHex(std::string_view bytes);

} // namespace engine
