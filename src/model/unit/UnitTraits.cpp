// Which kinds belong to which family, race or way of fighting.

#include "model/unit/VU5UnitModel.h"

using namespace unit;

// The ranges here and below depend on the order of the unit ids: a kind inserted between
// HeavySwordman and Hammerman becomes a fighter without being named. Kinds outside the ranges have
// to be listed singly. The families may overlap, so a true answer from one test does not rule out
// another.
bool VU5UnitModel::isFighter() const {
    return isBetween(type, HeavySwordman, Hammerman) || isBetween(type, Swordman, Dwarf) ||
           isOneOf(type, Fighter, LightBlade, HolyKnight, DwarfCreater, DragonKnight);
}

bool VU5UnitModel::isArcher() const {
    return isBetween(type, LoyalBow, Sniper) || isBetween(type, Longbow, Rifleman) ||
           isOneOf(type, Archer, WindWalker, LionHeart, WatcherHunt);
}

// Not the same set as isIntDemage: Lich and Psyker are named here but not there, while Bishop,
// Druid and Shaman are named there.
bool VU5UnitModel::isMage() const {
    return isBetween(type, Wizard, Necromancer) || isBetween(type, Magician, DeathEater) ||
           isOneOf(type, Mage, SoulMage, Lich, Psyker);
}

bool VU5UnitModel::isPriest() const {
    return isBetween(type, Minister, Shaman) || isBetween(type, Cleric, WitchDoctor) || isOneOf(type, Priest, Angel);
}

bool VU5UnitModel::isRogue() const {
    return isBetween(type, Assassin, Bard) ||
           isOneOf(type, Rogue, Killer, Thief, Ninja, Singer, ShadowSong, PhantomBlade);
}

// Builds on isRogue, so a kind added to the rogues sneaks as well.
bool VU5UnitModel::isSneak() const {
    return isRogue() || isOneOf(type, Cutpurse, SkeletonRogue, ShadowWolf, ShadowDevil, GhostRogue);
}

// Healers are named one by one because the priest ranges also take in kinds that are not listed
// here, such as Shaman and WitchDoctor.
bool VU5UnitModel::isHeal() const {
    return isOneOf(type, Priest, Minister, Seer, Cleric, Sage, Angel);
}

// Shares its bow ranges with isArcher, but the rogue range stops at Shadower where isRogue goes on
// to Bard. LionHeart and WatcherHunt, archers above, are not named here, so being an archer does
// not settle this answer.
bool VU5UnitModel::isDexDemage() const {
    return isBetween(type, LoyalBow, Sniper) || isBetween(type, Assassin, Shadower) ||
           isBetween(type, Longbow, Rifleman) ||
           isOneOf(type, Archer, Rogue, Killer, Thief, Ninja, Singer, WindWalker, ShadowSong, PhantomBlade);
}

bool VU5UnitModel::isIntDemage() const {
    return isBetween(type, Wizard, Necromancer) || isBetween(type, Magician, DeathEater) ||
           isOneOf(type, Mage, Bishop, Druid, Shaman, SoulMage);
}

bool VU5UnitModel::isKnight() const {
    return isOneOf(type, Cavalry, Knight, HolyKnight, DragonKnight);
}

bool VU5UnitModel::isCarom() const {
    return isOneOf(type, HeavySwordman, Swordman, LightBlade);
}

bool VU5UnitModel::isPoison() const {
    return isOneOf(type, Ranger, Scout, WindWalker);
}

// ShadowSong is a rogue as well as a watcher.
bool VU5UnitModel::isWatcher() const {
    return isBetween(type, WatcherGuard, WatcherCaptain) || type == ShadowSong;
}

// Puck and Eagle also count as beasts.
bool VU5UnitModel::isFly() const {
    return isOneOf(type, Angel, Missile, Puck, FogCreater, Eagle);
}

// Contains the whole range of isForgeTableDevice, so each of those devices is a machine too; a
// change to that range belongs in both places.
bool VU5UnitModel::isMachine() const {
    return isBetween(type, WoodMachine, FireMachine) || isBetween(type, ForgeTable, Furnace) ||
           isOneOf(type, GundamBow, MachineBow, Gunner);
}

bool VU5UnitModel::isForgeTableDevice() const {
    return isBetween(type, ForgeTable, Furnace);
}

bool VU5UnitModel::isBeast() const {
    return isOneOf(type, Raptor, Puck, WaterDragon, Hedgehog, Eagle, Bear);
}

bool VU5UnitModel::isCatern() const {
    return isBetween(type, Cateran, GangBossBlack);
}

bool VU5UnitModel::isSkeleton() const {
    return isBetween(type, SkeletonFighter, SkeletonRogue) ||
           isOneOf(type, SkeletonKnight, SkeletonKing, InfernalWarrior, InfernalArcher);
}

// One range runs on to SkeletonKing, where isSkeleton stops at SkeletonRogue and names the knight
// and the king singly. A kind with an id in between is therefore undead without being a skeleton.
bool VU5UnitModel::isUndead() const {
    return isBetween(type, SkeletonFighter, SkeletonKing) || isOneOf(type, InfernalWarrior, InfernalArcher);
}

bool VU5UnitModel::isGoblin() const {
    return isBetween(type, Exploder, Shopper) || isOneOf(type, Gunner, GnomesChemist, GnomesGrenadier);
}

bool VU5UnitModel::isTreeMan() const {
    return isBetween(type, TreeGreen, TreeBoss) || isOneOf(type, Mushroom, TreeFinalBoss, TreeDruid, TreePriest);
}

bool VU5UnitModel::isFogDemon() const {
    return isBetween(type, FogDemon, ArcDemon);
}

bool VU5UnitModel::isPirate() const {
    return isBetween(type, BlueSailor, Captain) || isOneOf(type, Sailor, PirateDoctor, GhostSailor);
}

bool VU5UnitModel::isFish() const {
    return isBetween(type, CrabRed, Shell) || isOneOf(type, NagaKing, CrabCyan);
}

// Includes isMachine, so a new machine has no soul either, without a change here.
bool VU5UnitModel::isNoSoul() const {
    return isMachine() || isBetween(type, Bucket, FireBucket) || isOneOf(type, MatrixStone, SnowBall);
}

bool VU5UnitModel::isWolf() const {
    return isBetween(type, Wolf, BloodWolf) || isOneOf(type, WizardWolf, ShadowWolf, GuardWolf, IronsmithWolf);
}

bool VU5UnitModel::isSpider() const {
    return isBetween(type, SpiderQueen, SpiderLittle);
}

bool VU5UnitModel::isDragon() const {
    return isBetween(type, WhiteDragon, FireDragon) || type == MagicDragon;
}

bool VU5UnitModel::isSnowMan() const {
    return isBetween(type, SnowGuy, SnowMonsterKing);
}

bool VU5UnitModel::isDemon() const {
    return isBetween(type, HellHound, DemonLord);
}

bool VU5UnitModel::isGhostMonster() const {
    return isBetween(type, GhostSoldier, GhostGreat);
}

// Decides by exclusion: a kind that is neither a creature nor a thing below counts as
// human-shaped, and so does a newly added kind until it is excluded.
bool VU5UnitModel::isHumanShape() const {
    // Has to come first, because isSnowMan covers SnowMonsterKing and would rule it out.
    if (type == SnowMonsterKing)
        return true;
    const bool creature = isTreeMan() || isBeast() || isMachine() || isSpider() || isSnowMan() ||
                          isBetween(type, Fishman, WaterDragon) || isBetween(type, TreeVines, ArcDemon) ||
                          type == SlimeKingYellow;
    const bool thing =
        isBetween(type, Bucket, FireBucket) || isOneOf(type, IceBlock, Blank, SpiderNet, SpiderEgg, RollingStone);
    return !creature && !thing;
}

// Also works by exclusion: a kind answers true unless it is listed under singleFiles, so a new
// kind kept in single files must be added here.
bool VU5UnitModel::isPlist() const {
    const bool singleFiles = isBetween(type, T01Machine, Missile) || isBetween(type, WaterDragon, TreeVines) ||
                             isBetween(type, Hedgehog, IceBlock) || isBetween(type, SpiderNet, RollingStone) ||
                             isBetween(type, DemonCircle, ConveyGate) ||
                             isOneOf(type, Worm, Seed, ArcDemon, Octopus, FrostGoddess, SnowBall, Blank);
    return !singleFiles;
}
