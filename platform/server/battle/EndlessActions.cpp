// The endless mode: a round a week, a few fights a day, boxes for scores and a prize for last week's rank.

#include "app/ids/ItemIds.h"
#include "net/wire/Actions.h"
#include "net/wire/Errors.h"
#include "server/Features.h"
#include "server/Refusal.h"
#include "server/battle/Standings.h"
#include "server/ledger/Ledger.h"
#include "server/player/Tasks.h"

namespace server {
namespace {

constexpr int FightsPerDay = 3;
constexpr int MapCount = 9;

/// Each box holds diamonds and training books, and is claimed once a round.
constexpr struct Box {
    // "waves" is the score that opens the box. The number of claimed boxes serves as the index of
    // the next, so the boxes must stay in rising order and are claimed one after another.
    int waves, diamonds, books;
} boxes[] = {{5, 10, 1}, {10, 20, 1}, {20, 30, 2}, {30, 50, 2}, {45, 80, 3}, {60, 120, 5}};

// Best ranks first, since weekPrize takes the first row that the rank fits. Rank 7 misses the
// first row and gets 150 diamonds and 50 coins.
constexpr struct { int lowestRank, diamonds, pvpCoins; } weekPrizes[] = {{1, 300, 100}, {10, 150, 50}, {100, 50, 20}};

Ranking runningRound(World& world) {
    return Ranking::ofEndlessRound(world, endlessRound(world));
}

// Returns the count itself, for claimBox to raise. The first access in a new round replaces the
// record, so the count restarts and unclaimed boxes of the old round lapse.
Json& boxesClaimed(Role& role) {
    Json& record = role.record("endless boxes");
    if (const int round = endlessRound(role.world()); record["round"].toInt() != round)
        record = {{"round", round}};
    return record["claimed"];
}

const Box* nextBox(Role& role) {
    const int claimed = boxesClaimed(role).toInt();
    return claimed < std::ssize(boxes) ? &boxes[claimed] : nullptr;
}

// After the sixth box there is no next one, and the scores read -1. "nexprizeid" counts from 1:
// with two boxes claimed it is 3.
Json boxState(Role& role) {
    const int score = runningRound(role.world()).scoreOf(role);
    const Box* box = nextBox(role);
    return {{"nowscore", score},
            {"canprize", box && score >= box->waves},
            {"prizescore", box ? box->waves : -1},
            {"nextprize", box ? box->waves : -1},
            {"nexprizeid", box ? box - boxes + 1 : 1}};
}

/// Pays it, the first time the role comes by in a round.
Json weekPrize(Role& role) {
    const int lastRound = endlessRound(role.world()) - 1;
    const int rank = Ranking::ofEndlessRound(role.world(), lastRound).rankOf(role);
    for (const auto& prize : weekPrizes) {
        // Rank 0 means no score last week; without this test it would pass as better than rank 1.
        if (rank == 0 || rank > prize.lowestRank)
            continue;
        // The mark is set and its old value compared in one step, so a second visit still shows
        // the prize but grants nothing.
        if (std::exchange(role.record("endless week paid"), lastRound).toInt() != lastRound)
            Ledger{role}.grant({{item::Diamond, prize.diamonds}, {item::PvpCoin, prize.pvpCoins}});
        return {{"have", true}, {"prize", {{"p_diamond", prize.diamonds}, {"p_pcoin", prize.pvpCoins}}}};
    }
    return {{"have", false}};
}

Json information(Call& call) {
    Role& role = call.role();
    const int round = endlessRound(call.world);
    // The entries of a braced list are evaluated in order. "attr" has to stay behind "weekprize",
    // or the wallet would be read before the payout.
    return boxState(role).merge(
        {{"round_id", round},
         {"endless_map", round % MapCount + 1},
         {"dailylmt", {{"max_fight", FightsPerDay}, {"count_daily", role.today("endless fights").toInt()}}},
         {"buff", taskBuffs(role)},
         {"weekprize", weekPrize(role)},
         {"attr", Wallet{role}.attr()}});
}

/// "post" is 0 at the start of a run; a battle also asks before it reports its score.
Json checkFight(Call& call) {
    if (!call.flag("post")) {
        // The fight is used up when the run starts, whatever comes of it.
        Json& fights = call.role().today("endless fights");
        require(fights.toInt() < FightsPerDay, error::NoFightsLeft);
        fights += 1;
    }
    return Json::object();
}

Json claimBox(Call& call) {
    Role& role = call.role();
    const Box* box = nextBox(role);
    // The client names the box by its score. Once box 5 is claimed the next is 10, so a repeated
    // request for 5 no longer matches and cannot pay twice.
    require(box && call.integer("prizescore") == box->waves, error::AlreadyClaimed);
    require(runningRound(call.world).scoreOf(role) >= box->waves, error::NotClaimable);
    // Raised before the reply is built, so that "info" describes the following box. The box
    // pointer refers to the constant table and stays valid.
    boxesClaimed(role) += 1;
    Ledger ledger{role};
    ledger.grant({{item::Diamond, box->diamonds}, {item::TrainingBook, box->books}});
    return ledger.grants().merge({{"info", boxState(role)}});
}

} // namespace

void addEndlessActions(ActionTable& actions) {
    actions.add(api::s_tiinfo, information);
    actions.add(api::h_checktiinfinite, checkFight);
    actions.add(api::s_drawtiprize, claimBox);
    actions.add(api::o_sort, [](Call& call) -> Json { return {{"list", runningRound(call.world).top(100)}}; });
}

} // namespace server
