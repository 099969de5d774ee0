#pragma once

#include <string>
#include <string_view>

/// The scrambling of requests and replies: the hexadecimal MD5 digest of a key is added to the text, byte by byte and
/// over and over, and the sums are written in Base64. It keeps casual eyes out and is no encryption.
class HMDataSecurity {
public:
    /// Scrambles the text up to its first zero byte, under the fixed key or a session key.
    static std::string encrypt(std::string_view text, std::string_view key);
    /// The inverse. Broken Base64 gives the empty text, and a wrong key meaningless bytes.
    static std::string decrypt(std::string_view scrambled, std::string_view key);
};
