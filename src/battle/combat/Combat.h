#pragma once

#include "app/ids/EffectIds.h"
#include "app/ids/JobIds.h"
#include "battle/VU5BattleLayer.h"
#include "battle/ball/VU5Aoe.h"
#include "battle/ball/VU5Ball.h"
#include "battle/field/VU5Field.h"
#include "battle/unit/VU5UnitLayer.h"
#include "model/skill/VU5Skill.h"
#include "util/VU5Dice.h"
#include "util/VU5Sound.h"

/// The steps that the attacks and the rules of a hit have in common.
namespace combat {

/// A whole number times a factor, rounded toward zero, in the precision of the factor.
template <typename Factor>
int times(int value, Factor factor) {
    return static_cast<int>(value * factor);
}

/// Between the middles of their bodies.
inline float distanceBetween(const VU5UnitLayer& a, const VU5UnitLayer& b) {
    return a.getUnitCenter().distance(b.getUnitCenter());
}

/// The units of a list that are in play and whose middle lies within a radius of a point.
UnitList unitsAround(const UnitList& units, Point centre, float radius);

/// The rotation of a picture that points along a direction.
inline float rotationAlong(Point direction) {
    return -toDegrees(direction.angle());
}

/// Sets a projectile down at its launch point and puts it into play.
void launchFrom(VU5BattleLayer& battle, VU5Ball& ball, Point start, int zOrder = mapOrder::Ball);
/// The straight flight of a projectile from where it is to beyond the map.
Action* flightAlong(const VU5BattleLayer& battle, const VU5Ball& ball, Point direction);
/// Turns a projectile into its direction of flight, if it is of a kind that turns.
void pointAlong(VU5Ball& ball, Point direction);
/// Where to aim so that a shot meets a walking target.
Point leadPoint(const VU5BattleLayer& battle, const VU5UnitLayer& shooter, const VU5UnitLayer& target);
/// Marks a shot as ranged or close, as its shooter is.
void markReach(VU5Ball& ball, const VU5UnitLayer& shooter);
/// The shots of a gifted shadower's ghosts ignore defence.
bool isGiftedGhost(const VU5UnitLayer& shooter);
/// Lets a walking attacker go on when its blow is over.
void marchOnAfterAttack(const VU5BattleLayer& battle, VU5UnitLayer& attacker);

/// What a round blast does to the enemies within it.
struct Blast {
    Point centre;
    float radius = 0;
    float damage = 0;
    int damageKind = damageKinds::Plain;
    int hitEffect = hitEffects::Beat;
};

/// Puts a blast into play, for a side or on behalf of a unit.
VU5Aoe* addBlast(VU5BattleLayer& battle, bool side, const Blast& blast);
VU5Aoe* addBlast(VU5BattleLayer& battle, VU5UnitLayer& host, const Blast& blast);

/// A ring that widens and fades.
Sprite* showSpreadingRing(VU5BattleLayer& battle, const std::string& picture, Point centre);
/// Notes a secret as found in this battle, drops its prize twice and says so.
void awardSecretTwice(VU5BattleLayer& battle, int secret, int itemId, Point dropAt);
/// Takes HP from the base, and when none is left offers a revive or gives the battle up for lost.
void damageBase(VU5BattleLayer& battle, int damage, bool revivable);

} // namespace combat
