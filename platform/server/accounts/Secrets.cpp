/*
 * Makes random hexadecimal text and salted password hashes, and compares secrets. A stored hash
 * carries its rounds and salt in front, so checking a password derives the hash anew with those
 * same parameters and compares the whole text. A failure inside OpenSSL throws, so no caller goes
 * on with a half-made secret.
 */
#include "server/accounts/Secrets.h"

#include "engine/io/Digest.h"
#include "server/Params.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>

namespace server {
namespace {

constexpr int HashRounds = 100'000;
constexpr int SaltBytes = 16;
constexpr int HashBytes = 32;

unsigned char* bytesOf(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

/// "rounds$salt$hash", by PBKDF2 with SHA-256.
std::string hashWith(std::string_view password, int rounds, std::string salt) {
    std::string hash(HashBytes, '\0');
    if (!PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), bytesOf(salt),
                           static_cast<int>(salt.size()), rounds, EVP_sha256(), HashBytes, bytesOf(hash)))
        throw std::runtime_error{"cannot hash a password"};
    return fmt::format("{}${}${}", rounds, salt, engine::toHex(hash));
}

} // namespace

std::string randomHex(int bytes) {
    std::string random(bytes, '\0');
    if (RAND_bytes(bytesOf(random), bytes) != 1)
        throw std::runtime_error{"no random bytes"};
    return engine::toHex(random);
}

bool sameSecret(std::string_view a, std::string_view b) {
    // The sizes must be compared first, because CRYPTO_memcmp reads a.size() bytes from both
    // texts.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string hashPassword(std::string_view password) {
    return hashWith(password, HashRounds, randomHex(SaltBytes));
}

bool passwordMatches(std::string_view password, std::string_view storedHash) {
    const auto fields = split(storedHash, '$');
    // The rounds come from the stored text, not from HashRounds, so changing that constant leaves
    // older hashes usable.
    return fields.size() == 3 && sameSecret(hashWith(password, toInteger(fields[0]), fields[1]), storedHash);
}

} // namespace server
