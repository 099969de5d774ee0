/*
 * Feeds login replies to VU5GameLoad and checks what reaches the player, bag, tower, chapter, tech
 * and task models. One full reply serves as the pattern: it is loaded twice to show that lists do
 * not grow, changed in one place to show a limit, and finally damaged value by value to show that
 * the other blocks still load. The models are shared by the whole game, so global().initInfo()
 * comes before the first load, and PztCleanInfo separates the loads of the last test.
 */
#include "scenes/login/GameLoadReply.h"

#include "app/VU5Global.h"
#include "model/item/VU5ItemStruct.h"
#include "model/player/VU5BagInfo.h"
#include "model/player/VU5ChapterInfo.h"
#include "model/player/VU5PlayerInfo.h"
#include "model/player/task/VU5TaskInfo.h"
#include "model/roster/VU5TowerInfo.h"
#include "model/tech/VU5TechInfo.h"
#include "scenes/login/VU5GameLoad.h"
#include "support/TestGame.h"
#include "util/VU5TaskManager.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

/// A reply with something in every block. The failed chat status keeps the screen from changing.
constexpr char FullReply[] = R"({"status": "1", "gt": "key", "data": {
    "bosskey": "123x456", "avatar": "2", "nickname": "骑士", "create_time": "5", "pexp": "1", "hexp": "2", "lkey": "3",
    "skingiftbag": {"301": {"skinnumber": "61"}, "302": {"skinnumber": "61:2"}},
    "ty203": {"have": "1", "subp": "s", "data": [{"res": "40001", "amount": "2"}, {"res": "-1", "amount": "2"}]},
    "gold": "700", "diamond": "8", "honor": "300", "food": "9", "ecoin": "1", "pcoin": "1", "lost_page": "1",
    "chip": "1", "bcoin": "1", "questend": "1", "qqlink": "q", "askurl": "a", "notice": "a+%E5%A1%94", "roleid": "77",
    "avatar_rmb": "1", "opencharge": "1", "open_qq": "1", "open_code": "1", "pvpformation": "1,2",
    "oldorder": [{"order_id": "A1", "product_id": "3", "f": "1"}, {"order_id": "A2", "product_id": "", "f": "1"}],
    "dailyprize": {"canprize": "1", "have": "0", "canbuy": "0", "prize_index": "1", "prize_type": "10",
                   "prize_data": [[{"res": "-10000", "amount": "500"}], []]},
    "tech": {"research": "9", "research_pay": "4", "r_buy": "1", "data": {"1011": "1", "9999": "2"}},
    "vipinfo": {"foodbuy": "1", "shop1": "1"},
    "bag2": {"kitbag": {"max_set": "60"}, "res": [{"res_id": "50005", "amount": "3"},
        {"res_id": "10000", "amount": "1", "sn_id": "A17", "addition": "0:5", "quality": "1", "hero_id": "60",
         "equip_index": "1", "special_effects": "2", "equiplock": "1"}]},
    "foodnature": {"beilingmuyu": "1767585600", "food": "50", "next_timer": "60"}, "olduser": "1",
    "card": [{"card_id": "5", "level": "3"}, {"card_id": "101", "level": "3"}],
    "dragonInfo": {"mood_exp": "200", "alldragon": [{"dragon_id": "0", "lev": "2", "grade": "0", "mood": "-5",
        "feeding": [{"res_id": "50005", "amount": "1"}, {"res_id": "50006", "amount": "0"}]}]},
    "hero2": [{"hero_id": "60", "lev": "15", "grade": "2", "grade_exp": "40", "skill": {"1": "3"}, "skin": "1",
               "nowskin": "0", "equip": [{"res_id": "10000", "sn_id": "A17", "addition": "0:5", "quality": "1"}],
               "equipnow": ["-1", "A17", "-1", "-1", "-1", "A17"]}, {"hero_id": "73", "lev": "1"}],
    "stage": [{"mode_id": "0", "chapter_id": "0", "stage_id": "0", "score": "3"},
              {"mode_id": "0", "chapter_id": "0", "stage_id": "12", "score": "3"}],
    "remind": {"mail": "1"}, "role": "60", "secret": "3,,17",
    "td": {"data": {"canadd": "0", "canadd_count": "0", "ls": [{"case_id": "1", "sn_id": "s", "val_max": "5"}]}},
    "task": {"task_global": {"daily_max": "5", "buff_2": "2"}, "task_detail": {"task_id": "5", "val_x": "9"}},
    "chat": {"status": "0"}}})";

// Parses anew on each call, so a test may change its reply without touching that of another.
Document fullReply() {
    Document document;
    document.Parse(FullReply);
    return document;
}

void load(const Document& reply) {
    make<VU5GameLoad>()->HTTP_RECEIVE_Load(reply, "u_login");
}

// Lists a value before the values inside it. The pointers lead into the document itself and stay
// valid only as long as no object or array in it is resized.
void collectNodes(rapidjson::Value& value, std::vector<rapidjson::Value*>& nodes) {
    nodes.push_back(&value);
    if (value.IsObject())
        for (auto& member : value.GetObject())
            collectNodes(member.value, nodes);
    if (value.IsArray())
        for (auto& element : value.GetArray())
            collectNodes(element, nodes);
}

TEST(GameLoadReply, FillsEveryModelAndDoublesNothingTheSecondTime) {
    TestGame game;
    global().initInfo();
    load(fullReply());
    // The second load must replace the first, not add to it; the list sizes below would otherwise
    // double.
    load(fullReply());

    const VU5PlayerInfo& player = playerInfo();
    EXPECT_EQ(global().sessionKey, "key");
    // The text "123x456" is split at the x into two numbers.
    EXPECT_EQ(std::pair(global().getRoKey(), global().getEncryptKey()), std::pair(123, 456));
    // The notice arrives URL-encoded: the plus is a space, and %E5%A1%94 is the UTF-8 form of 塔.
    EXPECT_EQ(global().campNotice, "a 塔");
    EXPECT_EQ(player.getGold(), 700);
    // The reply carries food twice, 9 at the top and 50 in foodnature, and the latter wins.
    EXPECT_EQ(player.getFood(), 50);
    EXPECT_EQ(player.getRechargeNum(), 300);
    EXPECT_THAT(player.skinRewards, ElementsAre(-1, 11, -1, -1, -1, -1, -1, -1));
    EXPECT_EQ(player.gift203List.size(), 1u);
    // The order A2 has an empty product_id and is left out.
    EXPECT_THAT(player.pendingOrders, ElementsAre(PayOrder{"A1", "3", true}));
    // The empty piece in "3,,17" does not keep the number after it from being read.
    EXPECT_TRUE(player.getSecret(17));
    EXPECT_EQ(player.cardLevels[5], 3);
    EXPECT_EQ(techInfo().getTechLevel(1011), 1);
    // The 9 points of research less the 4 in research_pay.
    EXPECT_EQ(techInfo().getSurplusPoints(), 5);
    EXPECT_EQ(bagInfo().items.size(), 2u);
    EXPECT_EQ(towerInfo().getTowerLevel(60), 11);
    EXPECT_EQ(towerInfo().getTowerArmoryList(60).size(), 1u);
    // Compares pointers: the hero wears the very item that lies in the bag, not a second one built
    // from his own equip list.
    EXPECT_EQ(towerInfo().getCurrentEquip(60, 1), bagInfo().getEquipItemStruct("A17"));
    EXPECT_EQ(towerInfo().getTowerStruct(60)->getTowerSkillLevel(1), 3);
    EXPECT_EQ(towerInfo().dragonList[0].getMood(), -5);
    EXPECT_EQ(towerInfo().dragonList[0].feedings.size(), 1u);
    EXPECT_EQ(chapterInfo().getEachChapterPassNumber(0, 0), 1);
    EXPECT_EQ(taskInfo().currentTask.progress, 9);
}

TEST(GameLoadReply, ProposesOnlySoManyCommissionsWhateverIsAskedFor) {
    TestGame game;
    global().initInfo();
    Document reply = fullReply();
    // Assigning a literal needs no allocator, since rapidjson only refers to it and a literal
    // lives as long as the program.
    reply["data"]["td"]["data"]["canadd"] = "1";
    reply["data"]["td"]["data"]["canadd_count"] = "2147483647";
    load(reply);
    // The count asked for is the largest 32-bit int, yet only 100 are proposed.
    EXPECT_EQ(VU5TaskManager::getInstance()->getTaskNum(), 100);
}

TEST(GameLoadReply, LoadsTheRestWhateverOneValueIs) {
    // Wrong types, nested containers, a number far beyond any integer type, an empty string, a
    // negative number, the largest 32-bit int and one that fits no 64-bit integer.
    constexpr const char* wrongValues[] = {"null",
                                           "true",
                                           "[]",
                                           "{}",
                                           "[[1], {}]",
                                           "1e300",
                                           R"("")",
                                           R"("-1")",
                                           R"("2147483647")",
                                           R"("-99999999999999999999")"};
    TestGame game;
    global().initInfo();
    Document reply = fullReply();
    std::vector<rapidjson::Value*> nodes;
    // Starts at the blocks inside data, so data itself, the status and the key stay intact;
    // without data no block could load.
    for (auto& block : reply["data"].GetObject())
        collectNodes(block.value, nodes);

    for (rapidjson::Value* node : nodes) {
        for (const char* text : wrongValues) {
            Document wrong;
            wrong.Parse(text);
            // Swapping puts the wrong value in place and keeps the right one in the other
            // document. The children of a swapped block do not move in memory, so their pointers
            // in nodes still hold once it is back.
            node->Swap(wrong);
            // Clears what the previous round loaded, or its values could pass for those of this
            // one.
            global().PztCleanInfo();
            load(reply);
            game.wait(0.01);
            // Each comparison counts as 1 and stands for a different block, so the sum is 5 when
            // all have loaded. A wrong value may cost the block it belongs to: with a bad card
            // level, for example, the other four must still be right.
            const int blocksLoaded = (playerInfo().getGold() == 700) + (playerInfo().roleId == "77") +
                                     (playerInfo().cardLevels[5] == 3) + (towerInfo().getTowerLevel(60) == 11) +
                                     (taskInfo().currentTask.progress == 9);
            ASSERT_GE(blocksLoaded, 4) << text;
            // Must happen before the other document goes out of scope, because it owns the memory
            // of the wrong value that the node holds until now.
            node->Swap(wrong);
        }
    }
}

} // namespace
