/*
 * Drives the chest panel through scripted taps and checks what the screen shows, which l_draw
 * requests go out and what the player holds afterwards. A ChestVisitor fills the server ledger,
 * signs in and enters the camp; its openChestsAnd then taps boxIcon and runs the rest of a script.
 * Tests of what must last restart the game and sign in again before they look. The final test
 * leaves the panel out and calls rollChest directly.
 */
#include "app/ids/BattleIds.h"
#include "app/ids/ItemIds.h"
#include "model/item/VU5ItemInfo.h"
#include "model/roster/VU5TowerInfo.h"
#include "panels/chest/ChestRoll.h"
#include "scenes/camp/VU5CampLayer.h"
#include "scenes/guide/VU5GuideEngineManager.h"
#include "support/SignedInGame.h"

namespace {

/// A player in the camp, after the teaching battles.
class ChestVisitor : public SignedInGame {
public:
    explicit ChestVisitor(const ItemAmounts& gifts, int progress = guideProgress::Finished) {
        // The ledger is filled before enterCamp signs in, so the gifts and the three stage scores
        // are already there when the player's data is loaded.
        withLedger([&](server::Ledger& ledger) {
            for (int stage = 0; stage < 3; ++stage)
                ledger.progress.recordScore(difficulties::Normal, 0, stage, 10);
            ledger.grant(gifts);
        });
        enterCamp(progress);
    }

    // A test also calls this after restart(), which is why it signs in itself. Progress and
    // canPrize are set before the camp is shown, so that the camp starts with them in place.
    void enterCamp(int progress = guideProgress::Finished) {
        signIn();
        storeGuideProgress(progress);
        playerInfo().canPrize = false;
        showScene<VU5CampLayer>(SceneTag::Camp);
        wait(1);
    }

    testing::AssertionResult openChestsAnd(const std::string& script) { return run("tap boxIcon\n wait 1\n" + script); }
};

TEST(ChestPanel, AFreeDrawComesBackAfterItsCountdown) {
    ChestVisitor game{{}};
    // The player starts with 1000 gold. The free draw names its price of 1500 but goes out with
    // free=1, so nothing is charged. The second tap asks with free=0 during the countdown and
    // brings no cards. After 600 seconds the countdown is gone and the button draws again.
    ASSERT_TRUE(game.openChestsAnd(R"(
        tap gBox/rateBtn
        wait 0.5
        tap noButton
        wait 0.5
        tap nBox/pay1
        wait 3
        expect request l_draw typeid=1 free=1 gold=1500 drawcount=1
        expect visible card1
        tap openBoxPanel/yesBtn
        expect visible nBox/time
        expect hidden nBox/pay1/redPoint
        tap nBox/pay1
        wait 1
        expect request l_draw free=0
        expect hidden openBoxPanel
        wait 600
        expect hidden nBox/time
        tap nBox/pay1
        wait 3
        expect visible card1)"));
    EXPECT_EQ(playerInfo().getGold(), 1000); // too little for the paid draw between the two

    // The second free draw has started the countdown again. It has to survive the restart, and for
    // nBox alone: sBox has not been drawn from.
    game.restart();
    game.enterCamp();
    ASSERT_TRUE(game.openChestsAnd("expect visible nBox/time\n expect hidden sBox/time"));
}

TEST(ChestPanel, EveryTenDrawIsChargedAndShowsTenCards) {
    for (const std::string chest : {"nBox", "sBox", "gBox"}) {
        // Enough for two ten-draws of either kind: 2 * 13800 = 27600 gold, or 18 keys at 9 a time.
        ItemAmounts gifts{{item::Gold, 2 * 13800}, {item::Key, 18}};
        for (int type = unit::HeavySwordman; type <= unit::Bard; ++type)
            gifts.push_back({item::soulStoneOf(type), 0});
        ChestVisitor game{gifts};
        ASSERT_TRUE(game.openChestsAnd("tap " + chest + R"(/pay2
            wait 4
            expect visible card10
            tap openBoxPanel/pay1
            wait 4
            expect visible card10)"));
        const bool keys = chest == "gBox";
        if (keys) {
            EXPECT_TRUE(game.run("expect visible \"已转为5个灵魂石\""));
        }
        // gBox takes the 18 keys and leaves 1000 + 27600 gold; the other two chests take the 27600
        // gold and leave the keys alone.
        EXPECT_EQ(playerInfo().getGold(), keys ? 1000 + 2 * 13800 : 1000) << chest;
        EXPECT_EQ(playerInfo().getKey(), keys ? 0 : 18) << chest;
    }
}

TEST(ChestPanel, AsksBeforeDrawingWithoutKeysOrRoom) {
    ChestVisitor game{{{item::Key, 8}}};
    // Brings the free places to exactly 10, whatever a new role carries: a surplus of 40 would
    // lower the capacity by 30. The 8 keys are one short of a ten-draw.
    bagInfo().capacity += 10 - bagInfo().getBagSurplus();
    ASSERT_TRUE(game.openChestsAnd(R"(
        tap gBox/pay2
        wait 0.5
        expect visible "钥匙不足，是否前往购买？"
        tap noButton
        tap gBox/pay1
        wait 0.5)"));
    // Both taps have so far led to a question and no request. The draw goes out after continueBtn,
    // and it leaves the 8 keys untouched.
    EXPECT_TRUE(game.requests("l_draw").empty());
    ASSERT_TRUE(game.run("tap \"continueBtn.png\"\n wait 3\n expect visible card1"));
    EXPECT_EQ(playerInfo().getKey(), 8);
}

TEST(ChestPanel, ARevealWithNothingToShowStillGivesItsButtonsBack) {
    ChestVisitor game{{{item::Gold, 10 * 1500}}};
    // The capacity becomes the number of items held, so the bag is full from the start.
    bagInfo().capacity = static_cast<int>(bagInfo().getNoUseItemList().size());
    ASSERT_TRUE(game.openChestsAnd(""));
    // Equipment, which most draws of the equipment chest bring, does not go into a full bag.
    for (int draw = 0; draw < 10; ++draw) {
        ASSERT_TRUE(game.run("tap sBox/pay1\n wait 0.5\n tap \"continueBtn.png\"\n wait 4"));
        // What a draw brings is random, so the loop goes on until a reply lists nothing. A missing
        // l_ress counts the same as an empty one.
        if (game.requests("l_draw").back().find("l_ress").value_or("").empty()) {
            EXPECT_TRUE(game.run(R"(
                expect hidden card1
                expect visible openBoxPanel/waring
                tap openBoxPanel/yesBtn
                expect hidden openBoxPanel)"));
            return;
        }
        ASSERT_TRUE(game.run("tap openBoxPanel/yesBtn"));
    }
    FAIL() << "every draw brought something that a full bag takes";
}

TEST(ChestPanel, TheTutorialGivesTheBishopAndHandsBackToTheCamp) {
    ChestVisitor game{{}, guideProgress::HeroTrained};
    ASSERT_TRUE(game.run(R"(
        tap "finger.png"
        wait 1
        tap gBox/pay2
        wait 4
        expect request l_draw truefree=1 l_heroid=26
        expect visible card10
        tap openBoxPanel/yesBtn
        wait 1
        tap backBtn
        wait 1
        expect hidden gBox
        expect visible "finger.png")"));
    EXPECT_EQ(loadGuideProgress(), guideProgress::ChestDrawn);

    game.restart();
    game.signIn();
    EXPECT_EQ(towerInfo().getTowerLevel(unit::Bishop), 1);
}

TEST(ChestRoll, AGoldTenDrawHasOneUnitAndHonoursAPromise) {
    SignedInGame game;
    // The roll is random, hence the hundred rounds. A pearl promised for the 11th draw must not
    // turn up within these ten.
    for (int round = 0; round < 100; ++round) {
        const ChestRoll roll = rollChest({chest::Gold, 10}, {item::Pearl, 11});
        ASSERT_EQ(roll.items.size(), 10u);
        EXPECT_EQ(std::ranges::count_if(roll.items, VU5ItemInfo::isTowerSource), 1);
        EXPECT_EQ(VU5TowerInfo::getTowerType(roll.unitType.value()), towerType::Advanced);
        EXPECT_EQ(std::ranges::count(roll.items, item::Pearl), 0);
    }
    // A promise due on the 10th draw takes the last place of the ten; one due on the 1st is the
    // whole result of a single draw.
    EXPECT_EQ(rollChest({chest::Gold, 10}, {item::Pearl, 10}).items.back(), item::Pearl);
    EXPECT_EQ(rollChest({chest::Gold, 1}, {item::Pearl, 1}).items, std::vector{item::Pearl});
}

} // namespace
