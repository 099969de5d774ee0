/*
 * Stores a role's stage scores, secrets and cards in separate blocks of its data, each entry under
 * a key made from its numbers, so that a repeated entry replaces the earlier one. Writers check
 * those numbers against fixed ranges; readers give a default where nothing is stored. The lists
 * for replies are the stored entries themselves.
 */
#include "server/ledger/Progress.h"

#include "app/ids/BattleIds.h"
#include "app/ids/IdTests.h"
#include "server/Refusal.h"

#include <fmt/core.h>

namespace server {
namespace {

constexpr int LastChapter = 10;
constexpr int LastStage = 11;
constexpr int LastSecret = 1006;
constexpr int LastCard = 100;

std::string stageKey(int difficulty, int chapter, int stage) {
    return fmt::format("{}/{}/{}", difficulty, chapter, stage);
}

} // namespace

int Progress::score(int difficulty, int chapter, int stage) const {
    // Read through const, so that asking about an unplayed stage leaves no entry behind for
    // allScores() to list.
    return std::as_const(role.record("stages"))[stageKey(difficulty, chapter, stage)]["score"].toInt();
}

Json Progress::recordScore(int difficulty, int chapter, int stage, int newScore) {
    require(isBetween(difficulty, difficulties::Normal, difficulties::King) && isBetween(chapter, 0, LastChapter) &&
            isBetween(stage, 0, LastStage));
    // A stored 3 and a new 2 give 3, both in the store and in the reply.
    const int best = std::max(score(difficulty, chapter, stage), newScore);
    const Json result = {{"mode_id", difficulty}, {"chapter_id", chapter}, {"stage_id", stage}, {"score", best}};
    // A score of 0 is returned but not stored. clearedStages() relies on this: it counts entries
    // without looking at their scores.
    if (best > 0)
        role.record("stages")[stageKey(difficulty, chapter, stage)] = result;
    return result;
}

int Progress::clearedStages(int difficulty) const {
    const Json scores = allScores();
    return std::ranges::count(scores.elements(), difficulty,
                              [](const Json& stage) { return stage["mode_id"].toInt(); });
}

Json Progress::allScores() const {
    return role.record("stages").values();
}

void Progress::addSecret(int number) {
    require(isBetween(number, 0, LastSecret));
    // The number is the key, so a secret found twice is listed once.
    role.record("secrets")[number] = true;
}

std::string Progress::secrets() const {
    std::string numbers;
    for (auto& [number, found] : role.record("secrets").members())
        numbers += (numbers.empty() ? "" : ",") + number;
    return numbers;
}

int Progress::cardLevel(int card) const {
    // A card without an entry is at level 1.
    return std::as_const(role.record("cards"))[card]["level"].toInt(1);
}

void Progress::setCardLevel(int card, int level) {
    require(isBetween(card, 0, LastCard));
    role.record("cards")[card] = {{"card_id", card}, {"level", level}};
}

Json Progress::allCards() const {
    return role.record("cards").values();
}

} // namespace server
