/*
 * Pins down the wire format byte by byte: the scrambling of texts with a key, the digests of files
 * and the form that carries a request. Fixed expected values matter here, since a change made to
 * both directions alike would pass a mere round trip.
 */
#include "net/wire/HMDataSecurity.h"
#include "net/wire/MD5SuittablePHP.h"
#include "net/wire/Protocol.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

using namespace std::literals;

// The vectors were worked out with other tools' MD5 and Base64.
TEST(Scrambling, AddsTheKeysDigestAndWritesBase64) {
    // The 34 letters are two more than the 32 digits of an MD5 digest, so the last two start again
    // at its first digit.
    const struct {
        std::string plain, key, scrambled;
    } cases[] = {
        {R"({"status":"1"})", "vu5key", "rlqmqpin2aSEcIaVVLQ="},
        {std::string(34, 'A'), "", "pXVypXmkpXp5p3Fxo3NxdaZ6eXFxenp5pqSneXVzeKaldQ=="},
        {"中文\xFF", "abc", "HejdF8u3OA=="},
        {"", "abc", ""},
    };
    for (const auto& [plain, key, scrambled] : cases) {
        EXPECT_EQ(HMDataSecurity::encrypt(plain, key), scrambled);
        EXPECT_EQ(HMDataSecurity::decrypt(scrambled, key), plain);
    }
}

TEST(Scrambling, EndsTextsAtAZeroByteAndSkipsWhatIsNotBase64) {
    EXPECT_EQ(HMDataSecurity::encrypt("中文\xFF\0rest"s, "abc\0rest"s), "HejdF8u3OA==");
    EXPECT_EQ(HMDataSecurity::decrypt("Hejd\r\nF8u3 OA==ignored", "abc"), "中文\xFF");
    // The last group is cut short, and the result is empty rather than the three bytes that "Hejd"
    // alone would give.
    EXPECT_EQ(HMDataSecurity::decrypt("HejdF=", "abc"), "");
}

TEST(MD5, DigestsFilesAndReportsUnreadableOnes) {
    TempFolder folder;
    engine::writeFileAtomically(folder / "file", "abc");
    EXPECT_EQ(MD5SuittablePHP::MD5File(folder / "file"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(MD5SuittablePHP::MD5File(folder / "missing"), std::nullopt);
    // A folder can be found but not digested.
    EXPECT_EQ(MD5SuittablePHP::MD5File(folder.path()), std::nullopt);
}

TEST(Form, EncodesEveryFieldSoThatNoneCanForgeAnother) {
    // The token holds "&e=1"; unescaped, it would add a second e field.
    const wire::Form form{"a+/=", "1001", "x&e=1 中", wire::Key::Session, "10203"};
    EXPECT_EQ(form.body(), "vu5=a%2B%2F%3D&en=1&id=1001&token=x%26e%3D1+%E4%B8%AD&e=2&v=10203");
    EXPECT_EQ(wire::Form::parse(form.body()).body(), form.body());
    // Empty pieces are skipped, %4a becomes J, and broken escapes stay as written.
    EXPECT_EQ(wire::Form::parse("&&vu5&=&vu5=%4a%zz%4").payload, "J%zz%4");
}
