// The result of a battle. The client has decided it and rolled the loot; the server books it and answers with totals.

#include "app/ids/BattleIds.h"
#include "net/wire/Actions.h"
#include "net/wire/Errors.h"
#include "net/wire/FightTypes.h"
#include "server/Features.h"
#include "server/Refusal.h"
#include "server/battle/Standings.h"
#include "server/ledger/Ledger.h"
#include "server/player/Tasks.h"

namespace server {
namespace {

constexpr int FullLife = 10;

struct Stage {
    explicit Stage(const Call& call)
        : chapter{call.inRange("chapter_id", 0, chapters::Count - 1)}, number{call.inRange("stage_id", 0,
                                                                                           chapters::LastStage)} {}
    int chapter, number;
};

/// Sets the dragons of "place:experience:grade:added" entries, and returns them.
Json growDragons(const Call& call, Roster& roster) {
    Json grown;
    for (const std::string& entry : call.list("skill_exp")) {
        const std::vector<int> numbers = toIntegers(entry, ':');
        require(numbers.size() == 4, error::BadRequest);
        // "2:500:3:40" sets the experience of dragon 2 to 500 and its grade to 3, but adds 40 to
        // "mater_exp", which accumulates.
        Json& dragon = roster.dragon(numbers[0]);
        dragon["total_exp"] = numbers[1];
        dragon["grade"] = numbers[2];
        dragon["mater_exp"] += numbers[3];
        grown.push(dragon);
    }
    return grown;
}

/// Lifetime totals: "enemy" and "build", and both by kind.
void keepTallies(Call& call) {
    Json& tallies = call.role().record("battle tallies");
    for (const char* key : {"enemy", "build"})
        tallies[key] += call.amount(key);
    // An entry "4:10" adds ten to kind 4. Here a malformed entry or an amount below 1 is skipped,
    // while growDragons refuses the call.
    for (const char* key : {"builddtl", "emenydtl"})
        for (const std::string& entry : call.list(key))
            if (const std::vector<int> numbers = toIntegers(entry, ':'); numbers.size() == 2 && numbers[1] > 0)
                tallies[key][numbers[0]] += numbers[1];
}

/// What every kind of result has in common.
Json settle(Call& call, Ledger& ledger) {
    // A fight that has been fought is never refused for want of food: a restart does not ask for any.
    ledger.wallet.spend(Currency::Food, std::min(call.amount("q_food"), ledger.wallet.get(Currency::Food)));
    ledger.chargeNamed(call);
    ledger.grantNamed(call);
    keepTallies(call);

    // Taken after the charges and grants above, which it has to reflect.
    Json data = ledger.grants();
    // "taken" is named in the loop header so that it outlives the loop over its elements. If some
    // of the item is left, the reply carries the bag's present record; otherwise it carries the
    // stack as it was taken.
    for (const Json taken = ledger.bag.taken(); const Json& stack : taken.elements())
        data["res"].push(ledger.bag.count(stack["res_id"].toInt()) > 0 ? ledger.bag.record(stack["sn_id"].text())
                                                                       : stack);
    data["taskup"] = advanceTask(call.role(), call.amount("taskup"));
    if (call.has("task_daily"))
        data["td"] = advanceTavernTasks(call.role(), call.text("task_daily"));
    data["dragoninfo"] = growDragons(call, ledger.roster);
    return data;
}

// On Normal only a score of 10 counts as perfect; on other difficulties a score of 1 is enough.
bool isPerfect(int difficulty, int score) {
    return score >= (difficulty == difficulties::Normal ? FullLife : 1);
}

/// The first clear without a loss pays a technology point.
Json recordClear(Ledger& ledger, int difficulty, Stage stage, int score) {
    // Has to be read before recordScore stores the new result. On Normal, a 10 after an earlier
    // best of 8 pays the point; the next 10 finds the stage already perfect and pays nothing.
    const bool wasPerfect = isPerfect(difficulty, ledger.progress.score(difficulty, stage.chapter, stage.number));
    Json record = ledger.progress.recordScore(difficulty, stage.chapter, stage.number, score);
    if (!wasPerfect && isPerfect(difficulty, score)) {
        ledger.wallet.add(Currency::Research, 1);
        ledger.progress.tech()["r_stage"] += 1;
        record["research"] = ledger.wallet.get(Currency::Research);
    }
    return record;
}

Json stageResult(Call& call) {
    const Stage stage{call};
    const int difficulty = call.inRange("mode_id", difficulties::Normal, difficulties::King);
    const int score = call.amount("score");
    Ledger ledger{call.role()};
    Json record;
    if (call.flag("q_open")) { // a sweep
        // A sweep needs a perfect score on record and leaves that score alone. Its food is checked
        // in full here, because settle would otherwise take just what the wallet holds and let the
        // sweep pass.
        require(isPerfect(difficulty, ledger.progress.score(difficulty, stage.chapter, stage.number)),
                error::NotClaimable);
        require(ledger.wallet.get(Currency::Food) >= call.amount("q_food"), error::NotEnoughFood);
    } else if (score > 0) {
        record = recordClear(ledger, difficulty, stage, score);
    }
    // A lost fight, with score 0, does not use up one of the day's fights. The count comes before
    // settle, so a fight beyond the limit is refused before its loot is booked.
    if (score > 0)
        countFight(call.role(), difficulty, stage.chapter, stage.number);
    if (const int secret = call.amount("secret"))
        ledger.progress.addSecret(secret);
    return settle(call, ledger)
        .merge({{"score", record},
                {"secret", ledger.progress.secrets()},
                {"fight", dailyFights(call.role(), stage.chapter)}});
}

/// With "save" the run goes on. A score from a round that has ended meanwhile is not recorded.
Json endlessResult(Call& call) {
    // A run begun on Sunday and reported on Monday carries the old round number and is refused
    // before anything is booked.
    const int round = endlessRound(call.world);
    require(call.integer("round_id") == round, error::ScoreNotRecorded);
    Ranking::ofEndlessRound(call.world, round).record(call.role(), call.amount("score"));
    // An intermediate report updates the ranking only. Costs, loot and tallies wait for the report
    // without "save".
    if (call.flag("save"))
        return {{"score", call.amount("score")}};
    Ledger ledger{call.role()};
    return settle(call, ledger);
}

Json challengeResult(Call& call) {
    const Stage stage{call};
    Ranking ranking = Ranking::ofChallenge(call.world, stage.chapter, stage.number);
    // The presence of "second" selects a contest of speed, where the lower value wins. The rank in
    // the reply is read after recording, so it shows the new place.
    if (call.has("second"))
        ranking.recordTime(call.role(), call.amount("second"));
    else
        ranking.record(call.role(), call.amount("score"));
    Ledger ledger{call.role()};
    return settle(call, ledger).merge({{"my", {{"sort", ranking.rankOf(call.role())}}}});
}

Json dungeonResult(Call& call) {
    Ledger ledger{call.role()};
    // Loot is booked only while the prize of the day is still to be had. Otherwise the run is
    // forgotten and the reply comes from a ledger that nothing was granted to.
    return endDungeonRun(call.role()) ? settle(call, ledger) : ledger.grants();
}

Json battleResult(Call& call) {
    const int type = call.integer("fighttype");
    if (type == fightType::Endless)
        return endlessResult(call);
    if (type == fightType::Challenge)
        return challengeResult(call);
    if (type == fightType::Dungeon)
        return dungeonResult(call);
    // Types other than the four handled here are refused before a handler can change the role.
    require(type == fightType::Stage, error::BadRequest);
    return stageResult(call);
}

} // namespace

void addResultActions(ActionTable& actions) {
    actions.add(api::s_pass, battleResult);
}

} // namespace server
