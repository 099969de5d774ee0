/*
 * Plays the way from a first start to a running game: consent, sign-in, choice of server and role,
 * logout, saved accounts and payment. Scripted taps and expectations drive the screens, while
 * direct calls stand for what the platform or the channel would send. The tests read the results
 * from shared singletons such as playerInfo(), global() and storedSettings(), so values needed
 * after a restart or logout are copied first. Where a test needs a player past the first battles,
 * it writes stage scores into the server's ledger, which must happen after the role exists and
 * before the entry that depends on them.
 */
#include "android/DesktopActivity.h"
#include "app/VU5Global.h"
#include "channel/DesktopChannel.h"
#include "framework/BaseScene.h"
#include "model/player/VU5PlayerInfo.h"
#include "model/roster/VU5TowerInfo.h"
#include "net/VU5LoadNetwork.h"
#include "scenes/login/AccountLoginLayer.h"
#include "scenes/login/AndroidManager.h"
#include "scenes/login/SavedAccounts.h"
#include "scenes/login/VU5GameLoad.h"
#include "scenes/login/VU5SdkHandle.h"
#include "server/ledger/Ledger.h"
#include "support/TestGame.h"
#include "util/GameDataUtils.h"
#include "util/GlobalManager.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

constexpr char ToTheLogin[] = "include consent.txt\ninclude title.txt\n";

// Keeps the order of the list, which the tests rely on: the account used last stands first.
std::vector<std::string> savedNames() {
    std::vector<std::string> names;
    for (const auto& account : global().savedAccounts)
        names.push_back(account.name);
    return names;
}

/// Signs in as a player who is past the teaching battles.
void startInTheCamp(TestGame& game) {
    game.launch();
    // A fatal assertion in a helper leaves just the helper, so after a failure here the calling
    // test still goes on with its next statement.
    ASSERT_TRUE(game.run(std::string{ToTheLogin} + "until scene 206\ntap AgreeBtn\ntap cb"));
    VU5LoadNetwork::getInstance()->gameLoad(GameDataUtils::serverParameterList(api::u_login), currentLayer(),
                                            [](const Document&, const std::string&) {}); // makes the role
    // Leaves time for the reply to the load request, because the ledger below needs the role that
    // this request makes.
    game.wait(0.1);
    game.withLedger([](server::Ledger& ledger) {
        // Scores for stages 0 to 3 of the first chapter make the entry lead to scene 207. A role
        // without them is sent into the first battle, scene 210.
        for (int stage = 0; stage < 4; ++stage)
            ledger.progress.recordScore(0, 0, stage, 3);
    });
    ASSERT_TRUE(game.run("tap enterBtn\nexpect scene 207"));
}

TEST(Login, AFirstRunMakesARoleThatTheNextStartFindsAgain) {
    TestGame game;
    game.launch();
    // The first tap on enterBtn comes before cb is ticked and must bring up nothing but the
    // reminder. The second, after the tick, starts chapter 0, stage 0 at once, since the new role
    // has no scores.
    ASSERT_TRUE(game.run(std::string{ToTheLogin} + R"(
        until scene 206
        tap AgreeBtn
        tap enterBtn
        expect visible "请先阅读并同意"
        tap cb
        tap enterBtn
        expect request t_fight chapter_id=0 stage_id=0
        until scene 210)"));
    // Copied before the restart, so that the comparison at the end is with the value of the first
    // run and not with whatever playerInfo() holds by then.
    const std::string role = playerInfo().roleId;
    EXPECT_EQ(towerInfo().getTowerLevel(60), 1);
    // Without these four scores the next start would go to the battle again and the expected scene
    // 207 would not come.
    game.withLedger([](server::Ledger& ledger) {
        for (int stage = 0; stage < 4; ++stage)
            ledger.progress.recordScore(0, 0, stage, 3);
    });

    game.restart();
    game.launch();
    ASSERT_TRUE(game.run("include next-start.txt\nexpect scene 207"));
    EXPECT_EQ(playerInfo().roleId, role);
}

TEST(Login, RefusingConsentEndsTheGameAndStoresNothing) {
    TestGame game;
    game.launch();
    ASSERT_TRUE(game.run("tap confirm\ntap cancel"));
    EXPECT_TRUE(director().hasEnded());
    // The key must be absent altogether, not merely hold a value for refusal.
    EXPECT_FALSE(storedSettings().contains("VIVOYINSI"));
}

TEST(Login, LogoutAndAChangeOfAccountLeaveNothingOfTheOldRole) {
    TestGame game;
    game.launch();
    ASSERT_TRUE(game.run("include first-start.txt"));
    const std::string firstRole = playerInfo().roleId;

    QuickSDK::logout();
    ASSERT_TRUE(game.run("until scene 211"));
    // Joining the three texts checks them in one go: the result is empty only if the role id, the
    // token and the session key are each empty.
    EXPECT_EQ(playerInfo().roleId + playerInfo().token + global().sessionKey, "");
    ASSERT_TRUE(game.run("include next-start.txt"));
    EXPECT_EQ(playerInfo().roleId, firstRole);

    // Unlike the logout above, this changes the user, so the role must differ from the first. The
    // check against "" is needed as well, because a role id that was never filled in would also
    // differ.
    game.host().channel().switchAccount("sister");
    ASSERT_TRUE(game.run("until scene 206\ntap enterBtn\nuntil scene 210"));
    EXPECT_THAT(playerInfo().roleId, testing::AllOf(testing::Ne(firstRole), testing::Ne("")));
}

TEST(Login, AReloginWaitsQuietlyAndFindsTheSameRole) {
    TestGame game;
    startInTheCamp(game);
    const std::string role = playerInfo().roleId;

    nativeRelogin();
    ASSERT_TRUE(game.run("include title.txt\nuntil scene 206"));
    // Counted once the title screen has settled, so that the requests of the new sign-in are not
    // taken for traffic during the long wait.
    const std::size_t requests = game.host().requests().size();
    game.wait(700);
    EXPECT_EQ(game.host().requests().size(), requests); // the old session key is of no use with the new token
    // Entering from the title must still work after the quiet time, lead to the camp and bring
    // back the role noted before the relogin.
    ASSERT_TRUE(game.run("tap enterBtn\nexpect scene 207"));
    EXPECT_EQ(playerInfo().roleId, role);
    EXPECT_TRUE(GlobalManager::getInstance()->getIsLogin());
}

TEST(Login, AMinorIsToldSoAndLoggedOut) {
    TestGame game;
    startInTheCamp(game);
    // Closes the panel that opens in the camp, so that it does not lie over the dialog which the
    // script has to tap later.
    ASSERT_TRUE(game.run("until visible 7daysPanel\ntap closeBtn\nwait 1"));
    // "108" goes first and must show nothing. Were "107" sent before it, its dialog would already
    // be open and the hidden check could not tell the two codes apart.
    nativeVerifyRealName("108");
    ASSERT_TRUE(game.run("expect hidden \"未成年人禁止\""));
    nativeVerifyRealName("107");
    ASSERT_TRUE(game.run("expect visible \"未成年人禁止\"\ntap \"确定\"\nuntil scene 211"));
    EXPECT_EQ(playerInfo().roleId, "");
}

TEST(ServerChoice, PreselectsByDeploymentAndRefusesAClosedServer) {
    TestGame game;
    global().initInfo();
    // Feeds a server list straight into the login layer, without a request, and returns the name
    // of the server it preselects. The notice is URL-encoded: "%E5%A1%94+news" has to appear on
    // the screen as "塔 news".
    const auto signIn = [&](bool production) {
        Document reply;
        reply.Parse(R"({"status": "1", "data": {"ispro": "0", "notice": "%E5%A1%94+news", "serverls": [
            {"name": "Old", "url": "a", "dsp_id": "1", "lev": "1", "is_default": "1"},
            {"name": "Shut", "url": "b", "dsp_id": "2", "lev": "2", "status": "0"},
            {"name": "New", "url": "c", "dsp_id": "7", "lev": "3"}]}})");
        // RapidJSON keeps a pointer to this text and does not copy it, which is fine for a
        // literal, as it lives as long as the program. The 1 is the length.
        reply["data"]["ispro"].SetString(production ? "1" : "0", 1);
        AccountLoginLayer::getInstance()->HTTP_RECEIVE_AnyLoad(reply, "");
        game.wait(0.1);
        return playerInfo().serverName;
    };
    storedSettings().setInt("age_read", 1);
    showScene<BaseLayer>(SceneTag::FirstGame, SCENE_SET_MODE::First);

    // The order of these three calls matters. Nothing is remembered at the first, so the default
    // "Old" wins; the second picks the last entry, "New", and leaves it remembered for the third.
    EXPECT_EQ(signIn(true), "Old");  // the default, for a newcomer
    EXPECT_EQ(signIn(false), "New"); // the last, whatever is remembered
    EXPECT_EQ(signIn(true), "New");  // the remembered one
    // Three replies of three servers each have come in by now, so a list that was extended instead
    // of replaced would hold nine.
    EXPECT_EQ(playerInfo().serverList.size(), 3u);
    // "Shut" has status 0: tapping it gives the maintenance message and the label still shows
    // "New" with its dsp_id 7. "Old" is open, so that tap is taken and closes the panel.
    ASSERT_TRUE(game.run(R"(
        expect visible "塔 news"
        tap noticePanel/exit
        tap serverBtn
        tap "Shut"
        expect visible "维护中"
        expect visible "7区   New"
        tap "Old"
        expect hidden serverPanel)"));
    // The three values joined: address "a", number "1" and the stored label "1区" give "a11区".
    EXPECT_EQ(playerInfo().serverAddress + playerInfo().serverNumId + storedSettings().getString("serverNum"), "a11区");
}

TEST(RoleChoice, SendsTheLastHeroTappedAndTakesTheLevelAndHeadOfTheReply) {
    TestGame game;
    game.launch();
    ASSERT_TRUE(game.run(std::string{ToTheLogin} + "until scene 206\ntap AgreeBtn"));
    // The cast to a reference throws std::bad_cast if another screen is showing, so the test stops
    // here instead of working on the wrong object.
    auto& screen = dynamic_cast<VU5GameLoad&>(*currentLayer());
    // The screen lays out no pictures of its own.
    std::array<ImageView*, 3> pictures{};
    // The pictures are entered twice: as children of the screen, and in roleImages, where the
    // index tells which hero a picture stands for.
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        pictures[i] = make<ImageView>();
        screen.addChild(pictures[i]);
        screen.roleImages[i] = pictures[i];
    }
    // With no hero chosen, the confirmation must end in a message and send no request.
    screen.confirmRoleEvent();
    ASSERT_TRUE(game.run("expect visible \"请先选择一位英雄\""));
    EXPECT_TRUE(game.requests(api::u_setrole).empty());

    // Picture 1 is tapped before picture 0, so the later choice has to undo the earlier one. Just
    // picture 0 ends up with the icon2 image, and its index leads to role "60" in the request.
    screen.chooseRoleEvent(pictures[1]);
    screen.chooseRoleEvent(pictures[0]);
    screen.chooseRoleEvent(make<ImageView>()); // none of the three: changes nothing
    EXPECT_THAT(std::vector({pictures[0]->pictureName(), pictures[1]->pictureName(), pictures[2]->pictureName()}),
                ElementsAre("choose_role_icon2.png", "choose_role_icon3.png", "choose_role_icon3.png"));

    // The reply names hero 62 at level 7 although 60 is asked for. The values checked at the end
    // can therefore come from nowhere but the reply.
    game.server().replaceReply(api::u_setrole,
                               {R"({"status":"1","data":{"role":"62","hero":{"hero_id":"62","lev":"7"}}})"});
    screen.confirmRoleEvent();
    ASSERT_TRUE(game.run("until scene 207"));
    // A fatal check, because the next line reads element 0 and must not do so on an empty list.
    ASSERT_EQ(game.requests(api::u_setrole).size(), 1u);
    EXPECT_EQ(game.requests(api::u_setrole)[0].find("role"), "60");
    EXPECT_EQ(std::tuple(playerInfo().role, playerInfo().avatar, towerInfo().getTowerLevel(62)), std::tuple(62, 1, 7));
}

TEST(Login, GoesOnOnceTheServerIsBack) {
    TestGame game;
    game.launch();
    // Stopped after the launch but before the script, so the failure meets the sign-in. The game
    // has to stay on scene 201 with a dialog.
    game.host().stopServer();
    ASSERT_TRUE(game.run(std::string{ToTheLogin} + "until visible \"确定\"\nexpect scene 201"));
    game.host().startServer();
    // The button of the same dialog tries again. The server must be up before the tap, or the
    // retry would fail like the first attempt.
    ASSERT_TRUE(game.run("tap \"确定\"\ninclude first-entry.txt"));
}

TEST(Login, TheFurtherChannelsSignInThroughTheActivity) {
    const struct {
        void (*login)();
        int channel;
        const char* outcome;
    } cases[] = {{AndroidManager::vrmLogin, 1, "expect scene 206"},
                 {AndroidManager::pztLogin, 1, "expect scene 206"},
                 {AndroidManager::vrmLogin, 159, "expect request vrmsdklogin channel=888888\nexpect scene 211"}};
    // A new game for each case keeps the sign-in of one from reaching the next. The outcome is
    // checked with EXPECT, so the remaining cases still run after a wrong one, whereas a failed
    // consent ends the test.
    for (const auto& [login, channel, outcome] : cases) {
        TestGame game{{.channel = channel}};
        game.launch();
        ASSERT_TRUE(game.run("include consent.txt"));
        login();
        EXPECT_TRUE(game.run(std::string{"wait 1\n"} + outcome));
    }
}

// Walks through the forms for a forgotten password, quick registration, registration and login
// over three starts that share one data folder. At the end it searches what was written for the
// passwords used on the way.
TEST(Login, TheAccountFormsWorkAndKeepPasswordsOutOfSight) {
    const auto fill = [](const std::string& name, const std::string& password) {
        return fmt::format("tap aBg\ntype {}\ntap pBg\ntype {}\n", name, password);
    };
    // Has to begin before the game is built, so that its output from the very start is part of the
    // search at the end.
    testing::internal::CaptureStderr();
    TestGame game{{.channel = std::nullopt}};
    game.launch();
    ASSERT_TRUE(game.run(std::string{ToTheLogin} + R"(
        tap aMBtn
        tap findPassBtn
        tap mailAdderss
        type nobody
        tap commitBtn
        expect request fpass login_name=nobody
        tap pp/btn
        tap btn
        expect scene 201
        tap qBtn
        tap "确定"
        include first-entry.txt)"));
    const std::string quickName = playerInfo().loginName, quickPassword = playerInfo().password;

    game.restart();
    game.launch();
    // The second "type" adds to what the field holds: "opensesam" is refused as different, then
    // "e" completes "opensesame". The confirmation shows ten asterisks, one for each of its ten
    // letters.
    ASSERT_TRUE(game.run("include title.txt\nexpect scene 205\ntap rBtn\n" + fill("knight", "opensesame") + R"(
        tap cpBg
        type opensesam
        tap comitBtn
        expect visible "不一致"
        tap cpBg
        type e
        tap comitBtn
        expect visible "密码:**********"
        tap "确定"
        expect scene 206)"));
    EXPECT_THAT(savedNames(), ElementsAre("knight", quickName));

    game.restart();
    game.launch();
    // The login with "wrongword" must fail without reaching the dialog that a success shows. The
    // way then leads back to the list, where the quick account is chosen and signs in with its
    // saved password.
    ASSERT_TRUE(game.run("include title.txt\ntap showL\ntap other\nexpect scene 203\n" + fill("knight", "wrongword") +
                         "tap comitBtn\nexpect hidden \"请牢记\"\ntap backBtn\ntap showL\ntap \"" + quickName +
                         "\"\ntap lBtn\ntap \"确定\"\ntap enterBtn\nuntil scene 210"));
    // The quick account has moved to the front. The failed login for "knight" must not have
    // replaced that account's saved password.
    EXPECT_THAT(savedNames(), ElementsAre(quickName, "knight"));
    EXPECT_EQ(global().savedAccounts[1].password, "opensesame");

    // Gathers both places where a password could show up, the error output and the files below the
    // data folder, into one text.
    std::string written = testing::internal::GetCapturedStderr();
    for (const auto& file : std::filesystem::recursive_directory_iterator{game.options.dataFolder})
        written += readFile(file).value_or("");
    for (const std::string& password : {quickPassword, std::string{"opensesame"}, std::string{"wrongword"}})
        EXPECT_EQ(written.find(password), std::string::npos) << password;
}

TEST(SavedAccounts, LoadOnlyWhenBothListsAreWhole) {
    const struct {
        const char *names, *passwords;
        std::size_t loaded;
    } cases[] = {{"a|b", "1|2", 2}, {"a|b", "1|2|3", 0}, {"a|", "1|2", 0}, {"a|b", "1||2", 0}, {"a", "", 0}};
    // The loaded pair has two names and two passwords. The others fail on three passwords for two
    // names, an empty name, an empty part in the middle and an empty password list.
    for (const auto& [names, passwords, loaded] : cases) {
        const TestEngine engine;
        storedSettings().setString("account1", names);
        storedSettings().setString("password1", passwords); // as an earlier version left them
        // The second call must not add the accounts again: "a|b" with "1|2" has to stay at 2 and
        // not become 4. After that, the plain password entry must be empty.
        loadSavedAccounts();
        loadSavedAccounts();
        EXPECT_EQ(global().savedAccounts.size(), loaded) << names << " " << passwords;
        EXPECT_EQ(storedSettings().getString("password1"), "");
    }
}

TEST(SavedAccounts, AnAccountThatWouldSpoilTheListsIsNotRemembered) {
    const TestEngine engine;
    // The lists are joined with "|", so a name like "a|b" would come back as two names and pair
    // the passwords wrongly. Such an entry has to be left out on saving, without harm to "good".
    for (const auto& [name, password] : {std::pair{"good", "secret"}, {"a|b", "secret"}, {"bad", "se|cret"}}) {
        playerInfo().loginName = name;
        playerInfo().password = password;
        rememberCurrentAccount();
    }
    // Empties the list in memory, so that the names compared below must have come from the stored
    // settings.
    global().savedAccounts.clear();
    loadSavedAccounts();
    EXPECT_THAT(savedNames(), ElementsAre("good"));
}

TEST(Payment, PassesTheMinorsCheckAndTheChannelsDialogBeforeItIsGranted) {
    TestGame game{{.channel = channelType::AntiAddiction}};
    std::vector<std::string> calls;
    // Installed before the launch and limited to the methods of the payment check, so other calls
    // to the activity do not disturb the comparison of the exact sequence.
    game.host().activity().observer = [&](const std::string& method, const auto& arguments) {
        if (method.starts_with("AntiAddictionPay"))
            calls.push_back(method + " " + arguments[0]);
    };
    game.launch();
    ASSERT_TRUE(game.run("include first-start.txt\nuntil scene 210"));
    const int diamonds = playerInfo().getDiamond();
    // The activity is given the price in fen, a hundredth of a yuan: a price of 6 would be passed
    // as "600".
    const std::string fen = std::to_string(VU5PlayerInfo::getPayPrice(1) * 100);

    // The same purchase is declined first and paid second. Both rounds must ask for the check, but
    // just the second may report success and add the diamonds, so the reward is expected once.
    for (const std::string answer : {"decline", "pay"}) {
        playerInfo().payType = "1";
        global().sdkHandle->checkYap();
        ASSERT_TRUE(game.run("until visible \"不涉及任何真实金钱\"\ntap " + answer + "\nwait 1"));
    }
    EXPECT_EQ(playerInfo().getDiamond(), diamonds + playerInfo().getPayRewardDiamond(1, false));
    EXPECT_THAT(calls, ElementsAre("AntiAddictionPayCheck " + fen, "AntiAddictionPayCheck " + fen,
                                   "AntiAddictionPaySuccess " + fen));
}

TEST(Platform, OpensNothingButWebPages) {
    TestGame game;
    std::vector<std::string> opened;
    // Records the first argument of whatever call reaches the activity, so a refused address would
    // show up in the list even if it were passed to a different method.
    game.host().activity().observer = [&](const std::string&, const auto& arguments) {
        opened.push_back(arguments[0]);
    };
    for (const char* address : {"file:///etc/passwd", "--help", "", "https://example.org/help"}) {
        global().questionUrl = address;
        PlatformManager::GetCurrentPlatformManager()->questionURL();
    }
    EXPECT_THAT(opened, ElementsAre("https://example.org/help"));
}

} // namespace
