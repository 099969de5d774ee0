#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Standard Base64 with padding and no line breaks.
std::string base64Encode(std::string_view bytes);

/// Skips characters outside the alphabet and stops at the first "=". An incomplete last group counts only when "="
/// follows it; a single character before "=" is an error, which gives no bytes at all.
std::string base64Decode(std::string_view text);

} // namespace engine
