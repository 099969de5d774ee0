/*
 * Counts the day's fights by stage and keeps the rankings of the challenge and endless contests.
 * The counters sit in the role's daily record by difficulty, chapter and stage, with "fight" for
 * those fought and "add" for those bought. A Ranking refers to a shared record of the world, so
 * objects made for the same contest work on one list. keepBest holds that list sorted, and rankOf
 * and top rely on its order.
 */
#include "server/battle/Standings.h"

#include "app/ids/BattleIds.h"
#include "net/wire/Errors.h"
#include "server/Refusal.h"

namespace server {
namespace {

constexpr int StageCount = 12;
constexpr int MostBought = 3;

/// The fights that a stage allows in a day; 0 for a difficulty without a limit.
int dailyLimit(int difficulty) {
    return difficulty == difficulties::Elite ? 3 : difficulty == difficulties::Hell ? 2 : 0;
}

Json& counters(Role& role, int difficulty, int chapter, int stage) {
    return role.today("fights")[difficulty][chapter][stage];
}

} // namespace

void requireFightLeft(Role& role, int difficulty, int chapter, int stage) {
    if (const int limit = dailyLimit(difficulty)) {
        Json& today = counters(role, difficulty, chapter, stage);
        // Elite allows 3 fights. With one bought, the fourth passes and the fifth is refused.
        require(today["fight"].toInt() < limit + today["add"].toInt(), error::NoFightsLeft);
    }
}

void countFight(Role& role, int difficulty, int chapter, int stage) {
    // Checked again here because startFight does not reserve the fight it allows.
    requireFightLeft(role, difficulty, chapter, stage);
    if (dailyLimit(difficulty) > 0)
        counters(role, difficulty, chapter, stage)["fight"] += 1;
}

void addFights(Role& role, int difficulty, int chapter, int stage, int fights) {
    Json& bought = counters(role, difficulty, chapter, stage)["add"];
    // The limit holds for each stage and difficulty by itself: after 2 bought fights one more
    // passes, but two more are refused.
    require(fights <= MostBought - bought.toInt(), error::PurchaseLimit);
    bought += fights;
}

Json dailyFights(Role& role, int chapter) {
    Json block;
    for (const int difficulty : {difficulties::Elite, difficulties::Hell}) {
        Json& mode = block[fmt::format("mode{}", difficulty)];
        mode["lmt"] = dailyLimit(difficulty);
        for (int stage = 0; stage < StageCount; ++stage) {
            Json& today = counters(role, difficulty, chapter, stage);
            mode["now"][fmt::format("s{}", stage)] = {{"fight", today["fight"].toInt()}, {"add", today["add"].toInt()}};
        }
    }
    return block;
}

Ranking Ranking::ofChallenge(World& world, int chapter, int stage) {
    return {world, fmt::format("challenge {} {}", chapter, stage)};
}

Ranking Ranking::ofEndlessRound(World& world, int round) {
    return {world, fmt::format("endless {}", round)};
}

void Ranking::record(const Role& role, int score) {
    keepBest(role, score, std::greater{});
}

void Ranking::recordTime(const Role& role, int seconds) {
    keepBest(role, seconds, std::less{});
}

void Ranking::keepBest(const Role& role, int score, const std::function<bool(int, int)>& isBetter) {
    // A best of 0 means that the role has no entry yet. Without the test for it, no first time
    // could be recorded, as no positive time is less than 0. An equal score is not better, so the
    // older entry keeps its place.
    if (const int best = scoreOf(role); score <= 0 || (best > 0 && !isBetter(score, best)))
        return;
    // The old entry goes first, which keeps one entry per role. The new one is added at the end,
    // and the stable sort leaves it behind equal scores.
    entries.elements().remove_if([&](const Json& entry) { return entry["id"].toInt() == role.id(); });
    entries.push({{"id", role.id()}, {"score", score}});
    entries.elements().sort(
        [&](const Json& a, const Json& b) { return isBetter(a["score"].toInt(), b["score"].toInt()); });
}

int Ranking::scoreOf(const Role& role) const {
    for (const Json& entry : entries.elements())
        if (entry["id"].toInt() == role.id())
            return entry["score"].toInt();
    return 0;
}

// The rank is the position in the sorted list, so roles with equal scores still get different
// ranks.
int Ranking::rankOf(const Role& role) const {
    int rank = 1;
    for (const Json& entry : entries.elements()) {
        if (entry["id"].toInt() == role.id())
            return rank;
        ++rank;
    }
    return 0;
}

Json Ranking::top(int count) const {
    Json list = Json::array();
    for (const Json& entry : entries.elements()) {
        if (count-- == 0)
            break;
        Json& profile = world.findRole(entry["id"].toInt())->profile();
        list.push({{"c_id", entry["id"]},
                   {"client_id", entry["id"]},
                   {"nickname", profile["nickname"].text()},
                   {"avatar", profile["avatar"].toInt()},
                   {"score", entry["score"]}});
    }
    return list;
}

// Day 0 counts as a Thursday, three days after a Monday. Days 0 to 3 form round 0, and day 4, a
// Monday, gives (4 + 3) / 7 = 1.
int endlessRound(const World& world) {
    constexpr int DaysFromMondayToDayZero = 3;
    return (world.day() + DaysFromMondayToDayZero) / 7;
}

} // namespace server
