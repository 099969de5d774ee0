/*
 * Builds image containers by hand around an encrypted index and expects either the exact bytes of
 * a PNG or, for a broken container or another key, an empty string. Path splitting is checked
 * apart from that and needs no engine.
 */
#include "util/DecryptImage.h"

#include "app/Settings.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

using namespace std::literals;

namespace {

// IHDR, an IDAT of 5 bytes at position 2, and IEND, encrypted by the openssl command under the default key.
constexpr char Index[] = "kY0+ULRIixRnlFScFgBcjU95NbvAiXEHMjIAiA0kcS3LxZkKdORHqF0iGqi1Ii5N9p7R6folVhMdlBgD4Wjagw==";

// The last four bytes give the length of the chunk data, high byte first, so this helper holds for
// at most 255 bytes.
std::string container(const std::string& chunkData, const std::string& index) {
    return chunkData + "rsvd" + index + "\0\0\0"s + static_cast<char>(chunkData.size());
}

} // namespace

TEST(DecryptImage, RebuildsThePngAndRefusesMalformedContainers) {
    TestEngine engine;
    const std::string index = engine::base64Decode(Index);
    const std::string whole = container("..pixelCRC2", index);
    EXPECT_EQ(DecryptImage(whole), "\x89PNG\r\n\x1A\n"
                                   "\0\0\0\x0DIHDRheader-datacCRC!!"
                                   "\0\0\0\x05IDATpixelCRC2"
                                   "\0\0\0\0IEND\xAE\x42\x60\x82"s);

    // In order: too short for a length, a length beyond the file, chunk data one byte short of the
    // 11 that the index needs (2 + 5 + a CRC of 4), and an index cut from 64 to 48 bytes.
    for (const std::string& malformed : {""s, "abc"s, "\xFF\xFF\xFF\xFF"s, container("..pixelCRC", index),
                                         container("..pixelCRC2", index.substr(0, 48))})
        EXPECT_EQ(DecryptImage(malformed), "");
    settings().imageDecryptKey = "another";
    EXPECT_EQ(DecryptImage(whole), "");
}

TEST(DecryptImage, SplitsAPathAtItsLastDot) {
    EXPECT_EQ(splitext("img/btn.epng"), std::pair("img/btn"s, ".epng"s));
    EXPECT_EQ(splitext("skin.old/icon"), std::pair("skin"s, ".old/icon"s));
    EXPECT_EQ(splitext("readme"), std::pair("readme"s, ""s));
}
