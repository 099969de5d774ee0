#pragma once

#include "battle/BattleFwd.h"

class VU5Button;

namespace sim {

enum class Strength { Strong, Fair, None };

/// Plays a battle through the operations that a tap reaches. `Strong` has unlimited gold and overwhelming towers,
/// `Fair` has a new account's units and the gold it earns, and `None` only calls the waves.
class Player {
public:
    explicit Player(Strength strength) : strength{strength} {}

    /// Fills the player's models for the stage with that key; before the battle is set up.
    void equip(int stageKey) const;
    /// Makes its next moves; about once a second.
    void act(VU5BattleLayer& battle);

private:
    /// Builds on as many free cells as it may and can pay for.
    void build(VU5BattleLayer& battle, int most = std::numeric_limits<int>::max());
    bool hire(VU5BattleLayer& battle, VU5Field* cell);
    static void holdRoad(VU5BattleLayer& battle);
    /// A kind of base tower that the stage takes and whose classes are not known to be all on the map.
    bool mayGrow(const VU5BattleLayer& battle, int kind) const;
    void improve(VU5BattleLayer& battle);
    void matchMasks(VU5BattleLayer& battle);
    void blowFog(VU5BattleLayer& battle);
    static void freePrisoners(VU5BattleLayer& battle);
    /// Opens a cell's ring and buys the first offer that is wanted and can be paid. True if it did.
    static bool buy(VU5BattleLayer& battle, VU5Field* cell, const std::function<bool(VU5Button&)>& wanted);
    /// How many offers of the cell's ring are wanted and can be paid; buys nothing.
    static int countOffers(VU5BattleLayer& battle, VU5Field* cell, const std::function<bool(VU5Button&)>& wanted);
    static bool offers(VU5BattleLayer& battle, VU5Field* cell, const std::function<bool(VU5Button&)>& wanted);
    static void markObstacle(VU5BattleLayer& battle);
    /// True while a lesson holds the battle; taps it away.
    static bool readTips();
    static void tap(Point place);

    Strength strength;
    int built = 0;
    std::map<VU5UnitLayer*, int> masksSeen; ///< dancer, and the mask it showed
    int dancersBefore = 0;
    std::set<int> closedKinds; ///< base kinds none of whose classes may be built any more
};

} // namespace sim
