/*
 * Sends client requests to a test game server or a small test web server, and checks what reaches
 * the caller, which alert comes up and what the server has recorded. The fixture's send() appends
 * each outcome to answered, settle() lets the game run until replies are in, and tests compare
 * that list, often emptying it with std::exchange so the next step starts from nothing. The
 * session key, player id and token are shared globals that replies replace and later requests
 * read, so a test that needs a session calls enterGame() first.
 */
#include "app/Settings.h"
#include "app/VU5Global.h"
#include "engine/http/HttpClient.h"
#include "framework/BaseLayer.h"
#include "framework/BaseScene.h"
#include "framework/GameAlertManager.h"
#include "framework/GameNotificationManager.h"
#include "model/player/VU5PlayerInfo.h"
#include "net/VU5AdvanceNetwork.h"
#include "net/VU5LoadNetwork.h"
#include "net/wire/HMDataSecurity.h"
#include "server/ledger/Ledger.h"
#include "support/TestGame.h"
#include "support/TestWebServer.h"
#include "util/GameDataUtils.h"
#include "util/GlobalManager.h"
#include "util/VU5TimeManager.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

// These numbers go through allText() to get the wording an alert must show. Both are followed by
// an offer to send the request again.
constexpr int ConnectionFailedText = 631;
constexpr int UnreadableReplyText = 632;

class Requests : public testing::Test {
protected:
    // The layer has to exist before any request fails, since alertCount() looks for alerts under
    // the current layer's root widget.
    Requests() {
        newScreen();
        playerInfo().serverAddress = game.server().url();
    }

    void newScreen() {
        showScene<BaseLayer>(SceneTag::Camp);
        settle();
    }

    void settle() { game.wait(0.05); }

    /// Notes the reply under the action's name, and takes over the session values that it brings.
    void send(const BaseNetwork::Request& request, const char* action, Ref* target = nullptr) {
        // The parameter text is built here, at the moment of sending, so it holds whatever id and
        // token the globals have now. The callback runs later and therefore copies the action's
        // name pointer.
        request(GameDataUtils::serverParameterList(action), target, [=, this](const Document& document, auto&) {
            const Reply reply{document};
            // A refusal that still reaches the caller is told apart from a success, for example
            // "servls failed" from "servls". A request whose callback is not called leaves no
            // entry at all.
            answered.push_back(action + std::string{reply.succeeded() ? "" : " failed"});
            reply["gt"].readInto(global().sessionKey);
            // Id and token change only together, and only when the reply has an id, so other
            // replies leave the signed-in player as it was.
            if (reply.data().has("id")) {
                playerInfo().playerId = reply.data()["id"].text();
                playerInfo().token = reply.data()["token"].text();
            }
        });
    }

    // Registering brings the id and token that the second request is built from, so the first
    // reply must be in before gameLoad is sent.
    void enterGame() {
        send(network().playerQuickRegister, api::regano);
        settle();
        send(network().gameLoad, api::u_login);
        settle();
        // Emptying the list here lets tests compare only their own requests. A failed ASSERT
        // leaves this helper but not the test that called it.
        ASSERT_THAT(std::exchange(answered, {}), ElementsAre("regano", "u_login"));
    }

    static VU5LoadNetwork& network() { return *VU5LoadNetwork::getInstance(); }
    static bool isLoading() { return GameNotificationManager::getInstance()->isLoading(); }

    // Counts direct children of the root widget only; an alert nested deeper would be missed.
    static int alertCount() {
        return std::ranges::count_if(currentLayer()->rootWidget->getChildren(),
                                     [](Node* child) { return dynamic_cast<AlertView*>(child) != nullptr; });
    }

    testing::AssertionResult shows(const std::string& text) { return game.run("expect visible \"" + text + "\""); }
    // The wait after the tap gives the alert time to close and a resent request time to be
    // answered, so callers can check both at once.
    testing::AssertionResult press(const std::string& button) { return game.run("tap " + button + "\nwait 0.05"); }

    TestGame game;
    std::vector<std::string> answered;
};

} // namespace

TEST_F(Requests, GoToTheServerAndBackUnderEachKey) {
    // With no game server address the list has to come from the login address. The address is put
    // back before enterGame(), which needs the game server.
    playerInfo().serverAddress = "";
    send(network().serverList, api::servls);
    settle();
    EXPECT_THAT(std::exchange(answered, {}), ElementsAre("servls")) << "the login address serves it";
    playerInfo().serverAddress = game.server().url();

    enterGame();
    send(network().getRYKey, api::u_chattoken);
    EXPECT_TRUE(isLoading());
    // This one bypasses send() and notes the status text instead of a name, which is why "1" is
    // expected in the list below.
    network().sendByGet({.tag = api::o_beilingmuyu,
                         .routingText = "x=1&f=o_beilingmuyu",
                         .parameterText = GameDataUtils::serverParameterList(api::o_beilingmuyu),
                         .onReply = [&](auto& reply, auto&) { answered.push_back(Reply{reply}["status"].text()); }});
    // Replaces the key while both requests are under way. Their replies are still read below, so a
    // request has to hold on to the key it was sent with. The old key must not be empty, or the
    // swap would prove nothing.
    EXPECT_FALSE(std::exchange(global().sessionKey, "changed meanwhile").empty());
    settle();

    EXPECT_THAT(answered, ElementsAre("u_chattoken", "1"));
    // Loading began with the first send and may end only after both replies are in.
    EXPECT_FALSE(isLoading());
    EXPECT_EQ(game.requests(api::u_login).at(0).key, wire::Key::Fixed);
    EXPECT_EQ(game.requests(api::u_chattoken).at(0).key, wire::Key::Session);
}

TEST_F(Requests, EveryBadAnswerAndBadRequestTakesItsErrorPathAndBooksNothing) {
    enterGame();
    const std::string playerId = playerInfo().playerId, token = playerInfo().token;
    // Encrypts with the session key of the moment it is called. The table below is filled after
    // enterGame(), so its bodies carry the key the client will read them with.
    const auto scrambled = [](const std::string& text) { return HMDataSecurity::encrypt(text, global().sessionKey); };
    const auto raw = [](std::string body, int status = 200) {
        return [=](const httplib::Request&, httplib::Response& response) {
            response.status = status;
            response.body = body;
        };
    };
    // The response announces 100 bytes, but the provider writes 4 and then returns false, which
    // makes httplib break off the transfer.
    const auto cutConnection = [](const httplib::Request&, httplib::Response& response) {
        response.set_content_provider(100, "text/plain", [](auto, auto, auto& sink) { return !sink.write("abcd", 4); });
    };
    // Sleeps ten times as long as the 0.02 s read limit that the "time-out" case sets.
    const auto tooSlow = [](auto&, auto&) { std::this_thread::sleep_for(std::chrono::milliseconds{200}); };
    // Made when sent, with the player's id and token of that moment.
    const auto purchase = [](RequestPairs pairs = {}) {
        return [=]() mutable {
            // Inserts into the functor's own copy, so calling the same functor twice would add
            // both pairs twice. The loop calls each one once.
            pairs.insert(pairs.begin(), {{"gold", 1000}, {"re_diamond", 0}});
            return GameDataUtils::serverParameterList(api::o_buygold, pairs);
        };
    };
    // Passes the text on unchanged, so a case can send JSON that serverParameterList() would not
    // produce.
    const auto asWritten = [](std::string text) { return [=] { return text; }; };
    // Delivered means no alert at all: the reply is readable and goes to the caller, even if it
    // reports no success. The others are numbers for allText().
    constexpr int Delivered = 0, BadRequestText = 10, UnknownActionText = 626, WrongTokenText = 629;
    // A case either has the login address answered as the test says, while a server list is asked for, or sends a
    // gold purchase to the game server. Only one purchase a day is allowed, so the last proves that none was booked.
    const struct {
        std::string name;
        // Null in the purchase cases, which do not use it, and in "server down", where it tells
        // the loop to close the web server before sending.
        httplib::Server::Handler answer;
        // Whether this is set decides which of the two paths the loop takes.
        std::function<std::string()> purchase;
        int alertText;
        // Left empty, this and the token below stand for the player's real ones.
        std::string playerId = {};
        std::string token = {};
    } cases[] = {
        {"server down", nullptr, {}, ConnectionFailedText},
        {"time-out", tooSlow, {}, ConnectionFailedText},
        {"connection cut", cutConnection, {}, ConnectionFailedText},
        {"empty", raw(""), {}, UnreadableReplyText},
        {"cut text", raw(scrambled(R"({"status":"1","da)")), {}, UnreadableReplyText},
        {"other key", raw(HMDataSecurity::encrypt(R"({"status":"1"})", "other")), {}, UnreadableReplyText},
        {"error page", raw("<html>502 Bad Gateway</html>", 502), {}, UnreadableReplyText},
        {"endless nesting", raw(scrambled(std::string(500'000, '['))), {}, UnreadableReplyText},
        {"array", raw(scrambled("[1]")), {}, Delivered},
        {"wrong types", raw(scrambled(R"({"status":0,"errno":"500","data":7})")), {}, Delivered},
        {"oversized request", {}, purchase({{"note", std::string(1'100'000, 'x')}}), UnreadableReplyText},
        {"cut request", {}, asWritten(R"({"data":{"f":"o_buygold","gold":"1000")"), BadRequestText},
        {"request of the wrong shape", {}, asWritten(R"({"data":{"f":"o_buygold","gold":["1000"]}})"), BadRequestText},
        {"unknown action", {}, asWritten(GameDataUtils::serverParameterList("o_buyeverything")), UnknownActionText},
        {"token of another player", {}, purchase(), WrongTokenText, "99999"},
        // The server cannot know the key of a session it does not know, so its refusal cannot be read.
        {"unknown token", {}, purchase(), UnreadableReplyText, playerId, "guess"},
    };
    // Reads the server's own ledger and not the client's copy, so a purchase booked behind an
    // error alert would show.
    const auto gold = [&] {
        int total = 0;
        game.withLedger([&](server::Ledger& ledger) { total = ledger.wallet.get(server::Currency::Gold); });
        return total;
    };
    const int goldBefore = gold();
    for (const auto& [name, answer, purchaseText, alertText, wrongId, wrongToken] : cases) {
        SCOPED_TRACE(name);
        const bool toGameServer = purchaseText != nullptr;
        // Lives until the end of the round, because the answer is served during settle(), after
        // the branch that creates it has been left.
        std::optional<TestWebServer> web;
        if (toGameServer) {
            // Set before purchaseText() runs, as the text takes its id and token from here.
            playerInfo().playerId = wrongId.empty() ? playerId : wrongId;
            playerInfo().token = wrongToken.empty() ? token : wrongToken;
            VU5AdvanceNetwork::getInstance()->diamondChangeGoldEvent(
                purchaseText(), static_cast<Ref*>(nullptr), [&](auto&, auto&) { answered.push_back("o_buygold"); });
        } else {
            web.emplace(answer);
            // The address is taken while the server runs and then kept, so after the reset below
            // it leads to a port where nobody listens.
            settings().loginAddress = web->url();
            if (!answer)
                web.reset();
            httpClient().setTimeoutForRead(name == "time-out" ? 0.02f : 60);
            send(network().serverList, api::servls);
        }
        settle();
        // Undone only after settle(), so the request is finished with the wrong values before the
        // next round gets the right ones.
        playerInfo().playerId = playerId;
        playerInfo().token = token;

        EXPECT_FALSE(isLoading());
        EXPECT_EQ(alertCount(), alertText == Delivered ? 0 : 1);
        if (alertText != Delivered) {
            EXPECT_TRUE(answered.empty());
            EXPECT_TRUE(shows(allText(alertText)));
            // Must precede the tap: the yes button sends the request again, and that attempt has
            // to reach the real server with the long time limit.
            settings().loginAddress = game.server().url();
            httpClient().setTimeoutForRead(60);
            // A refused request would only be refused again.
            EXPECT_TRUE(press(toGameServer && alertText == UnreadableReplyText ? "noButton" : "yesBtn"));
        }
        // A purchase case reports nothing. A delivered reply is noted as failed, since none of
        // those bodies is a success. In the remaining cases the resend succeeds: "empty" raises
        // alert 632, yes is tapped, and the real server's list is noted as "servls".
        const char* const outcome = toGameServer ? nullptr : alertText == Delivered ? "servls failed" : "servls";
        EXPECT_EQ(std::exchange(answered, {}),
                  outcome ? std::vector<std::string>{outcome} : std::vector<std::string>{});
        EXPECT_EQ(gold(), goldBefore);
    }

    // The first call makes the functor and the second builds the text, now with the restored id
    // and token. The gold must rise by exactly the 1000 asked for.
    VU5AdvanceNetwork::getInstance()->diamondChangeGoldEvent(
        purchase()(), static_cast<Ref*>(nullptr), [&](const Document& document, auto&) {
            answered.push_back(Reply{document}.succeeded() ? "bought" : "refused");
        });
    settle();
    EXPECT_THAT(answered, ElementsAre("bought"));
    EXPECT_EQ(gold(), goldBefore + 1000);
}

// An empty alert text in a row means that the caller gets the reply. That happens with 00006
// without an errstr, with "0003", which is one digit short, and when the status is "1" or missing,
// whatever the errno says. The same 00004 gives text 12 for u_login but 629 for o_remind.
TEST_F(Requests, RejectionsRaiseAnAlertAndNeverReachTheCaller) {
    const struct {
        const char* action;
        std::string reply;
        std::string alert;
    } cases[] = {
        {api::u_login, R"({"status":"0","errno":"00004"})", allText(12)},
        {api::o_remind, R"({"status":"0","errno":"00004"})", allText(629)},
        {api::o_remind, R"({"status":"0","errno":"00001"})", allText(626)},
        {api::o_remind, R"({"status":"0","errno":"00002"})", allText(10)},
        {api::o_remind, R"({"status":"0","errno":"00003"})", allText(625)},
        {api::o_remind, R"({"status":"0","errno":"00005"})", allText(630)},
        {api::o_remind, R"({"status":"0","errno":"00007"})", allText(1468)},
        {api::o_remind, R"({"status":"x","errno":"500"})", allText(628)},
        {api::o_remind, R"({"status":"0","errno":"00006","errstr":"维护中"})", "维护中"},
        {api::o_remind, R"({"status":"0","errno":"00006"})", ""},
        {api::o_remind, R"({"status":"0","errno":"0003"})", ""},
        {api::o_remind, R"({"status":"1","errno":"00003"})", ""},
        {api::o_remind, R"({"errno":"00003"})", ""},
    };
    for (const auto& [action, reply, alert] : cases) {
        SCOPED_TRACE(reply);
        game.server().replaceReply(action, {reply});
        send({network(), action}, action);
        settle();
        // Exactly one of the two may happen: either the caller is answered or an alert comes up.
        EXPECT_EQ(std::exchange(answered, {}).empty(), !alert.empty());
        EXPECT_EQ(alertCount(), alert.empty() ? 0 : 1);
        // The alert is closed here so that the count in the next round starts from zero again.
        EXPECT_TRUE(alert.empty() || (shows(alert) && press("yesBtn")));
    }
}

TEST_F(Requests, GameAndAccountErrorsHaveTheirOwnWarnings) {
    const auto warningFor = [&](void (*alert)(const std::string&), const char* number, const std::string& text) {
        alert(number);
        return shows(text);
    };
    // The same number means different things to the two functions: 20001 gives text 99 here and
    // text 71 in the next line.
    EXPECT_TRUE(warningFor(GameDataUtils::networkGameAlert, "20001", allText(99)));
    EXPECT_TRUE(warningFor(GameDataUtils::networkAlert, "20001", allText(71)));
    EXPECT_TRUE(warningFor(GameDataUtils::networkAlert, "10001", "账号或者密码不正确"));
    // Has to stay directly before the last check, which looks for this same text 15 still standing
    // after a number that is not known.
    EXPECT_TRUE(warningFor(GameDataUtils::networkGameAlert, "20102", allText(15)));
    EXPECT_TRUE(warningFor(GameDataUtils::networkGameAlert, "020001", allText(15)))
        << "an unknown number shows nothing";
}

// Both requests fail, yet one alert is up at a time; answering the first brings the second. The
// order of the replies shows that they are offered in the order they were sent.
TEST_F(Requests, EveryFailedOneIsOfferedInTurnAndResentAsItWasSentAfterARestart) {
    enterGame();
    game.host().stopServer();
    send(network().gameLoad, api::u_login);
    send(network().getRYKey, api::u_chattoken);
    settle();
    EXPECT_EQ(alertCount(), 1);

    // The new layer replaces the one the alert hung on, so the alert counted next has been put up
    // anew.
    newScreen();
    game.wait(1);
    EXPECT_EQ(alertCount(), 1) << "an offer outlives the screen that showed it";

    game.host().startServer();
    EXPECT_TRUE(press("yesBtn"));
    EXPECT_TRUE(press("yesBtn"));
    EXPECT_THAT(answered, ElementsAre("u_login", "u_chattoken"));
    // The last sign-in recorded is the resent one, and it must use the same kind of key as the
    // first sending.
    EXPECT_EQ(game.requests(api::u_login).back().key, wire::Key::Fixed);
    EXPECT_EQ(alertCount(), 0);
}

TEST_F(Requests, OffersEndWithTheSignInAndSilentRequestsMakeNone) {
    enterGame();
    game.host().stopServer();
    send(network().getRYKey, api::u_chattoken);
    // A silent request reports its loss to onError at once, while the one above waits behind its
    // alert. That is why only o_hold is in the list.
    network().sendByPost({.tag = api::o_hold,
                          .routingText = "f=o_hold",
                          .onError = [&](const std::string& tag) { answered.push_back(tag + " lost"); },
                          .silent = true});
    settle();
    EXPECT_THAT(answered, ElementsAre("o_hold lost"));

    // An empty token ends the sign-in. In the test above a new screen brought the offer back; here
    // it must stay away.
    playerInfo().token = "";
    newScreen();
    game.wait(1);
    EXPECT_EQ(alertCount(), 0);
}

// The test holds only a weak reference, so an object that outlasts settle() is kept by the
// request. The unreadable reply leaves that request waiting behind its offer until the no button
// drops it.
TEST_F(Requests, KeepTheirTargetAliveUntilTheyEnd) {
    game.server().replaceReply(api::servls, {.body = "garbage", .scrambled = false});
    const Weak<Ref> target = make<Ref>();
    send(network().serverList, api::servls, target);
    settle();
    EXPECT_TRUE(target);
    EXPECT_TRUE(press("noButton"));
    EXPECT_FALSE(target);
    // Declining must not send anything again.
    EXPECT_EQ(game.requests(api::servls).size(), 1u);
}

// Both go out through serverList and so share its tag, although their texts name different
// actions. There is one entry, not two: the earlier caller is not called, and no alert is raised
// for it.
TEST_F(Requests, OfTwoUnderOneTagTheLaterCallerGetsTheFirstReply) {
    send(network().serverList, api::servls);
    send(network().serverList, api::fpass);
    settle();
    EXPECT_THAT(answered, ElementsAre("fpass"));
    EXPECT_EQ(alertCount(), 0);
}

TEST_F(Requests, RedDotsAreAskedForInTheBackgroundEveryFifthMinuteWhileSignedIn) {
    game.server().replaceReply(api::o_remind, {R"({"status":"1","data":{"ffood":"1"}})"});
    GlobalManager& manager = *GlobalManager::getInstance();
    // The clock starts at 10:04:50. After 9 s it is 10:04:59 and nothing has been asked; after
    // another 242 s it is 10:09:01, so 10:05 has been passed once and 10:10 not yet.
    VU5TimeManager::getInstance()->setSystemTime(10 * 3600 + 4 * 60 + 50);
    manager.setIsLogin(true);
    game.wait(9);
    EXPECT_EQ(game.requests(api::o_remind).size(), 0u);
    game.wait(2 + 4 * 60);
    EXPECT_EQ(game.requests(api::o_remind).size(), 1u);
    EXPECT_TRUE(playerInfo().ffoodFlag);

    // The next 120 s pass 10:10, but the total over all actions stays at one: signed out, neither
    // the timer nor the direct call sends anything.
    manager.setIsLogin(false);
    manager.HTTP_SEND_UpdatePlayerInfo();
    game.wait(120);
    EXPECT_EQ(game.host().requests().size(), 1u);
    manager.HTTP_SEND_Red();
    // Read without settling first, when a request in the foreground would still count as loading.
    EXPECT_FALSE(isLoading());
}

TEST_F(Requests, ComingBackSetsTheClockAndTheActionPoints) {
    game.server().replaceReply(
        api::t_naturefood, {R"({"status":"1","data":{"beilingmuyu":"1700000000","food":"57","next_timer":"120"}})"});
    // Needed first, since the update sends nothing while signed out.
    GlobalManager::getInstance()->setIsLogin(true);
    GlobalManager::getInstance()->HTTP_SEND_UpdatePlayerInfo();
    settle();
    // 1700000000 seconds after the start of 1970 are this moment in UTC, so the text must not
    // shift with the machine's time zone.
    EXPECT_EQ(VU5TimeManager::getInstance()->GetDataTimeString(), "2023/11/14 22:13:20");
    EXPECT_EQ(playerInfo().getFood(), 57);
}
