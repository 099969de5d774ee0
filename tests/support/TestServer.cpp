/*
 * Speaks the game's protocol to a local server as a client would: send() encrypts a request, posts
 * it as a form and decrypts the reply, and the other calls build on it. Signing in yields the id
 * and token, and loading the game then yields the session key that ordinary requests are encrypted
 * with. That order matters, and playing() follows it.
 */
#include "support/TestServer.h"

#include "net/wire/ChannelToken.h"
#include "net/wire/HMDataSecurity.h"

#include <gtest/gtest.h>
#include <httplib.h>

using server::Json;

TestServer::TestServer(const std::filesystem::path& dataFolder)
    : running{{.dataFolder = dataFolder, .clock = [this] { return now.load(); }, .seed = 1}} {}

TestClient TestClient::playing(TestServer& server, const std::string& user) {
    TestClient client{server};
    client.signIn(api::quicksdklogin, {{"uid", user}, {"token", wire::channelToken(user, wire::DefaultFixedKey)}});
    client.loadGame();
    return client;
}

Json TestClient::send(std::string_view action, const RequestPairs& pairs, wire::Key key) {
    RequestPairs data = pairs;
    // The action goes in as the first pair, named "f", ahead of the caller's own pairs.
    data.emplace(data.begin(), "f", action);
    const std::string secret = key == wire::Key::Fixed ? wire::DefaultFixedKey : sessionKey;
    const wire::Form form{HMDataSecurity::encrypt(requestText(data), secret), playerId, token, key};
    return Json::parse(HMDataSecurity::decrypt(post(form.body()).body, secret)).value_or(Json{});
}

Json TestClient::ask(std::string_view action, const RequestPairs& pairs) {
    Json reply = send(action, pairs);
    // A refusal marks the test as failed but does not stop it; the caller still gets whatever
    // "data" holds.
    EXPECT_EQ(reply["status"].text(), "1") << action << " answered " << reply.dump();
    return reply["data"];
}

std::string TestClient::errorOf(std::string_view action, const RequestPairs& pairs) {
    Json reply = send(action, pairs);
    return reply["status"].toBool() ? "accepted" : reply["errno"].text();
}

Json TestClient::signIn(std::string_view action, const RequestPairs& pairs) {
    Json data = ask(action, pairs);
    playerId = data["id"].text();
    token = data["token"].text();
    // A key from an earlier login is dropped here; loadGame() fetches the new one.
    sessionKey.clear();
    return data;
}

Json TestClient::loadGame() {
    // The fixed key is needed because the session key only arrives with this reply.
    Json reply = send(api::u_login, {}, wire::Key::Fixed);
    EXPECT_EQ(reply["status"].text(), "1") << reply.dump();
    sessionKey = reply["gt"].text();
    roleId = reply["data"]["roleid"].toInt();
    return reply["data"];
}

TestClient::Response TestClient::post(const std::string& body, const std::string& contentType) const {
    const auto result = httplib::Client{"127.0.0.1", port}.Post(wire::ApiPath, body, contentType);
    // When no HTTP answer comes at all, the status is 0 and the body empty.
    return result ? Response{result->status, result->body} : Response{};
}
