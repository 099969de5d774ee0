/*
 * Tests how the server handles a request as a whole, whatever the action does: undoing failed
 * changes, changing the day, malformed bodies, tokens, restarts and failing starts. ServerAction
 * calls the dispatcher directly with a made-up action and its own clock, without a network. The
 * LocalServer tests run a real server on a port. In both, bodies are encrypted with the fixed key,
 * so the helpers encrypt what is sent and decrypt what comes back.
 */
#include "net/wire/HMDataSecurity.h"
#include "server/Dispatcher.h"
#include "support/TestEngine.h"
#include "support/TestServer.h"

#include <gmock/gmock.h>

using namespace server;

namespace {

std::string formOf(const std::string& parameterText) {
    return wire::Form{HMDataSecurity::encrypt(parameterText, wire::DefaultFixedKey)}.body();
}

// Text that cannot be parsed becomes an empty Json, so a comparison fails instead of the test
// breaking off.
Json unscramble(const std::string& body) {
    return Json::parse(HMDataSecurity::decrypt(body, wire::DefaultFixedKey)).value_or(Json{});
}

/// Books an amount, in all and for the day, before it looks at what could make it fail.
Json deposit(Call& call) {
    Records& shared = call.world.shared();
    shared.record("bank")["total"] += call.amount("amount");
    shared.today("bank") += 1;
    if (call.flag("newRole"))
        call.world.createRole();
    require(!call.flag("refuse"), error::NotEnoughGold);
    if (call.flag("crash"))
        throw std::out_of_range{"a fault"};
    return {{"total", shared.record("bank")["total"]},
            {"today", shared.today("bank")},
            {"roles", call.world.roles().size()}};
}

class ServerAction : public testing::Test {
protected:
    static ActionTable actions() {
        ActionTable table;
        table.addOpen("deposit", deposit);
        return table;
    }

    Json send(RequestPairs pairs) {
        pairs.emplace_back("f", "deposit");
        return unscramble(dispatcher.answer(formOf(requestText(pairs))).body);
    }

    // The dispatcher's clock reads this member at the time of each call, so raising it between two
    // requests moves the server's time.
    std::int64_t now = TestServer::StartTime;
    Dispatcher dispatcher{{.clock = [this] { return now; }}, actions()};
};

} // namespace

TEST_F(ServerAction, ChangesNothingUnlessItSucceeds) {
    // The first two cases fail after the booking and the new role, one by a refusal and one by an
    // unexpected exception. The last number is 2 to the power of 32 plus 5, which would pass as 5
    // if it were cut to 32 bits.
    const std::pair<RequestPairs, std::string> cases[] = {
        {{{"amount", 5}, {"newRole", 1}, {"refuse", 1}}, error::NotEnoughGold},
        {{{"amount", 5}, {"newRole", 1}, {"crash", 1}}, error::ServerFault},
        {{{"amount", -5}}, error::BadRequest},
        {{{"amount", "5x"}}, error::BadRequest},
        {{{"amount", "4294967301"}}, error::BadRequest},
    };
    for (const auto& [pairs, errorNumber] : cases)
        EXPECT_EQ(send(pairs).dump(), R"({"status":"0","errno":")" + errorNumber + "\"}");
    // Comes after the five failures on the same dispatcher. A total of 2, one booking today and no
    // role show that nothing of them was kept.
    EXPECT_EQ(send({{"amount", 2}}).dump(), R"({"status":"1","data":{"total":"2","today":"1","roles":"0"}})");
}

TEST_F(ServerAction, DailyRecordsStartAfreshAtMidnightOfTheServersZone) {
    send({{"amount", 1}});
    // The start time is noon in the server's zone, so half a day less one second is the last
    // second of that day. One second later the daily count begins again at 1, while the total goes
    // on to 3.
    now += SecondsPerDay / 2 - 1;
    EXPECT_EQ(send({{"amount", 1}})["data"]["today"].toInt(), 2);
    now += 1;
    EXPECT_EQ(send({{"amount", 1}})["data"].dump(), R"({"total":"3","today":"1","roles":"0"})");
}

TEST(LocalServer, AnswersMalformedRequestsWithAnErrorAndGoesOn) {
    TestServer server;
    TestClient client{server};
    const std::pair<std::string, std::string> cases[] = {
        {"", error::BadRequest},
        {"vu5=%%%&e=1", error::BadRequest},
        {formOf(R"({"data":{"f":"servls")"), error::BadRequest},
        {formOf(R"({"data":[]})"), error::BadRequest},
        {formOf(R"({"data":{}})"), error::BadRequest},
        {formOf(R"({"data":{"f":"servls","n":{}}})"), error::BadRequest},
        {formOf(std::string(300'000, '[')), error::BadRequest},
        {formOf(R"({"data":{"f":"nonsense"}})"), error::UnknownAction},
    };
    for (const auto& [body, errorNumber] : cases)
        EXPECT_EQ(unscramble(client.post(body).body)["errno"].text(), errorNumber) << body.substr(0, 80);
    // These two are turned away by HTTP status, for the size and for the content type, and not by
    // an error number in an encrypted reply.
    EXPECT_EQ(client.post(std::string(3'000'000, 'a')).status, 413);
    EXPECT_EQ(client.post("x", "multipart/form-data; boundary=x").status, 400);

    // Long but valid text must still pass, which also shows that the server has survived the
    // requests above.
    EXPECT_EQ(client.errorOf(api::servls, {{"savedRun", std::string(100'000, 'x')}}), "accepted");
}

TEST(LocalServer, ServesGameActionsOnlyToTheOwnerOfTheNewestToken) {
    TestServer server;
    const TestClient other = TestClient::playing(server, "other");
    TestClient player = TestClient::playing(server);
    EXPECT_EQ(player.ask(api::o_beilingmuyu).toInt64(), TestServer::StartTime);
    EXPECT_TRUE(player.send(api::o_beilingmuyu, {}, wire::Key::Fixed)["status"].toBool());
    // The token is valid, but for a different player than the one named in "_i", so the two have
    // to be checked together.
    EXPECT_EQ(player.errorOf(api::o_beilingmuyu, {{"_i", other.playerId}}), error::WrongToken);

    TestClient stranger{server};
    stranger.playerId = player.playerId;
    for (const char* token : {"", "guess", "' OR 1=1 --"}) {
        stranger.token = token;
        EXPECT_EQ(stranger.errorOf(api::o_beilingmuyu), error::WrongToken);
        EXPECT_EQ(stranger.send(api::u_login, {}, wire::Key::Fixed).dump(), R"({"status":"0","errno":"00004"})");
    }
    // Registering gives the stranger a token but no role yet, so the error changes from a wrong
    // token to a missing role.
    stranger.signIn(api::regano);
    EXPECT_EQ(stranger.errorOf(api::o_beilingmuyu), error::NoRole);

    // Signs the same account in once more. The player's older token is then told apart from an
    // unknown one by its own error.
    TestClient::playing(server);
    EXPECT_EQ(player.errorOf(api::o_beilingmuyu), error::SignedInElsewhere);
}

TEST(LocalServer, KeepsSessionsOverARestartAndStoresNoSecretInTheClear) {
    TempFolder folder;
    // Held in an optional so that the test can stop the server and start another on the same
    // folder. The folder is declared first and so outlives both.
    std::optional<TestServer> server{std::in_place, folder.path()};
    TestClient player{*server};
    player.signIn(api::reg, {{"login_name", "alice"}, {"login_pass", "correct horse"}});
    player.loadGame();
    server.reset();

    std::string stored;
    for (const auto& file : std::filesystem::directory_iterator{folder.path()})
        stored += engine::readFile(file).value();
    // Finding the name proves that the search would see plain text, so the missing secrets below
    // mean something.
    EXPECT_NE(stored.find("alice"), std::string::npos);
    for (const std::string& secret : {std::string{"correct horse"}, player.token, player.sessionKey})
        EXPECT_EQ(stored.find(secret), std::string::npos);

    // The new server may listen on another port, so the client has to be told. Its old token must
    // still be accepted without signing in again.
    player.port = server.emplace(folder.path())->port();
    EXPECT_EQ(player.errorOf(api::u_chattoken), "accepted");
}

TEST(LocalServer, RefusesToStartOnATakenPortOrADamagedDatabase) {
    TestServer first;
    EXPECT_THROW(LocalServer({.port = first->port()}), std::runtime_error);
    TempFolder folder;
    // A page of 4096 letters is no SQLite database. The start has to fail with an exception and
    // not go on with an empty store.
    engine::writeFileAtomically(folder / "server.sqlite", std::string(4096, 'x'));
    EXPECT_THROW(LocalServer({.dataFolder = folder.path()}), std::runtime_error);
}
