/*
 * Handles things that fly to a unit or drop on the map, and the upkeep of a few states on a side.
 * Souls are released as an orb with a trail, sent along a line or a curve, and credited just after
 * they land; frost and ash feed a dragon through one shared counter. Flight and credit are
 * separate timers started together, so both must be computed from the same number of seconds. The
 * last methods switch off the piranha and tree states when no unit or tree supports them any more.
 */
#include "battle/casters/Casting.h"
#include "battle/records/VU5SoulBall.h"

using namespace casting;

namespace {

constexpr float SoulSpeed = 500;
/// What has flown in counts this long after its arrival.
constexpr float CreditDelay = 0.03f;

// Soul, orb and trail are three separate children of the map node, with the trail one layer below
// the soul. They have to be cleaned up together, which flySoul leaves to clean().
VU5SoulBall* releaseSoul(VU5BattleLayer& battle, Point from) {
    auto* orb = make<VU5SoulBall>();
    orb->soul->setPosition(from);
    orb->trail->setPosition(from);
    battle.mapNode->addChild(orb->soul, mapOrder::Effect);
    battle.mapNode->addChild(orb);
    battle.mapNode->addChild(orb->trail, mapOrder::Effect - 1);
    orb->logic();
    return orb;
}

/// The orb stays for a while after the flight, until its trail has faded.
void flySoul(VU5SoulBall* orb, Action* flight, float lingering) {
    // The soul is hidden on arrival, but the orb is cleaned only after the lingering time, or the
    // trail would be cut off at the goal.
    orb->soul->runAction(act::sequence(flight, act::hide(), act::delay(lingering),
                                       stepFor(orb, [](VU5SoulBall* arrived) { arrived->clean(); })));
}

/// A curve that first swings away from the goal.
Action* swirl(float seconds, Point from, Point to) {
    const bool goalIsRight = from.x <= to.x;
    // The random part bends each flight differently, so souls released together from one place do
    // not share a path.
    const int near = 250 + VU5Dice::below(100);
    const int far = 500 + VU5Dice::below(200);
    return act::bezierTo(seconds, from + ahead(goalIsRight, {near, 200}), from + ahead(goalIsRight, {far, -200}), to);
}

// Swaps the trail for a new one, since tint and picture are given when it is made. The orb must
// already be on the map, because the new trail is added to its parent.
void dress(VU5SoulBall& orb, const char* soul, const char* trail, Color tint) {
    orb.soul->setTexture(soul);
    orb.trail->removeFromParent();
    orb.trail = make<MotionStreak>(0.32f, 1, 20, tint, trail);
    orb.trail->setPosition(orb.soul->getPosition());
    orb.getParent()->addChild(orb.trail, mapOrder::Effect - 1);
}

void feedAfter(float seconds, VU5UnitLayer* dragon) {
    // The cost is read when the piece sets off, not when it arrives. With a cost of 5, the fifth
    // loose piece empties the counter and adds one frost piece.
    later(dragon, seconds, dragon, [needed = dragon->getUpgradeCostFrostPiece()](VU5UnitLayer* fed) {
        if (++fed->loosePieces < needed)
            return;
        fed->loosePieces = 0;
        ++fed->frostPieces;
    });
}

// The first control point is the start itself and the second lies 10 above it, which gives a small
// hop before the fall.
Action* drop(float seconds, Point from, Point to) {
    return act::bezierTo(seconds, from, from + Point{0, 10}, to);
}

} // namespace

float VU5BattleLayer::sorbSoul(Point from, Point to, float ratio, VU5UnitLayer* tower) {
    const float distance = from.distance(to);
    const bool straight = distance <= 100;
    // Short flights go straight at full speed, so 100 takes 0.2 seconds. Longer ones curve and get
    // three times as long, up to a limit: 200 takes 1.2 seconds, and from 300 on it is 1.8.
    const float seconds = straight ? distance / SoulSpeed : std::min(3 * (distance / SoulSpeed), 1.8f);
    VU5SoulBall* orb = releaseSoul(*this, from);
    flySoul(orb, straight ? act::moveTo(seconds, to) : swirl(seconds, from, to), 2);
    after(seconds + CreditDelay, [this, to] { undeadBeat(to); });
    // Without a tower the soul still flies and undeadBeat still runs at the goal, but there is no
    // experience and no special look.
    if (!tower)
        return seconds;

    const float gain = tower->hasGift(unit::SoulMage, 7) ? 2 * ratio : ratio;
    later(tower, seconds + CreditDelay, tower, [gain](VU5UnitLayer* mage) { mage->getExp(gain); });
    const bool skinned = tower->wearsSkin(heroSkin::SecondSoul);
    // The dice are thrown only for a tower with the effect. A success also decides the look, so a
    // skinned tower shows its plain skin colours only when this fails.
    if (tower->effectOn(equipEffect::HolySoul) && VU5Dice::dice100(10)) {
        tower->scheduleOnce(&VU5UnitLayer::holySoulStartAfterTime, seconds);
        skinned ? dress(*orb, "soul4.png", "fill4.png", Color::Black)
                : dress(*orb, "soul2.png", "fill2.png", Color::Blue);
    } else if (skinned) {
        dress(*orb, "soul3.png", "fill2.png", Color::White);
    }
    return seconds;
}

float VU5BattleLayer::flySoulBall(Point from, Point to) {
    const float seconds = from.distance(to) / SoulSpeed;
    VU5SoulBall* orb = releaseSoul(*this, from);
    orb->soul->setScale(0.8f);
    orb->trail->setScale(0.8f);
    flySoul(orb, act::moveTo(seconds, to), seconds + 1);
    after(seconds + CreditDelay, [this, to] { undeadBeat(to); });
    return seconds;
}

void VU5BattleLayer::sorbFrost(Point from, Point to, VU5UnitLayer* dragon) {
    // Unlike the souls, this flight follows the scaled battle time, and the feeding below uses the
    // same value so that it comes just after the ice lands.
    const float seconds = scaled(from.distance(to) / 800);
    Sprite* ice = addMapSprite("breakIceEffect1.png", from, mapOrder::Effect);
    ice->runAction(act::repeatForever(frames("breakIceEffect", 1, 4, 0.4f)));
    ice->runAction(act::sequence(act::moveTo(seconds, to), act::removeSelf()));
    feedAfter(seconds + CreditDelay, dragon);
}

void VU5BattleLayer::sorbAsh(VU5UnitLayer* dragon) {
    // Ash has no flight to wait for, so the piece counts after a fixed scaled second.
    feedAfter(scaled(1), dragon);
}

void VU5BattleLayer::sorbEndTargets(const UnitList& units) {
    for (VU5UnitLayer* unit : units) {
        if (unit->sucked)
            unit->sorbEnd();
    }
}

void VU5BattleLayer::sorbEndAll(bool side) {
    sorbEndTargets(getEnemyArray(side));
}

void VU5BattleLayer::createSoulAttackFrom(VU5UnitLayer* tower) {
    constexpr int Bolts = 24;
    tower->attackAnimate(getShift());
    // A base value plus a share that grows with the tower's getInt(). The gift then adds 30
    // percent and the fraction is cut off: 101 becomes 131.
    int damage = static_cast<int>(tower->soulAttackDamage + tower->soulAttackFactor * tower->getInt());
    if (tower->hasGift(unit::SoulMage, 9))
        damage = static_cast<int>(damage * 1.3);
    for (int index = 0; index < Bolts; ++index) {
        VU5Ball* bolt = launch(*this, makeBall(ballKind::SoulBomb, tower->side, damage), tower->getUnitCenter());
        flyOutward(bolt, ringOffset(index, Bolts, 1000), scaled(2));
    }
}

void VU5BattleLayer::dropAvengePiece(Point point, int zOrder) {
    Sprite* piece = addMapSprite("avengePieceEffect1.png", point, zOrder);
    ownSide->avengePieces.add(piece);
    piece->runAction(act::repeatForever(frames("avengePieceEffect", 1, 2, 0.4f)));
    piece->runAction(
        act::sequence(drop(scaled(0.5f), point, point - Point{0, 35}), [this, piece] { avengePieceAnimate(piece); }));
}

void VU5BattleLayer::dropDevilStone(Point point, std::optional<int> zOrder) {
    constexpr float Margin = 20;
    // The stone falls 35 but is kept 20 inside the map edges: dropped at y 30 it would land at -5,
    // so it lands at 20.
    const Point landing{std::max(Margin, std::min(point.x, map->mapWidth - Margin)),
                        std::max(Margin, std::min(point.y - 35, map->mapHeight - Margin))};
    Sprite* stone = addMapSprite("devilStone.png", point, zOrder.value_or(mapOrder::Ball));
    ownSide->devilStones.add(stone);
    stone->runAction(act::sequence(drop(scaled(0.5f), point, landing), [stone] {
        stone->runAction(act::repeatForever(act::sequence(act::fadeTo(0.4f, 180), act::fadeIn(0.4f))));
    }));
}

void VU5BattleLayer::processDataPiranhas(bool side) {
    VU5BattleData& data = *getBattleData(side);
    // One Pirate on this side with a piranha is enough to keep the state and its value.
    if (data.units.findIf([](const VU5UnitLayer* unit) { return unit->isType(unit::Pirate) && unit->hasPiranha; }))
        return;
    data.piranhaOn = false;
    data.piranhaValue = 0;
}

void VU5BattleLayer::resetBattleDataTree(VU5BattleData* side) {
    VU5UnitLayer* thrower = side->treeUnit;
    const auto isAwake = [](const VU5Field* cell) { return cell->isTree() && cell->canTreeMan; };
    // The order matters: remove() changes the list, so it comes last and runs only when there is a
    // thrower and no tree on the field is awake. If the thrower was not in the list, nothing more
    // happens.
    if (!thrower || fields.findIf(isAwake) || !side->units.remove(thrower))
        return;
    thrower->leftBattle = true;
    // The unit is marked as gone before it is released, and the pointer is cleared so that a later
    // call stops at the check above.
    safeRelease(thrower);
    side->treeUnit = nullptr;
}
