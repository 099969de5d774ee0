#pragma once

// What the casters work with, and the steps that they share.

#include "battle/ball/VU5Aoe.h"
#include "battle/ball/VU5Ball.h"
#include "battle/unit/UnitWorld.h"
#include "framework/VU5Animate.h"
#include "model/skill/VU5Skill.h"
#include "tables/maps/VU5Map.h"
#include "util/VU5Sound.h"

/// The skins of heroes that change the look of an attack.
namespace heroSkin {
constexpr int RoseBlade = 1;
constexpr int EvolvedBlade = 3;
constexpr int SnowKnight = 4;
constexpr int SecondSoul = 5;
constexpr int PokerDragon = 7;
constexpr int PokerSoul = 8;
constexpr int Guanyu = 9;
constexpr int LvBu = 11;
} // namespace heroSkin

namespace casting {

/// The hit sound of dragon fire and hell fire.
constexpr int BurningHitSound = 8;

/// The rotation of a picture that points right, so that it points from one place to another.
inline float heading(Point from, Point to) {
    return -toDegrees((to - from).angle());
}
/// An offset to the right, mirrored for one who looks left.
inline Point ahead(bool left, Point offset) {
    return {left ? -offset.x : offset.x, offset.y};
}
inline float centreDistance(const VU5UnitLayer* a, const VU5UnitLayer* b) {
    return a->getUnitCenter().distance(b->getUnitCenter());
}
inline Point mouthOf(const VU5UnitLayer* dragon) {
    return dragon->getPosition() + dragon->getHeadPosition(!dragon->isFlipped());
}
/// A point that a unit looks at to face straight right or left.
inline Point horizon(bool right) {
    return {right ? 1300 : 0, 0};
}
/// The offset of one of so many shots that fly out in a ring: the first goes up, the rest follow clockwise, a whole
/// number of degrees apart.
Point ringOffset(int index, int count, float distance);
/// The first number of a skill, or 0 while the unit has not learned it.
int learnedValue(const VU5UnitLayer* unit, int skillId);
/// How much harder the bosses of an endless challenge hit by now; 1 in every other battle.
float challengeGrowth(const VU5BattleLayer& battle);

// Actions

/// A throw in a high arc.
Action* lob(float seconds, Point from, Point to);
/// A step that receives an object, and is skipped when that is gone. A unit is gone once it has left the battle.
template <typename T, typename Step>
Action* stepFor(T* object, Step step) {
    return act::call([link = Weak<T>{object}, step = std::move(step)] {
        if constexpr (std::is_same_v<T, VU5UnitLayer>) {
            if (link && link->leftBattle)
                return;
        }
        if (link)
            step(link.get());
    });
}
/// Runs such a step after a delay; stopping the actions of the clock cancels it.
template <typename T, typename Step>
void later(Node* clock, float seconds, T* object, Step step) {
    clock->runAction(act::sequence(act::delay(seconds), stepFor(object, std::move(step))));
}

// Projectiles and areas

/// A projectile that no unit has loaded.
VU5Ball* makeBall(int kind, bool side, float damage = 0);
/// Puts a projectile into play at a point, which becomes its origin.
VU5Ball* launch(VU5BattleLayer& battle, VU5Ball* ball, Point from, int zOrder = mapOrder::Ball);
/// Sends a projectile in play straight on by an offset; it fades over the last fifth of the way and ends.
void flyOutward(VU5Ball* ball, Point offset, float seconds);
/// Flies a projectile in play to a point, from where it returns to its host after so many ticks.
void throwAndRecall(const VU5BattleLayer& battle, VU5Ball* ball, Point goal, float ticks);
/// Makes it harmless for a while.
void keepDormant(VU5Ball* ball, float seconds);
void setElement(VU5Ball* ball, int damageKind, int hitEffect);
void setHitCircle(VU5Ball* ball, Point centre, float radius);
void setStun(VU5Ball* ball, float time, bool forced);
/// Areas of a caster that are not yet in play.
VU5Aoe* makeCircle(VU5UnitLayer* caster, Point centre, int radius, float damage);
VU5Aoe* makeRectangle(VU5UnitLayer* caster, Point centre, Size size, float damage);
void addAreaAfter(VU5BattleLayer& battle, float seconds, VU5Aoe* area);

// Units

/// Fixes its base damage or hit points, whatever its kind and power would give.
void fixDamage(VU5UnitLayer* unit, float damage);
void fixHp(VU5UnitLayer* unit, float hp);
/// A new monster on the map and in the enemy's list. Its timers are not started.
VU5UnitLayer* placeMonster(VU5BattleLayer& battle, int type, int power, Point position);
/// The path that monsters born on the map take.
const GridPath& pathOfNewcomers(const VU5BattleLayer& battle);
/// Aims a monster that stands anywhere at the nearest point of its path.
void headForPath(VU5UnitLayer* monster);
/// A ghost tower of its model's kind on a cell, still without damage of its own.
VU5UnitLayer* raisePhantom(VU5BattleLayer& battle, VU5UnitLayer* model, VU5Field* cell);
/// Shows the finding of a secret's reward, and notes the secret for the result.
void announceSecret(VU5BattleLayer& battle, int secret, int itemId, int count, int textRow);

} // namespace casting
