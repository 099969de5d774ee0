/*
 * Reads the container from its tail: the last four bytes give the length of the chunk data at the
 * front, four reserved bytes follow that data, and the rest is the encrypted index. DecryptImage()
 * splits these parts and decrypts a copy of the index, then assemblePng() walks the entries and
 * copies the chunks out in index order. Both cut with take(), which checks the bounds and shortens
 * its view as it goes.
 */
#include "util/DecryptImage.h"

#include "app/Settings.h"

#include <openssl/evp.h>

namespace {

constexpr std::size_t BlockSize = 16;
constexpr std::size_t NumberSize = 4;
constexpr std::size_t CrcSize = 4;
/// Type, position and length.
constexpr std::size_t EntrySize = 12;
/// The header chunk's data and CRC, which stand in the index itself.
constexpr std::size_t HeaderSize = 17;
constexpr std::string_view PngSignature = "\x89PNG\r\n\x1A\n";
// An IEND chunk has no data, so its CRC is the same in each PNG and need not be stored.
constexpr std::string_view EndChunkCrc = "\xAE\x42\x60\x82";

// The bytes 00 00 01 02 give 258. Reading them as unsigned char avoids sign extension, and 64 bits
// leave room to add CrcSize to the largest four-byte length without wrapping.
std::uint64_t bigEndian(std::string_view bytes) {
    std::uint64_t number = 0;
    for (const unsigned char byte : bytes)
        number = number << 8 | byte;
    return number;
}

/// Cuts the first bytes off; nothing when there are too few.
std::optional<std::string_view> take(std::string_view& bytes, std::uint64_t count) {
    if (count > bytes.size())
        return std::nullopt;
    // exchange() moves the caller's view past the cut and returns the old view: taking 2 from
    // "abcdef" gives "ab" and leaves "cdef".
    return std::exchange(bytes, bytes.substr(count)).substr(0, count);
}

// The view is a copy, so the caller's stays whole and chunks can lie at positions in any order.
std::optional<std::string_view> slice(std::string_view bytes, std::uint64_t position, std::uint64_t count) {
    return take(bytes, position) ? take(bytes, count) : std::nullopt;
}

std::string assemblePng(std::string_view index, std::string_view chunkData) {
    std::string png{PngSignature};
    while (const auto entry = take(index, EntrySize)) {
        const std::string_view type = entry->substr(0, NumberSize);
        const std::string_view position = entry->substr(NumberSize, NumberSize);
        const std::string_view length = entry->substr(2 * NumberSize);
        // An entry stores type, position, length, but a PNG chunk begins with its length and then
        // its type.
        png.append(length).append(type);
        // Returning here also leaves the zero padding after the last entry unread.
        if (type == "IEND")
            return png.append(EndChunkCrc);
        // Taking the header from the index moves the view on to the next entry; its position is
        // not used. Other bodies are cut from the chunk data together with their CRC.
        const auto body = type == "IHDR" ? take(index, HeaderSize)
                                         : slice(chunkData, bigEndian(position), bigEndian(length) + CrcSize);
        if (!body)
            break;
        png.append(*body);
    }
    // Reached when a body does not fit or the index ends without IEND; the partial image is
    // dropped.
    return {};
}

void runAes(std::string& bytes, std::string_view key, bool encrypt) {
    // A key shorter than 16 bytes is filled up with zeros, a longer one is cut.
    unsigned char keyBytes[BlockSize] = {};
    std::ranges::copy(key.substr(0, BlockSize), keyBytes);
    auto* data = reinterpret_cast<unsigned char*>(bytes.data());
    int written = 0;

    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> cipher{EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free};
    EVP_CipherInit_ex(cipher.get(), EVP_aes_128_ecb(), nullptr, keyBytes, nullptr, encrypt);
    // Without padding the output is as long as the input, so the buffer can be overwritten in
    // place. The size must be a multiple of 16.
    EVP_CIPHER_CTX_set_padding(cipher.get(), 0);
    EVP_CipherUpdate(cipher.get(), data, &written, data, static_cast<int>(bytes.size()));
}

} // namespace

std::string DecryptImage(std::string_view container) {
    if (container.size() < NumberSize)
        return {};
    std::string_view rest = container.substr(0, container.size() - NumberSize);
    const auto chunkData = take(rest, bigEndian(container.substr(rest.size())));
    const auto reserved = take(rest, NumberSize);
    if (!chunkData || !reserved)
        return {};
    std::string index{rest};
    DecryptBlock(index, settings().imageDecryptKey);
    return assemblePng(index, *chunkData);
}

void DecryptBlock(std::string& bytes, std::string_view key) {
    // Rounds up to whole blocks: 17 bytes become 32, while 16 stay 16 and none stay none.
    bytes.resize((bytes.size() + BlockSize - 1) / BlockSize * BlockSize);
    AES::DecryptData(bytes, key);
}

void AES::EncryptData(std::string& bytes, std::string_view key) {
    runAes(bytes, key, true);
}

void AES::DecryptData(std::string& bytes, std::string_view key) {
    runAes(bytes, key, false);
}

std::pair<std::string, std::string> splitext(const std::string& path) {
    // Without a dot rfind() gives npos, the largest value, so min() picks the path's end and the
    // extension is empty. "a.b.png" splits into "a.b" and ".png".
    const std::size_t dot = std::min(path.rfind('.'), path.size());
    return {path.substr(0, dot), path.substr(dot)};
}
