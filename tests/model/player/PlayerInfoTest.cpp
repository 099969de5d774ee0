/*
 * Checks the player's models against plain values and small JSON replies, with no server involved.
 * The fixture resets the shared global state before each test, and the tests then reach the same
 * player, bag, hero and chapter objects through accessor functions. Steps within a test often
 * build on what earlier steps left behind, so their order matters. Tables of rows cover the limits
 * where a level, a star count or a right changes.
 */
#include "app/VU5Global.h"
#include "engine/render/paint/PictureCatalogue.h"
#include "model/item/VU5ItemStruct.h"
#include "model/player/Grants.h"
#include "model/player/VU5BagInfo.h"
#include "model/player/VU5ChapterInfo.h"
#include "model/player/VU5PlayerInfo.h"
#include "model/player/task/PubItemData.h"
#include "model/roster/VU5TowerInfo.h"
#include "support/TestEngine.h"

using testing::ElementsAre;

namespace {

class Player : public testing::Test {
protected:
    Player() { global().initInfo(); }

    // Parses into the fixture's document, which lives as long as the test. The next call parses
    // over it, so use one value before asking for another.
    ReplyValue json(const char* text) { return Reply{document.Parse(text)}; }

    TestEngine engine;
    Document document;
};

TEST_F(Player, VipLevelFollowsTheRechargeTotal) {
    // Each row holds a total, the level it gives, the progress inside that level and the level's
    // length. Level 1 starts at 15 and is 60 long, so 74 gives 59 of 60 and 75 opens level 2. From
    // 45000 on, level 14 shows a full 100 of 100.
    const struct {
        int total, level, progress, span;
    } cases[] = {
        {0, 0, 0, 15},    {14, 0, 14, 15},           {15, 1, 0, 60},        {74, 1, 59, 60},        {75, 2, 0, 75},
        {100, 2, 25, 75}, {44999, 13, 19999, 20000}, {45000, 14, 100, 100}, {1000000, 14, 100, 100}};
    for (const auto& [total, level, progress, span] : cases) {
        // The argument is the new total, not a payment to add: 14 followed by 15 must give level 1
        // with progress 0, where a sum of 29 would give 14.
        playerInfo().addRechargeNum(total);
        EXPECT_EQ(playerInfo().vipLevel, level) << total;
        EXPECT_EQ(playerInfo().getNowDimond(), progress) << total;
        EXPECT_EQ(playerInfo().getNextDiamond(), span) << total;
    }
    EXPECT_EQ(playerInfo().getVipLv(true, -1), 14);
    EXPECT_EQ(VU5PlayerInfo::getVipName(14), "至高国王");
    EXPECT_EQ(VU5PlayerInfo::getVipName(15), "");
    EXPECT_TRUE(VU5PlayerInfo::getVipDescribe(0).empty());
}

TEST_F(Player, GrantsAreNewTotalsAndReportWhatWasGained) {
    playerInfo().setGold(100);
    playerInfo().setDiamond(50);
    playerInfo().setFood(7);
    bagInfo().addItem(40005, "1", 5);
    // Amounts in the reply are totals, and the gains are the differences: gold from 100 to 120
    // gives 20, item 40005 from 5 to 8 gives 3. A null leaves the old value, and list entries
    // without an id or of the wrong type are passed over.
    const ItemAmounts gains =
        applyGrants(json(R"({"attr":{"gold":"120","diamond":"30","food":null},"tech":{"research":"4"},
        "res":[{"res_id":"40005","sn_id":"1","amount":"8"},{"res_id":"3","sn_id":"2","amount":"1"},{"amount":"1"},7],
        "hero":[{"hero_id":"60","lev":"3","skill":{"1":"2"}},{"hero_id":"500","lev":"1"},{"hero_id":"-1","lev":"1"}]})"));

    // Diamonds fell from 50 to 30, so the new total is taken over but no gain is listed.
    EXPECT_EQ(gains, (ItemAmounts{{item::Gold, 20}, {item::TechPoint, 4}, {40005, 3}, {3, 1}}));
    EXPECT_EQ(playerInfo().getDiamond(), 30);
    EXPECT_EQ(playerInfo().getFood(), 7);
    EXPECT_EQ(bagInfo().items.size(), 2u);
    EXPECT_EQ(towerInfo().getTowerLevel(60), 3);
    EXPECT_EQ(towerInfo().getTowerStruct(60)->getTowerSkillLevel(1), 2);
}

TEST_F(Player, RedDotsChangeOnlyWhereTheReplyNamesThem) {
    playerInfo().mailFlag = true;
    // Three cases in one reply: a number above zero lights the dot, text that is no number puts it
    // out, and null leaves the flag as it was.
    playerInfo().resetRedPointStates(json(R"({"shop":"2","mail":"x","isopen_teampvp":null})"));
    EXPECT_TRUE(playerInfo().shopFlag);
    EXPECT_FALSE(playerInfo().mailFlag);
    EXPECT_TRUE(playerInfo().isOpenTeamPvp);
}

TEST_F(Player, SecretsOutOfRangeAreIgnoredAndTheEasterEggHidesAll) {
    // 1006 is the highest number accepted. The gap between the two commas must not count as secret
    // 0, which is checked below.
    playerInfo().setSecrets("3,,1006,1007,-1");
    EXPECT_TRUE(playerInfo().getSecret(1006));
    EXPECT_FALSE(playerInfo().getSecret(1007));
    EXPECT_FALSE(playerInfo().getSecret(0));
    global().easterEggMode = true;
    EXPECT_FALSE(playerInfo().getSecret(3));
}

TEST_F(Player, BagKeepsItsOrderAndCountsOnlyUnwornSlotTakers) {
    VU5BagInfo& bag = bagInfo();
    bag.capacity = 5;
    bag.addItem(50005, "a", 2);
    bag.addItem(50, "b", 1, "6:1|m,2:30", 2, 60, 0);
    bag.addItem(20003, "c", 9);
    bag.addItem(50, "d", 1, "", 0, 2, -1);
    bag.addItem(10, "e", 1);
    std::vector<std::string> serials;
    for (const auto& record : bag.items)
        serials.push_back(record->snId);
    // Records stand in ascending order of item id, whatever the order of adding. The two records
    // of item 50 keep the order in which they came.
    EXPECT_THAT(serials, ElementsAre("e", "b", "d", "c", "a"));
    // Five records against a capacity of 5 still leave 2 places, so only three of them take up a
    // slot.
    EXPECT_EQ(bag.getBagSurplus(), 2);
    EXPECT_EQ(bag.getEquipItemStruct("b")->magicAddition, "2:30");
    EXPECT_EQ(bag.getGoodsItemStruct(50005)->getQuality(), 2);

    // For goods the last argument is the amount left, not the amount taken: 9 becomes 3. The next
    // two calls, one on a piece of equipment and one with amount zero, bring the list from five
    // records down to three.
    bag.reduceItem(20003, "", 3);
    bag.reduceItem(50, "d", 1);
    bag.addItem(50005, "a", 0);
    EXPECT_EQ(bag.getGoodsItemNum(20003), 3);
    EXPECT_EQ(bag.items.size(), 3u);

    playerInfo().setGold(250);
    // Gold has no bag record. The goods count answers from the player's purse, while the count by
    // serial looks for a record and finds none.
    EXPECT_EQ(bag.getGoodsItemNum(item::Gold), 250);
    EXPECT_EQ(bag.getItemNum(item::Gold, ""), 0);
    EXPECT_EQ(bag.getGoodsItemNum(item::ResearchCoin), 0);
}

TEST_F(Player, StarsFollowTheScoreAndTheHardestDifficultyCleared) {
    const struct {
        int difficulty, score, stars;
        bool perfect, sweepable;
    } cases[] = {{0, 0, -1, false, false}, {0, 4, 1, false, false}, {0, 5, 2, false, false}, {0, 9, 2, false, false},
                 {0, 10, 3, true, true},   {1, 1, 4, true, true},   {2, 1, 5, true, true},   {3, 1, 6, false, true}};
    for (const auto& [difficulty, score, stars, perfect, sweepable] : cases) {
        // A fresh object for each row keeps a clear at one difficulty from adding stars to the
        // next row. At difficulty 0 the score decides, with steps at 5 and 10; above it a score of
        // 1 is enough for 4, 5 or 6 stars.
        VU5ChapterInfo chapters;
        chapters.setChapter(difficulty, 3, 5, score);
        EXPECT_EQ(chapters.getStarNumber(3, 5), stars);
        EXPECT_EQ(chapters.isPerfectPass(difficulty, 3, 5), perfect);
        EXPECT_EQ(chapters.canQuick(3, 5, difficulty), sweepable);
    }
    // Stages count from 0, and a clear written for stage 12 of chapter 0 must not turn up in the
    // count for chapter 1.
    chapterInfo().setChapter(0, 0, 12, 10);
    EXPECT_EQ(chapterInfo().getEachChapterPassNumber(0, 1), 0);
}

TEST_F(Player, TheBranchingChapterOpensAlongItsRoads) {
    // Clears add up in the shared chapter object, so each expectation below includes the stages
    // cleared by the calls before it. After 4 and 6, clearing 10 opens nothing new, and clearing 3
    // adds 6 and 11.
    const auto openAfter = [](int cleared) {
        chapterInfo().setChapter(0, 7, cleared, 1);
        std::vector<int> open;
        for (int stage = 0; stage <= 12; ++stage)
            if (chapterInfo().isChapter8StageCanFight(stage))
                open.push_back(stage);
        return open;
    };
    EXPECT_THAT(openAfter(4), ElementsAre(0, 5));
    EXPECT_THAT(openAfter(6), ElementsAre(0, 3, 5, 7, 9));
    EXPECT_THAT(openAfter(10), ElementsAre(0, 3, 5, 7, 9));
    EXPECT_THAT(openAfter(3), ElementsAre(0, 3, 5, 6, 7, 9, 11));
}

TEST_F(Player, ProductsListWhatTheyGrant) {
    VU5PlayerInfo& player = playerInfo();
    // The flag marks a first purchase, which pays 5000 instead of 2588 for this product.
    EXPECT_EQ(player.getPayRewardDiamond(4, false), 2588);
    EXPECT_EQ(player.getPayRewardDiamond(4, true), 5000);
    EXPECT_EQ(player.getPresentGifts(204, false), (ItemAmounts{{20063, 0}, {50005, 15}, {50011, 5}, {-30000, 15}}));
    EXPECT_EQ(player.getPresentGifts(201, true), (ItemAmounts{{-60000, 2}, {-30000, 3}, {-10000, 6000}, {-50000, 60}}));
    EXPECT_EQ(player.getPayDescribe(299), "");
    EXPECT_EQ(player.getPayPrice(8), 999);
    EXPECT_EQ(player.getVRMProductId(206), "");
    EXPECT_EQ(player.getPZTProductId(209), "vu5giftgp.004");
    EXPECT_EQ(player.getPZTPriceUSD(350), 1599);

    // Five of seven days are signed, so the card still grants two days of 10 diamonds, 20 in all.
    // The item with amount 0 is left out, and under the sign-in prize type the list is empty.
    player.sevenDayRewards.assign(7, {{item::Diamond, 10}, {20005, 0}});
    player.set7DaysSign(5);
    player.prizeHave = true;
    EXPECT_EQ(player.getPresentGifts(107, false), (ItemAmounts{{item::Diamond, 20}}));
    player.prizeType = VU5PlayerInfo::SevenDaySignIn;
    EXPECT_TRUE(player.getPresentGifts(107, false).empty());
}

TEST_F(Player, UnfinishedOrdersNeedAllThreePartsAndComeOnlyFromAList) {
    // B lacks the first-purchase mark and D is plain text, so both are dropped. Product ids pass
    // through a number: "007" becomes "7" and "xy" becomes "0".
    playerInfo().readPendingOrders(
        json(R"([{"order_id":"A","product_id":"007","f":"1"},{"order_id":"B","product_id":"1"},
        {"order_id":"C","product_id":"xy","f":"0"},"D:1:0"])"));
    EXPECT_EQ(playerInfo().pendingOrders, (std::vector<PayOrder>{{"A", "7", true}, {"C", "0", false}}));
    // Reading replaces the whole list, so an object in place of an array leaves it empty.
    playerInfo().readPendingOrders(json(R"({"A":{"order_id":"A","product_id":"1","f":"1"}})"));
    EXPECT_TRUE(playerInfo().pendingOrders.empty());
}

TEST_F(Player, TavernTasksOfKindsTheTavernDoesNotKnowAreSkipped) {
    const auto tasks = PubItemData::readList(json(R"([{"case_id":"8","sn_id":"a","val_now":"3","val_max":"2"},
        {"case_id":"9","sn_id":"b"},{"case_id":"-1","sn_id":"c"},{"case_id":"2","sn_id":"d","finished":"1"}])"));
    ASSERT_EQ(tasks.size(), 2u);
    EXPECT_EQ(tasks[0]->taskType, oldTaskType::Arena);
    // Progress of 3 out of 2 finishes the task by count, while the separate finished flag stays
    // false because the reply does not carry it.
    EXPECT_TRUE(tasks[0]->isFinish());
    EXPECT_FALSE(tasks[0]->finished);
    EXPECT_EQ(tasks[1]->snId, "d");
    EXPECT_TRUE(tasks[1]->finished);
}

TEST_F(Player, EveryTavernTaskKindHasItsLookAndOnlyFourAreClaimedInTheTavern) {
    std::vector<int> claimed;
    for (int kind = 0; kind <= static_cast<int>(oldTaskType::Arena); ++kind) {
        const TavernTaskKind* look = tavernTaskKind(static_cast<oldTaskType>(kind));
        // An assertion rather than an expectation, because the lines below dereference the
        // pointer.
        ASSERT_NE(look, nullptr) << kind;
        EXPECT_FALSE(look->title.empty() || look->description.empty()) << kind;
        EXPECT_TRUE(engine::pictureCatalogue().contains(look->picture)) << look->picture;
        if (look->claimedInTavern)
            claimed.push_back(kind);
    }
    EXPECT_THAT(claimed, ElementsAre(2, 3, 4, 7));
    EXPECT_EQ(tavernTaskKind(static_cast<oldTaskType>(9)), nullptr);
}

TEST_F(Player, OrderIdsAreTheLocalTimeAndThePlayerId) {
    wallClock().setUtcOffset(0);
    wallClock().setSource([] { return 1'709'629'622'000; }); // 5 March 2024, 9:07:02
    playerInfo().playerId = "10086";
    // The parts are joined without leading zeros: 24, 3, 5, 9, 7, 2 and then the player id 10086.
    EXPECT_EQ(playerInfo().getPayOrderId(), "243597210086");
}

} // namespace
