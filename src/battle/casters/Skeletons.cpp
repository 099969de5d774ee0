/*
 * Raises skeletons for a caster and turns dead ones back into living units. The raising methods
 * work out damage and health at the cast, wait for the rising effect, and use awaken to fix the
 * numbers and start the unit's logic. adopt ties knights and kings to their master. SoulMage
 * upgrades reach a skeleton from two sides: rebornAdvance when one is raised, advanceReborns for
 * those already there. Recovery picks a random living type and the nearest fitting cell, then lets
 * the unit walk there.
 */
#include "battle/casters/Casting.h"
#include "battle/records/VU5Corpse.h"

using namespace casting;

namespace {

struct SkeletonStats {
    int damage = 0;
    int hp = 0;
};

/// What a necromancer's gifts make of the damage of what he raises.
int giftedDamage(const VU5UnitLayer& caster, float damage) {
    // The bonus comes first and is doubled along with the rest. With a damage of 100 and a caster
    // of 50, the first gift gives 115 and both give 230. Working in double keeps the fractions
    // until the final cut.
    double gifted = damage;
    if (caster.hasGift(unit::Necromancer, 8))
        gifted += 0.3 * caster.getDemage();
    return static_cast<int>(caster.hasGift(unit::Necromancer, 9) ? 2 * gifted : gifted);
}

SkeletonStats knightStats(const VU5UnitLayer& caster) {
    return {giftedDamage(caster, std::trunc(caster.skeletonKnightDamage)), static_cast<int>(caster.skeletonKnightHp)};
}

/// The king takes all that the necromancer's ultra has gathered.
SkeletonStats takeKingStats(VU5UnitLayer& caster) {
    caster.soulFeeding = false;
    // Each exchange hands over the gathered amount and leaves zero, so the call has a side effect:
    // a second king gets none of it unless more is gathered.
    return {giftedDamage(caster, std::trunc(caster.skeletonKingDamage + std::exchange(caster.soulFedDamage, 0))),
            static_cast<int>(caster.skeletonKingHp + std::exchange(caster.soulFedHp, 0))};
}

float lifeSpan(const VU5UnitLayer& caster) {
    if (global().damageTest != 0)
        return 100000;
    return caster.hasGift(unit::Necromancer, 3) ? 460 : 400;
}

// Damage and health are fixed before the reset, and the logic starts last, on a unit that is
// ready.
void awaken(VU5UnitLayer& skeleton, SkeletonStats stats, int soulDamage) {
    skeleton.rebornUnit = skeleton.isSummonedPet = true;
    fixDamage(&skeleton, stats.damage);
    fixHp(&skeleton, stats.hp);
    skeleton.soulDamage = soulDamage;
    skeleton.reset();
    skeleton.logicThreadStart();
}

void adopt(VU5UnitLayer& caster, VU5UnitLayer& skeleton) {
    skeleton.master = &caster;
    skeleton.hasMaster = true;
    caster.pets.add(&skeleton);
    caster.actionCount = 0;
    // Only the first knight is recorded for the side; later ones do not replace it while the entry
    // is set.
    if (VU5BattleData* side = caster.ownData(); skeleton.isType(unit::SkeletonKnight) && !side->skeletonKnight)
        side->skeletonKnight = &skeleton;
}

// Has to be called before the new skeleton is adopted, which could otherwise change the pet count
// it tests.
void castIfAlone(VU5UnitLayer& caster) {
    if (caster.getRebornPetCount() == 0)
        caster.attackAnimate(caster.gameSpeed());
}

void walkToMaster(VU5UnitLayer& caster, VU5UnitLayer& skeleton) {
    skeleton.aroundSlot = caster.getNearAround(skeleton.getPosition());
    // A negative slot means that no place was found: the skeleton stays where it was put and is
    // not marked as walking.
    if (skeleton.aroundSlot < 0)
        return;
    caster.takeAround(skeleton.aroundSlot);
    skeleton.stunned = skeleton.walkingToAround = true;
    skeleton.moveToAround(caster.getAroundPosition(skeleton.aroundSlot, caster.getPosition()));
}

// The first three types share one list, and unknown types get the default. No list may be empty,
// since getRecoverType draws an index below its size.
std::vector<int> recoverChoices(int deadType) {
    using namespace unit;
    switch (deadType) {
    case SkeletonFighter:
    case SkeletonHelmeted:
    case SkeletonShielded:
        return {Fighter, Swordman, Berserker, Knight, Druid, Bishop, Shaman, Warlock, Wizard, Arcanist, Necromancer};
    case SkeletonArcher: return {Archer, LoyalBow, Trainer, Sniper, Ranger};
    case SkeletonMage: return {Warlock, Wizard, Arcanist, Necromancer};
    case SkeletonRogue: return {Rogue, Shadower, Assassin, Stalker};
    case SkeletonPrisoner: return {Berserker};
    case SkeletonKnight: return {Cavalry};
    default: return {Swordman, Berserker, Knight, Druid, Bishop, Shaman, Warlock, Wizard, Arcanist, Archer};
    }
}

} // namespace

void VU5BattleLayer::fireReborn(VU5UnitLayer* caster, VU5Corpse* corpse) {
    Point grave = caster->getPosition();
    // A corpse is optional here and is used up only outside PvP. In all other cases the skeleton
    // rises at the caster's own position.
    if (corpse && !isPvp()) {
        grave = corpse->position;
        corpse->isUsed = true;
        caster->face(grave);
    }
    // The chance is rolled only for a Necromancer that has the skill; everyone else raises an
    // archer.
    const bool mage = caster->hasSkeletonMage && caster->isType(unit::Necromancer) &&
                      VU5Dice::dice100(static_cast<int>(caster->skeletonMageChance));
    createRebornSkeleton(caster, mage ? unit::SkeletonMage : unit::SkeletonArcher, grave);
    caster->actionCount = 0;
}

// The pet gets its position and its walk at once, but joins the map only when the rising effect is
// over.
void VU5BattleLayer::createRebornSkeleton(VU5UnitLayer* caster, int type, Point point) {
    VU5UnitLayer* pet = caster->createPetWithType(type);
    pet->setPosition(point);
    rebornSkeletonEffect(point, 0.7f);
    walkToMaster(*caster, *pet);
    pet->schedule(&VU5UnitLayer::zOrderThread, 0.1f);
    after(scaled(0.2f), [] { VU5Sound::playOtherEffect(sound::SkeletonReborn); });

    const float mageBonus = type == unit::SkeletonMage ? caster->skeletonMageDamage : 0;
    // The mage bonus is added after the gifts and so is not doubled: a damage of 100 doubled to
    // 200, with a bonus of 30, makes 230. Health is half of the caster's maximum.
    const SkeletonStats stats{static_cast<int>(giftedDamage(*caster, caster->getDemage()) + mageBonus),
                              static_cast<int>(0.5f * caster->getHpMax())};
    // Stats, life span and soul damage are copied now, so changes to the caster during the effect
    // do not reach this skeleton.
    later(this, scaled(rebornEffectTime()), pet,
          [this, stats, life = lifeSpan(*caster), soulDamage = caster->soulDamage](VU5UnitLayer* risen) {
              mapNode->addChild(risen, calZorder(risen->getPosition()));
              risen->walkAnimate();
              risen->lifeTime = life;
              awaken(*risen, stats, soulDamage);
          });
    if (caster->isType(unit::Necromancer))
        attractSoulEffect(caster, pet);
    rebornAdvance(caster, pet);
}

// Needs a corpse, as it is used without a check.
void VU5BattleLayer::fireRebornSkeletonKnight(VU5UnitLayer* caster, VU5Corpse* corpse) {
    corpse->isUsed = true;
    caster->face(corpse->position);
    castIfAlone(*caster);

    VU5UnitLayer* knight = VU5UnitLayer::create(unit::SkeletonKnight, caster->getLevel(), 1, caster->side, false);
    adopt(*caster, *knight);
    knight->stationary = true;
    knight->setPosition(corpse->position);
    // The knight is placed and awakened while hidden. It shows itself and joins the friend array
    // together, at 0.8 of the effect's time.
    knight->setVisible(false);
    mapNode->addChild(knight, calZorder(corpse->position));
    knight->idleAnimate();
    awaken(*knight, knightStats(*caster), caster->soulDamage);
    knight->schedule(&VU5UnitLayer::zOrderThread, 0.1f);

    rebornSkeletonEffect(corpse->position, 1);
    later(this, scaled(0.8f * rebornEffectTime()), knight, [this](VU5UnitLayer* risen) {
        risen->setVisible(true);
        getFriendArray(risen->side).add(risen);
    });
    rebornAdvance(caster, knight);
}

void VU5BattleLayer::buildRebornSkeleton(int type, VU5UnitLayer* caster) {
    VU5Field* cell = getPvpCanBuildField(caster->side, false);
    castIfAlone(*caster);
    const bool known = isOneOf(type, unit::SkeletonKing, unit::SkeletonKnight);
    // Types other than king and knight start from a base damage of zero, so only the gift's share
    // of the caster's damage is left, and they get zero health and zero soul damage.
    SkeletonStats stats{giftedDamage(*caster, 0), 0};
    if (known)
        stats = type == unit::SkeletonKing ? takeKingStats(*caster) : knightStats(*caster);
    if (!cell)
        return;

    // Claimed before the wait, so that no tower is placed here while the effect plays.
    cell->hasTower = true;
    const Strong<VU5UnitLayer> king = buildSkeletonKingPvp(caster->side, type, cell);
    rebornSkeletonEffect(cell->getUnitPosition(), 1);
    // The king is held strongly through the wait and the raiser only weakly, so both are checked
    // when it ends.
    after(scaled(rebornEffectTime()),
          [this, king, stats, raiser = Weak{caster}, soulDamage = known ? caster->soulDamage : 0] {
              if (!king || king->leftBattle)
                  return;
              // Without its raiser the king would have no master, so it is cleared from the battle
              // and released instead of joining the side.
              if (!raiser || raiser->leftBattle) {
                  clearDataWhenDie(king);
                  safeRelease(king);
                  return;
              }
              VU5BattleData& side = *getBattleData(raiser->side);
              // Added only if absent, so the king does not end up in a list twice.
              side.units.addOnce(king);
              side.teamUnits.addOnce(king);
              adopt(*raiser, *king);
              raiser->face(horizon(raiser->side));
              king->face(horizon(raiser->side));
              king->setScale(0.9f);
              // Runs after adopt, so the master is already set when the logic starts.
              awaken(*king, stats, soulDamage);
              king->setVisible(true);
          });
}

// Offers the new skeleton to every SoulMage of its side that is not tired and has at least one of
// the two skills.
void VU5BattleLayer::rebornAdvance(VU5UnitLayer*, VU5UnitLayer* skeleton) {
    for (VU5UnitLayer* mage : getFriendArray(skeleton->side)) {
        if (mage->isType(unit::SoulMage) && !mage->tired && (mage->hasSoulCall || mage->hasSoulGift))
            processRebornsAdvance(mage, skeleton);
    }
}

void VU5BattleLayer::advanceReborns(VU5UnitLayer* soulMage) {
    for (VU5UnitLayer* raiser : getFriendArray(soulMage->side)) {
        if (!raiser->isType(unit::Necromancer, unit::DeathEater))
            continue;
        for (VU5UnitLayer* pet : raiser->pets) {
            // Skips pets that already have both upgrades; the finer tests are left to
            // processRebornsAdvance.
            if (!pet->highForm || !pet->actionAdvanced)
                processRebornsAdvance(soulMage, pet);
        }
    }
}

// Each upgrade is guarded by its own flag, so it is given once and the values of the first mage to
// give it stay. The high form is only for archers and mages; the action bonus is open to any
// skeleton passed in.
void VU5BattleLayer::processRebornsAdvance(VU5UnitLayer* soulMage, VU5UnitLayer* skeleton) {
    if (soulMage->hasSoulCall && !skeleton->highForm && skeleton->isType(unit::SkeletonArcher, unit::SkeletonMage)) {
        skeleton->highForm = true;
        skeleton->highFormDamage = soulMage->soulCallValue;
        upgradeAnimationGreen(skeleton->getUnitCenter(), skeleton->getLocalZOrder() + 1);
    }
    if (soulMage->hasSoulGift && !skeleton->actionAdvanced) {
        skeleton->actionAdvanced = true;
        skeleton->advanceRate = soulMage->soulGiftRate;
        // The flight of the soul ball supplies the waiting time, so the faster action begins when
        // the ball arrives.
        skeleton->actionAdvanceAfterTime(flySoulBall(soulMage->getUnitCenter(), skeleton->getUnitCenter()));
    }
    skeleton->idleAnimate();
}

void VU5BattleLayer::createUnitFromSkeleton(int deadType, VU5Field* temple) {
    const int type = getRecoverType(deadType);
    VU5Field* cell = getRecoverField(type, temple);
    // Without a fitting cell nothing is created, and the dead skeleton brings no unit back.
    if (!cell)
        return;
    cell->isRebornCell = true;
    VU5UnitLayer* revived = VU5UnitLayer::create(type, 1, 1, OwnSide, false);
    // Starts 40 below the temple's centre and walks from there to the chosen cell.
    revived->setPosition(temple->getCenter() - Point{0, 40});
    revived->isNoReach = revived->cellBound = true;
    mapNode->addChild(revived, calZorder(revived->getPosition()));
    revived->logicThreadStart();
    revived->schedule(&VU5UnitLayer::zOrderThread, 0.03f);
    revived->moveTo2(cell);
}

int VU5BattleLayer::getRecoverType(int deadType) {
    const std::vector<int> choices = recoverChoices(deadType);
    return choices[VU5Dice::below(choices.size())];
}

// Returns the nearest free cell, the first one on a tie, or null if none fits within a distance of
// 10000.
VU5Field* VU5BattleLayer::getRecoverField(int type, VU5Field* near) {
    const bool staysBehind = isOneOf(type, unit::LoyalBow, unit::Ranger, unit::Trainer, unit::Sniper);
    VU5Field* nearest = nullptr;
    float shortest = 10000;
    for (VU5Field* cell : fields) {
        // The last test splits the cells: the four types named above take only cells that are not
        // shield slots, and all others take only shield slots.
        if (!cell->canBuild || cell->hasTower || cell->hasTrap || cell->isShieldSlot == staysBehind)
            continue;
        if (const float distance = cell->getCenter().distance(near->getCenter()); distance < shortest) {
            shortest = distance;
            nearest = cell;
        }
    }
    return nearest;
}
