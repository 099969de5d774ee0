/*
 * Gives a unit its starting marks, counters, limits and timers by type, and loads what depends on
 * the player's progress: tech flags, buffs and upgrade choices. initProper passes the unit through
 * a row of set-up functions, each a switch that leaves types it does not list untouched, and sends
 * monsters on through initMonsterProper. A type may appear in more than one of them, as NagaPrince
 * does, so its full set-up can be spread out. clearProper switches marks off again. initUpInfo
 * stands apart and works out whether the tower can be upgraded here.
 */
#include "app/ids/TechIds.h"
#include "battle/unit/UnitWorld.h"
#include "battle/unit/logic/KindMarks.h"
#include "framework/widgets/VU5ProgressTime.h"
#include "model/player/VU5PlayerInfo.h"
#include "model/pvp/VU5PVPInfo.h"
#include "model/roster/VU5TowerInfo.h"
#include "model/tech/VU5TechInfo.h"
#include "model/unit/VU5Upgrade.h"

namespace {

/// A rider sits higher than its bars would otherwise hang.
void raiseBars(VU5UnitLayer& rider) {
    // Units with skipSkills or isDisplay keep their bars where they are.
    if (rider.skipSkills || rider.isDisplay)
        return;
    const Point barPlace = rider.getProgressPosition() + Point{0, 20};
    // The energy bar hangs one bar height below the health bar, and its back, fill and icon share
    // that place.
    const Point energyPlace = barPlace - Point{0, rider.energyBarBack->getContentSize().height};
    rider.hpBar->setPosition(barPlace);
    rider.energyBarBack->setPosition(energyPlace);
    rider.energyBar->setPosition(energyPlace);
    rider.energyIcon->setPosition(energyPlace);
}

void giveBlinks(VU5UnitLayer& unit, int blinks) {
    unit.blinkerFlag = true;
    // What is left and the total start out equal.
    unit.blinkLeft = unit.blinkTotal = blinks;
}

void fixHp(VU5UnitLayer& unit, int hp) {
    // Both fields are written before reset runs, so that it already finds the fixed health.
    unit.firmHpBasic = hp;
    unit.useFirmHp = true;
    unit.reset();
}

void makeCrab(VU5UnitLayer& crab, int colour) {
    crab.isCrab = true;
    crab.crabColour = colour;
    crab.blinkLeft = 1;
    crab.fishManKind = 3;
}

/// The kind's interval in ticks of the tenth-second timer.
int intervalInTenths(const VU5UnitLayer& unit) {
    // An interval of 3000 gives 300 ticks; the cast drops any fraction.
    return static_cast<int>(unit.getActionMaxBasic() / 10);
}

void setUpTowerKinds(VU5UnitLayer& unit) {
    switch (unit.getType()) {
    case unit::Cavalry:
    case unit::HolyKnight: raiseBars(unit); break;
    case unit::Berserker:
    // A unit that is already berserkable stays so, even if it is a phantom or an avatar.
    case unit::Barbarian: unit.berserkable = unit.berserkable || (!unit.phantom && !unit.isAvatar); break;
    case unit::Guard: unit.tauntInterval = 18; break;
    case unit::ShieldMan: unit.tauntInterval = 25; break;
    case unit::Eagle: unit.eagleKind = true; break;
    case unit::Bear:
    case unit::Puppet:
        // The Bear gets 12 and the Puppet 3; the taunt interval is the same for both.
        unit.aroundCapacity = unit.isType(unit::Bear) ? 12 : 3;
        unit.tauntInterval = 2;
        break;
    }
}

void setUpBanditsAndGoblins(VU5UnitLayer& unit) {
    switch (unit.getType()) {
    case unit::Apprentice: giveBlinks(unit, 2); break;
    case unit::BlinkMage: giveBlinks(unit, 3); break;
    case unit::SkeletonMage: giveBlinks(unit, 1); break;
    case unit::GangBoss: unit.schedule(&VU5UnitLayer::gangFogThread, 0.1f); break;
    // Gives 4000 to 5500, since below leaves out its upper bound.
    case unit::Joker: unit.goldDropMax = 4000 + VU5Dice::below(1501); break;
    case unit::Exploder: unit.carriesBomb = true; break;
    case unit::Repairer: unit.repairKind = true; break;
    case unit::WoodMachine: unit.operatorOnDeath = true; break;
    case unit::ShakeMachine: unit.operatorOnDeath = unit.shakeKind = true; break;
    case unit::IceMachine: unit.operatorOnDeath = unit.iceMachine = true; break;
    case unit::FireMachine: unit.operatorOnDeath = unit.fireMachine = true; break;
    case unit::Tramcar: unit.isTramcar = true; break;
    case unit::Missile: unit.noDieAnimate = unit.noDeathEffect = true; break;
    }
}

void setUpForestAndFog(VU5UnitLayer& unit) {
    switch (unit.getType()) {
    case unit::TreeRed: unit.healSelfFlag = true; break;
    case unit::TreeBlue: unit.isTreeBlue = true; break;
    case unit::TreeYellow:
        unit.isTreeYellow = true;
        // A random start from 0 to 1199 keeps trees that appear together out of step.
        unit.treeYellowMagicCount = VU5Dice::below(1200);
        break;
    case unit::TreePurple: unit.isTreePurple = true; break;
    case unit::TreeElder: unit.isTreeElder = true; break;
    case unit::TreeBoss: unit.isTreeBoss = true; break;
    case unit::Seed:
    case unit::Shell: unit.isShadowSeed = unit.visibleOnlyWhenLit = true; break;
    case unit::Mushroom:
        unit.poisonAttackFlag = true;
        // Starts between 0 and 499, so mushrooms planted together do not all count alike.
        unit.mushRoomAttackCount = VU5Dice::below(500);
        break;
    case unit::WaterDragon: unit.isWaterDragon = true; break;
    case unit::TreeFinalBoss: unit.isTreeAncient = true; break;
    case unit::TreeVines: unit.isTreeVines = true; break;
    case unit::SlimeKing:
        unit.slimeHealKind = true;
        unit.slimeHealCharges = 3;
        break;
    case unit::ShadowDemon:
    case unit::ShadowDemonRed:
        unit.fearKind = true;
        unit.fearCount = 0;
        // The limit lies between 601 and 1200, drawn anew for each demon.
        unit.fearLimit = 1200 - VU5Dice::below(600);
        unit.blackFogCells.clear();
        break;
    }
}

void setUpPirates(VU5UnitLayer& unit) {
    switch (unit.getType()) {
    // Only the plain Bucket runs the thread; it then falls through, because all three types are
    // barrels.
    case unit::Bucket: unit.schedule(&VU5UnitLayer::bucketThread, 0.1f); [[fallthrough]];
    case unit::IronBucket:
    case unit::FireBucket: unit.isBarrel = true; break;
    case unit::BlueSailor:
        unit.bucketKind = true;
        unit.bucketCharges = 3;
        break;
    case unit::RedSailor:
        unit.cannonKind = true;
        // The mark names the type, while cannon is a state that starts switched off. canBreak
        // reads that state.
        unit.cannon = false;
        break;
    case unit::SailorBoss: unit.sailorSummonKind = true; break;
    // Falls through on purpose: both types get one rum charge, but only BarmanRed gets the mark.
    case unit::BarmanRed: unit.rumKind = true; [[fallthrough]];
    case unit::PirateDoctor: unit.rumCharges = 1; break;
    }
}

void setUpFishPeople(VU5UnitLayer& unit) {
    switch (unit.getType()) {
    case unit::Fishman:
    case unit::FishmanYellow: unit.fishManKind = 1; break;
    case unit::CrabRed: makeCrab(unit, gemKind::Blast); break;
    case unit::CrabGreen: makeCrab(unit, gemKind::Heal); break;
    case unit::CrabYellow: makeCrab(unit, gemKind::Shield); break;
    case unit::CrabBlue: makeCrab(unit, gemKind::Copy); break;
    case unit::Naga:
        unit.runsFaster = true;
        unit.fishManKind = 2;
        break;
    case unit::FishmanBig:
        unit.fishTauntKind = true;
        unit.fishTauntCount = 0;
        // The limit follows the unit's own action interval, so a slower fishman also waits longer.
        unit.fishTauntLimit = intervalInTenths(unit);
        unit.fishManKind = 4;
        break;
    case unit::Medusa:
        unit.gazing = true;
        unit.fishManKind = 4;
        break;
    case unit::NagaPrince:
        unit.circleWalker = true;
        unit.tridentShots = 1;
        break;
    case unit::Sepia:
        // Takes 81 to 120 percent of the interval in tenths: an interval of 3000 gives a limit
        // between 243 and 360.
        unit.sepiaInkLimit = static_cast<int>(unit.getActionMaxBasic() / 10 * (120 - VU5Dice::below(40)) / 100);
        unit.fishManKind = 2;
        break;
    case unit::Turtle:
        unit.turtleKind = true;
        unit.fishManKind = 3;
        break;
    case unit::NagaKing:
        unit.hornKind = true;
        unit.hornLimit = intervalInTenths(unit);
        break;
    }
}

void setUpLateKinds(VU5UnitLayer& unit) {
    switch (unit.getType()) {
    case unit::MaskDancer: unit.maskDancerKind = true; break;
    // Falls between 200 and 350, unlike the fixed intervals of the tower types.
    case unit::WatcherGuard: unit.tauntInterval = 200 + VU5Dice::below(151); break;
    case unit::WatcherHunt: unit.resetBindControlCount(); break;
    // These types get a fixed health value through fixHp, here 15.
    case unit::GhostDemon: fixHp(unit, 15); break;
    case unit::DemonCircle:
    case unit::CallGate:
    case unit::Miasma: fixHp(unit, 50); break;
    case unit::ConveyGate: fixHp(unit, 100); break;
    }
}

// One row for each type with gold armour: the charges for every ten points of power, the charges
// it has at no power, and the upper limits outside and on Hell difficulty.
struct GoldArmour {
    int type;
    int perTenPower;
    int base;
    int limit;
    int hellLimit;
};

constexpr GoldArmour GoldArmours[] = {
    {unit::GuardManArmor, 5, 10, 200, 100},
    {unit::CenturionArmor, 7, 30, 300, 150},
    {unit::GuardFeteArmor, 4, 10, 150, 100},
    {unit::OfficerArmor, 7, 100, 1800, 1800},
};

void giveGoldArmour(VU5UnitLayer& guard) {
    const auto* armour = std::ranges::find(GoldArmours, guard.getType(), &GoldArmour::type);
    // Called for every monster, so a type without a row is the usual case and simply leaves.
    if (armour == std::end(GoldArmours))
        return;
    const bool hell = guard.battle() && guard.battle()->difficulty == difficulties::Hell;
    // Adding 9 makes a started ten count: for a GuardManArmor, power 41 gives 50 / 10 = 5, and 5 *
    // 5 + 10 = 35 charges.
    const int charges = (guard.getPower() + 9) / 10 * armour->perTenPower + armour->base;
    // At power 391 the same guard reaches 210, which is cut to 200, or to 100 on Hell. Current and
    // maximum charges start equal.
    guard.goldArmor = guard.goldArmorMax = std::min(charges, hell ? armour->hellLimit : armour->limit);
}

void setUpFogMonsters(VU5UnitLayer& unit) {
    // Kept apart from the switch because the red and green demons need both this thread and a mark
    // of their own below.
    if (unit.isType(unit::FogDemon, unit::FogDemonRed, unit::FogDemonGreen, unit::Slime))
        unit.schedule(&VU5UnitLayer::fogThread, 0.1f);
    switch (unit.getType()) {
    case unit::FogDemonRed: unit.fogHealKind = true; break;
    case unit::FogDemonGreen: unit.greenFogKind = true; break;
    case unit::FogCreater: unit.fogCreateKind = true; break;
    case unit::FogCaller: unit.blackFogCells.clear(); break;
    case unit::ArcDemon:
        // The list is emptied before the thread that goes with this demon is started.
        unit.redFogCells.clear();
        unit.schedule(&VU5UnitLayer::arcDemonThread, 0.1f);
        break;
    case unit::SlimeYellow: unit.splitsLeft = 2; break;
    case unit::SlimeKingYellow:
        unit.bigSplitsLeft = 1;
        // A step of 20 gives 5 splits. splitStep must already hold a value other than 0 here.
        unit.splitsLeft = 100 / unit.splitStep;
        break;
    }
}

void setUpGuardsAndWolves(VU5UnitLayer& unit) {
    // Runs ahead of the switch because CenturionArmor and GuardFeteArmor need both the armour and
    // a limit from below.
    giveGoldArmour(unit);
    switch (unit.getType()) {
    case unit::Centurion:
    case unit::CenturionArmor:
        unit.drawFireKind = true;
        // Gives 100 to 200, the same spread as feteLimit.
        unit.drawFireLimit = 100 + VU5Dice::below(101);
        break;
    case unit::GuardFete:
    case unit::GuardFeteArmor:
    case unit::WizardWolf: unit.feteLimit = 100 + VU5Dice::below(101); break;
    case unit::ShadowWolf: unit.shadowWolfKind = true; break;
    case unit::SlashWolf: unit.clawLimit = 200 + VU5Dice::below(151); break;
    case unit::Marquis:
    case unit::WolfMarquis:
        // Exactly one of the two marks is set: the shot for the Marquis, the fear for the
        // WolfMarquis.
        unit.marquisShot = unit.isType(unit::Marquis);
        unit.marquisFear = !unit.marquisShot;
        break;
    }
}

void setUpBosses(VU5UnitLayer& unit) {
    switch (unit.getType()) {
    case unit::ShadowSong: unit.resetMonsterCharkramCount(); break;
    case unit::SkeletonKing: unit.bonePrisonKind = true; break;
    case unit::TreasureGoblin: unit.dropsJobStone = true; break;
    case unit::NagaPrince:
        // The circle belongs to the battle, so without one this step is skipped. It is created
        // before the prince's field is processed. The prince's other marks come from
        // setUpFishPeople.
        if (VU5BattleLayer* battle = unit.battle()) {
            battle->initMagicCircle();
            unit.processFishManPrinceMagicField();
        }
        break;
    case unit::NagaKing:
        // The colour is drawn before the effect is shown, so that the effect can go by it.
        unit.forceColour = VU5Dice::below(gemKind::Count);
        unit.showForceEffect();
        break;
    case unit::SpiderQueen: unit.resetSpiderHatchCount(); break;
    case unit::SpiderBreeder: unit.initSpiderBirthCount(); break;
    case unit::InfernalWarrior: unit.secondLife = true; break;
    case unit::InfernalArcher:
        unit.rakeCount = 0;
        // Gives 1700 to 2300, while the count itself starts at 0.
        unit.rakeLimit = 1700 + VU5Dice::below(601);
        break;
    case unit::Nian:
    case unit::Overseer:
        unit.isBoss = true;
        unit.lifeCost = 5;
        break;
    case unit::ChimeraDragon:
    case unit::ChimeraGoat:
    case unit::ChimeraLion: unit.chimeraHead = true; break;
    case unit::Fenrir:
    case unit::Leviathan: unit.hugeBoss = true; break;
    case unit::Psyker:
        unit.knightRaisesLeft = unit.knightRaisesTotal = 3;
        // Five splits of 20 make up 100, the same relation that SlimeKingYellow works out by
        // division.
        unit.splitStep = 20;
        unit.splitsLeft = 5;
        break;
    }
}

} // namespace

// Run this once the type is set and the bars exist, because raiseBars moves them for riders. The
// general marks come first and the set-up by type follows, so the later step has the last word on
// any field both write.
void VU5UnitLayer::initProper() {
    setKindMarks(*this);
    setUpTowerKinds(*this);
    setUpBanditsAndGoblins(*this);
    setUpForestAndFog(*this);
    setUpPirates(*this);
    setUpFishPeople(*this);
    setUpLateKinds(*this);
    // The soul timer starts at a random point below its maximum, for a Necromancer between 0 and
    // 35, so units placed together do not come due together.
    soulTime = VU5Dice::below(static_cast<int>(getSoulTimeMax()));
    if (isMonster)
        initMonsterProper();
}

// The last step of initProper and meant for monsters only. Marks come before the set-up functions
// here too.
void VU5UnitLayer::initMonsterProper() {
    setMonsterMarks(*this);
    setUpFogMonsters(*this);
    setUpGuardsAndWolves(*this);
    setUpBosses(*this);
}

// Switches marks off so that a unit does not carry them over into another type. A new mark set by
// type has to be cleared here or in clearKindMarks, or it would outlive that type.
void VU5UnitLayer::clearProper() {
    hideSpeedLine();
    clearKindMarks(*this);
    invincible = blinkerFlag = healSelfFlag = poisonAttackFlag = dropsJobStone = bonePrisonKind = false;
    isTreeAncient = isTreeVines = isTreeYellow = isTreePurple = isTreeBlue = isTreeElder = isTreeBoss = false;
    isShadowSeed = visibleOnlyWhenLit = false;
    fearKind = fearing = fogHealKind = greenFogKind = fogCreateKind = false;
    bucketKind = cannonKind = sailorSummonKind = rumKind = false;
    isCrab = runsFaster = fishTauntKind = gazing = turtleKind = circleWalker = hornKind = false;
    drawFireKind = shadowWolfKind = false;
    // Zero limits and counts go with the cleared marks; the set-up functions write new ones for
    // the types that use them.
    blinkLeft = fishTauntLimit = fishTauntCount = sepiaInkLimit = 0;
}

void VU5UnitLayer::initTechProper() {
    std::size_t flag = 0;
    // The flags are filled by position, not by tech id: UndeadBane lands in 0 and each following
    // id one further. Readers of techFlags rely on that order.
    for (int bane = tech::UndeadBane; bane <= tech::DemonBane; ++bane)
        techFlags[flag++] = techInfo().isLearnt(bane);
    // The boss flag takes the position right after DemonBane, so techFlags needs one slot more
    // than the loop fills.
    techFlags[flag] = techInfo().isLearnt(tech::BossBane);
}

void VU5UnitLayer::initBuff() {
    // Outside a battle and in PvP the rates keep their present values.
    if (!battle() || inPvp())
        return;
    const auto taskBuff = [this](int index) {
        // The player's own units take the buff from the player's record, the other side from the
        // enemy's. The index means the same in both.
        return side ? playerInfo().getBuff(index) : pvpInfo().getEnemyBuff(index);
    };
    buffDemageRate = taskBuff(0);
    buffRangeRate = taskBuff(1);
    buffIntervalRate = taskBuff(2);
    buffHpRate = taskBuff(3);
}

void VU5UnitLayer::initUpInfo() {
    const VU5BattleLayer* layer = battle();
    // Ghosts, copies and shadow clones leave here with their upgrade fields unchanged, as does
    // every unit in PvP.
    if (!layer || layer->isPvp() || isGhostOrCopy() || shadowClone)
        return;
    // The old answer is wiped before the search, so a tower that can no longer be upgraded does
    // not keep showing it.
    canUpgradeHere = false;
    upgradeType = unit::None;
    if (canUpTipShown)
        hideCanUpTips();

    const int towerClass = VU5TowerInfo::getTowerType(getType());
    // A base tower only gets its list of choices and then leaves at the next test, because it is
    // not a middle tower.
    if (towerClass == towerType::Base)
        resetUpListForBasic();
    if (towerClass != towerType::Middle || !VU5Upgrade::canUpgrade(getType()))
        return;
    for (int next : VU5Upgrade::getUpgradeList(getType())) {
        // The next tower must be in the staff and be either owned at level 1 or free to use. The
        // loop does not stop at a match, so with several the last in the list is kept.
        if (layer->isInStaff(next) && (towerInfo().getTowerLevel(next) >= 1 || layer->canUseForFree(next))) {
            canUpgradeHere = true;
            upgradeType = next;
        }
    }
}

void VU5UnitLayer::resetUpListForBasic() {
    // Only ids between Fighter and Rogue are handled, which relies on their order.
    if (!battle() || !isBetween(getType(), unit::Fighter, unit::Rogue))
        return;
    upgradeChoices = VU5Upgrade::getUpgradeList(getType());
    // Stricter than the test in initUpInfo: a tower that is merely free to use is struck from the
    // list.
    std::erase_if(upgradeChoices,
                  [this](int next) { return !battle()->isInStaff(next) || towerInfo().getTowerLevel(next) < 1; });
}

float VU5UnitLayer::getExtraProperByGrade(int propertyId) const {
    // Only these three types gain from their grade, and only once the tower has reached level 1.
    if (!isType(unit::LightBlade, unit::HolyKnight, unit::WindWalker) || towerInfo().getTowerLevel(getType()) < 1)
        return 0;
    const int grade = towerInfo().getTowerGrade(getType());
    switch (propertyId) {
    case property::Attack: return grade;
    case property::FireDamage: return isType(unit::LightBlade) ? grade : 0;
    // Grade 3 adds 12 to the charge distance.
    case property::ChargeDistance: return isType(unit::HolyKnight) ? grade * 4 : 0;
    // Dividing by a float keeps the fraction: grade 3 gives 0.9, which whole numbers would cut to
    // 0.
    case property::PoisonDamage: return isType(unit::WindWalker) ? grade * 3 / 10.0f : 0;
    default: return 0;
    }
}
