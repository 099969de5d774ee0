/*
 * Adds or subtracts one repeating key stream, so that the same helper serves both directions.
 */
#include "net/wire/HMDataSecurity.h"

#include "engine/io/Base64.h"
#include "net/wire/MD5SuittablePHP.h"

namespace {

// The sums wrap within a byte, so subtracting undoes adding: 97 + 57 gives 154, and 154 - 57 gives
// 97 again. The 33rd byte starts the 32-character stream anew.
std::string addKeyStream(std::string bytes, std::string_view key, int sign) {
    const std::string stream = MD5SuittablePHP::MD5String(key);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(bytes[i] + sign * stream[i % stream.size()]);
    return bytes;
}

std::string upToFirstZero(std::string_view text) {
    return std::string{text.substr(0, text.find('\0'))};
}

} // namespace

std::string HMDataSecurity::encrypt(std::string_view text, std::string_view key) {
    return engine::base64Encode(addKeyStream(upToFirstZero(text), key, +1));
}

std::string HMDataSecurity::decrypt(std::string_view scrambled, std::string_view key) {
    return upToFirstZero(addKeyStream(engine::base64Decode(scrambled), key, -1));
}
