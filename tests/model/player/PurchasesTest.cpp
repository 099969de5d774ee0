/*
 * Plays purchases and daily prizes through a signed-in game and a local server, and checks both
 * sides afterwards. A purchase has two halves that arrive separately: the channel's notice books
 * the money at the server, and the game's report asks for the goods. The tests leave out, delay or
 * repeat one half, or restart the game between them, and expect each order to be granted once.
 * Waiting moves the game along so that replies are read, and skipping time moves the day for
 * prizes that pay once a day.
 */
#include "app/ids/ItemIds.h"
#include "app/ids/TechIds.h"
#include "framework/AlertView.h"
#include "model/roster/VU5TowerInfo.h"
#include "net/wire/PaymentNotice.h"
#include "support/SignedInGame.h"
#include "util/CsvTools.h"
#include "util/VU5TimeManager.h"

#include <httplib.h>

#include <chrono>
#include <thread>

using server::Currency;

namespace {

class Purchases : public testing::Test {
protected:
    /// The channel tells the server of the money.
    void pay(const std::string& orderId, int productId) {
        // The notice names product, a count of 1 and role, separated by commas, and its form body
        // is built with the key from the settings.
        const wire::PaymentNotice notice{orderId, fmt::format("{},1,{}", productId, playerInfo().roleId)};
        httplib::Client{"127.0.0.1", game.server().port()}.Post(
            wire::PaymentNoticePath, notice.formBody(settings().fixedKey), wire::FormContentType);
    }

    /// The channel tells the game.
    void report(const std::string& orderId, int productId, bool first = false) {
        // The order is stored before the success step runs, since that step works from the stored
        // order and product. The short wait lets the server's answer arrive.
        playerInfo().payType = std::to_string(productId);
        playerInfo().storePendingOrder({orderId, playerInfo().payType, first});
        playerInfo().processWhenPaySuccess();
        game.wait(0.2);
    }

    void claimDailyPrize() {
        playerInfo().send7DaysSignNetwork();
        game.wait(0.2);
    }

    testing::AssertionResult shows(const std::string& text) { return game.run("expect visible \"" + text + '"'); }

    SignedInGame game;
    // Declared after the game because members are initialized in that order: the balance can be
    // read only once the game has signed in.
    const int startingDiamonds = playerInfo().getDiamond();
};

TEST_F(Purchases, APaidOrderIsGrantedOnce) {
    pay("A", 4);
    report("A", 4, true);
    EXPECT_EQ(playerInfo().getDiamond(), startingDiamonds + 5000);
    EXPECT_EQ(playerInfo().getTechPoint(), 25);
    EXPECT_EQ(playerInfo().getHonor(), 0);
    EXPECT_EQ(playerInfo().loadPendingOrder(), PayOrder{});
    EXPECT_EQ(playerInfo().payType, "-1");
    EXPECT_TRUE(shows(allText(4)));

    // The same order number comes in again from both sides. The player sees another message, and
    // the server's own wallet is checked so that the result does not rest on the client's number.
    pay("A", 4);
    report("A", 4, true);
    EXPECT_TRUE(shows(allText(6)));
    game.withLedger([&](auto& ledger) { EXPECT_EQ(ledger.wallet.get(Currency::Diamond), startingDiamonds + 5000); });
}

// None of the three orders is reported by the game, so the grants come from what the server kept.
// An unreported order of product 1 pays 600 the first time, as in the polling test, and 300 when
// repeated; pack 201 shows in the keys.
TEST_F(Purchases, OrdersPaidBeforeAKillAreGrantedAtTheNextStart) {
    pay("A", 201);
    pay("B", 1);
    pay("C", 1);
    game.restart();
    game.signIn();
    playerInfo().checkNonRechargeOrders();
    game.wait(1);
    EXPECT_EQ(playerInfo().getDiamond(), startingDiamonds + 600 + 300);
    EXPECT_EQ(playerInfo().getKey(), 2);
    EXPECT_TRUE(playerInfo().boughtFirstPackToday());

    // A second start finds no order left and the same balance, so the orders were closed at the
    // server as well.
    game.restart();
    game.signIn();
    EXPECT_TRUE(playerInfo().pendingOrders.empty());
    EXPECT_EQ(playerInfo().getDiamond(), startingDiamonds + 900);
}

TEST_F(Purchases, AnOrderGrantedJustBeforeAKillIsNotGrantedAgain) {
    pay("A", 1);
    playerInfo().payType = "1";
    playerInfo().storePendingOrder({"A", "1", false});
    playerInfo().processWhenPaySuccess();
    // The server books the report, and the game dies before it reads the answer.
    int diamonds = 0;
    // Waits in real time, up to 500 times 10 ms, because a game wait would let the game read the
    // answer and spoil the case.
    for (int tries = 0; tries < 500 && diamonds != startingDiamonds + 300; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds{10});
        game.withLedger([&](auto& ledger) { diamonds = ledger.wallet.get(Currency::Diamond); });
    }
    ASSERT_EQ(diamonds, startingDiamonds + 300);
    game.restart();
    game.signIn();
    EXPECT_TRUE(playerInfo().pendingOrders.empty());
    playerInfo().checkNonRechargeOrders();
    game.wait(1);
    // The report sent before the restart no longer counts here, so an empty list means that the
    // new start sent none.
    EXPECT_TRUE(game.requests(api::a_cvrecharge).empty());
    EXPECT_EQ(playerInfo().getDiamond(), startingDiamonds + 300);
}

TEST_F(Purchases, ANewOrderDoesNotDisplaceAnUnfinishedOne) {
    pay("old", 1);
    // One order is already pending when the next is reported. Both must be granted, 300 for the
    // old one and 600 for product 2.
    playerInfo().pendingOrders = {{"old", "1", false}};
    pay("new", 2);
    report("new", 2);
    EXPECT_EQ(playerInfo().getDiamond(), startingDiamonds + 600 + 300);
}

TEST_F(Purchases, AReportIsRepeatedSixTimesWhileTheMoneyIsMissing) {
    report("late", 1);
    // The money arrives after 25 seconds. Requests at about 0, 10, 20 and 30 seconds make four,
    // and the last one finds the payment.
    game.wait(25);
    pay("late", 1);
    game.wait(6);
    EXPECT_EQ(playerInfo().getDiamond(), startingDiamonds + 300);
    EXPECT_EQ(game.requests(api::a_cvrecharge).size(), 4u);

    report("never", 1);
    // The first report and six repeats fit into a minute. After that the failure text shows, no
    // further request goes out in the next 30 seconds, and the stored order is gone.
    game.wait(60.5);
    EXPECT_TRUE(shows(allText(5)));
    game.wait(30);
    EXPECT_EQ(game.requests(api::a_cvrecharge).size(), 4u + 7);
    EXPECT_EQ(playerInfo().loadPendingOrder(), PayOrder{});
}

TEST_F(Purchases, PollingFindsAnOrderOrGivesUpAfterFifteenRounds) {
    VU5TimeManager::getInstance()->startPollingThread();
    // Longer than all fifteen rounds take, so the count also proves that polling has stopped by
    // itself. It has to be started again for the paid order below.
    game.wait(400);
    EXPECT_EQ(game.requests(api::o_oldorder).size(), 15u);

    pay("A", 1);
    VU5TimeManager::getInstance()->startPollingThread();
    game.wait(21);
    EXPECT_EQ(playerInfo().getDiamond(), startingDiamonds + 600);
}

TEST_F(Purchases, AHeroComesOnceAndThenAsSoulStones) {
    pay("A", 210);
    report("A", 210);
    EXPECT_EQ(towerInfo().getTowerLevel(65), 1);
    EXPECT_EQ(towerInfo().getDragonLevel(VU5TowerInfo::getDragonType(0)), 1);
    EXPECT_EQ(bagInfo().getGoodsItemNum(item::WhiteContract), 1);
    EXPECT_FALSE(playerInfo().payTowerOwned);

    // The hero is already owned now, so the second order turns into soul stones, as many as the
    // hero table asks for. The 30 of item 50005 is the amount held after both orders.
    pay("B", 210);
    report("B", 210);
    EXPECT_TRUE(playerInfo().payTowerOwned);
    EXPECT_EQ(bagInfo().getGoodsItemNum(20065), VU5TowerInfo::getStoneNeed(65, 0));
    EXPECT_EQ(bagInfo().getGoodsItemNum(50005), 30);
}

TEST_F(Purchases, ASkinPackNamesItsHeroAndPlace) {
    // The single reward 3 must go out as hero 60 with skin 2, and the same 2 must end up among
    // that hero's skins.
    playerInfo().skinRewards = {3};
    pay("A", 301);
    report("A", 301);
    EXPECT_TRUE(game.run("expect request a_cvrecharge hero_id=60 skin_id=2"));
    EXPECT_EQ(towerInfo().getTowerStruct(60)->skins, std::vector{2});
}

TEST_F(Purchases, TheSevenDaysAreClaimedOneADayAndGiveWayToTheWeekCard) {
    // Owning hero 36 beforehand turns the prize of day 2 into a duplicate, the only day on which
    // the conversion flag is expected.
    towerInfo().setTowerLevel(36, 1);
    for (int day = 1; day <= 6; ++day) {
        claimDailyPrize();
        EXPECT_EQ(playerInfo().duplicateUnitConverted, day == 2);
        // A second claim on the same day must not move the count on.
        claimDailyPrize();
        EXPECT_EQ(playerInfo().get7DaysSign(), day);
        game.host().skipTime(server::SecondsPerDay);
    }
    // The seventh claim completes the round: the count returns to 0, hero 61 arrives and the week
    // card may be bought.
    claimDailyPrize();
    EXPECT_EQ(towerInfo().getTowerLevel(61), 1);
    EXPECT_EQ(playerInfo().getDiamond(), startingDiamonds + 50 + 300 + 100 + 200);
    EXPECT_TRUE(playerInfo().prizeCanBuy);
    EXPECT_EQ(playerInfo().get7DaysSign(), 0);

    pay("A", 107);
    report("A", 107);
    game.restart();
    game.signIn();
    EXPECT_TRUE(playerInfo().prizeHave && playerInfo().canPrize);
}

TEST_F(Purchases, TheMonthCardPaysOnceADayForThirtyDays) {
    pay("A", 130);
    report("A", 130);
    // 64 half days are 32 days. The second request of a day and the last two days pay nothing,
    // which leaves 30 payments of 120.
    for (int halfDay = 0; halfDay < 64; ++halfDay) {
        playerInfo().sendMonthCardRewards();
        game.wait(0.1);
        game.host().skipTime(server::SecondsPerDay / 2);
    }
    EXPECT_EQ(playerInfo().getDiamond(), startingDiamonds + 30 * 120);
}

TEST_F(Purchases, ActionPointsAreFetchedWhenTheCountdownEnds) {
    // Taken from the server's wallet behind the game's back, so the game learns of it only when it
    // fetches. Two countdowns of 360 seconds give two fetches, and the food then reads 102.
    game.withLedger([](auto& ledger) { ledger.wallet.spend(Currency::Food, 20); });
    game.wait(2 * 360 + 5);
    EXPECT_EQ(game.requests(api::t_naturefood).size(), 2u);
    EXPECT_EQ(playerInfo().getFood(), 102);
}

TEST_F(Purchases, OffersReachTheLayerThatAskedWhileItLives) {
    std::vector<VU5PlayerInfo::Offer> accepted;
    const auto note = [&](int button, VU5PlayerInfo::Offer offer) {
        if (button == alertButton::Confirm)
            accepted.push_back(offer);
    };
    // The node has no other owner and dies when the pool is drained, so its offer must not appear.
    // The same offer on the current layer can be tapped.
    playerInfo().showBuyGoldAlert(make<Node>(), note);
    ReleasePool::drain();
    EXPECT_TRUE(game.run("wait 0.5\n expect hidden yesBtn"));
    playerInfo().showBuyGoldAlert(currentLayer(), note);
    EXPECT_TRUE(game.run("wait 0.5\n tap yesBtn"));
    EXPECT_EQ(accepted, std::vector{VU5PlayerInfo::Offer::Gold});

    game.withLedger([](auto& ledger) { ledger.progress.tech()["data"][tech::BuyStamina1] = 1; });
    // 900 is the highest amount that still sends the request. The server's total then replaces the
    // local 900, hence 220 at the end.
    playerInfo().setFood(901);
    playerInfo().HTTP_SEND_diamond2AP();
    playerInfo().setFood(900);
    playerInfo().HTTP_SEND_diamond2AP();
    game.wait(0.1);
    EXPECT_EQ(game.requests(api::t_buyfood).size(), 1u);
    EXPECT_EQ(playerInfo().getFood(), 220);
}

} // namespace
