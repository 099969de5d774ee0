/*
 * Casts lightning, soul beams, thunder and chain lightning. For the bolts and beams the picture
 * does no harm: loadBolt launches a sleeping ball beside it, which wakes when the picture should
 * have arrived, and the callers then set its element and bonuses. Chain lightning has no ball and
 * damages the target directly, then passes on through getLight. Costs depend on the target's
 * health, and most casts end in finishCast, which resets the caster's counters.
 */
#include "battle/casters/Casting.h"

using namespace casting;

namespace {

/// The width of the pictures of a bolt and of a soul beam.
constexpr float BoltLength = 270;
constexpr float BoltDelay = 0.06f;
constexpr int ThunderSound = 21;

/// A picture whose left end stands at one point and which points at another.
Sprite* addBeam(VU5BattleLayer& battle, const std::string& name, Point from, Point to, int zOrder = mapOrder::Effect) {
    // Anchored at the middle of its left edge, so that turning and stretching keep that end at the
    // starting point.
    Sprite* beam = battle.addMapSprite(name + "1.png", from, zOrder, {0, 0.5f});
    beam->setRotation(heading(from, to));
    return beam;
}

/// The projectile behind a bolt's picture, which strikes once the picture has arrived.
VU5Ball* loadBolt(VU5BattleLayer& battle, VU5UnitLayer* caster, VU5UnitLayer* target, float delay) {
    VU5Ball* ball = launch(battle, caster->createBallWithType(caster->getBallType()), caster->getUnitCenter());
    ball->setHost(caster)->target = target;
    ball->setLifetime(40);
    keepDormant(ball, battle.scaled(delay));
    return ball;
}

VU5Ball* throwBolt(VU5BattleLayer& battle, VU5UnitLayer* caster, VU5UnitLayer* target) {
    Sprite* bolt = addBeam(battle, "lighting", caster->getUnitCenter(), target->getUnitCenter());
    // The added 0.1 carries the picture 27 past the target's centre: a distance of 540 gives a
    // scale of 2.1.
    bolt->setScaleX(centreDistance(caster, target) / BoltLength + 0.1f);
    bolt->runAction(act::sequence(frames("lighting", 1, 10, battle.scaled(0.3f)), act::removeSelf()));

    VU5Ball* ball = loadBolt(battle, caster, target, BoltDelay);
    if (caster->hasMissingHpBonus)
        ball->missingHpBonus = caster->missingHpBonusRate;
    return ball;
}

// Strictly above 70 percent: with a maximum of 1000, 701 is fresh and 700 is not.
bool isFresh(const VU5UnitLayer* target) {
    return target->hp > 0.7 * target->getHpMax();
}

// The gift halves the price against a fresh target, from 100 to 50. Callers spend it as a negative
// amount, from lightning points or from energy.
float castingCost(const VU5UnitLayer* caster, bool freshTarget) {
    return caster->getLightingCost() * (freshTarget && caster->hasGift(unit::Conjurer, 7) ? 0.5f : 1);
}

void stopCharging(VU5UnitLayer* caster) {
    if (caster->charging)
        caster->chargeEnergyEnd();
}

void finishCast(VU5UnitLayer* caster) {
    caster->actionCount = 0;
    caster->idleSinceLightning = 0;
}

void soundMassBolts(const VU5UnitLayer* caster) {
    VU5Sound::actionSound(caster->getType(), ThunderSound);
    VU5Sound::actionSound(caster->getType(), actionMode::Lightning);
}

struct SoulLook {
    const char* beam;
    int hitEffect;
};

/// By skin, then by enhancement.
constexpr SoulLook SoulLooks[2][2] = {
    {{"soulAttack", hitEffects::Soul}, {"soulAttackEnhance", hitEffects::SoulTreble}},
    {{"soulAttack2_", hitEffects::Soul2}, {"soulAttackEnhance2_", hitEffects::SoulTreble2}},
};
// Used for the card's flight and for the sleep of the ball behind it, so the hit comes as the card
// arrives.
constexpr float PokerFlight = 0.2f;

void throwPokerCard(VU5BattleLayer& battle, Point from, Point to) {
    const float seconds = battle.scaled(PokerFlight);
    Sprite* card = addBeam(battle, "pokerBallSmall", from, to);
    card->setAnchorPoint(CentreAnchor);
    card->runAction(act::sequence(act::spawn(frames("pokerBallSmall", 1, 4, seconds), act::moveTo(seconds, to)),
                                  act::removeSelf()));
}

void showSoulBeam(VU5BattleLayer& battle, const char* name, Point from, Point to) {
    Sprite* beam = addBeam(battle, name, from, to);
    beam->setScaleX(from.distance(to) / BoltLength);
    beam->runAction(act::sequence(frames(name, 1, 7, battle.scaled(0.26f)), act::removeSelf()));
}

// The rate is applied and cut to a whole number before the enhancement multiplies it. A damage of
// 101 with a rate of 0.5 becomes 151, then 302 when enhanced, or 453 with a soulEnhanceBoost.
int soulBoltDamage(const VU5UnitLayer& caster, int damage, bool enhanced) {
    if (caster.hasSoulDamageRate)
        damage = static_cast<int>(damage * (1 + caster.soulDamageRate));
    if (enhanced)
        damage *= caster.soulEnhanceBoost != 0 ? 3 : 2;
    return damage;
}

} // namespace

void VU5BattleLayer::fireLightning(VU5UnitLayer* caster, VU5UnitLayer* target) {
    caster->face(target->getUnitCenter());
    caster->addLightingPoint(-castingCost(caster, isFresh(target)));
    stopCharging(caster);
    finishCast(caster);
    setElement(throwBolt(*this, caster, target), damageKinds::Fire, hitEffects::ShieldBurst);
    VU5Sound::actionSound(caster->getType(), actionMode::Lightning);
}

void VU5BattleLayer::fireLightningAll(VU5UnitLayer* caster, const UnitList& targets) {
    // One price covers the whole volley, and a single fresh target among many is enough for the
    // halving.
    const float cost = castingCost(caster, targets.findIf(isFresh));
    stopCharging(caster);
    for (VU5UnitLayer* target : targets) {
        VU5Ball* ball = throwBolt(*this, caster, target);
        setElement(ball, damageKinds::Arcane, hitEffects::Arcane);
        ball->ignoresDefense = true;
        // Added to each bolt, so every target takes the full bonus.
        ball->flatBonus = static_cast<int>(caster->chainAllBonus);
    }
    caster->addLightingPoint(-cost);
    soundMassBolts(caster);
    finishCast(caster);
}

// Unlike fireLightning, this earns energy and spends no lightning points. The counters are reset
// inside createLightingBall2.
void VU5BattleLayer::fireLightning2(VU5UnitLayer* caster, VU5UnitLayer* target) {
    caster->face(target->getUnitCenter());
    caster->attackAnimate(getShift());
    caster->addEnergy(caster->getEnergyAttack());
    createLightingBall2(caster, target);
    VU5Sound::actionSound(caster->getType(), actionMode::Lightning);
}

void VU5BattleLayer::fireLightningAll2(VU5UnitLayer* caster, const UnitList& targets) {
    greenBurst(caster->getUnitCenter());
    caster->addEnergy(caster->getEnergyAttack());
    finishCast(caster);
    // The burst, the energy and the reset above happen even without a target; the rest needs a
    // first target to face.
    if (targets.empty())
        return;
    caster->face(targets.front()->getUnitCenter());
    caster->attackAnimate(getShift());
    for (VU5UnitLayer* target : targets)
        createLightingBall2(caster, target);
    soundMassBolts(caster);
}

void VU5BattleLayer::createLightingBall2(VU5UnitLayer* caster, VU5UnitLayer* target) {
    const auto wears = [caster](int skin) { return caster->isType(unit::SoulMage) && caster->wearsSkin(skin); };
    const bool poker = wears(heroSkin::PokerSoul);
    // Enhanced by a lucky roll or while holySoul still has time left. It is settled once here, so
    // that picture, hit effect and damage agree.
    const bool enhanced =
        VU5Dice::dice100(static_cast<int>(caster->soulEnhanceChance)) || (caster->holySoul && caster->holySoulTime > 0);
    // The two flags serve as indices 0 and 1: the second skin with enhancement reads
    // SoulLooks[1][1].
    const SoulLook& look = SoulLooks[wears(heroSkin::SecondSoul)][enhanced];

    // The beam leaves 30 ahead of the centre on the side the caster faces, except for Morte, whose
    // beam starts at the centre.
    const Point hand = caster->getUnitCenter() + ahead(caster->isFlipped(), {caster->isType(unit::Morte) ? 0 : 30, 0});
    if (poker)
        throwPokerCard(*this, hand, target->getUnitCenter());
    else
        showSoulBeam(*this, look.beam, hand, target->getUnitCenter());
    finishCast(caster);

    // The poker skin replaces the picture, the hit effect and the delay, but an enhancement still
    // raises its damage.
    VU5Ball* ball = loadBolt(*this, caster, target, poker ? PokerFlight : BoltDelay);
    setElement(ball, damageKinds::Arcane, poker ? hitEffects::Poker : look.hitEffect);
    ball->damage = soulBoltDamage(*caster, ball->damage, enhanced);
}

void VU5BattleLayer::fireThurder(VU5UnitLayer* caster, VU5UnitLayer* target) {
    constexpr float Delay = 0.26f;
    caster->face(target->getUnitCenter());
    // Paid in energy, where fireLightning pays in lightning points.
    caster->addEnergy(-castingCost(caster, isFresh(target)));
    caster->attackAnimate(getShift());
    loadBolt(*this, caster, target, Delay)->hitEffectKind = hitEffects::Thunder;
    // The effect waits as long as the ball sleeps. Place and depth are copied now, so it plays
    // where the target stood at the cast, even if the target has moved.
    after(scaled(Delay),
          [this, point = target->getUnitCenter(), zOrder = target->getLocalZOrder()] { thunderEffect(point, zOrder); });
    finishCast(caster);
    VU5Sound::actionSound(caster->getType(), ThunderSound);
}

void VU5BattleLayer::fireLightingChainOnce(Point from, Point to) {
    Sprite* segment = addBeam(*this, "lightingChain", from, to, mapOrder::Effect + 5);
    // Measured against the picture's real width instead of BoltLength. The frames run four times,
    // so a segment stays for 4 * 0.12 = 0.48 before scaling.
    segment->setScaleX(from.distance(to) / segment->getContentSize().width + 0.1f);
    segment->runAction(act::sequence(act::repeat(frames("lightingChain", 1, 4, scaled(0.12f)), 4), act::removeSelf()));
}

// The damage lands at once, while the segment is still being drawn. For a linked target it goes to
// the real unit, but the red flash and any further jumps start from the target itself.
void VU5BattleLayer::fireLightingChain(VU5UnitLayer* tower, VU5UnitLayer* target) {
    fireLightingChainOnce(tower->getPosition() - Point{0, 8}, target->getUnitCenter());
    tower->addEnergy(tower->getEnergyAttack());
    VU5Sound::actionSound(tower->getType(), actionMode::Lightning);
    target->purifySlowBy(80, tower->hasGift(unit::Shaman, 3) ? 30 : 20);

    const float damage = tower->getDemage() * (tower->hasGift(unit::Shaman, 9) ? 1.1f : 1);
    (target->linked ? target->getRealUnit() : target)->demage(static_cast<int>(damage));
    target->goRed();
    // Counts the damage of this first hit before its fraction is cut off, without the jumps.
    getBattleData(tower->side)->statistics.lightningDamage += damage;

    // The jumps start from the plain damage, without the gift's tenth, and are doubled outside
    // PvP. A tower with 200 and the gift hits for 220 and sends on 400.
    if (tower->hasThunderTotem)
        target->getLight({.damage = tower->getDemage() * (isPvp() ? 1 : 2),
                          .jumpsLeft = static_cast<int>(tower->chainHops),
                          .damageFactor = tower->chainRatio,
                          .slows = tower->hasEffect(equipEffect::BloodBead) && VU5Dice::dice100(15)});
}

// Gives no energy and keeps no statistics. The first hit and the light passed on both start from
// the caster's full damage, with a factor of 0.7 for the jumps.
void VU5BattleLayer::fireLightingChainInDungeon(VU5UnitLayer* caster, VU5UnitLayer* target, int hops) {
    fireLightingChainOnce(caster->getUnitCenter(), target->getUnitCenter());
    VU5Sound::actionSound(caster->getType(), actionMode::Lightning);
    target->demage(static_cast<int>(caster->getDemage()));
    target->goRed();
    target->getLight({.damage = caster->getDemage(), .jumpsLeft = hops, .damageFactor = 0.7f});
}
