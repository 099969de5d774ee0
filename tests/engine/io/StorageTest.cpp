/*
 * Covers what the engine keeps on disk: Base64 text, the search for files, stored settings and
 * stored credentials. The settings and credential tests make a new object for nearly every access,
 * so a value counts as stored only if it can be read back from the file. Damage is brought about
 * on purpose, by broken contents, by wrong keys and by killing a process that is writing.
 */
#include "app/Engine.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace fs = std::filesystem;

namespace {

TEST(Base64, DecodesLeniently) {
    EXPECT_EQ(base64Encode("tower"), "dG93ZXI=");
    // Foreign characters are skipped and text behind the padding is ignored. An unfinished last
    // group is dropped, so "dG93ZX" gives "tow", but padding after a single character of a group
    // makes the whole result empty.
    const std::pair<const char*, const char*> cases[] = {
        {"dG93ZXI=", "tower"}, {"dG\n9 3*ZQ==dG93", "towe"}, {"dG93ZX", "tow"}, {"dG93Z=", ""}, {"", ""}};
    for (const auto& [text, bytes] : cases)
        EXPECT_EQ(base64Decode(text), bytes) << text;
}

TEST(Files, FindsANameByRootThenBySearchPath) {
    const TempFolder art, builtIn;
    // Each file holds its own path, so the text read tells which file was found.
    for (const auto& file : {art / "ui/a.png", builtIn / "ui/a.png", builtIn / "unit/a.png", builtIn / "unit/b.png"})
        writeFileAtomically(file, file.string());
    Files found;
    found.addRoot(art.path());
    found.addRoot(builtIn.path());
    EXPECT_FALSE(found.exists("a.png"));
    found.addSearchPath("ui");
    found.addSearchPath("unit/");
    EXPECT_EQ(found.read("a.png"), (art / "ui/a.png").string());
    EXPECT_EQ(found.read("b.png"), (builtIn / "unit/b.png").string());
    EXPECT_EQ(found.list("unit"), (std::vector<std::string>{"unit/a.png", "unit/b.png"}));
}

TEST(StoredSettings, ADamagedFileIsKeptAside) {
    const TempFolder folder;
    // One text is cut short, the other is valid JSON but not an object; both count as damaged.
    for (const char* damaged : {"{\"cut\": \"sho", "[1]"}) {
        writeFileAtomically(folder / "s", damaged);
        StoredSettings{folder / "s"}.setInt("level", 7);
        EXPECT_EQ(StoredSettings{folder / "s"}.getInt("level"), 7);
    }
    EXPECT_EQ(readFile(folder / "s.damaged"), "{\"cut\": \"sho");
    // The second damaged file gets a new name, so the first one kept is not overwritten.
    EXPECT_EQ(readFile(folder / "s.damaged2"), "[1]");
}

TEST(StoredSettings, ADamagedFileThatCannotBeKeptAsideIsNotOverwritten) {
    // The longest name the system allows leaves no room for the name it would be kept under.
    const TempFolder folder;
    // 250 characters fit into the usual limit of 255 bytes, but with ".damaged" there would be
    // 258.
    const fs::path file = folder / std::string(250, 's');
    writeFileAtomically(file, "[1]");
    StoredSettings{file}.setInt("level", 7);
    EXPECT_EQ(readFile(file), "[1]");
}

TEST(StoredSettings, AKillDuringAWriteLosesNothingStoredBefore) {
    const TempFolder folder;
    // A long value makes each write take longer, so that a kill is more likely to fall into one.
    const std::string kept(200'000, 'k');
    StoredSettings{folder / "s"}.setString("kept", kept);
    for (int round = 1; round <= 8; ++round) {
        const pid_t writer = fork();
        if (writer == 0) {
            StoredSettings settings{folder / "s"};
            // The child never leaves this loop, so it cannot run on into the rest of the test; the
            // kill ends it.
            for (int count = 0;; ++count)
                settings.setInt("count", count);
        }
        // From 7 to 56 ms, to strike at a different moment in each round.
        usleep(7'000 * round);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        ASSERT_TRUE(StoredSettings{folder / "s"}.getString("kept") == kept);
    }
}

TEST(CredentialStore, KeepsSecretsUnreadableAndForgetsThemWithTheKey) {
    const TestEngine engine;
    const TempFolder folder;
    files().setWritablePath(folder.path());
    ASSERT_TRUE(CredentialStore{}.set("password1", "open sesame"));
    EXPECT_EQ(CredentialStore{}.get("password1"), "open sesame");
    for (const auto& file : fs::directory_iterator{folder.path()}) {
        EXPECT_EQ(file.status().permissions(), fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_EQ(readFile(file)->find("sesame"), std::string::npos);
    }
    // One wrong key has 32 characters and one only five; either must read as no password at all,
    // not as garbage or a crash.
    for (const std::string& wrongKey : {std::string(32, 'x'), std::string{"short"}}) {
        writeFileAtomically(folder / "credentials.key", wrongKey);
        EXPECT_EQ(CredentialStore{}.get("password1"), std::nullopt);
    }
}

} // namespace
