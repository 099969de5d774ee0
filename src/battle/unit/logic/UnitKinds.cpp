/*
 * Answers what a unit counts as at this moment: its fighting class, monster family, size, danger
 * and projectile. The answers combine the type and the model's own verdict with job, skin, gifts
 * and passing states such as machineForm or onTree, so they can change during a battle. Nearly all
 * of them only read; getBallType is the exception, since for a Warlock it may roll dice and set
 * off the thunder totems, and a second call rolls again.
 */
#include "app/ids/BallIds.h"
#include "battle/unit/UnitWorld.h"
#include "model/roster/VU5TowerInfo.h"

namespace {

constexpr int NightElfSkin = 4;
constexpr int LvBuSkin = 11;
constexpr int DarkRangerSkin = 12;
constexpr int ZeusSkin = 14;

/// The projectile of the kinds that always fire the same.
int plainBallOf(int type) {
    switch (type) {
    case unit::Archer:
    case unit::Trainer:
    case unit::Hunter:
    case unit::SkeletonArcher:
    case unit::InfernalArcher: return ballKind::Arrow;
    case unit::Mage: return ballKind::IceBallLow;
    case unit::Priest:
    case unit::Clergy: return ballKind::HolyBall;
    case unit::Maskman:
    case unit::Longbow: return ballKind::SilverArrow;
    case unit::Sorcerer: return ballKind::IceBallMid;
    case unit::Hammerman: return ballKind::GoldenHammer;
    case unit::GundamBow:
    case unit::MachineBow: return ballKind::EnergyArrow;
    case unit::Ranger: return ballKind::PoisonArrow;
    case unit::Wizard: return ballKind::LichBall;
    case unit::FireDragon: return ballKind::FireBallMid;
    case unit::Arcanist:
    case unit::Scholar:
    case unit::MagicDragon: return ballKind::ArcaneBall;
    case unit::Necromancer:
    case unit::SkeletonMage:
    case unit::Psyker: return ballKind::UndeadBall;
    case unit::Shaman: return ballKind::QiBall;
    case unit::Knight: return ballKind::Knight;
    case unit::Dwarf: return ballKind::Hammer;
    case unit::Scout: return ballKind::PoisonArrowLow;
    case unit::Magician: return ballKind::MoonBall;
    case unit::Firecaster: return ballKind::FireBall;
    case unit::Preacher: return ballKind::HolyBallSmall;
    case unit::Ninja: return ballKind::Dart;
    case unit::PhantomBlade: return ballKind::FlyKnife;
    case unit::Lich: return ballKind::LichBall2;
    case unit::LionHeart: return ballKind::GoldenArrow;
    case unit::SkeletonKnight: return ballKind::SkeletonKnight;
    case unit::Hedgehog: return ballKind::HedgehogPin;
    case unit::HugeHedgehog: return ballKind::HugeHedgehogPin;
    case unit::Furnace: return ballKind::FurnaceBall;
    case unit::SpiderQueen: return ballKind::BlueSkeletonBall;
    case unit::WatcherHunt: return ballKind::WatcherArrow;
    case unit::WhiteDragon: return ballKind::WhiteDragonBall;
    case unit::FrostDragon: return ballKind::IceBallHigh;
    case unit::ShadowDragon: return ballKind::WindBall;
    case unit::SnowGuy: return ballKind::SnowBall;
    case unit::IceElement: return ballKind::ElementBall;
    case unit::SatanApostle: return ballKind::QiBall2;
    // A type missing from the list fires the blank projectile, so a new shooter with a fixed
    // projectile needs a line above.
    default: return ballKind::Blank;
    }
}

int holyKnightBall(const VU5UnitLayer& knight) {
    // The order of the tests is the ranking: being on foot beats everything, and a skin beats the
    // job. A GoldenKnight in LvBuSkin therefore gets LvBuGhost.
    if (knight.isOnFoot())
        return ballKind::Blank;
    if (knight.wearsSkin(NightElfSkin))
        return ballKind::NightElf;
    if (knight.wearsSkin(LvBuSkin))
        return ballKind::LvBuGhost;
    if (knight.job == job::GoldenKnight)
        return ballKind::GoldenKnight;
    return knight.job == job::SkyKnight ? ballKind::SkyKnightGhost : ballKind::HolyKnight;
}

int warlockBall(VU5UnitLayer& warlock) {
    // The dice are rolled only for a unit with hasBigFireBall, with 15 as the chance below gift
    // level 2 and 20 from there on.
    if (!warlock.hasBigFireBall || !VU5Dice::dice100(warlock.getGiftLevel() < 2 ? 15 : 20))
        return ballKind::FireBallMid;
    // The totems answer the big fire ball only. Without a battle the big ball is still returned.
    if (VU5BattleLayer* battle = warlock.battle())
        battle->thunderTotemsAttack(&warlock);
    return ballKind::BigFireBall;
}

} // namespace

bool VU5UnitLayer::isFighter() const {
    // A Bear is decided here alone, and the model's verdict is not asked.
    if (isType(unit::Bear))
        return inDungeon() && ownData()->bearFighterLeader;
    return model.isFighter();
}

bool VU5UnitLayer::isMachine() const {
    return machineForm || isType(unit::Puppet) || model.isMachine();
}

bool VU5UnitLayer::isMelee() const {
    return isFighter();
}

bool VU5UnitLayer::isCloseMelee() const {
    // Adds three types to isMelee, so this is the wider of the two tests.
    return isMelee() || isType(unit::Rogue, unit::Assassin, unit::Stalker);
}

bool VU5UnitLayer::isCarom() const {
    const VU5BattleData* data = ownData();
    // The data may be null here, in which case only the model decides. With comboLeader set, all
    // melee units qualify.
    return model.isCarom() || (data && data->comboLeader && isMelee());
}

bool VU5UnitLayer::isUnite() const {
    // For a device the gift alone decides, whatever its model says.
    if (isDevice())
        return ownData() && ownData()->gift64L6;
    return model.isUnite();
}

bool VU5UnitLayer::canSneak() const {
    return isRogue() && !sneaking && sneakCooldown <= 0;
}

bool VU5UnitLayer::isBreak() const {
    // The Battery and the Furnace depend on the gift level of the DwarfCreater and need at least
    // 4; the three types below qualify without one.
    if (isType(unit::Battery, unit::Furnace))
        return towerInfo().getGiftLevel(unit::DwarfCreater) > 3;
    return isType(unit::Hammerman, unit::Dwarf, unit::DwarfCreater);
}

bool VU5UnitLayer::canBreak() const {
    // The two skeleton types qualify at all times, any other unit only while one of the flags is
    // set.
    return isType(unit::SkeletonHelmeted, unit::SkeletonShielded) || breakable || cannon;
}

bool VU5UnitLayer::canBeInflame() const {
    return onBramble || drunkTime > 0 || isTreeMan();
}

bool VU5UnitLayer::isHigh() const {
    // A unit may have no current field, and then it does not count as high.
    return currentField && currentField->isHathpace();
}

bool VU5UnitLayer::isThrowHammer() const {
    return currentField && !currentField->isShieldSlot;
}

bool VU5UnitLayer::isChangeSthWhenMoving() const {
    // An archer qualifies only on a high field, the four named types on any field, and nobody
    // outside PvP.
    return inPvp() && ((isArcher() && isHigh()) || isType(unit::Arcanist, unit::Conjurer, unit::Shaman, unit::Pirate));
}

bool VU5UnitLayer::hasBuff() const {
    switch (getType()) {
    // A learnt skill comes back as a pointer, and a null pointer turns into false.
    case unit::Seer: return getLearnSkill(skill::CritalSword) || hasDefenseAura;
    case unit::Arcanist: return getLearnSkill(skill::ArcaneQuick);
    case unit::WindWalker: return job == job::PlagueWalker;
    default: return false;
    }
}

int VU5UnitLayer::getMonsterType() const {
    // In the order of the families' ids.
    constexpr bool (VU5UnitModel::*Families[])() const = {
        &VU5UnitModel::isUndead, &VU5UnitModel::isGoblin, &VU5UnitModel::isTreeMan, &VU5UnitModel::isFogDemon,
        &VU5UnitModel::isPirate, &VU5UnitModel::isBeast,  &VU5UnitModel::isMachine, &VU5UnitModel::isCatern,
        &VU5UnitModel::isFish,   &VU5UnitModel::isWolf,   &VU5UnitModel::isSpider,  &VU5UnitModel::isWatcher,
    };
    // The id is counted along with the loop, so the array must follow the ids without a gap: the
    // third entry stands for Undead + 2. The first match wins, so a model that is both pirate and
    // beast is reported as a pirate. The model is asked directly, which means machineForm has no
    // effect here.
    int family = monsterFamily::Undead;
    for (auto belongs : Families) {
        if ((model.*belongs)())
            return family;
        ++family;
    }
    return monsterFamily::Other;
}

int VU5UnitLayer::getStealLevel() const {
    switch (getType()) {
    case unit::Rogue: return 1;
    case unit::Thief: return 2;
    case unit::Stalker: return 3;
    default: return 0;
    }
}

int VU5UnitLayer::getBodySize() const {
    using namespace unit;
    // Huge is tested first, so a Guard in machineForm is Huge although its type is listed as Large
    // below.
    if (machineForm || octopusActive || isType(WaterDragon, TreeFinalBoss, NagaKing, Chimera, Fenrir, Leviathan, Devil))
        return bodySize::Huge;
    const bool large = isType(Cavalry, Berserker, Guard, Knight, Barbarian, ShieldMan, Gang, GangBoss, GangBossBlack,
                              SkeletonKnight, SkeletonKing, BarrowBomb, WoodMachine, ShakeMachine, IceMachine,
                              FireMachine, Gunner, TreeElder, SlimeKing, ShadowDemon, ShadowDemonRed, ArcDemon, Captain,
                              FishmanBig, Medusa, NagaPrince, SlimeKingYellow, Marquis, WolfMarquis, SpiderQueen,
                              DreadLord, Quinta, BillyTheLord, Plague, Warfare, Wardeath);
    return large ? bodySize::Large : bodySize::Small;
}

int VU5UnitLayer::getDangerCoefficient() const {
    // This test comes first so that maxDanger also outranks the 3 of a charging SkeletonKnight.
    if (maxDanger || (isType(unit::SkeletonPrisoner) && chained))
        return 100;
    if (isType(unit::SkeletonKnight) && skeletonCharging)
        return 3;
    return isType(unit::Raptor) ? 2 : 1;
}

bool VU5UnitLayer::isInvalidUnit() const {
    // One of these conditions is enough, and having no current field is among them.
    return untouchable || concealed || hasMaster || rebornUnit || isGhostOrCopy() || tired || isDevice() ||
           isType(unit::DemonCircle) || !currentField;
}

int VU5UnitLayer::getBallType() {
    // Must stay ahead of the switch: burning arrows replace the archer's own projectile. The
    // Sniper and the Rifleman are left out and keep theirs.
    if (isArcher() && !isType(unit::Sniper, unit::Rifleman) && (onTree || effectOn(equipEffect::FireArrow)))
        return ballKind::FireArrow;
    switch (getType()) {
    // The projectile belongs to the mounted form, as with the HolyKnight, so on foot it is blank.
    case unit::Cavalry: return isOnFoot() ? ballKind::Blank : ballKind::Cavalry;
    case unit::LoyalBow: return bursting ? ballKind::SkyFireArrow : ballKind::GoldenArrow;
    case unit::Warlock: return warlockBall(*this);
    case unit::Bishop: return getGiftLevel() < 5 ? ballKind::HolyBall : ballKind::HolyBallHigh;
    case unit::Shadower: return effectOn(equipEffect::ShadowArt) ? ballKind::BigDart : ballKind::Dart;
    case unit::HolyKnight: return holyKnightBall(*this);
    case unit::WindWalker: return wearsSkin(DarkRangerSkin) ? ballKind::DarkArrow : ballKind::PoisonThroughArrow;
    case unit::DwarfCreater:
        // The skin is tested before the job, so a DwarfDestroyer in ZeusSkin throws the
        // ZeusHammer.
        if (wearsSkin(ZeusSkin))
            return ballKind::ZeusHammer;
        return job == job::DwarfDestroyer ? ballKind::Weight : ballKind::CreatorHammer;
    default: return plainBallOf(getType());
    }
}
