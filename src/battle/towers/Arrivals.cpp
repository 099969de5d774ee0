/*
 * Applies what a tower brings by its kind when it arrives: applyKindOnArrival picks the tower's
 * type and hands the larger cases to the helpers above it. Some results stay on the tower, while
 * others go into its side's VU5BattleData, where they count for the whole side. Most helpers look
 * a skill up first and leave the old value in place when the tower lacks it. Several effects
 * depend on whether the battle is PvP.
 */
#include "battle/towers/TowerRules.h"

namespace {

// The float keeps the fraction in the callers' divisions: 35 / 100 gives 0.35 rather than 0.
float firstNumber(const VU5Skill& skill) {
    return static_cast<float>(skill.getNumber1());
}

/// A public skill whose first number is the seconds that it takes to charge.
void setCharge(const VU5UnitLayer& tower, int skillId, int& countMax) {
    // Ticks last 0.1 s, hence the factor of 10: a first number of 120 sets 1200. Without the skill
    // countMax keeps its value, and a later tower with the skill overwrites it.
    if (const VU5Skill* charged = tower.getSkill(skillId))
        countMax = charged->getNumber1() * 10;
}

void layGoldenEgg(VU5BattleLayer& battle, const VU5UnitLayer& tower, VU5BattleData& side) {
    constexpr int EggGold = 20;
    side.setGold(side.getGold() + EggGold);
    battle.addGold2(EggGold, tower.getUnitCenter());
    // Both sides get the gold, but only the player's own side goes on to this update.
    if (tower.side == OwnSide)
        battle.updateThiefGold();
}

void prepareSpring(const VU5BattleLayer& battle, VU5UnitLayer& druid, VU5BattleData& side) {
    // The gift replaces the flat heal with a rate: a first number of 50 gives 50 * 0.6 / 1000 =
    // 0.03. A druid with the gift never reaches the flat branch, even if the SpringGift skill is
    // absent.
    if (druid.hasGift(unit::Druid, 8)) {
        if (const VU5Skill* spring = druid.getSkill(skill::SpringGift)) {
            druid.springHighHealRate = firstNumber(*spring) * 0.6f / 1000;
            side.springHealRate = druid.getSpringHighHealRate();
        }
    } else if (const VU5Skill* spring = druid.getSkill(skill::Spring)) {
        druid.springHeal = firstNumber(*spring) * 0.6f;
        // Cuts to whole points before and after the PvP factor, so 55.8 becomes 55, then 16.5, and
        // ends as 16.
        side.springHealPoint = std::trunc(std::trunc(druid.getSpringHealPoint()) * (battle.isPvp() ? 0.3f : 1));
    }
}

void druidArrives(VU5BattleLayer& battle, VU5UnitLayer& druid, VU5BattleData& side) {
    battle.druidActivateTrees(&druid);
    if (side.treeUnit)
        side.treeUnit->thornDamage = druid.getDemage();
    prepareSpring(battle, druid, side);
    if (const VU5Skill* planting = druid.getSkill(skill::PlantTree))
        side.druidTreeHp = firstNumber(*planting);
}

void necromancerArrives(VU5BattleLayer& battle, VU5UnitLayer& necromancer) {
    // His raised dead stand around him up to his limit in every battle, so that each slot may hold one.
    necromancer.aroundCapacity = static_cast<int>(necromancer.aroundSlots.size());
    if (battle.isPvp())
        battle.createRebornSkeleton(&necromancer, unit::SkeletonMage, necromancer.getPosition());
    // Covers the pets held at this moment; the archer below is raised only after this pass.
    for (VU5UnitLayer* skeleton : necromancer.pets)
        battle.attractSoulEffect(&necromancer, skeleton);
    if (necromancer.getGiftLevel() >= 1)
        battle.createRebornSkeleton(&necromancer, unit::SkeletonArcher, necromancer.getPosition());
}

void trainerArrives(const VU5BattleLayer& battle, const VU5UnitLayer& trainer, VU5BattleData& side) {
    side.eagleTrainFactor = trainer.getTrain() / 1000;
    const VU5Skill* bear = trainer.getSkill(skill::Bear);
    // The eagle factor above holds in PvP too, but the bear's values are for other battles only.
    if (!bear || battle.isPvp())
        return;
    side.bearLevel = bear->getLevel();
    side.bearHp = bear->getNumber1();
    side.bearDamage = bear->getNumber2();
    if (trainer.getGiftLevel() >= 10) {
        // Adds half the trainer's basic HP, cut to a whole number: 301 adds 150. The plain
        // assignments above restart the sums, so a repeated call does not pile up bonuses.
        side.bearHp += static_cast<int>(trainer.getHpMaxBasic() * 0.5f);
        side.bearDamage += static_cast<int>(trainer.getDemageBasic() * 0.3f);
    }
}

void pirateArrives(VU5BattleLayer& battle, VU5UnitLayer& pirate, VU5BattleData& side) {
    if (const VU5Skill* merging = pirate.getSkill(skill::Spout))
        pirate.pirateRate = firstNumber(*merging) / 100;
    pirate.hasTideChart = pirate.hasTideChart || pirate.ishaveSkill(skill::TideMap);
    setCharge(pirate, skill::TideMap, side.skill95CountMax);
    // Needs piranhaOn to be set on the side already; otherwise the skill is not even looked up.
    if (VU5Skill* piranhas = side.piranhaOn ? pirate.getSkill(skill::Piranha) : nullptr) {
        piranhas->learned = true;
        battle.processLearnSkill(&pirate, skill::Piranha, 1);
    }
}

} // namespace

// The tower must already have its side's data, since ownData is dereferenced unchecked. Kinds
// without a case get nothing beyond the egg.
void applyKindOnArrival(VU5BattleLayer& battle, VU5UnitLayer& tower) {
    VU5BattleData& side = *tower.ownData();
    if (battle.isPvp() && tower.hasEffect(equipEffect::SneakGold))
        layGoldenEgg(battle, tower, side);

    switch (tower.getType()) {
    // The "or" keeps a flag that is already set, whatever the gift level.
    case unit::HeavySwordman: tower.sameTargetMode = tower.sameTargetMode || tower.getGiftLevel() >= 5; break;
    case unit::Conjurer: tower.lightingDouble = tower.lightingDouble || tower.getGiftLevel() >= 5; break;
    case unit::Arcanist: setCharge(tower, skill::ArcaneLight, side.skill49CountMax); break;
    case unit::Druid:
    case unit::Recluse: druidArrives(battle, tower, side); break;
    case unit::GundamBow:
        if (const VU5Skill* net = tower.getSkill(skill::EnergyNet))
            tower.energyNetValue = firstNumber(*net);
        break;
    case unit::WitchDoctor:
    case unit::Shaman:
        // A witch doctor gets totems in every battle, a shaman only in PvP.
        if (tower.isType(unit::WitchDoctor) || battle.isPvp())
            battle.createTotems(&tower, skill::ChainLightning);
        break;
    case unit::Necromancer: necromancerArrives(battle, tower); break;
    case unit::Trainer: trainerArrives(battle, tower, side); break;
    case unit::Stalker: setCharge(tower, skill::Shovel, side.skill84CountMax); break;
    case unit::Pirate: pirateArrives(battle, tower, side); break;
    }
}
