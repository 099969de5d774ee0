#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// MD5 digests as 32 lowercase hexadecimal characters, the form in which the server computes them.
class MD5SuittablePHP {
public:
    /// The digest of the text up to its first zero byte.
    static std::string MD5String(std::string_view text);
    /// The digest of a file; nothing when it cannot be read.
    static std::optional<std::string> MD5File(const std::filesystem::path& path);
    /// Two characters for each byte of a digest.
    static std::string PrintMD5(std::string_view digest);
};
