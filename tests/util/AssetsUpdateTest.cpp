/*
 * Plays the update scene inside a whole test game against a local web server. A test calls offer
 * to fill the server's answers and write the installed manifest, then update to push the scene and
 * tap through it. What counts afterwards is the state of the storage folder and how often each
 * path was requested.
 */
#include "util/AssetsUpdate.h"

#include "support/TestGame.h"
#include "support/TestWebServer.h"

namespace {

constexpr char DigestOfAbc[] = "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";

class HotUpdate : public testing::Test {
protected:
    /// Installs release 1 and offers release 2, whose one file should hold "abc".
    void offer(const std::string& path, const std::string& content) {
        served["/manifest"] = fmt::format(R"({{"version":"2","packageUrl":"{}","assets":{{"{}":{{"sha256":"{}"}}}}}})",
                                          web.url(), path, DigestOfAbc);
        served["/version"] = R"({"version":"2"})";
        served["/" + path] = content;
        std::filesystem::create_directories(storage);
        writeFileAtomically(storage / "project.manifest",
                            fmt::format(R"({{"version":"1","remoteVersionUrl":"{}","remoteManifestUrl":"{}"}})",
                                        web.url("/version"), web.url("/manifest")));
    }

    testing::AssertionResult update(const std::string& meanwhile = "") {
        director().pushScene(AssetsUpdate::create(0));
        // The extra script runs between the tap and the final wait, so a test can look at the
        // progress while the download is still going on.
        return game.run("until visible \"0%\"\n tap \"Start Download\"\n" + meanwhile +
                        "\n wait 1\n expect hidden \"%\"\n expect hidden \"Start Download\"");
    }

    std::string installedVersion() const { return Manifest::parse(*readFile(storage / "project.manifest"))->version; }

    TestGame game;
    // Needs game to be constructed first, as members are initialised in the order of their
    // declaration.
    const std::filesystem::path storage = files().getWritablePath() / "updates/scene1";
    std::map<std::string, std::string> served;
    std::map<std::string, int> asked;
    // The handler uses both maps, so they are declared before the server and outlive it. A path
    // that was not offered gets an empty body.
    TestWebServer web{[this](const httplib::Request& request, httplib::Response& response) {
        ++asked[request.path];
        response.body = served[request.path];
    }};
};

} // namespace

TEST_F(HotUpdate, StoresTheNewReleaseWhereTheGameFindsIt) {
    offer("art/new.txt", "abc");
    ASSERT_TRUE(update());
    EXPECT_EQ(files().read("art/new.txt"), "abc");
    EXPECT_EQ(installedVersion(), "2");
}

TEST_F(HotUpdate, GivesUpAfterFiveTriesAtAFileThatDoesNotMatchItsDigest) {
    offer("new.txt", "tampered");
    // The counter runs on across both updates: five tries in the first, five more in the second,
    // hence 10.
    for (const int tries : {5, 10}) {
        ASSERT_TRUE(update("until visible \"Manifest file: 100.00%\""));
        EXPECT_EQ(asked["/new.txt"], tries);
    }
    EXPECT_FALSE(exists(storage / "new.txt"));
    EXPECT_EQ(installedVersion(), "1");
}

TEST_F(HotUpdate, WritesOnlyBelowItsOwnFolder) {
    const std::filesystem::path outside = storage.parent_path() / "escaped.txt";
    // From updates/scene1 the first path climbs to updates/escaped.txt, and the second is
    // absolute, which would replace the folder it is appended to.
    for (const std::string& path : {std::string{"a/../../escaped.txt"}, outside.string()}) {
        offer(path, "abc");
        ASSERT_TRUE(update());
        EXPECT_FALSE(exists(outside));
        // This counts distinct paths, not requests. The manifest and version paths make two, so a
        // request for the file itself would make three.
        EXPECT_EQ(asked.size(), 2u);
    }
}

TEST_F(HotUpdate, EndsAtOnceWithNoLocalManifest) {
    EXPECT_TRUE(update());
}
