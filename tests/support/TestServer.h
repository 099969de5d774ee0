#pragma once

#include "net/RequestPair.h"
#include "net/wire/Errors.h"
#include "server/Json.h"
#include "server/LocalServer.h"
#include "server/World.h"

#include <atomic>

/// The local server with a clock that the test moves, and no game.
class TestServer {
public:
    /// Noon in the servers' zone.
    static constexpr std::int64_t StartTime = 1'700'020'800;

    /// With no folder, the state is kept in memory.
    explicit TestServer(const std::filesystem::path& dataFolder = {});

    server::LocalServer* operator->() { return &running; }

    std::atomic<std::int64_t> now = StartTime;

private:
    server::LocalServer running;
};

/// A player who speaks to a test server through real HTTP.
///
///     TestServer server;
///     TestClient player = TestClient::playing(server);
///     EXPECT_EQ(player.errorOf(api::o_buygold, {{"diamond", 9999}}), error::NotEnoughDiamonds);
class TestClient {
public:
    explicit TestClient(TestServer& server) : port{server->port()} {}
    /// Signed in through the channel, with the game loaded.
    static TestClient playing(TestServer& server, const std::string& user = "tester");

    /// The whole reply; null when it cannot be read.
    server::Json send(std::string_view action, const RequestPairs& pairs = {}, wire::Key key = wire::Key::Session);
    /// The "data" of a request that must succeed.
    server::Json ask(std::string_view action, const RequestPairs& pairs = {});
    /// The "errno" of a refused request, or "accepted".
    std::string errorOf(std::string_view action, const RequestPairs& pairs = {});
    /// Sends a login or registration, takes over the id and token it gives, and returns its "data".
    server::Json signIn(std::string_view action, const RequestPairs& pairs = {});
    /// Loads the game, takes over the session key and role id, and returns the "data".
    server::Json loadGame();

    struct Response {
        int status = 0;
        std::string body;
    };
    Response post(const std::string& body, const std::string& contentType = wire::FormContentType) const;

    int port;
    std::string playerId;
    std::string token;
    std::string sessionKey;
    int roleId = 0;
};
