/*
 * Turns learned skills into the flags, rates and timers that are kept on a tower or on its side.
 * processLearnSkill looks up the tower's VU5Skill, lets a short-lived Learner write the values,
 * and then calls processPublicSkill. The bulk methods choose skills by a test, or take the whole
 * list, and pass them to processLearnSkill one at a time. Some skills reach beyond the learner:
 * they summon pets, play effects over allies or, with Piranha, send other pirates through the same
 * path.
 */
#include "battle/towers/TowerRules.h"

#include <numeric>

namespace {

/// Turns a skill that a tower has just learned into the values that its attacks and timers work with.
class Learner {
public:
    // The two numbers are read once and kept both as integers and as floats. The float copies let
    // divisions keep their fraction, so 15 becomes 0.15 in a / 100 and not 0.
    Learner(VU5BattleLayer& battle, VU5UnitLayer& tower, const VU5Skill& learned)
        : battle(battle), tower(tower), side(*tower.ownData()), skillId(learned.skillId), wholeA(learned.getNumber1()),
          wholeB(learned.getNumber2()), a(static_cast<float>(wholeA)), b(static_cast<float>(wholeB)) {}

    // Each group is a switch without a default, so an id that a group does not list passes through
    // it unchanged. The level is used for QiRecover alone; the other values come from the skill's
    // two numbers.
    void learn(int level) {
        learnAsFighter();
        learnAsArcher();
        learnAsMage();
        learnAsSoulMage();
        learnAsPriest();
        learnAsRogue();
        if (skillId == skill::QiRecover)
            tower.qiStacks = level;
    }

private:
    void learnAsFighter() {
        switch (skillId) {
        case skill::ChopBlade: tower.hasChopBlade = true; break;
        case skill::DragonBlade: tower.comboUltraPower = a; break;
        case skill::Horse:
        case skill::Horse2:
            enable(tower.horseBallLogic, tower.horseBallBase, a);
            // The second number is a percentage, so 30 is stored as 0.3, while the first number is
            // stored as it is.
            tower.horseBallRate = b / 100;
            break;
        case skill::TeamCharge:
        case skill::TeamCharge2: tower.teamChargeRate = a / 100; break;
        case skill::HealBerserk: tower.berserkAtWaveStart = true; break;
        case skill::CrashHammer:
            enable(tower.hasCrash, tower.crashRate, a);
            tower.crashDamage = wholeB;
            break;
        case skill::BoomHammer:
            enable(tower.hasThrow, tower.throwDamage, a);
            // The gift shortens the interval from 200 to 150. The skill's second number plays no
            // part in it.
            tower.throwInterval = tower.hasGift(unit::Hammerman, 3) ? 150 : 200;
            break;
        case skill::HeavyHammer:
            enable(tower.hasSlam, tower.slamDamage, wholeA);
            // addOnce keeps the tower from being listed twice when the skill is learned again at a
            // higher level.
            side.slamUnits.addOnce(&tower);
            break;
        case skill::ShieldRaise: tower.guardStacks = wholeA; break;
        case skill::ToughHealth: toughen(); break;
        case skill::ShieldWall:
            tower.wallShieldDefense = a;
            tower.wallShieldMax = b;
            break;
        case skill::BladeZhen: formSwordRanks(); break;
        case skill::Attendant:
            tower.attendantCount = wholeA;
            // With the gift, 30 percent of the tower's basic damage is added. For b = 100 and a
            // basic damage of 205 that is 100 + 61.5, and the cast drops the fraction, leaving
            // 161.
            tower.attendantDamage = static_cast<int>(b + (side.gift61L7 ? 0.3f * tower.getDemageBasic() : 0));
            break;
        case skill::BatteryUpgrade: reinforceBattery(); break;
        case skill::Sweep: tower.sweepValue = a; break;
        case skill::DragonContract: tower.dragonSkillChance = a; break;
        case skill::DragonBlood: enable(tower.hasDragonBlood, tower.dragonBloodLimit, a * 10); break;
        case skill::DragonWhistle:
            tower.whistleShare = 0.15f;
            tower.whistleChance = a;
            break;
        }
    }

    void learnAsArcher() {
        switch (skillId) {
        case skill::ArrowRain:
            tower.arrowMeteorCount = wholeA;
            tower.arrowMeteorFactor = b / 100;
            break;
        case skill::EnhanceShoot: enable(tower.hasEnergyBoost, tower.repairBonus, b); break;
        case skill::EnergyReflect:
            enable(tower.hasMirror, tower.mirrorGain, a / 100);
            // With the gift the count is fixed at 3, whatever the skill's second number says.
            tower.mirrorCount = tower.hasGift(unit::GundamBow, 10) ? 3 : wholeB;
            break;
        case skill::EnergyPara: tower.paraFactor = a / 100; break;
        case skill::PoisonSwamp:
            // The first number is a bonus on top of 1, so 25 gives a factor of 1.25.
            tower.swampUltraRate = 1 + a / 100;
            tower.swampUltraTime = b;
            break;
        case skill::Eagle: callEagles(); break;
        case skill::Hedgehog: enable(tower.hasRoll, tower.rollDamage, wholeA); break;
        case skill::ClawStrike: enable(tower.hasBearClaw, tower.bearClawDamage, a); break;
        case skill::ClawBack:
            enable(tower.counterStrike, tower.counterChance, a);
            tower.lifeStealRate = b;
            break;
        case skill::BeastBerserk:
            tower.attackSpeedFactor = 1 + a / 100;
            tower.petBurstTime = b * 10;
            break;
        case skill::HeadShoot:
            tower.stampCritRate = a / 10;
            tower.stampCritDamage = b;
            break;
        // The flag stays with the tower, but the bonus is written to the side, so the last tower
        // to learn this sets it for the whole side. The number is in thousandths: 50 gives 0.05.
        case skill::HeadTag: enable(tower.hasHeadTag, side.markBonus, a / 1000); break;
        case skill::GreenPotion: enable(tower.hasPoisonBurst, tower.burstPotionValue, a / 100); break;
        case skill::BluePotion: enable(tower.hasPoisonToxic, tower.poisonPotionBonus, wholeA); break;
        case skill::GrapePotion: enable(tower.hasFeedBack, tower.reducePotionValue, a / 100); break;
        }
    }

    void learnAsMage() {
        switch (skillId) {
        // The count comes from resetIcePiece and not from the skill's numbers.
        case skill::IcePiece: enable(tower.hasIcePiece, tower.icePieceCount, tower.resetIcePiece()); break;
        case skill::SnowRange: tower.blizzardScale = 1 + a / 100; break;
        case skill::IceWorld: tower.iceWorldTime = a; break;
        case skill::BigFireBall: tower.hasBigFireBall = true; break;
        case skill::FlameEnhance: enable(tower.totemThunder, tower.flamePillarDamage, a); break;
        case skill::FlameDeadly: enable(tower.hasFlameDeadly, tower.flameDeadlyLine, a); break;
        case skill::Meteor:
            tower.aeroliteBase = a;
            tower.aeroliteFactor = b / 100;
            break;
        case skill::ArcaneQuick: spreadWisdom(); break;
        case skill::ArcaneBarrage: enable(tower.hasBarrage, tower.barrageChance, a); break;
        // The number is in tenths, so 25 is stored as 2.5.
        case skill::ArcaneTime: enable(tower.hasArcaneTime, tower.arcaneRewindTime, a / 10); break;
        case skill::Sheep: tower.sheepDuration = a / 10; break;
        case skill::QuickCharge: enable(tower.hasQuickCharge, tower.chargeBoost, a); break;
        case skill::Punish:
            enable(tower.hasChainLightning, tower.chainAllBonus, a);
            tower.lightThreshold = tower.hasGift(unit::Conjurer, 3) ? 0.3f : 0.25f;
            break;
        case skill::Thunder: enable(tower.hasMissingHpBonus, tower.missingHpBonusRate, a / 100); break;
        case skill::Transform: tower.lightingPerEnergy = a / 10; break;
        case skill::SkeletonMage:
            enable(tower.hasSkeletonMage, tower.skeletonMageChance, a);
            tower.skeletonMageDamage = b;
            break;
        case skill::SkeletonKnight:
            enable(tower.hasSkeletonKnight, tower.skeletonKnightDamage, a);
            tower.skeletonKnightHp = b;
            break;
        case skill::Sacrifice: enable(tower.hasSacrifice, tower.soulDamage, wholeA); break;
        case skill::SoulShake:
            tower.skeletonKingDamage = a;
            tower.skeletonKingHp = b;
            break;
        case skill::IceShield: giveIceShields(); break;
        }
    }

    void learnAsSoulMage() {
        switch (skillId) {
        case skill::SoulSplit: tower.soulEnhanceChance = a; break;
        case skill::SoulBomb:
            tower.soulAttackDamage = a;
            tower.soulAttackFactor = b / 100;
            break;
        case skill::SoulSiphon: tower.hasSoulSiphon = true; break;
        case skill::SoulGrow: tower.soulGrowRate = a / 100; break;
        case skill::SoulWave: tower.soulWaveChance = a; break;
        case skill::SoulLevel: raiseSoulLevel(battle, tower, wholeA); break;
        case skill::SoulTriple: tower.soulEnhanceBoost = 1; break;
        case skill::SoulDemage: enable(tower.hasSoulDamageRate, tower.soulDamageRate, a / 100); break;
        case skill::SoulGift:
            enable(tower.hasSoulGift, tower.soulGiftRate, a / 100);
            // advanceReborns receives just the tower, so the flag and the rate have to be stored
            // on it first. The same order holds for SoulCall.
            battle.advanceReborns(&tower);
            break;
        case skill::SoulCall:
            enable(tower.hasSoulCall, tower.soulCallValue, a);
            battle.advanceReborns(&tower);
            break;
        case skill::Morte: callTalkingSkull(); break;
        case skill::SoulLine:
            enable(tower.hasSoulLine, tower.soulLineShare, a / 100);
            tower.soulLineCooldown = 400;
            break;
        }
    }

    void learnAsPriest() {
        switch (skillId) {
        case skill::Holy: bless(); break;
        case skill::Clean:
            enable(tower.hasClean, tower.cleanCountMax, wholeA);
            // Learning starts the count afresh, also when the skill is learned again with a higher
            // maximum.
            tower.cleanCount = 0;
            break;
        // The share is halved against another player: 10 gives 0.1, and 0.05 in PvP.
        case skill::Confess: enable(tower.hasDeathBy, tower.deathByRate, halvedInPvp(a / 100)); break;
        case skill::HealAll: tower.massHealAmount = a; break;
        case skill::HolyQuick:
            enable(tower.hasHolyHaste, tower.holyHasteRate, a / 1000);
            tower.holyHasteUndead = b / 100;
            break;
        case skill::HolyHeal: enable(tower.radiantHealing, tower.radiantHealRate, a / 100); break;
        case skill::ReleaseUndead:
            enable(tower.atonement, tower.chantStrength, a);
            tower.skill68Max = tower.hasGift(unit::Bishop, 2) ? 176 : 220;
            // Without this gift undeadBonus keeps the value it had.
            if (tower.hasGift(unit::Bishop, 10))
                tower.undeadBonus = 3;
            break;
        case skill::CrazyEye:
            tower.crazyEyeDamage = a;
            tower.crazyEyeDuration = b / 10;
            break;
        case skill::CritalSword: raiseSwordAura(); break;
        case skill::Abraham: enable(tower.hasHolyShield, tower.shieldPoint, a); break;
        case skill::HeavenArmour:
            enable(tower.hasDefenseAura, tower.defenseAuraValue, a);
            // Called after the aura value is stored, since the call passes no value of its own.
            tower.heavenArmourAll();
            break;
        case skill::HolyShine: tower.shieldBonus = wholeA; break;
        case skill::ChainLightning: learnChainLightning(); break;
        case skill::HealTotem:
            enable(tower.hasCureTotem, tower.cureTotemHeal, a);
            battle.createTotems(&tower, skillId);
            break;
        case skill::FireTotem:
            // The gift raises the sum of both parts, not just the skill's number: 100 with an
            // intelligence of 50 gives 150, or about 165 with the gift.
            enable(tower.hasFireTotem, tower.fireTotemDamage,
                   (a + tower.getInt()) * (tower.hasGift(unit::Shaman, 1) ? 1.1f : 1));
            // createTotems is given the tower and the skill id but no damage, so the value must
            // already be on the tower.
            battle.createTotems(&tower, skillId);
            break;
        case skill::BloodThirsty:
            tower.bloodthirstyFactor = 1 + a / 100;
            // The gift adds a fixed 200 after the scaling, so a second number of 8 gives 80
            // without it and 280 with it.
            tower.bloodthirstyDuration = b * 10 + (tower.hasGift(unit::Shaman, 6) ? 200 : 0);
            break;
        case skill::Spring:
        case skill::SpringGift: openSpringInPvp(); break;
        case skill::BigWind:
            enable(tower.hasDruidStorm, tower.stormDamage, a);
            tower.stormLifetime = halvedInPvp(b * 10);
            break;
        case skill::Peace:
            tower.peaceRate = a / 100;
            tower.peaceDuration = b * 10;
            break;
        case skill::Thorns: battle.thornEffect(tower.getUnitCenter() - Point{0, 15}, above(tower)); break;
        case skill::Faith:
            tower.hasFaith = true;
            // The effect is delayed until the four opening effects that waitForOpenings knows of
            // have had their time.
            battle.faithBuff(tower.getPosition() + Point{0, 70}, above(tower), waitForOpenings(4));
            battle.hideButtons();
            break;
        case skill::Resurrection: tower.hasReborn = true; break;
        }
    }

    void learnAsRogue() {
        switch (skillId) {
        case skill::Interest:
            enable(tower.hasInterest, tower.interestInterval, a);
            tower.interestGold = wholeB;
            tower.interestCount = 0;
            // This goes up with each call, unlike the values above, which are replaced. Learning
            // the skill twice on one side therefore raises the level by two.
            ++side.interestLevel;
            break;
        case skill::BackstabEnhance: enable(tower.hasBackstab, tower.backstabRate, a / 100); break;
        case skill::BloodBurst:
            enable(tower.hasBloodBurst, tower.bloodBurstDelay, halvedInPvp(a));
            // Only the bonus above 1 is halved in PvP: 40 gives 1.4 there without halving and 1.2
            // with it. The delay above is halved as a whole.
            tower.bloodBurstFactor = 1 + halvedInPvp(b / 100);
            break;
        case skill::SneakStrike: enable(tower.hasKilling, tower.killingDamage, a); break;
        case skill::ShadowMaster: enable(tower.hasShadowRule, tower.ghostRate, a / 100); break;
        case skill::ShadowCopy:
            enable(tower.hasImitate, tower.imitateDuration, a);
            tower.imitateInterval = 300;
            tower.imitateDamage = wholeB;
            tower.sneakSlowdown = shadowFactor();
            break;
        case skill::ShadowReflect:
            enable(tower.hasCopySkill, tower.copyDuration, a);
            tower.copySkillInterval = 400;
            tower.copyDamageBonus = b;
            tower.sneakSlowdown = shadowFactor();
            break;
        case skill::ShadowArmy: tower.ghostRate = a / 100; break;
        case skill::Piranha:
            tower.hasPiranha = true;
            // The switch and the value belong to the side, so they hold for its other pirates too.
            // learnPiranhas then takes those through the same skill.
            enable(side.piranhaOn, side.piranhaValue, a);
            battle.learnPiranhas(tower.side);
            break;
        case skill::Chakram:
            tower.chakramScaleBonus = a / 100;
            tower.chakramCloseBonus = b;
            break;
        case skill::HuntInstinct:
            enable(tower.huntLearned, tower.huntKillStep, a);
            tower.huntBonusPercent = b / 100;
            break;
        case skill::Avenge:
            tower.avengeTimeFull = wholeB;
            side.avengeNeed = a;
            break;
        case skill::KnifeFan:
            enable(tower.hasKnifeFan, tower.bladeFactor, a / 100);
            tower.bladeCount = 8;
            break;
        case skill::StiflingDagger:
            enable(tower.hasStiflingDagger, tower.daggerRange, a);
            tower.daggerPierceChance = 20;
            break;
        case skill::Grace:
            enable(tower.hasGrace, tower.graceCritDamage, a * 10);
            tower.graceCritRate = 100;
            break;
        case skill::KnifeSky:
            tower.phantomBladeRounds = 4;
            tower.phantomBladeCrit = a * 10;
            break;
        }
    }

    // Keeps the share of health while the maximum changes. The share is taken before the new rate
    // is stored and applied to the maximum read afterwards: 300 of 400 is 0.75, and with a new
    // maximum of 500 the tower ends at 375. The lower bound of 1 prevents a division by zero.
    void toughen() {
        const float health = static_cast<float>(tower.hp) / std::max(tower.getHpMax(), 1.0f);
        enable(tower.noHurtLearned, tower.toughHpRate, a / 100);
        tower.noHurtHeal = b;
        tower.schedule(&VU5UnitLayer::nohurtHealThead, 0.1f);
        tower.hp = static_cast<int>(health * tower.getHpMax());
    }

    // In PvP the roar needs no cell. Otherwise a tower without one only has its values stored, and
    // uniteWithNeighbours can set off the roar when a group forms.
    void formSwordRanks() {
        enable(tower.hasBladeRoar, tower.bladeRoarRate, a / 100);
        if (battle.isPvp())
            battle.bladeMasterRoarPvP(&tower, tower.side, tower.bladeRoarRate);
        else if (tower.currentField)
            battle.bladeMasterRoar(&tower, tower.currentField, tower.side, tower.bladeRoarRate);
    }

    void reinforceBattery() {
        tower.setBatteryLevel(tower.getBatteryLevel() + 1);
        if (tower.craftsman) {
            // The level has already been raised here, and the first level adds nothing. At level 3
            // with a = 20 the factor is 1 + 2 * 20 / 100 = 1.4. Without a craftsman the damage
            // stays as it was.
            const float growth = 1 + static_cast<float>(tower.getBatteryLevel() - 1) * a / 100;
            tower.batteryDemage = tower.craftsman->getDemageBasic() * tower.batteryRate * growth;
        }
        tower.idleAnimate();
        // At the highest level there is nothing left to buy, so the buttons are closed.
        if (tower.getBatteryLevel() >= tower.getBatteryLevelMAX())
            battle.hideButtons();
    }

    void callEagles() {
        // With the gift, 30 percent of the owner's basic damage is added: 50 with a basic damage
        // of 200 gives 110.
        enable(tower.hasEagle, tower.eagleDamage,
               a + (tower.hasGift(unit::Trainer, 8) ? 0.3f * tower.getDemageBasic() : 0));
        VU5Sound::playOtherEffect(sound::Eagle);
        // Between one and three eagles appear, and the loop's slot number gives each its own
        // position.
        const int eagles = 1 + (tower.isHigh() ? 1 : 0) + (tower.hasEffect(equipEffect::GreyEagle) ? 1 : 0);
        for (int slot = 0; slot < eagles; ++slot) {
            VU5UnitLayer* eagle = addPet(battle, tower, unit::Eagle, VU5UnitLayer::getEaglePosition(slot));
            eagle->setScale(1.3f);
            eagle->setLocalZOrder(above(tower));
        }
    }

    // The loop only plays effects, for allies in range at this moment who are mages, skeleton
    // mages or, with the side's gift, priests. The value itself is stored on the teaching tower.
    void spreadWisdom() {
        enable(tower.hasIntAura, tower.intAuraValue, a);
        for (VU5UnitLayer* ally : alliesInAura()) {
            if (ally->isMage() || ally->isType(unit::SkeletonMage) || (ally->isPriest() && side.gift22L1))
                battle.wisdomEffect(ally->getUnitCenter(), above(*ally), waitForOpenings(2));
        }
        battle.hideButtons();
        battle.hideRange();
        battle.hideGrids();
    }

    // Serves the taunting units that are on the side now; receiveIceShield does the same for later
    // arrivals. The sound plays once for the group, and not at all if nobody taunts.
    void giveIceShields() {
        const UnitList taunters = side.units.filter([](const VU5UnitLayer* ally) { return ally->isTaunt(); });
        for (VU5UnitLayer* taunter : taunters) {
            taunter->freezesAttacker = true;
            battle.iceShieldEffect(taunter->getUnitCenter() + Point{0, 60});
        }
        if (!taunters.empty())
            VU5Sound::playOtherEffect(sound::IceShield);
    }

    void callTalkingSkull() {
        VU5UnitLayer* skull = VU5UnitLayer::create(unit::Morte, 1, 1, tower.side, false);
        skull->setPosition(tower.getPosition() - Point{35, 35});
        battle.mapNode->addChild(skull, VU5BattleLayer::calZorder(skull->getPosition(), true));
        skull->idleAnimate();
        // Owner and skull refer to each other, and both flags are set along with the pointers, so
        // a change to one link has to be made to the other as well.
        skull->master = &tower;
        skull->hasMaster = true;
        skull->petOwnInterval = tower.hasGift(unit::SoulMage, 8);
        tower.pet = skull;
        tower.hasPet = true;
    }

    void bless() {
        side.healBonusRate = a / 100;
        // The last argument is true for the first unit alone, which marks one call out of the
        // whole group. With no units the loop does not run, so front is not called on an empty
        // list.
        for (VU5UnitLayer* ally : side.units)
            battle.saintEffect(ally->getUnitCenter(), above(*ally), waitForOpenings(3), ally == side.units.front());
        battle.hideButtons();
    }

    void raiseSwordAura() {
        enable(tower.hasRateAura, tower.rateAuraValue, a / 10);
        for (VU5UnitLayer* ally : alliesInAura())
            battle.critalSwordEffect(ally->getUnitCenter(), above(*ally), tower.getLevel() > 6, waitForOpenings(1));
        battle.hideButtons();
    }

    void learnChainLightning() {
        // A leading shaman in the dungeon ignores the skill's numbers and gets a ratio of 1 and 20
        // hops. Others take them from the skill, so 60 becomes a ratio of 0.6.
        const bool leads = tower.inDungeon() && tower.isType(unit::Shaman) && tower.chainLeader;
        enable(tower.hasThunderTotem, tower.chainRatio, leads ? 1 : a / 100);
        tower.chainHops = leads ? 20 : b;
        // A unit that is not bound to a cell, as a puppet is after giveFixedHp, gets the values
        // but no totem.
        if (tower.cellBound)
            battle.createTotems(&tower, skillId);
    }

    /// With no player to pick someone, the spring goes to whoever stands in front.
    void openSpringInPvp() {
        if (!battle.isPvp())
            return;
        // Earlier choices are dropped before new ones are made, so learning again does not add to
        // the old group.
        side.SpringMansClear();
        FieldList cells{battle.getFieldFront(&tower)};
        if (tower.isType(unit::Druid) && side.gift28L9)
            cells.addAll(battle.getFieldsFront(&tower));
        for (const VU5Field* cell : cells) {
            VU5UnitLayer* ally = cell->tower;
            // Empty cells, the other side's units, machines, exhausted units and those already in
            // a spring are passed over, so it is possible that nobody is chosen.
            if (ally && ally->side == tower.side && !ally->isMachine() && !ally->exhausted && !ally->inSpring)
                ally->springStart();
        }
    }

    // The type is deduced from the field alone, so an int or float value converts to whatever the
    // field holds. The old value is overwritten, so learning a skill again replaces it instead of
    // adding to it.
    template <typename Value>
    static void enable(bool& flag, Value& parameter, std::type_identity_t<Value> value) {
        flag = true;
        parameter = value;
    }
    static int above(const Node& node) { return node.getLocalZOrder() + 1; }
    float halvedInPvp(float value) const { return battle.isPvp() ? value / 2 : value; }
    float shadowFactor() const { return tower.hasGift(unit::Shadower, 8) ? 1.2f : 1; }

    // Looks at the side's units at the time of the call, so a unit that comes into range later is
    // not in the list.
    UnitList alliesInAura() const {
        return side.units.filter([this](const VU5UnitLayer* ally) { return tower.isInRange(ally, SupportRange); });
    }

    /// A team's opening effects play one after the other. The seconds that the first so many of them take.
    float waitForOpenings(int count) const {
        // The order of the entries is the order of play, and count must not exceed their number,
        // 4. With 27b and 22 present, a count of 1 gives 2 seconds and a count of 3 gives 2 + 0 +
        // 1.6 = 3.6. Outside PvP there is no wait.
        const std::array lengths{side.pvpOpening27b ? 2.0f : 0, side.pvpOpening27a ? 2.3f : 0,
                                 side.pvpOpening22 ? 1.6f : 0, side.pvpOpening25 ? 2.0f : 0};
        return battle.isPvp() ? std::accumulate(lengths.begin(), lengths.begin() + count, 0.0f) : 0;
    }

    VU5BattleLayer& battle;
    VU5UnitLayer& tower;
    VU5BattleData& side;
    const int skillId;
    // The skill's first and second number at its level.
    const int wholeA, wholeB;
    // Members are initialised in the order they are declared, and these are built from wholeA and
    // wholeB, so they must stay below them.
    const float a, b;
};

/// These take effect whether or not they are marked as learned.
bool needsNoLearning(int skillId) {
    // The ranges rest on the numeric order of the skill ids, so renumbering them or placing a new
    // id in between changes which skills skip the check.
    return skillId == skill::ShieldRaise || isBetween(skillId, skill::BatteryUpgrade, skill::DragonWhistle) ||
           isBetween(skillId, skill::KnifeFan, skill::KnifeSky);
}

template <typename Test>
void learnEach(VU5BattleLayer& battle, VU5UnitLayer& tower, Test qualifies) {
    // Goes through a copy of the list, so that a change to the tower's skills while one is being
    // processed does not disturb the loop.
    for (VU5Skill* own : std::vector{tower.skills}) {
        if (qualifies(*own)) {
            // Marked before the call, because processLearnSkill looks most ids up among the
            // learned skills.
            own->learned = true;
            battle.processLearnSkill(&tower, own->skillId, own->maxLevel);
        }
    }
}

} // namespace

// If the lookup finds nothing, no Learner runs and the tower's values stay as they are, but
// processPublicSkill is called all the same.
void VU5BattleLayer::processLearnSkill(VU5UnitLayer* tower, int skillId, int level) {
    if (const VU5Skill* learned = needsNoLearning(skillId) ? tower->getSkill(skillId) : tower->getLearnSkill(skillId))
        Learner{*this, *tower, *learned}.learn(level);
    processPublicSkill(tower, skillId);
}

void VU5BattleLayer::processLearnFreeSkill(VU5UnitLayer* tower) {
    learnEach(*this, *tower, [](const VU5Skill& own) { return own.isFreeSkill() && !own.usable; });
}

void VU5BattleLayer::processLearnUltraSkill(VU5UnitLayer* tower) {
    learnEach(*this, *tower, [](const VU5Skill& own) { return global().getSkillModel(own.skillId)->isUltra(); });
}

// Unlike learnEach, this does not mark anything as learned. A skill that is not marked yet gets
// just the public part, unless needsNoLearning lets it through.
void VU5BattleLayer::processLearnSkillAll(VU5UnitLayer* tower) {
    for (const VU5Skill* own : std::vector{tower->skills})
        processLearnSkill(tower, own->skillId, own->maxLevel);
}

void VU5BattleLayer::learnPiranhas(bool side) {
    for (VU5UnitLayer* pirate : getFriendArray(side)) {
        VU5Skill* piranhas = pirate->isType(unit::Pirate) ? pirate->getSkill(skill::Piranha) : nullptr;
        // Learning Piranha leads back into this method through Learner. Setting the mark before
        // the call ends that recursion: each pirate is taken up once, and the innermost call finds
        // nobody left.
        if (piranhas && !std::exchange(piranhas->learned, true))
            processLearnSkill(pirate, skill::Piranha, 1);
    }
}

// Returns the first three cells of the side's formation, whichever cell the tower stands on. The
// formation must hold at least three cells then; a tower without a cell gets an empty list.
FieldList VU5BattleLayer::getFieldsFront(VU5UnitLayer* tower) {
    const FieldList& formation = tower->ownData()->frontFieldList;
    return tower->currentField ? FieldList{formation[0], formation[1], formation[2]} : FieldList{};
}
