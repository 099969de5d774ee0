/*
 * Runs a whole update against a local web server: a stored manifest of version 1 leads to a remote
 * one of version 2, which lists one asset and its SHA-256 digest. This happens once with the
 * digest in small letters and once in capitals, and both times the update must finish and store
 * the asset.
 */
#include "engine/http/AssetsManager.h"

#include "support/TestEngine.h"
#include "support/TestWebServer.h"

#include <gmock/gmock.h>

#include <cctype>

using namespace engine;

TEST(AssetsManager, TakesADigestInCapitalsAsWellAsInSmallLetters) {
    constexpr std::string_view DigestOfAbc = "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";
    std::string capitals{DigestOfAbc};
    std::ranges::transform(capitals, capitals.begin(), [](unsigned char c) { return std::toupper(c); });

    for (const std::string& digest : {std::string{DigestOfAbc}, capitals}) {
        TestEngine engine;
        const TempFolder storage;
        std::string manifest;
        const TestWebServer web{[&](const httplib::Request& request, httplib::Response& response) {
            response.body = request.path == "/manifest" ? manifest : "abc";
        }};
        // Can be filled in only now, since it contains the address of the running server. The
        // handler holds the string by reference and so sends this later value.
        manifest = fmt::format(R"({{"version":"2","packageUrl":"{}","assets":{{"abc.txt":{{"sha256":"{}"}}}}}})",
                               web.url(), digest);
        writeFileAtomically(storage / "project.manifest",
                            fmt::format(R"({{"version":"1","remoteManifestUrl":"{}"}})", web.url("/manifest")));

        const Strong<AssetsManager> manager = make<AssetsManager>("", storage.path());
        std::vector<AssetsManager::EventCode> events;
        manager->setListener(manager, [&](const AssetsManager::Event& event) { events.push_back(event.code); });
        manager->update();
        // The update goes through several requests in turn, and their answers are taken up in
        // steps, so waiting and stepping alternate.
        for (int step = 0; step < 10; ++step) {
            director().waitWhileTimeIsHeld();
            engine.step();
        }
        EXPECT_THAT(events, testing::Contains(AssetsManager::EventCode::UpdateFinished)) << digest;
        EXPECT_EQ(readFile(storage / "abc.txt"), "abc") << digest;
    }
}
