#pragma once

#include "server/World.h"

#include <functional>

// What the screens before a battle show, and the result of a battle changes.

namespace server {

/// Refuses a fight on an elite or hell stage that has none left today.
void requireFightLeft(Role& role, int difficulty, int chapter, int stage);
/// The same, and counts the fight. Other difficulties have no limit.
void countFight(Role& role, int difficulty, int chapter, int stage);
/// Adds bought fights. Refuses more than the day's limit.
void addFights(Role& role, int difficulty, int chapter, int stage, int fights);
/// A reply's "fight" block for one chapter.
Json dailyFights(Role& role, int chapter);

/// The best scores of all roles in one contest; of equal scores, the earlier ranks higher.
class Ranking {
public:
    /// The challenge of a boss stage.
    static Ranking ofChallenge(World& world, int chapter, int stage);
    /// A round of the endless mode.
    static Ranking ofEndlessRound(World& world, int round);

    /// Keeps the better score. A score of 0 does not rank.
    void record(const Role& role, int score);
    /// The same in a contest of speed, where less is better.
    void recordTime(const Role& role, int seconds);
    int scoreOf(const Role& role) const;
    /// From 1; 0 for a role without a score.
    int rankOf(const Role& role) const;
    /// The best roles as replies list them.
    Json top(int count) const;

private:
    Ranking(World& world, const std::string& name) : world{world}, entries{world.shared().record(name)} {}
    void keepBest(const Role& role, int score, const std::function<bool(int, int)>& isBetter);

    World& world;
    /// An array of "id" and "score", the best first.
    Json& entries;
};

/// Forgets the saved dungeon run, and tells whether the prize of the day was still to be had. It is not any more.
bool endDungeonRun(Role& role);

/// The number of the endless mode's running round, which lasts from Monday to Sunday.
int endlessRound(const World& world);

} // namespace server
