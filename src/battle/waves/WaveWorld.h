#pragma once

// What the source files of waves and bosses work with, and the steps that several of them take.

#include "app/VU5Global.h"
#include "app/ids/EffectIds.h"
#include "battle/VU5BattleLayer.h"
#include "battle/ball/VU5Aoe.h"
#include "battle/ball/VU5Ball.h"
#include "battle/field/VU5Field.h"
#include "battle/hud/VU5CardLayer.h"
#include "battle/input/ControlSteps.h"
#include "battle/waves/VU5WaveManager.h"
#include "framework/VU5Animate.h"
#include "scenes/guide/VU5GuideEngine.h"
#include "tables/maps/VU5Map.h"
#include "tables/waves/VU5Group.h"
#include "util/CsvTools.h"
#include "util/VU5Dice.h"
#include "util/VU5Sound.h"

namespace waves {

constexpr Point FootAnchor{0.5f, 0};
/// Of a unit that is nothing but a place to aim at.
constexpr int HitBoxPower = 100;
/// Of every wave monster while a developer tests damage.
constexpr int DamageTestPower = 200000;
/// Archers and mages reach further against this boss.
constexpr int WiderRangeText = 369;
constexpr int PirateTreasureSecret = 21;

/// So many elements of a list, drawn at random; all of them if there are no more.
template <class T>
RefList<T> drawSome(RefList<T> candidates, int count) {
    if (candidates.size() <= count)
        return candidates;
    RefList<T> drawn;
    while (drawn.size() < count)
        drawn.add(candidates.removeAt(VU5Dice::below(candidates.size())));
    return drawn;
}

// Geometry

inline Point truncated(Point point) {
    return {static_cast<int>(point.x), static_cast<int>(point.y)};
}
inline GridPos cellAt(Point point) {
    return {static_cast<int>(point.x / CellSize), static_cast<int>(point.y / CellSize)};
}
inline Point cornerOf(GridPos place) {
    return {place.col * CellSize, place.row * CellSize};
}
inline Point centreOf(GridPos place) {
    return cornerOf(place) + Point{CellSize / 2, CellSize / 2};
}
/// The middle of the cell's lower edge.
inline Point footOf(GridPos place) {
    return cornerOf(place) + Point{CellSize / 2, 0};
}
/// Whether a cell lies in the square of rings round another.
inline bool isWithin(const VU5Field* cell, const VU5Field* centre, int rings) {
    return std::abs(cell->col - centre->col) <= rings && std::abs(cell->row - centre->row) <= rings;
}
/// One of so many points that stand evenly on a circle, the first to the right.
Point pointOnCircle(Point centre, float radius, int index, int count);

// Units

/// A monster of the enemy side that is not yet on the map.
inline VU5UnitLayer* makeMonster(int type, int power, int level = 1) {
    return VU5UnitLayer::create(type, level, power, EnemySide, true);
}
/// Puts a unit into play at a position, drawn in the order of its depth.
void enlistAt(VU5BattleLayer& battle, VU5UnitLayer* unit, Point position);
/// Lets a unit walk its path from the start.
void startMarch(VU5UnitLayer* unit);
/// Lets a unit join its path at the nearest way point.
void joinPath(VU5UnitLayer* unit);
void giveFirmHp(VU5UnitLayer* unit, int hp);
void giveFirmDamage(VU5UnitLayer* unit, int damage);
/// Removes whatever tower or ghost stands on a cell.
void evictTower(VU5BattleLayer& battle, VU5Field* cell);
/// Sweeps a cell clear and builds a demons' gate on it in a moment. False if such a gate stands there already.
bool raiseGate(VU5BattleLayer& battle, VU5Field* cell, int type, std::function<void(VU5UnitLayer*)> onBuilt = {});
/// A round area of damage, plain or of fire.
VU5Aoe* addArea(VU5BattleLayer& battle, Point centre, int radius, float damage, bool side);
VU5Aoe* addFireBlast(VU5BattleLayer& battle, Point centre, int radius, float damage, bool side);
/// Turns a hit into one of fire.
void setAlight(VU5Ball* ball);

// Bosses

/// Puts a monster that does not walk into play, idle and looking as it is drawn.
void enthrone(VU5BattleLayer& battle, VU5UnitLayer* monster, Point position, int zOrder = 0);
/// The hit points of a boss whose body is made of the battle's own pictures.
VU5UnitLayer* makeUnseenBoss(VU5BattleLayer& battle, int power, Point position, int zOrder);
/// An unseen ball that goes with a monster's body and hurts whom it runs over, each once in ten seconds.
VU5Ball* makeBodyBall(bool side, int damage);
/// An unseen part of a big monster, at which the towers aim.
VU5UnitLayer* addHitBox(VU5BattleLayer& battle, VU5UnitLayer* owner, Point position, int power = HitBoxPower);
/// Hands the boss bar to a unit and shows it.
void giveBossBar(VU5BattleLayer& battle, VU5UnitLayer* boss, const std::string& title);
/// In a challenge, some bosses show the damage they have taken in place of their hit points.
void showDamageOnBossBar(VU5BattleLayer& battle);
/// How often a challenge has gone through the waves of its stage.
int challengeCycle(const VU5BattleLayer& battle);
/// The power of a boss that comes without a wave.
int bossPower(const VU5BattleLayer& battle, int normal, int elite, int hell);

// Pictures, tips and lessons

/// The ways of the pirate ship and of all that rides with it.
inline Action* shipComesIn() {
    return act::moveBy(5.1666665f, {-620, 0});
}
inline Action* shipGoesOut() {
    return act::moveBy(1.7222222f, {620, 0});
}
/// Where captions stand on a node.
inline Point captionPlace(const Node& node, float rise = 180) {
    return node.getContentSize().centre() + Point{0, rise};
}
/// Offers a tip of the control panel to a player who has yet to pass a stage.
void offerTipUntilPassed(VU5BattleLayer& battle, int chapter, int stage, int tip);

/// What a secret yields, and how that is announced.
struct Find {
    int secret;
    int item;
    Point place;
    int count = 1;
    int textRow = FindText;
    const char* countLabel = ""; ///< follows the item's name
};
void revealSecret(VU5BattleLayer& battle, const Find& find);

} // namespace waves
