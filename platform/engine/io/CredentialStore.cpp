/*
 * Seals named secrets with AES-256-GCM and keeps them as Base64 text in a settings file, with the
 * key in a file of its own beside it. Setting a secret makes the key if there is none, encrypts
 * under a fresh nonce and stores the joined record. Getting one splits the record by its fixed
 * sizes and returns the text only if the tag matches. Both go through one cipher routine, which
 * refuses a key or nonce of the wrong length, so a failed key or nonce surfaces there.
 */
#include "engine/io/CredentialStore.h"

#include "engine/core/Singletons.h"
#include "engine/io/Base64.h"
#include "engine/io/Files.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

// A stored secret is the Base64 of: nonce, AES-256-GCM cipher text, tag. The tag also covers the secret's name.

namespace engine {
namespace {

constexpr std::size_t KeySize = 32;
constexpr std::size_t NonceSize = 12;
constexpr std::size_t TagSize = 16;
constexpr std::string_view KeyFile = "credentials.key";

unsigned char* bytesOf(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

/// Empty when the system has no randomness to give.
std::string randomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    return RAND_bytes(bytesOf(bytes), count) == 1 ? bytes : "";
}

enum class Direction { Open, Seal };

/// Turns `text` in place. Sealing fills in the tag, opening checks it.
bool crypt(Direction direction, std::string_view key, std::string_view nonce, std::string_view name, std::string& text,
           std::string& tag) {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> owner{EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free};
    EVP_CIPHER_CTX* cipher = owner.get();
    const bool seal = direction == Direction::Seal;
    int length = 0;
    // The order matters. The update without an output buffer feeds in the name as authenticated
    // data, and must precede the text. The tag has to be set before the final step when opening,
    // and exists only after it when sealing. On a failed opening the text has already been
    // overwritten with unchecked bytes, so the caller must drop it.
    return cipher && key.size() == KeySize && nonce.size() == NonceSize &&
           EVP_CipherInit_ex(cipher, EVP_aes_256_gcm(), nullptr, bytesOf(key), bytesOf(nonce), seal) == 1 &&
           EVP_CipherUpdate(cipher, nullptr, &length, bytesOf(name), name.size()) == 1 &&
           EVP_CipherUpdate(cipher, bytesOf(text), &length, bytesOf(text), text.size()) == 1 &&
           (seal || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_SET_TAG, TagSize, tag.data()) == 1) &&
           EVP_CipherFinal_ex(cipher, bytesOf(text) + length, &length) == 1 &&
           (!seal || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_GET_TAG, TagSize, tag.data()) == 1);
}

} // namespace

// Both paths are fixed here, so the writable folder must be set before the store is first made. A
// missing key file leaves the key empty, and nothing can be opened.
CredentialStore::CredentialStore()
    : sealed(files().writableFile("credentials.json")), key(readFile(files().writableFile(KeyFile)).value_or("")) {}

std::optional<std::string> CredentialStore::get(std::string_view name) const {
    const std::string record = base64Decode(sealed.getString(name));
    // An empty secret still takes 12 + 16 = 28 bytes, so anything shorter is no record. An unknown
    // name reads as empty text and ends here too.
    if (record.size() < NonceSize + TagSize)
        return std::nullopt;
    std::string secret = record.substr(NonceSize, record.size() - NonceSize - TagSize);
    std::string tag = record.substr(record.size() - TagSize);
    if (!crypt(Direction::Open, key, record.substr(0, NonceSize), name, secret, tag))
        return std::nullopt;
    return secret;
}

bool CredentialStore::set(std::string_view name, std::string_view secret) {
    if (key.size() != KeySize) {
        key = randomBytes(KeySize);
        // A key that could not be saved is dropped, so that sealing fails now instead of leaving a
        // secret that the next run cannot open.
        if (const auto file = files().writableFile(KeyFile); !file.empty() && !writeFileAtomically(file, key))
            key.clear();
    }
    // GCM must never see the same nonce twice under one key, hence a new one for each sealing.
    const std::string nonce = randomBytes(NonceSize);
    std::string text{secret};
    std::string tag(TagSize, '\0');
    if (!crypt(Direction::Seal, key, nonce, name, text, tag))
        return false;
    sealed.setString(name, base64Encode(nonce + text + tag));
    return true;
}

CredentialStore& credentials() {
    return singleton<CredentialStore>();
}

} // namespace engine
