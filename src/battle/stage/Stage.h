#pragma once

#include "app/VU5Global.h"
#include "battle/ball/VU5Ball.h"
#include "battle/unit/look/Frames.h"
#include "model/player/VU5PlayerInfo.h"
#include "tables/data/Lookup.h"
#include "tables/maps/VU5Map.h"
#include "util/CsvTools.h"
#include "util/VU5Dice.h"
#include "util/VU5Sound.h"

// What the mechanics of the stages work with, and the steps that they share.

/// The period of a cell's timers.
constexpr float CellTick = 0.1f;

/// From a cell to those that share a side with it.
constexpr GridPos SideOffsets[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};

/// Left, right, below and above, as far as they exist.
FieldList cellsBeside(const VU5BattleLayer& battle, const VU5Field& cell);
/// A picture that stands on a point, drawn in its depth or so much nearer.
Sprite* addProp(VU5BattleLayer& battle, const std::string& picture, Point foot, int nearer = 0);
/// A monster on the map and in the enemy's list. Its timers are not started.
VU5UnitLayer* addEnemy(VU5BattleLayer& battle, int type, int power, Point position);
/// From now on the monsters that cross this cell take the main path as it then is.
void rerouteAt(VU5BattleLayer& battle, GridPos place);
/// The unit whirls down out of sight and is dead.
void dropIntoPit(VU5BattleLayer& battle, VU5UnitLayer& unit);

/// Takes a picture off the map and forgets it.
template <typename T>
void discard(Weak<T>& node) {
    if (node)
        node->removeFromParent();
    node = nullptr;
}

/// Lets a picture leave the map after a last action, and forgets it at once.
inline void discardAfter(Weak<Sprite>& picture, Action* farewell) {
    if (picture)
        picture->runAction(act::sequence(farewell, act::removeSelf()));
    picture = nullptr;
}
