/*
 * Raises heroes and dragons through their panels and checks that client and server agree on the
 * result. A Trainer seeds the ledger with holdings, signs in and stands in the camp; taps() then
 * plays a chain of buttons, and comeBack() signs in anew to show what the server has kept. Where a
 * test changes the ledger after that first sign-in, it changes the client's model as well, unless
 * the disagreement is the point. The DragonMeal test works on the calculation alone, without a
 * panel.
 */
#include "app/ids/BattleIds.h"
#include "desktop/script/Screen.h"
#include "framework/ShowWindowNotificationData.h"
#include "model/item/VU5ItemInfo.h"
#include "model/player/VU5BagInfo.h"
#include "model/roster/VU5TowerInfo.h"
#include "model/unit/VU5UnitModel.h"
#include "panels/dragon/DragonMeal.h"
#include "panels/dragon/VU5DragonPanel.h"
#include "panels/hero/RaisingRules.h"
#include "panels/hero/VU5HeroPanel.h"
#include "scenes/camp/VU5CampLayer.h"
#include "scenes/guide/VU5GuideEngineManager.h"
#include "support/SignedInGame.h"

namespace {

/// A player in the camp who holds these things besides those of a new role.
class Trainer : public SignedInGame {
public:
    // Holdings and stage scores must be in the ledger before signIn, and the tutorial progress
    // must be stored before the camp is shown.
    explicit Trainer(const ItemAmounts& holdings, int progress = guideProgress::Finished) {
        withLedger([&](server::Ledger& ledger) {
            ledger.grant(holdings);
            for (int stage = 0; stage < 3; ++stage)
                ledger.progress.recordScore(difficulties::Normal, 0, stage, 10);
        });
        signIn();
        storeGuideProgress(progress);
        playerInfo().canPrize = false;
        showScene<VU5CampLayer>(SceneTag::Camp);
        wait(1);
    }

    /// Taps each target, with time for replies and slides.
    testing::AssertionResult taps(std::initializer_list<std::string> targets) {
        // Stops at the first target that cannot be tapped and hands its failure back, so later
        // taps do not hit the wrong panel.
        for (const std::string& target : targets)
            if (auto result = run("tap " + target + "\n wait 0.6"); !result)
                return result;
        return testing::AssertionSuccess();
    }

    // Goes no further than signing in: the checks that follow read the models and need no scene.
    void comeBack() {
        restart();
        signIn();
    }
};

constexpr int FirstSword = 0;

TEST(HeroPanel, GradeSkillAndEquipmentLast) {
    // The holdings pay for one grade and one skill level and leave no gold, so the second tap on
    // upgrade has nothing to spend and must send no request.
    Trainer game{
        {{item::Gold, 500}, {item::FighterStuff, 2}, {item::RaptorFur, 1}, {item::TrainingBook, 1}, {FirstSword, 1}}};
    ASSERT_TRUE(game.taps({"heroBtn", "heroPanelBtn6", "unitCard0", "upgrade", "stuff0"}));
    ASSERT_TRUE(game.taps({"yesBtn", "skillBar", "skillRow1/upskillBtn"}));
    ASSERT_TRUE(game.taps({"equipSlot0", "equipBtn"}));
    ASSERT_TRUE(game.taps({"introduceBtn"}));
    ASSERT_TRUE(game.taps({"upgrade", "yesBtn"}));
    EXPECT_EQ(game.requests("y_batchsetgrade").size(), 1u) << "nothing is left to pay a second grade";

    game.comeBack();
    const VU5TowerStruct& hero = *towerInfo().getTowerStruct(unit::LightBlade);
    EXPECT_EQ(hero.getGrade(), 1);
    EXPECT_EQ(hero.getTowerSkillLevel(2), 1);
    EXPECT_TRUE(hero.isEquipOn(FirstSword));
    EXPECT_EQ(playerInfo().getGold(), 0);
}

TEST(HeroPanel, ARefusedUnloadLeavesThePieceWorn) {
    Trainer game{{{FirstSword, 1}}};
    ASSERT_TRUE(game.taps({"heroBtn", "heroPanelBtn6", "unitCard0", "equipSlot0", "equipBtn"}));
    // Changes the server's side alone: the client still believes the hero is unlocked and sends
    // the request, which the server then refuses.
    game.withLedger([](server::Ledger& ledger) { ledger.roster.unit(unit::LightBlade)["lev"] = 0; });
    ASSERT_TRUE(game.taps({"unload"}));
    EXPECT_TRUE(towerInfo().getCurrentEquip(unit::LightBlade, 0)->worn);

    // With the hero unlocked again the same button has to work. Once the piece is off, the red
    // point tells that there is something to put on.
    game.withLedger([](server::Ledger& ledger) { ledger.roster.unlock(unit::LightBlade); });
    ASSERT_TRUE(game.taps({"unload"}));
    EXPECT_TRUE(hasEquipRedPoint(unit::LightBlade));
}

TEST(HeroPanel, UniversalStonesMakeUpForALevel) {
    const int need = VU5TowerInfo::getStoneNeed(unit::LightBlade, 1);
    // The hero's own stones fall 3 short, so 3 of the 5 universal ones fill the gap and 2 remain.
    Trainer game{{{item::soulStoneOf(unit::LightBlade), need - 3}, {item::SoulDiamond, 5}}};
    ASSERT_TRUE(game.taps({"heroBtn", "heroPanelBtn6", "unitCard0", "giftBtn"}));
    ASSERT_TRUE(game.taps({"unlock", "yesBtn"}));
    game.wait(5);
    // Taken from the model for level 2, so the test does not depend on the figures in the unit
    // data.
    const int newHp = global().getModel(unit::LightBlade)->getModelHP(2, 0);
    ASSERT_TRUE(game.taps({"noButton"}));
    EXPECT_TRUE(game.run(fmt::format("expect visible \"{}\"", newHp)));

    game.comeBack();
    EXPECT_EQ(towerInfo().getTowerLevel(unit::LightBlade), 2);
    EXPECT_EQ(bagInfo().getGoodsItemNum(item::SoulDiamond), 2);
}

TEST(HeroPanel, ClearingSkillsGivesTheBooksBack) {
    Trainer game{{{item::Gold, 50000}, {item::TrainingBook, 20}}};
    // The Trainer is already signed in, so grade 30 has to be set in the ledger and again in the
    // client's model. The next test does the same.
    game.withLedger([](server::Ledger& ledger) { ledger.roster.unit(unit::LightBlade)["grade"] = 30; });
    towerInfo().setTowerHeroGrade(unit::LightBlade, 30, 0);
    const std::string raise = "skillRow1/upskillBtn";
    ASSERT_TRUE(game.taps({"heroBtn", "heroPanelBtn6", "unitCard0", "skillBar", raise, raise, raise, "cleanSkill"}));
    // Proves that the three raises did cost books; without it, the check for 20 below would also
    // pass if nothing had been spent.
    EXPECT_LT(bagInfo().getGoodsItemNum(item::TrainingBook), 20);
    ASSERT_TRUE(game.taps({"\"confirm.png\""}));
    EXPECT_EQ(bagInfo().getGoodsItemNum(item::TrainingBook), 20);
    EXPECT_EQ(towerInfo().getTowerStruct(unit::LightBlade)->getTowerSkillLevel(2), 0);
}

TEST(HeroPanel, ASkillRequestTheServerRefusesOutrightLeavesTheSkillsOpen) {
    Trainer game{{{item::Gold, 50000}, {item::TrainingBook, 20}}};
    game.withLedger([](server::Ledger& ledger) { ledger.roster.unit(unit::LightBlade)["grade"] = 30; });
    towerInfo().setTowerHeroGrade(unit::LightBlade, 30, 0);
    // The reply is a bare error without any of the data that a normal answer brings.
    game.server().replaceReply(api::y_upskill, {R"({"status":"0","errno":"500"})"});
    ASSERT_TRUE(game.taps({"heroBtn", "heroPanelBtn6", "unitCard0", "skillBar", "skillRow1/upskillBtn", "yesBtn"}));

    // The refused request must not leave the panel waiting: the same button works at once when the
    // server answers normally again, and the skill reaches level 1.
    game.server().restoreReply(api::y_upskill);
    ASSERT_TRUE(game.taps({"skillRow1/upskillBtn"}));
    EXPECT_EQ(towerInfo().getTowerStruct(unit::LightBlade)->getTowerSkillLevel(2), 1);
}

TEST(HeroPanel, DiamondsUnlockAMiddleTower) {
    Trainer game{{{item::Diamond, 200}}};
    ASSERT_TRUE(game.taps({"heroBtn"}));
    ASSERT_TRUE(game.taps({"unitCard2"}));
    ASSERT_TRUE(game.taps({"unlockBtn", "\"confirm.png\""}));
    ASSERT_TRUE(game.run("wait 5\n tap 568 320\n wait 1\n expect hidden unlockBtn"));
    EXPECT_EQ(towerInfo().getTowerLevel(unit::Knight), 1);
    EXPECT_EQ(playerInfo().getDiamond(), 0);
}

TEST(HeroPanel, ASkinStaysOn) {
    Trainer game{{}};
    // As the client signed in before the ledger got the skin, its own record is given it too;
    // otherwise the panel would have nothing to wear.
    game.withLedger([](server::Ledger& ledger) { ledger.roster.addSkin(unit::LightBlade, 1); });
    towerInfo().getTowerStruct(unit::LightBlade)->setSkins({1});
    ASSERT_TRUE(game.taps({"heroBtn", "heroPanelBtn6", "unitCard0", "skinBtn", "wearBtn"}));

    game.comeBack();
    EXPECT_EQ(towerInfo().getTowerStruct(unit::LightBlade)->getNowSkin(), 1);
}

TEST(HeroPanel, ShowsEveryUnitWithoutADefect) {
    Trainer game{{}};
    ASSERT_TRUE(game.taps({"heroBtn"}));
    for (int tab = 0; tab < 6; ++tab) {
        const std::vector<int> units = VU5HeroPanel::getIdentityArray(tab, 0);
        // The place in the list is also the number of the card, so units that are skipped still
        // count. Tabs are numbered from 0 here and from 1 in the names of their buttons.
        for (int place = 0; place < std::ssize(units); ++place) {
            if (!VU5TowerInfo::canUseInThisVersion(units[place]) || units[place] < 0)
                continue;
            std::string script = fmt::format("tap heroPanelBtn{}\n tap unitCard{}\n", tab + 1, place);
            // Units below Advanced get no taps on the introduction, skill and gift buttons.
            if (VU5TowerInfo::getTowerType(units[place]) >= towerType::Advanced)
                script += "tap introduceBtn\n wait 0.2\n tap skillBar\n tap giftBtn\n";
            ASSERT_TRUE(game.run(script + "tap closeBtn")) << units[place];
        }
    }
}

TEST(HeroPanel, TheTutorialRaisesTheFirstHero) {
    Trainer game{{{item::Gold, 500}, {item::FighterStuff, 2}, {item::RaptorFur, 1}, {item::TrainingBook, 1}},
                 guideProgress::LeftMap};
    // Plays the tutorial as a player would, by tapping the middle of whatever area the mask leaves
    // open. Nine steps lead from LeftMap to HeroTrained, and a missing mask stops the test at the
    // step concerned.
    for (int step = 0; step < 9; ++step) {
        ASSERT_TRUE(guide().isSceenMaskShowing()) << step;
        const Rect target = guide().getMaskedArea();
        game.tap(target.origin + Point{target.size.width / 2, target.size.height / 2});
        game.wait(1);
    }
    EXPECT_EQ(loadGuideProgress(), guideProgress::HeroTrained);
    EXPECT_EQ(towerInfo().getTowerGrade(unit::LightBlade), 1);
    EXPECT_EQ(towerInfo().getTowerStruct(unit::LightBlade)->getTowerSkillLevel(2), 1);
    EXPECT_TRUE(game.run("expect hidden heroPanelBtn1"));
}

TEST(HeroPanel, TheTutorialsRemarksHideNeitherStatsNorBars) {
    Trainer game{{{item::Gold, 500}, {item::FighterStuff, 2}, {item::RaptorFur, 1}, {item::TrainingBook, 1}},
                 guideProgress::LeftMap};
    const std::vector<std::string> kept = {"proper1/value", "proper2/value", "proper3/value", "proper4/value",
                                           "proper5/value", "proper6/value", "stoneBarBack",  "describeBg"};
    int remarks = 0;
    // Twelve is an upper bound, so that a tutorial which never lifts its mask cannot keep the test
    // running.
    for (int step = 0; step < 12 && guide().isSceenMaskShowing(); ++step) {
        if (const Node* remark = desktop::screen::findByLook("teachBg.png")) {
            ++remarks;
            for (const std::string& name : kept) {
                const Node* node = desktop::screen::findByName(name);
                // Not every step has all of these nodes on the screen; a missing one cannot be
                // covered and passes.
                EXPECT_FALSE(node && remark->getWorldBoundingBox().intersects(node->getWorldBoundingBox()))
                    << "step " << step << " covers " << name;
            }
        }
        const Rect target = guide().getMaskedArea();
        game.tap(target.origin + Point{target.size.width / 2, target.size.height / 2});
        game.wait(1);
    }
    // Without this, the test would pass if no remark had been found at all.
    EXPECT_GE(remarks, 8);
}

TEST(DragonPanel, AnEggHatchesADragonAndAnotherFeedsIt) {
    // Hatching takes one of the three eggs and leaves two for the meal.
    Trainer game{{{item::FrostEgg, 3}}};
    openPanel<VU5DragonPanel>(PanelHost::Camp);
    ASSERT_TRUE(game.taps({"tipLayer", "dragon1"}));
    ASSERT_TRUE(game.taps({"upgradeBtn"}));
    ASSERT_TRUE(game.taps({"yesBtn"}));
    EXPECT_EQ(bagInfo().items.front()->getResID(), item::FrostContract);
    ASSERT_TRUE(game.taps({"skillBar"}));
    ASSERT_TRUE(game.taps({"noButton", "feedBtn", "touchLayout", "addNumBtn", "addNumBtn"}));
    ASSERT_TRUE(game.taps({"feedConfirmBtn"}));

    game.comeBack();
    // Experience came from eggs alone, so the egg share equals the whole: 3000 each.
    const VU5DragonStruct& dragon = *towerInfo().getDragonStruct(unit::FrostDragon);
    EXPECT_EQ(dragon.getLevel(), 1);
    EXPECT_EQ(dragon.getExp(), 3000);
    EXPECT_EQ(dragon.getFeedEggExp(), 3000);
    EXPECT_EQ(dragon.getMood(), 108);
}

TEST(DragonPanel, AMealThatEndsOnAGradeLeavesNoExperienceOver) {
    const int need = VU5TowerInfo::getDragonUpgradeExp(0);
    const int eggExp = VU5ItemInfo::getItemExpValue(item::FrostEgg);
    Trainer game{{{item::FrostEgg, 1}}};
    // The dragon starts at level 1 and needs no hatching. It lacks exactly the worth of one egg,
    // so the meal lands on need: (need - eggExp) + eggExp. Ledger and client get the same figures,
    // or the two would count differently.
    game.withLedger([&](server::Ledger& ledger) {
        server::Json& dragon = ledger.roster.dragon(VU5TowerInfo::getDragonIndexOfList(unit::FrostDragon));
        dragon["lev"] = 1;
        dragon["total_exp"] = need - eggExp;
    });
    VU5DragonStruct& dragon = *towerInfo().getDragonStruct(unit::FrostDragon);
    dragon.setLevel(1);
    dragon.setExp(need - eggExp);
    openPanel<VU5DragonPanel>(PanelHost::Camp);
    ASSERT_TRUE(game.taps({"tipLayer", "dragon1", "feedBtn", "touchLayout", "feedConfirmBtn"}));
    EXPECT_EQ(dragon.getGrade(), 1);
    EXPECT_EQ(dragon.getExp(), 0);
    EXPECT_TRUE(game.run("expect visible \"0 / \""));
}

TEST(DragonPanel, FeedsOnlyACountBetweenOneAndTheAmountHeld) {
    // What the box holds when the feed button is pressed, and the count that goes out; none for nothing sent.
    const struct {
        const char* held;
        std::optional<int> sent;
    } cases[] = {{"2", 2}, {"00", {}}, {"-3", {}}, {"", {}}};
    for (const auto& [held, sent] : cases) {
        SCOPED_TRACE(held);
        // A new game for each case. Hatching takes one of the four eggs, so up to three can be
        // fed.
        Trainer game{{{item::FrostEgg, 4}}};
        openPanel<VU5DragonPanel>(PanelHost::Camp);
        ASSERT_TRUE(game.taps({"tipLayer", "dragon1", "upgradeBtn", "yesBtn", "feedBtn", "touchLayout"}));
        // Puts the text straight into the box without typing, so that the feed button itself has
        // to judge it. The next test types instead.
        NodeIndex{engine::director().getRunningScene()}.get<EditBox>("feedNumBox")->setText(held);
        ASSERT_TRUE(game.taps({"feedConfirmBtn"}));
        const auto feedings = game.requests("g_feedingdragon");
        // This has to stop the case when the count is wrong, since front() below needs a request
        // to be there.
        ASSERT_EQ(feedings.size(), sent ? 1u : 0u);
        if (sent)
            EXPECT_THAT(feedings.front().find("ress").value_or(""), testing::EndsWith(fmt::format(":{}", *sent)));
    }
}

TEST(DragonPanel, ACountTypedAboveTheAmountHeldComesDownToIt) {
    Trainer game{{{item::FrostEgg, 4}}};
    openPanel<VU5DragonPanel>(PanelHost::Camp);
    ASSERT_TRUE(game.taps({"tipLayer", "dragon1", "upgradeBtn", "yesBtn", "feedBtn", "touchLayout"}));
    // The 9 comes down to the 3 eggs that hatching has left.
    ASSERT_TRUE(game.run("tap feedNumBox\n type 9\n tap feedConfirmBtn\n wait 0.6"));
    const auto feedings = game.requests("g_feedingdragon");
    ASSERT_EQ(feedings.size(), 1u);
    EXPECT_THAT(feedings.front().find("ress").value_or(""), testing::EndsWith(":3")) << "three eggs are left";
}

TEST(DragonMeal, KeepsToTheCaps) {
    SignedInGame game;
    VU5DragonStruct& dragon = *towerInfo().getDragonStruct(unit::FrostDragon);
    // Both values sit just below their caps: ten beads may add no more than 500 to 9500, and mood
    // goes from 295 to 300 at most.
    dragon.setLevel(1);
    dragon.setMood(295);
    dragon.setFeedStuffExp(9500);
    const DragonMeal capped = DragonMeal::of(unit::FrostDragon, item::GlassBead, 10);
    EXPECT_EQ(capped.stuffExp, 500);
    EXPECT_EQ(capped.eggExp, 0);
    EXPECT_EQ(capped.mood, 300);

    // At grade 20 with its experience full, the dragon takes nothing more from an egg and does not
    // pass to grade 21.
    dragon.setGrade(20);
    dragon.setExp(VU5TowerInfo::getDragonUpgradeExp(20));
    const DragonMeal grownOut = DragonMeal::of(unit::FrostDragon, item::FrostEgg, 1);
    EXPECT_EQ(grownOut.grade, 20);
    EXPECT_EQ(grownOut.eggExp, 0);
}

} // namespace
