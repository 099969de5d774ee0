/*
 * Computes digests and keyed digests through OpenSSL as raw byte strings, which a separate helper
 * turns into hexadecimal text.
 */
#include "engine/io/Digest.h"

#include <fmt/core.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

namespace engine {
namespace {

std::string digest(const EVP_MD* kind, std::string_view bytes) {
    unsigned char result[EVP_MAX_MD_SIZE];
    // OpenSSL sets this to the digest's true length, 16 for MD5 and 32 for SHA-256; the buffer
    // fits the longest kind.
    unsigned size = 0;
    EVP_Digest(bytes.data(), bytes.size(), result, &size, kind, nullptr);
    return {result, result + size};
}

} // namespace

std::string md5(std::string_view bytes) {
    return digest(EVP_md5(), bytes);
}

std::string sha256(std::string_view bytes) {
    return digest(EVP_sha256(), bytes);
}

std::string hmacSha256(std::string_view key, std::string_view bytes) {
    unsigned char result[EVP_MAX_MD_SIZE];
    unsigned size = 0;
    // An empty view may hold a null pointer, which HMAC does not take as an empty key.
    HMAC(EVP_sha256(), key.empty() ? "" : key.data(), static_cast<int>(key.size()),
         reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), result, &size);
    return {result, result + size};
}

std::string toHex(std::string_view bytes) {
    std::string hex;
    for (const unsigned char byte : bytes)
        hex += fmt::format("{:02x}", byte);
    return hex;
}

} // namespace engine
