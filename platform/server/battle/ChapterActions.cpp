// The chapter panel: what it shows, starting a fight, and buying more fights.

#include "app/ids/BattleIds.h"
#include "net/wire/Actions.h"
#include "net/wire/Errors.h"
#include "server/Features.h"
#include "server/Refusal.h"
#include "server/battle/Standings.h"
#include "server/ledger/Ledger.h"
#include "server/player/Tasks.h"

namespace server {
namespace {

constexpr int LastChapter = 10;
constexpr int LastStage = 11;

// Goes through stages 0 to 11 of the chapter. A stage that nobody has a score on is missing from
// "infinite", and one without a score of this role is missing from "myfight", since rankOf answers
// 0 there.
Json chapterInformation(Call& call) {
    const int chapter = call.inRange("charpter_id", 0, LastChapter);
    Json leaders = Json::object(), ownRanks = Json::object();
    for (int stage = 0; stage <= LastStage; ++stage) {
        const Ranking ranking = Ranking::ofChallenge(call.world, chapter, stage);
        if (const Json best = ranking.top(1); !best.elements().empty())
            leaders[stage] = best.elements().front();
        if (const int rank = ranking.rankOf(call.role()))
            ownRanks[stage] = {{"sort", rank}};
    }
    return {{"fight", dailyFights(call.role(), chapter)}, {"infinite", leaders}, {"myfight", ownRanks}};
}

Json challengeStanding(Call& call) {
    constexpr int WholeRanking = 20;
    const Ranking ranking = Ranking::ofChallenge(call.world, call.inRange("chapter_id", 0, LastChapter),
                                                 call.inRange("stage_id", 0, LastStage));
    // Type 20 gets the best hundred roles; another type gets the role's own score and place, both
    // 0 if it has not scored.
    if (call.integer("type") == WholeRanking)
        return ranking.top(100);
    return {{"score", ranking.scoreOf(call.role())}, {"sort", ranking.rankOf(call.role())}};
}

/// Food and the day's fights are settled with the result, since a restarted battle does not come by here again.
Json startFight(Call& call) {
    // Only checks. The fight is counted by countFight, once stageResult receives a score above 0.
    requireFightLeft(call.role(), call.inRange("mode_id", difficulties::Normal, difficulties::Challenge),
                     call.inRange("chapter_id", 0, LastChapter), call.inRange("stage_id", 0, LastStage));
    Ledger ledger{call.role()};
    ledger.roster.unlockList(call.text("heros", ""));
    return {{"hero", ledger.roster.unlocked()},
            {"food", ledger.wallet.get(Currency::Food)},
            {"buff", taskBuffs(call.role())}};
}

Json buyFights(Call& call) {
    const int chapter = call.inRange("chapter_id", 0, LastChapter);
    // Elite and Hell are the difficulties with a daily limit, so there is nothing to buy below
    // them. The lower bound of 1 matters as well: addFights checks only the upper limit, and a
    // negative number would pass it and lower the count.
    addFights(call.role(), call.inRange("mode_id", difficulties::Elite, difficulties::Hell), chapter,
              call.inRange("stage_id", 0, LastStage), call.inRange("add_fight", 1, 3));
    Ledger ledger{call.role()};
    ledger.chargeNamed(call);
    // Both blocks are read after the charge and the purchase, so the client gets the new totals.
    return {{"attr", ledger.wallet.attr()}, {"fight", dailyFights(call.role(), chapter)}};
}

} // namespace

void addChapterActions(ActionTable& actions) {
    actions.add(api::s_listcharppriz, chapterInformation);
    actions.add(api::s_sinfiniteinfo, challengeStanding);
    actions.add(api::t_fight, startFight);
    actions.add(api::s_buyfight, buyFights);
}

} // namespace server
