#pragma once

#include <string>
#include <string_view>
#include <utility>

/// Rebuilds a PNG file from an ".epng" container, which holds the chunk data in the clear and an encrypted index of
/// the chunks. Gives no bytes for a malformed container. The key is the setting `imageDecryptKey`.
std::string DecryptImage(std::string_view container);

/// Fills the bytes up with zeros to whole blocks and decrypts them.
void DecryptBlock(std::string& bytes, std::string_view key);

/// AES-128 on whole 16-byte blocks, each on its own, under the first 16 bytes of the key.
namespace AES {
void EncryptData(std::string& bytes, std::string_view key);
void DecryptData(std::string& bytes, std::string_view key);
} // namespace AES

/// Cuts a path before its last dot, into root and extension.
std::pair<std::string, std::string> splitext(const std::string& path);
