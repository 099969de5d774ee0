#pragma once

#include "server/World.h"

namespace server {

/// How far a role has come: stage scores, map secrets, technology and card levels.
class Progress {
public:
    explicit Progress(Role& role) : role{role} {}

    /// The best score; 0 for a stage that is not cleared.
    int score(int difficulty, int chapter, int stage) const;
    /// Keeps the better score, and returns the stage as a reply's "score". Refuses a stage that does not exist.
    Json recordScore(int difficulty, int chapter, int stage, int score);
    /// How many stages are cleared on a difficulty.
    int clearedStages(int difficulty) const;
    /// Every cleared stage, as an array.
    Json allScores() const;

    void addSecret(int number);
    /// The numbers of the secrets found, joined by commas.
    std::string secrets() const;

    /// The stored "tech" block: levels by id in "data", and the counters of points beside it. The points that can be
    /// spent are in the wallet.
    Json& tech() const { return role.record("tech"); }
    int techLevel(int id) const { return std::as_const(tech())["data"][id].toInt(); }
    bool hasTech(int id) const { return techLevel(id) > 0; }

    int cardLevel(int card) const;
    void setCardLevel(int card, int level);
    /// The cards above the first level, as an array.
    Json allCards() const;

private:
    Role& role;
};

} // namespace server
