/*
 * Holds the attacks of several bosses and special enemies: breaths, fire, meteors, thrown things
 * and blasts over a wide area. Most follow one pattern: animate the caster, make a ball or an area
 * blast, then set its damage, element or hit shape. Attacks with a flight or a delay finish in a
 * later step, and what they strike is either dormant or not yet made until then. Some also touch
 * shared state, such as the heater's heat or the mark on a grenaded victim.
 */
#include "battle/casters/Casting.h"

using namespace casting;

namespace {

// What sets the two breaths apart, so that breathe() can serve both.
struct DragonBreath {
    int ballType;
    int damage;
    sound::Effect sound;
    float drop;     ///< below the head
    bool looksLeft; ///< the picture, as drawn
};

constexpr DragonBreath WaveBreath{ballKind::WaterDragonWave, 400, sound::WaterDragonWave, 55, false};
constexpr DragonBreath IceBreath{ballKind::WaterDragonIce, 250, sound::MachineIce, 35, true};

void breathe(VU5BattleLayer& battle, VU5UnitLayer* dragon, const DragonBreath& breath) {
    dragon->attackAnimate(battle.getShift());
    // Fixed when the attack starts, while the mouth's position and the facing are read later, when
    // the ball leaves.
    const int damage = static_cast<int>(breath.damage * challengeGrowth(battle));
    // The ball leaves halfway through the attack time, so that it fits the movement of the
    // animation.
    later(&battle, battle.scaled(dragon->getAttackTime()) * 0.5f, dragon,
          [&battle, breath, damage](VU5UnitLayer* breather) {
              VU5Sound::playOtherEffect(breath.sound);
              VU5Ball* ball = launch(battle, breather->createBallWithType(breath.ballType),
                                     mouthOf(breather) - Point{0, breath.drop});
              // Flips the picture only when the dragon's facing differs from the drawing. The ice,
              // drawn looking left, stays as it is for a flipped dragon and is turned for one that
              // is not.
              ball->image->setFlippedX(breather->isFlipped() != breath.looksLeft);
              ball->damage = damage;
          });
}

void makeHellFire(VU5Ball* ball, int hitEffect) {
    setElement(ball, damageKinds::Fire, hitEffect);
    ball->hitSoundKind = BurningHitSound;
}

// The share is a fraction, not a percentage: 0.01 stands for one hundredth.
void takeHpShare(VU5Ball* ball, float share) {
    ball->hpPercentStrike = true;
    ball->hpPercent = share;
}

/// The reward for letting a warlock alone bear the devil's fire.
void rewardLoneWarlock(VU5BattleLayer& battle) {
    constexpr int Secret = 47;
    constexpr int Reward = 50031;
    constexpr int RewardCount = 5;
    constexpr int FoundText = 274;
    if (!battle.isStage(chapters::Ghosts, chapters::LastStage, difficulties::Normal) || battle.stageEndless ||
        !battle.isSecretOpen(Secret))
        return;
    for (int count = 0; count < RewardCount; ++count)
        battle.addItem(Reward, true, battle.getContentSize().centre());
    announceSecret(battle, Secret, Reward, RewardCount, FoundText);
}

void landMeteor(VU5BattleLayer& battle, VU5UnitLayer* devil, VU5Field* cell) {
    // A tower on the cell takes the whole meteor and spares the map. If the cell is marked as
    // taken but has no tower pointer, nothing is struck.
    if (cell->hasTower) {
        if (cell->tower)
            makeHellFire(battle.fireBallOnUnit(5000, cell->tower->getUnitCenter(), devil->side), hitEffects::Fire);
        return;
    }
    // A meteor that no tower catches strikes the whole map.
    VU5Aoe* blast = battle.fireAoeOnPosition(devil, areaMode::Everyone, cell->getCenter());
    blast->radius = 2500;
    blast->carriedBall->damage = 500000;
    makeHellFire(blast->carriedBall, hitEffects::Fire);
}

/// The grenade as a unit, which can be shot off its victim. It is out of play until the throw has landed.
VU5UnitLayer* plantGrenade(VU5BattleLayer& battle, VU5UnitLayer* victim) {
    VU5UnitLayer* grenade = placeMonster(battle, unit::Blank, 1, victim->getPosition());
    grenade->setLocalZOrder(victim->getLocalZOrder() + 1);
    grenade->isGrenade = grenade->stationary = grenade->fixedZOrder = true;
    // Untouchable and concealed until the step in fireGrenade lifts both, so it cannot be shot
    // while the thrown picture is still in the air.
    grenade->untouchable = grenade->concealed = true;
    grenade->invulnerable = grenade->noBars = false;
    fixHp(grenade, 1000);
    grenade->reset();
    grenade->image->setTexture("grenade.png");
    grenade->image->setPositionY(grenade->image->getPositionY() + grenade->getUnitHeight() / 2.f);
    grenade->grenadeTarget = victim;
    grenade->grenadeFuse = 50;
    grenade->setVisible(false);
    // Set at the moment of the throw, so the victim already counts as grenaded during the flight.
    victim->grenaded = true;
    return grenade;
}

} // namespace

void VU5BattleLayer::fireWaterDragon(VU5UnitLayer* dragon) {
    // The wave is certain while waterDragonMoves is below 2; after that wave and ice are equally
    // likely.
    if (dragon->waterDragonMoves < 2 || VU5Dice::dice100(50))
        createWaterDragonWave(dragon);
    else
        createWaterDragonIce(dragon);
}

void VU5BattleLayer::createWaterDragonWave(VU5UnitLayer* dragon) {
    breathe(*this, dragon, WaveBreath);
}

void VU5BattleLayer::createWaterDragonIce(VU5UnitLayer* dragon) {
    breathe(*this, dragon, IceBreath);
}

// Picks at random among buildable cells, leaving out row 0 and columns at or past columnCount.
VU5Field* VU5BattleLayer::getHotWarField() {
    const auto canBurn = [this](const VU5Field* cell) {
        return cell->canBuild && cell->col < map->columnCount && cell->row > 0;
    };
    return fields.filter(canBurn).random();
}

void VU5BattleLayer::fireHotWar(VU5UnitLayer* horseman, VU5Field* cell) {
    // The fire is centred 50 to the right of and 50 below the middle of the cell, and its square
    // of 100 is laid around that point.
    const Point corner = cell->getCenter() + Point{50, -50};
    VU5Ball* fire = launch(*this, makeBall(ballKind::FireEarth, horseman->side), corner, 0);
    fire->hitCentre = corner;
    fire->hitWidth = fire->hitHeight = 100;
    fire->ignoresDefense = fire->ignoresRemit = fire->ignoreBounds = true;
    takeHpShare(fire, 0.01f);
}

void VU5BattleLayer::fireBurningEarth(VU5UnitLayer* devil) {
    constexpr float SharedDamage = 150000;
    // The towers are gathered first because the damage is divided by their number: three victims
    // take 50000 each, a single one the full 150000. With no victims the loop does not run, so
    // nothing is divided by zero.
    UnitList victims;
    for (VU5Field* cell : burningEarth) {
        if (cell->hasTower)
            victims.add(cell->tower);
    }
    burningEarthEffect();
    for (VU5UnitLayer* victim : victims)
        makeHellFire(fireBallOnUnit(SharedDamage / victims.size(), victim->getUnitCenter(), devil->side),
                     hitEffects::Flame);
    // Checked after the fire has been dealt, and only the number and type of the victims matter,
    // not whether the warlock lives.
    if (victims.size() == 1 && victims.front()->isType(unit::Warlock))
        rewardLoneWarlock(*this);
}

void VU5BattleLayer::fireDevilMeteor(VU5UnitLayer* devil, VU5Field* cell) {
    // The devil is held weakly because it may be gone before the meteor lands. The explosion is
    // then still shown and the focus mark hidden, but nothing is hit.
    later(this, devilMeteorAnimte(cell), cell, [this, caster = Weak{devil}](VU5Field* struck) {
        devilMeteorBombEffect(struck);
        struck->hideMeteorFocus();
        if (caster && !caster->leftBattle)
            landMeteor(*this, caster, struck);
    });
}

VU5UnitLayer* VU5BattleLayer::getDeathKnightTarget(VU5UnitLayer* knight) {
    // Units that already have a death countdown are passed over, so the knight does not doom one
    // twice.
    const auto canBeDoomed = [](const VU5UnitLayer* foe) { return !foe->countdownDeath && !foe->isInvalidUnit(); };
    return getEnemyArray(knight->side).filter(canBeDoomed).random();
}

void VU5BattleLayer::fireIceStorm(VU5UnitLayer* goddess) {
    constexpr float Radius = 2000;
    if (heaterUnit)
        heaterUnit->setFireHeat(std::max(heaterUnit->getFireHeat() - 5, 0));
    frostRingEffect(goddess->getUnitCenter(), mapOrder::Effect, Radius, 800);
    iceFrostBomb(goddess, Radius);
    // The eyes are visible while they glow, so a storm within those 1.5 seconds does not start the
    // fade again. The final hide makes them ready for the next one.
    if (Sprite* eyes = goddess->goddessRedEyes; eyes && !eyes->isVisible()) {
        eyes->setVisible(true);
        eyes->setOpacity(0);
        eyes->runAction(act::sequence(act::fadeIn(0.75f), act::fadeOut(0.75f), act::hide()));
    }
}

void VU5BattleLayer::fireFlyGear(VU5UnitLayer* machine, VU5UnitLayer* target) {
    machine->attackAnimate(getShift());
    machine->holdFor(50);
    VU5Ball* gear =
        launch(*this, makeBall(ballKind::FlyGear, machine->side), machine->getUnitCenter())->setHost(machine);
    takeHpShare(gear, 0.1f);
    setHitCircle(gear, gear->origin, 150);
    throwAndRecall(*this, gear, target->getUnitCenter(), 500);
}

void VU5BattleLayer::fireGrenade(VU5UnitLayer* grenadier, VU5UnitLayer* target) {
    grenadier->attackAnimate(getShift());
    const Point hand = grenadier->getUnitCenter() + ahead(grenadier->isFlipped(), {10, 12});
    const float seconds = scaled(grenadier->getPosition().distance(target->getPosition()) / 550);
    Sprite* thrown = addMapSprite("grenade.png", hand, mapOrder::Ball + 1);
    // Runs at the landing. It copies the rotation of the thrown picture, so the change from
    // picture to unit shows no jump, and then brings the unit into play and starts its thread.
    const auto arm = [thrown](VU5UnitLayer* grenade) {
        grenade->image->setRotation(thrown->getRotation());
        grenade->untouchable = grenade->concealed = false;
        grenade->setVisible(true);
        grenade->schedule(&VU5UnitLayer::grenadeThread, 0.1f);
    };
    thrown->runAction(spin(0.7f));
    // plantGrenade is called while the sequence is being built, so the hidden unit exists from the
    // start of the throw. The picture is removed last, because arm still reads its rotation.
    thrown->runAction(act::sequence(lob(seconds, hand, target->getUnitCenter()),
                                    stepFor(plantGrenade(*this, target), arm), act::removeSelf()));
}

void VU5BattleLayer::fireBrick(VU5UnitLayer* overseer, VU5UnitLayer* target) {
    overseer->attackAnimate(getShift());
    const Point hand = overseer->getUnitCenter();
    VU5Ball* brick =
        launch(*this, makeBall(ballKind::Brick, overseer->side, 1000), hand, calZorder(hand))->setHost(overseer);
    // The brick cannot hit anything on its way; wakeStep at the end of the lob makes it count.
    brick->isInvalid = true;
    setStun(brick, 20, true);
    brick->image->runAction(spin(0.7f));
    brick->image->runAction(act::sequence(
        lob(scaled(centreDistance(overseer, target) / 500), hand, target->getUnitCenter()), brick->wakeStep()));
}

void VU5BattleLayer::createFullScreenAoe(VU5UnitLayer* furnace) {
    // Without foes there is not even a sound.
    if (furnace->enemies().empty())
        return;
    VU5Sound::playOtherEffect(sound::Win);
    for (VU5UnitLayer* foe : furnace->enemies()) {
        // Untouchable foes are skipped, and each of the others gets its own blast of five times
        // the furnace's damage, placed on its centre.
        if (foe->untouchable)
            continue;
        VU5Ball* blast = makeBall(ballKind::Blank, furnace->side, 5 * furnace->getDemage());
        launch(*this, blast, foe->getCenter(), calZorder(foe->getCenter()));
        blast->armourBreakFactor = 3;
        blast->hitEffectKind = hitEffects::Fire;
        blast->ignoreBounds = true;
    }
}

void VU5BattleLayer::blackFurnaceAoeAnimate(VU5UnitLayer* furnace) {
    const float seconds = scaled(0.2f);
    // Only a picture, drawn one layer behind the furnace. It grows and plays its frames over the
    // same time, then removes itself.
    Sprite* wave =
        addMapSprite("blackFurnaceEffect1.png", furnace->getPosition() + Point{0, 15}, furnace->getLocalZOrder() - 1);
    wave->setScale(0.5f);
    wave->runAction(act::sequence(act::spawn(act::scaleTo(seconds, 1), frames("blackFurnaceEffect", 1, 5, seconds)),
                                  act::removeSelf()));
}

void VU5BattleLayer::fireBanaAoe(VU5UnitLayer* unit) {
    // The property is divided by 100, so it is read as a percentage of the unit's own damage.
    VU5Aoe* blast =
        makeCircle(unit, unit->getPosition(), 800, unit->getDProper(dproper::NirvanaDamage) / 100 * unit->getDemage());
    setElement(blast->carriedBall, damageKinds::Blast, hitEffects::Ring);
    blast->carriedBall->origin = unit->getUnitCenter();
    aoes.add(blast);
}

void VU5BattleLayer::activeBombBlast(Point point, float radius, float damage) {
    // The blast has no caster, so its side is set by hand on the carried ball below. Radius and
    // damage are cut to whole numbers.
    VU5Aoe* blast = fireAoeOnPosition(nullptr, areaMode::Everyone, point);
    blast->blastKind = areaBlast::SilentBomb;
    blast->radius = static_cast<int>(radius);
    blast->carriedBall->isOwn = OwnSide;
    blast->carriedBall->damage = static_cast<int>(damage);
    blast->carriedBall->makesBombCandidate = true;
    setElement(blast->carriedBall, damageKinds::Blast, hitEffects::Ring);
}
