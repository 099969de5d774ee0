/*
 * Turns requests for fire into burning balls and lays swamps on the ground. createFlameFrom and
 * CreateFirePillar add entries to the flames queue; flameThread later empties it and makes a
 * pillar, a split pair or a single flame of each entry, all through lightFire. Swamps skip the
 * queue and enter the battle at once through laySwamp. The helpers return objects already added to
 * the battle, so callers finish damage, size or effects on the live object.
 */
#include "battle/combat/Combat.h"

using namespace combat;

namespace {

constexpr int SwampLifetime = 1500;

// Seven below the order calZorder gives for the same spot, so ground fire is drawn behind things
// there that use the plain order.
int groundOrder(Point position) {
    return VU5BattleLayer::calZorder(position) - 7;
}

// Sets what flames and pillars have in common and returns the ball after adding it. Size, movement
// and any change of lifetime are left to the three callers.
VU5Ball& lightFire(VU5BattleLayer& battle, int kind, const VU5Flame& request, Point start, int zOrder) {
    VU5Ball& fire = *make<VU5Ball>(kind);
    fire.isOwn = request.side;
    fire.damage = request.damage;
    fire.setLifetime(request.lifetime);
    fire.critRate = request.critChance;
    fire.killLine = request.level;
    fire.hitSoundKind = hitSounds::Fire;
    fire.setHost(request.host);
    // With the anchor at the bottom middle, the position marks the foot of the fire, and scaling
    // makes it grow from there instead of from its middle.
    fire.image->setAnchorPoint({0.5f, 0});
    fire.image->setPosition(start);
    battle.addBall(&fire, zOrder);
    return fire;
}

void raisePillar(VU5BattleLayer& battle, const VU5Flame& request) {
    VU5Ball& pillar = lightFire(battle, ballKind::FirePillar, request, request.position, groundOrder(request.position));
    const VU5UnitLayer* host = request.host;
    if (host && host->hasGift(unit::Warlock, 3))
        pillar.damage = times(pillar.damage, 1.15);
    // The great pillar is larger by a fifth throughout: 70 by 40 becomes 84 by 48, matching the
    // scale of 1.2. Change these together, or the picture and the hit area drift apart.
    const bool great = host && host->hasGift(unit::Warlock, 6);
    // Replaces the lifetime copied by lightFire, since pillar requests are queued without one.
    pillar.lifetime = great ? 800 : 500;
    pillar.hitWidth = great ? 84 : 70;
    pillar.hitHeight = great ? 48 : 40;
    pillar.image->setScale(great ? 1.2f : 1);
}

// Two flames leave one start in opposite directions along a random line. At angle 0 outside PvP
// they end 15 to either side of the start. Each carries the full damage of the request, and each
// is ordered by where it comes to rest.
void splitFlame(VU5BattleLayer& battle, const VU5Flame& request) {
    const float angle = toRadians(VU5Dice::below(360));
    const Point apart = Point{std::cos(angle), std::sin(angle)} * (battle.isPvp() ? 20 : 15);
    const Point start = request.position - Point{0, 10};
    for (const Point end : {start + apart, start - apart})
        lightFire(battle, ballKind::Flame, request, start, groundOrder(end)).image->runAction(act::moveTo(0.12f, end));
}

void kindleFlame(VU5BattleLayer& battle, const VU5Flame& request) {
    const Point start = request.position - Point{0, request.isSmall ? 0 : 10};
    VU5Ball& flame = lightFire(battle, ballKind::Flame, request, start, groundOrder(start));
    if (request.isSmall) {
        // A small flame burns shorter, so 1000 becomes about 780, and it slides 75 along x, in the
        // direction given by its side.
        flame.lifetime *= 0.78f;
        flame.image->runAction(act::moveBy(0.2f, {request.side ? 75 : -75, 0}));
    }
    // Starts at a tenth of its size and swells to the ball's own imageScale.
    flame.image->setScale(0.1f);
    flame.image->runAction(act::scaleTo(battle.scaled(0.2f), flame.imageScale));
}

int pillarDamageOf(const VU5UnitLayer& host) {
    const VU5Skill* spell = host.getSkill(skill::FlameEnhance);
    // Past this guard the spell can be null only while totemThunder is set, and in that case the
    // totem's own value is read instead. The totem wins when both exist. A spell number of 30 with
    // 12 intelligence and 5 fire damage gives 47.
    if (!host.totemThunder && !spell)
        return 0;
    const float base = host.totemThunder ? host.flamePillarDamage : spell->getNumber1();
    return static_cast<int>(base + host.getInt() + host.getFireDemage());
}

VU5Ball& laySwamp(VU5BattleLayer& battle, int kind, const VU5UnitLayer& maker, Point point) {
    VU5Ball& swamp = *make<VU5Ball>(kind);
    swamp.isOwn = maker.side;
    swamp.setLifetime(SwampLifetime);
    swamp.image->setPosition(point);
    battle.addBall(&swamp, 0);
    return swamp;
}

} // namespace

VU5Aoe* VU5BattleLayer::fireAoeOnPosition(VU5UnitLayer* host, int hitMode, Point centre) {
    auto* area = make<VU5Aoe>();
    area->hitMode = hitMode;
    area->centre = centre;
    // Host and side are set together; with a null host the carried ball keeps what it was made
    // with.
    if (host)
        area->carriedBall->setHost(host)->isOwn = host->side;
    aoes.add(area);
    return area;
}

VU5Ball* VU5BattleLayer::fireBallOnUnit(float damage, Point point, bool side) {
    auto* ball = make<VU5Ball>();
    ball->isOwn = side;
    ball->damage = static_cast<int>(damage);
    ball->image->setPosition(point);
    addBall(ball, 0);
    return ball;
}

// Copies damage, level and crit out of the ball now, because the flame is lit on a later
// flameThread run and should not need the ball by then. A spat flame ignores the ball's
// flameDamage and carries a fixed 20.
void VU5BattleLayer::createFlameFrom(VU5Ball* ball, Point point, bool spat) {
    const VU5BattleData& side = *getBattleData(ball->isOwn);
    flames.push_back({.side = ball->isOwn,
                      .damage = spat ? 20 : ball->flameDamage,
                      .position = point,
                      .lifetime = side.gift21L1 ? 1250 : 1000,
                      .level = ball->killLine,
                      .critChance = side.gift21L5 ? static_cast<int>(ball->critRate) : 0,
                      .isSmall = spat,
                      .host = ball->getHost()});
}

void VU5BattleLayer::CreateFirePillar(VU5Ball* ball, Point point) {
    VU5UnitLayer* host = ball->getHost();
    // Without a host the pillar is still queued and raised, but with 0 damage.
    flames.push_back({.side = ball->isOwn,
                      .damage = host ? pillarDamageOf(*host) : 0,
                      .position = point,
                      .critChance = static_cast<int>(ball->critRate),
                      .isPillar = true,
                      .host = host});
}

void VU5BattleLayer::flameThread() {
    // Requests stay queued while the battle is halted and are lit on the first run after it.
    if (isHalted())
        return;
    // The queue is swapped for an empty one before the loop, so a request added while these are
    // being lit waits for the next run and cannot disturb the iteration.
    for (const VU5Flame& request : std::exchange(flames, {})) {
        // Pillars are sorted out first and so never split. The 30 percent roll for a split is made
        // for full-sized flames of a side with gift21L4.
        if (request.isPillar)
            raisePillar(*this, request);
        else if (getBattleData(request.side)->gift21L4 && !request.isSmall && VU5Dice::dice100(30))
            splitFlame(*this, request);
        else
            kindleFlame(*this, request);
    }
}

void VU5BattleLayer::createPoisonSwamp(VU5UnitLayer* unit, Point point) {
    VU5Ball& swamp = laySwamp(*this, ballKind::PoisonSwamp, *unit, point);
    swamp.keepHitRecords(1000);
    swamp.poisonTime = 150;
    swamp.poisonMaxStacks = 5;
    // A tenth of the maker's damage with the fraction cut off: 235 gives 23, and anything below 10
    // gives 0.
    swamp.poisonDamage = static_cast<int>(unit->getDemage() * 0.1);
    swamp.poisonsOnce = true;
    swamp.ignoreBounds = true;
}

// The lava lies at the centre of the cell, not where the unit stands. The ball remembers the cell
// and the cell is flagged. A unit damage of 99 gives 79.
void VU5BattleLayer::createLavaSwamp(VU5UnitLayer* unit, VU5Field* cell) {
    VU5Ball& lava = laySwamp(*this, ballKind::LavaSwamp, *unit, cell->getCenter());
    lava.damage = static_cast<int>(unit->getDemage() * 0.8);
    lava.cell = cell;
    cell->isLavaSwamp = true;
}

void VU5BattleLayer::processBallEndAnimate(VU5Ball* ball) {
    const Point at = ball->image->getPosition();
    // A ball whose kind is not listed here ends without an effect.
    switch (ball->endEffectKind) {
    case ballEnd::Explosion: explodeEffect(at + Point{0, 20}, false); break;
    case ballEnd::Spores: sporeEffect(at); break;
    case ballEnd::HammerExplosion: hammerExplode(at); break;
    }
}
