/*
 * Decides when a unit may act and which action it then takes. actionCountAdd fills a counter,
 * isReadyToAction checks it along with the states that block or bypass it, and actionMode picks
 * the action by type through small helpers for the kinds with conditions of their own.
 * realActionMode adds equipment, taunts and other momentary overrides on top. Several of these
 * choices roll dice, so asking twice can give two answers, and a caller that needs one action
 * should ask once and keep it. The last part plays the attack and raises the opening shield in
 * PvP.
 */
#include "battle/unit/UnitWorld.h"
#include "model/skill/VU5Skill.h"

namespace {

// Compared with the side's skillClock in assassinMode; reaching exactly 300 is enough.
constexpr float TeamAttackCharge = 300;
constexpr float OpeningShieldTime = 150;

// Zero and negative chances fail without touching the dice, so an absent bonus can be passed in
// directly. The fraction is dropped: 12.7 is rolled as 12.
bool rolls(float percent) {
    return percent > 0 && VU5Dice::dice100(static_cast<int>(percent));
}

// Focused shots come before bursting, so a bow with both uses up its focus first.
int gundamBowMode(const VU5UnitLayer& bow) {
    if (bow.focusShots > 0)
        return actionMode::FocusVolley;
    return bow.bursting ? actionMode::Volley : actionMode::MultiShot;
}

int ministerMode(const VU5UnitLayer& minister) {
    if (minister.inDungeon())
        return minister.dungeonMultiHeal ? actionMode::MultiHeal : actionMode::Heal;
    // A minister with no current field heals normally. The poison tank only matters outside the
    // dungeon, because the branch above has already returned.
    const bool atPoisonTank = minister.currentField && minister.currentField->hasPoisonTank;
    return atPoisonTank ? actionMode::PoisonedHeal : actionMode::Heal;
}

int druidMode(const VU5UnitLayer& druid) {
    const bool storm = druid.hasDruidStorm && druid.ownData() && druid.ownData()->druidStormReady;
    return storm ? actionMode::DruidStorm : actionMode::MoonFire;
}

int assassinMode(const VU5UnitLayer& assassin) {
    const VU5BattleData* side = assassin.ownData();
    // The clock and bloodBurstUnit belong to the side and not to the unit, so while one burst is
    // registered the side's other assassins go on stealing.
    const bool burst = assassin.hasBloodBurst && side && !side->bloodBurstUnit && side->skillClock >= TeamAttackCharge;
    return burst ? actionMode::BloodBurst : actionMode::Steal;
}

int lightBladeMode(const VU5UnitLayer& hero) {
    if (hero.bladeStormOn)
        return actionMode::BladeStorm;
    const int combo = hero.getCaromMax();
    // Every combo-th strike is a wheel. With a combo of 4 that happens when caromCount is 3, 7, 11
    // and so on; with 1 it is every strike. getCaromMax must not be 0, as the remainder would be
    // undefined.
    return hero.nextWheel || hero.caromCount % combo == combo - 1 ? actionMode::Wheel : actionMode::Melee;
}

int holyKnightMode(const VU5UnitLayer& hero) {
    // Tested before the job, so a dismounted SkyKnight fights in melee and leaves its phantom
    // charges alone.
    if (hero.isOnFoot())
        return actionMode::Melee;
    if (hero.job != job::SkyKnight)
        return actionMode::Charge;
    return hero.phantomChargesLeft > 0 ? actionMode::PhantomCharge : actionMode::PhantomChargeReady;
}

int soulMageMode(const VU5UnitLayer& hero) {
    if (hero.job == job::SoulMageMaster && hero.soulSplitOn)
        return actionMode::SoulWave;
    // The 6 points for gift level 4 only raise a chance that already exists: 10 becomes 16, but 0
    // stays 0.
    const float chance = hero.soulWaveChance > 0 ? hero.soulWaveChance + (hero.getGiftLevel() >= 4 ? 6 : 0) : 0;
    return rolls(chance) ? actionMode::SoulWave : actionMode::SoulBolt;
}

int phantomBladeMode(const VU5UnitLayer& hero) {
    // farStrike gives the fan even without hasKnifeFan. Otherwise hasKnifeFan is required, and
    // then either the roll of 10 or 15 percent or knifeFanReady is enough.
    const bool fan =
        hero.farStrike || (hero.hasKnifeFan && (rolls(hero.getGiftLevel() >= 2 ? 15 : 10) || hero.knifeFanReady));
    return fan ? actionMode::MultiShot : actionMode::Ranged;
}

int roseSwordMode(const VU5UnitLayer& hero) {
    // A trick already running continues without a new roll, so it can't break off halfway by
    // chance. haveNoSkill overrides both.
    return !hero.haveNoSkill() && (hero.trickRunning || rolls(35)) ? actionMode::Trick : actionMode::Melee;
}

// Covers the types below unit::FirstEnemy. A type without a case shoots, whereas in creatureMode
// it fights in melee, so a new kind on either side needs a case if that default is wrong for it.
int towerMode(const VU5UnitLayer& tower) {
    using namespace unit;
    switch (tower.getType()) {
    case Fighter:
    case Warrior:
    case HeavySwordman:
    case Berserker:
    case Guard:
    case Swordman:
    case Barbarian:
    case ShieldMan:
    case SecondPirate:
    case ShadowSong: return actionMode::Melee;
    case Priest:
    case Clergy:
    case Cleric: return actionMode::Heal;
    case Rogue:
    case Bandit:
    case Stalker:
    case Killer:
    case Thief: return actionMode::Steal;
    case Cavalry: return tower.isOnFoot() ? actionMode::Melee : actionMode::Charge;
    case Knight: return actionMode::Charge;
    case GundamBow: return gundamBowMode(tower);
    case MachineBow: return actionMode::MultiShot;
    case Sniper:
    case Rifleman: return actionMode::Aim;
    case Wizard: return tower.isBlizzardReady ? actionMode::Blizzard : actionMode::Ranged;
    case Arcanist: return tower.hasBarrage && rolls(tower.barrageChance) ? actionMode::Barrage : actionMode::Ranged;
    case Conjurer:
    case Caster: return actionMode::Lightning;
    case Necromancer:
    case DeathEater: return actionMode::RaiseDead;
    case Minister: return ministerMode(tower);
    case Bishop:
    case Preacher: return actionMode::Ring;
    case Seer:
    case Sage: return actionMode::MassHeal;
    case Druid: return druidMode(tower);
    case Recluse: return actionMode::MoonFire;
    // Without the totem the mode is None, and isReadyToAction then refuses however full the
    // counter is.
    case Shaman: return tower.hasCureTotem ? actionMode::HealChain : actionMode::None;
    case WitchDoctor: return actionMode::None;
    case Assassin: return assassinMode(tower);
    case Pirate: return actionMode::Water;
    case Bard:
    case Singer: return actionMode::Charm;
    case LightBlade: return lightBladeMode(tower);
    case HolyKnight: return holyKnightMode(tower);
    case SoulMage: return soulMageMode(tower);
    case DwarfCreater: return tower.job == job::DwarfDestroyer ? actionMode::HammerThrow : actionMode::Ranged;
    case DragonKnight: return actionMode::Sweep;
    case PhantomBlade: return phantomBladeMode(tower);
    case HeartSword: return actionMode::FlyBlade;
    case RoseSword: return roseSwordMode(tower);
    case Angel: return actionMode::HealChain;
    default: return actionMode::Ranged;
    }
}

int creatureMode(const VU5UnitLayer& creature) {
    using namespace unit;
    switch (creature.getType()) {
    case SkeletonArcher:
    case Hedgehog:
    case HugeHedgehog:
    case SpiderQueen:
    case WatcherHunt:
    case InfernalArcher:
    case Psyker:
    case SatanApostle: return actionMode::Ranged;
    case Shopper:
    case Missile:
    case Eagle:
    case TreeBaby:
    case MatrixStone:
    case Fenrir:
    case GnomesChemist:
    case DemonCircle:
    case Leviathan:
    // These kinds never become ready through isReadyToAction, not even with killing or trickAction
    // set, unless a dungeon card changes the mode.
    case Blank: return actionMode::None;
    case SkeletonMage: return creature.hasMaster ? actionMode::Ranged : actionMode::SkeletonSpell;
    case SkeletonKnight: return actionMode::Charge;
    case Exploder: return creature.carriesBomb ? actionMode::ThrowExplode : actionMode::None;
    case Gunner: return actionMode::Laser;
    case TreePurple: return actionMode::TreeSkin;
    case RedSailor: return actionMode::BurnBolt;
    case SailorRepair: return actionMode::FixShip;
    case Barman: return actionMode::Wine;
    case BarmanRed: return creature.side ? actionMode::Rum : actionMode::None;
    case DruidTreeMan: return actionMode::TreeThorn;
    case Morte: return actionMode::SoulBolt;
    case Battery: return actionMode::BatteryFire;
    case Furnace: return actionMode::Ring;
    case WhiteDragon:
    case MagicDragon: return actionMode::DragonAttack;
    case FrostDragon:
    case FireDragon:
        // The charge takes the place of the normal attack once the count reaches the limit.
        // ShadowDragon does the same with its own laser count and a limit it gets from a method.
        return creature.dragonChargeCount >= creature.dragonChargeLimit ? actionMode::DragonCharge
                                                                        : actionMode::DragonAttack;
    case ShadowDragon:
        return creature.dragonLaserCount >= creature.getDragonLaserCountMax() ? actionMode::DragonLaser
                                                                              : actionMode::DragonAttack;
    case Overseer: return actionMode::Overseer;
    default: return actionMode::Melee;
    }
}

/// What the unit's dungeon cards make of its action.
int withCards(const VU5UnitLayer& unit, int mode) {
    if (unit.isFighter()) {
        if (const float extra = unit.getDProper(dproper::ExtraTargets); extra > 0 && !unit.rideHorse()) {
            mode = actionMode::Cleave;
            // Two extra targets make 3 in all. This is stored on the unit even though it is passed
            // as const, so merely asking for the mode updates it, and it stays set when the
            // whirlwind roll below wins.
            unit.dungeonTargets = extra + 1;
        }
        return rolls(unit.getDProper(dproper::WhirlwindChance)) ? actionMode::Wheel : mode;
    }
    if (unit.isArcher()) {
        if (rolls(unit.getDProper(dproper::ScatterChance)))
            mode = actionMode::MultiShot;
        return unit.getDProper(dproper::DoomArrow) > 0 && rolls(10) ? actionMode::PiercingArrow : mode;
    }
    return unit.isRogue() && unit.getDProper(dproper::Darts) > 0 && rolls(10) ? actionMode::MultiShot : mode;
}

/// The monsters of the first two stages only walk, so that the player can learn in peace.
bool isHarmlessLesson(const VU5BattleLayer* battle) {
    // Without a battle the answer is false, and monsters act as usual.
    return battle && (battle->isStage(chapters::Bandits, 0, difficulties::Normal) ||
                      battle->isStage(chapters::Bandits, 1, difficulties::Normal));
}

bool rollsWhirl(const VU5UnitLayer& hedgehog) {
    const VU5UnitLayer* trainer = hedgehog.getMaster();
    // A hedgehog without a master never whirls. The first Trainer gift raises the chance from 12
    // to 20 percent.
    return trainer && trainer->hasRoll && rolls(trainer->hasGift(unit::Trainer, 1) ? 20 : 12);
}

} // namespace

void VU5UnitLayer::actionCountAdd(float step) {
    if (cantAction() || (isType(unit::RedSailor) && !cannon))
        return;
    // The counter stands still while the unit aims or runs a trick, so no further action builds up
    // meanwhile. Steps are cut to whole numbers: 1.9 adds 1.
    if (!aiming && !trickRunning) {
        actionCount += static_cast<int>(step);
        if (inDungeon())
            dungeonActionCount += static_cast<int>(step);
    }
    // Runs on during aiming too, unlike the counter. It may end below zero, which is why
    // isReadyToAction tests for <= 0.
    if (aimCooldown > 0)
        aimCooldown -= static_cast<int>(gameSpeed());
}

// The order of the tests is the priority. A killing unit is ready even during an attack, and a
// trick also passes attackInProgress, while pending strikes and frenzy wait for the attack to end
// but skip the counter.
bool VU5UnitLayer::isReadyToAction() const {
    if (cantAction() || actionMode() == actionMode::None)
        return false;
    if (killing)
        return true;
    // At a fifth of its health or less, 200 of 1000 for example, a Lich holds back even from
    // tricks and pending strikes; only killing comes before this.
    if (isType(unit::Lich) && hp <= getHpMax() * 0.2f)
        return false;
    if (trickAction)
        return true;
    if (attackInProgress)
        return false;
    if (pendingStrikes > 0 || ultraFrenzy)
        return true;
    // Lets these two start aiming before the counter is full. If the test fails they are not
    // refused but fall through to the counter.
    if (isType(unit::Sniper, unit::Rifleman) && !aiming && aimCooldown <= 0)
        return true;
    if (isType(unit::SailorRepair) && !fixing)
        return false;
    return actionCount >= getActionMax();
}

// The action by type alone, before momentary overrides. Monsters in the lesson stages and plain
// phantoms leave before the dungeon cards are applied, so no card can give them an action.
int VU5UnitLayer::actionMode() const {
    if (isMonster && isHarmlessLesson(battle()))
        return actionMode::None;
    if (phantom && !isAvatar && !isType(unit::ShadowDragon))
        return actionMode::None;
    const int mode = getType() < unit::FirstEnemy ? towerMode(*this) : creatureMode(*this);
    return inDungeon() ? withCards(*this, mode) : mode;
}

// Some overrides below ignore mode, so a None from actionMode can come out as Melee for a monster
// Rogue; isReadyToAction, which tests actionMode itself, is what holds such a unit back. The
// reverse also occurs: a Bard in PvP can be ready and still get None here, so callers must handle
// it.
int VU5UnitLayer::realActionMode() const {
    const int mode = actionMode();
    // Comes before the overrides by type, so a successful roll replaces those as well. Healers and
    // units whose blackFrostBall is set don't roll.
    if (effectOn(equipEffect::BlackFrost) && !blackFrostBall && !isHeal() && mode != actionMode::None && rolls(15))
        return actionMode::BlackFrost;
    switch (getType()) {
    case unit::TreePurple: return taunted ? actionMode::Melee : mode;
    case unit::Rogue:
    case unit::Bandit: return isMonster ? actionMode::Melee : mode;
    case unit::Bard: return inPvp() ? actionMode::None : mode;
    case unit::Guard: {
        // Holds for the opening shield too, since doPvPActionThread sets isCastingUltra together
        // with openingShieldUp.
        const bool behindWall = isCastingUltra && (wallShieldUp || openingShieldUp);
        return behindWall && effectOn(equipEffect::ShieldBash) ? actionMode::ShieldBash : mode;
    }
    case unit::Hedgehog:
    case unit::HugeHedgehog: return rollsWhirl(*this) ? actionMode::WhirlShot : mode;
    case unit::InfernalArcher: return raking ? actionMode::Rake : mode;
    default: return mode;
    }
}

void VU5UnitLayer::castAction() {
    // Has to come first; after attackAnimate it would stop the animation just started.
    stopActionsAndAnimation();
    attackAnimate(gameSpeed());
    holdFor(getAttackTime() * 100);
}

bool VU5UnitLayer::hasPvPAction() const {
    return hasGift(unit::Guard, 5);
}

// Unschedules itself at once, so it runs a single time for each scheduling, whether or not the
// shield goes up.
void VU5UnitLayer::doPvPActionThread() {
    pvpActionPending = false;
    unschedule(&VU5UnitLayer::doPvPActionThread);
    // The exchange reads and clears pvpActionReady in one step, so a second call does nothing. A
    // unit without the gift leaves before it, and its flag stays as it was.
    if (!hasPvPAction() || !std::exchange(pvpActionReady, false))
        return;
    isCastingUltra = openingShieldUp = true;
    // The opening shield uses the same timer field as the wall shield, set here to 150.
    wallShieldTime = OpeningShieldTime;
    ultraReady = false;
    stopAnimate();
    shieldAnimate(gameSpeed());
    updateEnergyProgress();
    hideEnergyShine();
}

void VU5UnitLayer::actionAfterTime() {
    // Only the stun ends here. actionCount keeps what it had gathered, so the unit may be ready
    // again at once.
    stunned = false;
}
