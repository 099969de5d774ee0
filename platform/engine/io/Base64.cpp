/*
 * Turns raw bytes into Base64 text and back, encoding through OpenSSL and decoding by hand so that
 * stray characters can be skipped.
 */
#include "engine/io/Base64.h"

#include <openssl/evp.h>

namespace engine {

std::string base64Encode(std::string_view bytes) {
    // Three bytes or a part of three become four characters, so 4 bytes give 8. EVP_EncodeBlock
    // also writes a closing zero, which lands on the string's own terminator.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), reinterpret_cast<const unsigned char*>(bytes.data()),
                    static_cast<int>(bytes.size()));
    return text;
}

std::string base64Decode(std::string_view text) {
    constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string bytes;
    std::uint32_t group = 0;
    int digits = 0;
    const auto flushGroup = [&] {
        // Moves a short group to the top of 24 bits: two digits shift by 12 and give one byte.
        group <<= 6 * (4 - digits);
        for (int i = 1; i < digits; ++i)
            bytes += static_cast<char>(group >> (24 - 8 * i));
        group = digits = 0;
    };
    for (const char character : text) {
        if (character == '=') {
            if (digits == 1)
                return {};
            flushGroup();
            break;
        }
        if (const std::size_t value = Alphabet.find(character); value != Alphabet.npos) {
            group = group << 6 | value;
            if (++digits == 4)
                flushGroup();
        }
    }
    return bytes;
}

} // namespace engine
