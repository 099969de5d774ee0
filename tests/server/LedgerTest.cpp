/*
 * Tests the bookkeeping of a role: bag, wallet, food, tasks, tavern and paid orders. Some tests
 * work on the ledger directly through book(), others send requests as a client, and both act on
 * the same role. Time passes just by changing local.now, so growth and daily limits can be checked
 * to the second.
 */
#include "server/ledger/Ledger.h"
#include "app/ids/ItemIds.h"
#include "app/ids/TaskIds.h"
#include "net/wire/PaymentNotice.h"
#include "server/Refusal.h"
#include "server/player/Tasks.h"
#include "support/TestServer.h"

using namespace server;

namespace {

class ServerLedger : public testing::Test {
protected:
    /// The error number, or "accepted".
    std::string book(const std::function<void(Ledger&)>& function) {
        // The refusal is caught outside withWorld(), so it passes through that call as it would
        // for a real action. Other exceptions are not caught and fail the test.
        try {
            local->withWorld([&](World& world) {
                Ledger ledger{*world.findRole(player.roleId)};
                function(ledger);
            });
            return "accepted";
        } catch (const Refusal& refusal) {
            return refusal.errorNumber;
        }
    }

    // Describes the task that is to follow, not the one being claimed or abandoned. The target
    // goes into val_4 and the progress already made into val_x.
    static RequestPairs nextTask(int request, int kind, int target, int progress, const char* prize) {
        return {{"type", request}, {"task_id", kind}, {"task_type", 10},   {"val_1", 0},    {"val_2", 0},
                {"val_3", 0},      {"val_4", target}, {"val_x", progress}, {"prize", prize}};
    }

    TestServer local;
    TestClient player = TestClient::playing(local);
};

TEST_F(ServerLedger, ANewRoleCanPlayTheFirstLessons) {
    const Json data = player.loadGame();
    std::vector<int> units;
    for (const Json& unit : data["hero2"].elements())
        units.push_back(unit["hero_id"].toInt());
    EXPECT_THAT(units, testing::ElementsAre(0, 1, 2, 60));
    EXPECT_GE(data["foodnature"]["food"].toInt(), 24);
    EXPECT_GE(data["foodnature"]["next_timer"].toInt(), 1);
    EXPECT_EQ(data["bag2"]["kitbag"]["max_set"].toInt(), 60);
    EXPECT_EQ(data["remind"].size(), 25);
}

TEST_F(ServerLedger, StacksMergeAndEveryPieceHasItsOwnSerial) {
    book([](Ledger& ledger) { ledger.grantRecords("40008;10;3;1;;0"); });
    book([](Ledger& ledger) {
        // The 2 join the 3 granted before to a stack of 5 with serial 1, while the two pieces of
        // 205 get the serials 2 and 3. The last record adds 5 gold to the 1000 of a new role.
        // Commas part the records but also occur inside the addition "6:1|m,2:30", which must stay
        // whole.
        ledger.grantRecords("40008;10;2;1;,205;10;1;0;6:1|m,2:30;4,205;10;1;0;;4,-10000;10;5;1;;0");
        ledger.roster.wear(60, {"-1", "2"});
        const Json added = ledger.bag.added();
        ASSERT_EQ(added.size(), 3);
        EXPECT_EQ(added.elements().front()["amount"].toInt(), 5);
        EXPECT_EQ(ledger.bag.record("2")["addition"].text(), "6:1|m,2:30");
        // Of 60 slots, the stack and the piece with serial 3 take two. The worn piece takes none,
        // so 58 are free.
        EXPECT_EQ(ledger.bag.freeSlots(), 58);
        EXPECT_EQ(ledger.roster.describe(60)["equipnow"].dump(), R"(["-1","2","-1","-1","-1"])");
    });

    // A refused charge must take nothing, not even the part that could be paid. The third case
    // offers 1005 gold but asks for 6 of 5 items; the last needs those same 1005 gold, and also
    // piece 3, which the case before it named twice.
    const std::pair<Params::Pairs, const char*> costs[] = {
        {{{"re_gold", "1006"}}, error::NotEnoughGold},
        {{{"re_gold", "-5"}}, error::BadRequest},
        {{{"re_gold", "1005"}, {"re_ress", "1:6"}}, error::NotEnoughItems},
        {{{"re_ress", "1:-1"}}, error::BadRequest},
        {{{"re_ress", "2:1"}}, error::EquipmentWorn},
        {{{"re_ress", "3:1,3:1"}}, error::NoSuchItem},
        {{{"re_gold", "1005"}, {"re_ress", "1:5,3:1"}}, "accepted"},
    };
    for (const auto& [pairs, outcome] : costs)
        EXPECT_EQ(book([&](Ledger& ledger) { ledger.chargeNamed(Params{pairs}); }), outcome);
    // The stack and piece 3 are paid away, so the worn piece is what remains.
    EXPECT_EQ(player.loadGame()["bag2"]["res"].size(), 1);
}

TEST_F(ServerLedger, FoodGrowsUpToItsCapAndKeepsTheStartedPoint) {
    // Time that passes while the store is full must not count towards the next point, which starts
    // to grow when food is spent.
    local.now += 5000;
    book([](Ledger& ledger) { ledger.wallet.spend(Currency::Food, 10); });
    // A point takes 360 seconds. From 120 - 10 = 110 food, 820 seconds give two points, 112, and
    // the 100 seconds left over count towards the next, due in 260. A whole day would bring far
    // more than the 8 missing, so the cap of 120 holds.
    local.now += 2 * 360 + 100;
    const Json grown = player.ask(api::t_naturefood);
    EXPECT_EQ(grown["food"].toInt(), 112);
    EXPECT_EQ(grown["next_timer"].toInt(), 260);
    local.now += SecondsPerDay;
    EXPECT_EQ(player.ask(api::t_naturefood)["food"].toInt(), 120);
}

TEST_F(ServerLedger, GoldIsSoldOnceADay) {
    const RequestPairs purchase = {{"re_diamond", 50}, {"gold", 10000}};
    EXPECT_EQ(player.ask(api::o_buygold, purchase)["attr"]["gold"].toInt(), 11000);
    EXPECT_EQ(player.errorOf(api::o_buygold, purchase), error::PurchaseLimit);
    // The limit belongs to the day, so one purchase is on offer again.
    local.now += SecondsPerDay;
    EXPECT_EQ(player.ask(api::o_buygold, {{"chk", 1}})["overplus"].toInt(), 1);
}

TEST_F(ServerLedger, ATaskPaysWhenItIsDoneAndAbandoningEndsTheStreak) {
    using namespace taskRequest;
    // Replaces the first task with one whose target of 5 is still open, so the claim that follows
    // has to fail until the progress is entered.
    player.ask(api::o_taskprize, nextTask(Abandon, taskKind::KillMonsters, 5, 0, "7#40008;10;2;1;;0"));
    const RequestPairs claim = nextTask(Claim, taskKind::Welcome, 1, 1, "9#0;0,1;2,2;0,3;0,4;0,5;0");
    EXPECT_EQ(player.errorOf(api::o_taskprize, claim), error::TaskNotFinished);
    local->withWorld([&](World& world) { advanceTask(*world.findRole(player.roleId), 9); });
    // The amount 2 is from the prize of the finished task, "40008;10;2;1;;0". The prize text in
    // the claim itself belongs to the next task.
    EXPECT_EQ(player.ask(api::o_taskprize, claim)["task_prize"]["res"].elements().front()["amount"].toInt(), 2);

    // Welcome arrived already finished, 1 of 1, so it can be claimed at once. Its prize holds the
    // pair "1;2", which sets buff_1 to 2. StageEquip follows with progress 0 and cannot be claimed
    // yet.
    Json counters = player.ask(api::o_taskprize, nextTask(Claim, taskKind::StageEquip, -1, 0, "1#30"))["task_global"];
    EXPECT_EQ(counters["buff_1"].toInt(), 2);
    EXPECT_EQ(counters["count_daily"].toInt(), 2);
    EXPECT_EQ(player.errorOf(api::o_taskprize, claim), error::TaskNotFinished);

    // A reroll keeps the streak of two claims, while abandoning the task sets it back to 0.
    counters = player.ask(api::o_taskprize, nextTask(Reroll, taskKind::ClearStage, 1, 0, "1#30"))["task_global"];
    EXPECT_EQ(counters["daily_continue"].toInt(), 2);
    EXPECT_EQ(counters["daily_chance"].toInt(), 2);
    counters = player.ask(api::o_taskprize, nextTask(Abandon, taskKind::ClearStage, 1, 0, "1#30"))["task_global"];
    EXPECT_EQ(counters["daily_continue"].toInt(), 0);

    local.now += SecondsPerDay;
    const Json tomorrow = player.ask(api::o_taskinfo);
    EXPECT_TRUE(tomorrow["task_detail_newday"].toBool());
    EXPECT_EQ(tomorrow["task_global"]["count_daily"].toInt(), 0);
}

TEST_F(ServerLedger, ATaskBoxOpensOnce) {
    player.ask(api::o_taskprize, nextTask(taskRequest::Abandon, taskKind::Welcome, 1, 1, "0#1"));
    // The box must stay shut with 0, 1, 2 and 3 tasks claimed. Each claim hands in a finished task
    // and brings another finished one, so the loop can go on.
    for (int finished = 0; finished < 4; ++finished) {
        EXPECT_EQ(player.errorOf(api::o_taskboxprize, {{"next_box", 1}}), error::NotClaimable);
        player.ask(api::o_taskprize, nextTask(taskRequest::Claim, taskKind::Welcome, 1, 1, "0#1"));
    }
    // The sum is 1000 gold from the start, 4 times 1 from the tasks and 2000 from the box.
    EXPECT_EQ(player.ask(api::o_taskboxprize, {{"next_box", 1}})["attr"]["gold"].toInt(), 3004);
    EXPECT_EQ(player.errorOf(api::o_taskboxprize, {{"next_box", 1}}), error::NotClaimable);
}

TEST_F(ServerLedger, TheTavernTakesOneProposalADay) {
    EXPECT_TRUE(player.loadGame()["td"]["data"]["canadd"].toBool());
    // The leading comma must not count as an empty task, so two are listed. The second d_add must
    // not add them again, which would make four.
    const RequestPairs proposal = {{"tasks", ",0:0:0:20:1009:0:0:50:0:0,7:0:0:1:0:0:0:50:0:0"}};
    player.ask(api::d_add, proposal);
    const Json state = player.ask(api::d_add, proposal);
    EXPECT_FALSE(state["canadd"].toBool());
    ASSERT_EQ(state["ls"].size(), 2);
    EXPECT_EQ(state["ls"].elements().front()["val_max"].toInt(), 20);

    local.now += SecondsPerDay;
    EXPECT_FALSE(player.ask(api::d_add)["canadd"].toBool());
}

TEST_F(ServerLedger, OnlyASignedNoticeMakesAnOrderAndOnlyForItsRoleAndProduct) {
    // The extras end with the role id, which ties the order to this player. The same order with
    // the sign "0" must be refused before the signed one is posted.
    const wire::PaymentNotice notice{"A", "1,1," + std::to_string(player.roleId)};
    EXPECT_EQ(player.errorOf(notice.Action, {{"order_id", "A"}, {"extras", notice.extras}, {"sign", "0"}}),
              error::ChannelCheckFailed);
    player.post(notice.formBody(wire::DefaultFixedKey));

    const RequestPairs report = {{"order_id", "A"}, {"product_id", 1}, {"diamond", 300}};
    // The wrong role and the wrong product are tried first. Neither may use up the order, since
    // the right report is still to be accepted.
    EXPECT_EQ(TestClient::playing(local, "other").errorOf(api::a_cvrecharge, report), error::UnknownOrder);
    EXPECT_NE(player.errorOf(api::a_cvrecharge, {{"order_id", "A"}, {"product_id", 7}}), "accepted");
    EXPECT_EQ(player.errorOf(api::a_cvrecharge, report), "accepted");
    EXPECT_EQ(player.loadGame()["honor"].toInt(), 15);
}

} // namespace
