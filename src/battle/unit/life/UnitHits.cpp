/*
 * Takes one blow from its raw amount to its consequences. demage() makes a short-lived Hit, whose
 * deal() runs the stages in a fixed order: what raises or cancels the amount, what takes the blow
 * in the unit's place, the shield, armour and hit points, and finally death and reactions. The
 * stages share the running amount, and several of them end the hit early. A blow handed to a
 * neighbour or guardian enters demage() again, marked indirect, which keeps it from being handed
 * on once more.
 */
#include "battle/ball/VU5Ball.h"
#include "battle/records/VU5Shield.h"
#include "battle/unit/UnitWorld.h"
#include "battle/unit/life/Hit.h"
#include "model/roster/VU5TowerInfo.h"

namespace {

/// In the order of the unit's techFlags, after which comes the one against bosses.
constexpr bool (VU5UnitModel::*baneFamilies[])() const = {
    &VU5UnitModel::isSkeleton, &VU5UnitModel::isGoblin, &VU5UnitModel::isTreeMan, &VU5UnitModel::isFogDemon,
    &VU5UnitModel::isPirate,   &VU5UnitModel::isFish,   &VU5UnitModel::isWolf,    &VU5UnitModel::isSpider,
    &VU5UnitModel::isSnowMan,  &VU5UnitModel::isDemon};
// The index just behind the ten families. A new family must be added here and in techFlags at the
// same place, and moves the boss flag up by one.
constexpr int BossBane = std::ssize(baneFamilies);

/// One hit on its way through a unit's protections and weaknesses, and what it sets off.
class Hit {
public:
    // Keeps references only, so it must not outlive the call. The unit's side must exist, which
    // demage() has checked.
    Hit(VU5UnitLayer& unit, VU5BattleLayer& battle, int amount, bool indirect)
        : unit(unit), battle(battle), side(*unit.ownData()), amount(amount), indirect(indirect) {}

    void deal(float goldArmorHits, bool ignoreInvincible, const VU5Ball* ball) {
        applyExposure(ignoreInvincible, ball);
        // Gold armour takes the whole blow. The amount no longer matters from here on, only the
        // number of hits.
        if (unit.goldArmor > 0)
            return chipGoldArmour(goldArmorHits);
        applyBanes();
        spareLessonTower();
        if (passToWormHead())
            return;
        applyStatuses();
        // A Joker loses no hit points here; the amount only decides how much gold falls out.
        if (unit.isType(unit::Joker))
            return shakeOutGold();

        // Remembered before the cap, the guardian and the shield reduce it. Energy and charm later
        // go by this figure, while the damage label shows what was left.
        const int incoming = amount;
        keepTallies();
        if (passToNeighbour())
            return;
        shareWithGuardian();
        wearShieldDown();
        // A blow that was fully absorbed wounds nobody, but the check for death and the aftermath
        // still run.
        if (amount > 0)
            wound();
        if (unit.hp <= 0)
            faceDeath(unit);
        aftermath(incoming);
    }

private:
    // The result is cut towards zero at each step, so small hits may gain nothing: 7 times 1.1
    // stays 7.
    void times(float factor) { amount = static_cast<int>(amount * factor); }
    bool atOrBelow(float share) const { return unit.hp <= unit.getHpMax() * share; }
    void scoreBossDamage() { battle.setOctopusDemage(battle.getOctopusDemage() + amount); }

    // The damage is worked out again with the receiver's own getRemit(). The flag marks it as
    // indirect, so two neighbours cannot throw a blow back and forth.
    void passTo(VU5UnitLayer& other) const {
        other.demage(VU5BattleLayer::calDemage(amount, 0, static_cast<int>(other.getRemit())), true);
    }

    // What changes the amount

    void applyExposure(bool ignoreInvincible, const VU5Ball* ball) {
        // Comes first, so that later factors work on the 1 or 5: with doubleDamageTaken the unit
        // loses 2. A blow of 0 stays 0, and a hit without a ball counts 1.
        if (unit.oneDamagePerHit && amount >= 1)
            amount = ball && ball->ghostMark && unit.isType(unit::GhostDemon) ? 5 : 1;
        if (unit.invincible && !ignoreInvincible)
            amount = 0;
        // Unlike invincible, this cannot be ignored by the attacker. In the endless stage the
        // damage is still scored for BillyTheLord before it is cancelled.
        if (unit.invulnerable) {
            if (unit.isType(unit::BillyTheLord) && battle.stageEndless)
                scoreBossDamage();
            amount = 0;
        }
        if (unit.doubleDamageTaken)
            amount *= 2;
        if (!unit.inDungeon())
            return;
        // A value of 30 leaves seven tenths. From 100 upwards nothing is left, and the floor keeps
        // a hit from turning negative.
        if (const float wall = unit.getDProper(dproper::ShieldWall); wall > 0)
            times(std::max(0.0f, 1 - wall / 100));
        // Grows with the wave: a value of 2 in wave 10 multiplies by 2 * 10 / 100 + 1 = 1.2.
        if (const float recklessness = unit.getDProper(dproper::LastStand); recklessness > 0)
            times(recklessness * battle.getWave() / 100 + 1);
    }

    void applyBanes() {
        // A boss answers to the boss flag alone, even if its model also belongs to a family.
        if (unit.isBoss) {
            if (unit.techFlags[BossBane])
                times(1.1f);
            return;
        }
        for (int family = 0; family < BossBane; ++family) {
            // Returns at the first family that fits, so a model that belongs to two of them takes
            // the bonus once.
            if (unit.techFlags[family] && (unit.model.*baneFamilies[family])())
                return times(towerInfo().getGiftLevel(unit::ShadowSong) >= 1 ? 1.15f : 1.1f);
        }
    }

    void spareLessonTower() {
        // In this first lesson a blow larger than the tower's remaining hit points is dropped
        // whole, not trimmed.
        if (battle.isTeachBattle && battle.guideTower == &unit && battle.getWave() == 1 &&
            battle.isStage(chapters::Bandits, 2, difficulties::Normal) && amount > unit.hp)
            amount = 0;
    }

    void applyStatuses() {
        // The blow is divided by the dragons and their rider: with two dragons, 90 becomes 30. The
        // added 1 also prevents a division by zero.
        if (unit.hasGift(unit::DragonKnight, 6))
            amount /= unit.pets.countIf([](const VU5UnitLayer* pet) { return pet->isDragon(); }) + 1;
        if (unit.reborning)
            amount = 0;
        if (unit.cursed) {
            amount *= 2;
            // An ordinary curse is spent by the hit it doubles; a lasting one stays for the next.
            unit.cursed = unit.curseLasting;
            unit.hideCurseEffect();
        }
        // The two rates are added before they multiply, so 0.2 and 0.1 make 1.3 and not 1.32.
        if (unit.deathMarkRate > 0 || unit.auraDamageRate > 0)
            times(1 + unit.deathMarkRate + unit.auraDamageRate);
        if (unit.guardHaloed)
            times(0.8f);
        if (standsBehindGuard())
            times(0.9f);
    }

    bool standsBehindGuard() const {
        const VU5Field* cell = unit.currentField;
        if (!battle.isPvp() || !cell || side.talent13Column < 0 || cell->row != side.talent13Row)
            return false;
        // Behind means farther from the enemy: smaller columns on one side of the board, larger
        // ones on the other. The guard's own column is not covered, and a negative column means
        // that there is no guard.
        return unit.side ? cell->col < side.talent13Column : cell->col > side.talent13Column;
    }

    // What takes the hit in the unit's place

    void chipGoldArmour(float hits) {
        // Counts hits, not damage. A call that names no number of hits still takes off 1.
        unit.goldArmor = std::max(static_cast<int>(unit.goldArmor - (hits > 0 ? hits : 1)), 0);
        unit.showGoldArmorEffect(false);
        if (unit.goldArmor > 0)
            return;
        unit.playGoldArmorBreakEffect();
        const int nextType = unit.getWolfType();
        const VU5UnitModel* next = global().getModel(nextType);
        // Wolves have a transformation of their own, which takes over from here; other types
        // change at once.
        if (next && next->isWolf())
            return beginWolfChange(unit, nextType);
        unit.turnToMonster(nextType);
        // Cleared after the change, so that the new form starts without gold armour whatever
        // turnToMonster() has set.
        unit.goldArmor = 0;
        unit.continueMarch();
    }

    bool passToWormHead() const {
        if (!unit.isType(unit::Worm) || unit.isWormHead || !unit.linkedUnit)
            return false;
        // The body passes its hits to the head. If the head is dead the blow is lost, as the
        // method still reports it as taken.
        if (!unit.linkedUnit->isDead())
            unit.linkedUnit->demage(amount, indirect);
        return true;
    }

    void shakeOutGold() {
        // The limit is checked before the gold is added, so the last drop may go past it: 95 of
        // 100 can become 105.
        if (unit.goldDropped >= unit.goldDropMax)
            return;
        // A fifth of the blow, at most 10: a hit of 30 drops 6, a hit of 80 drops 10.
        const int gold = std::min(static_cast<int>(amount * 0.2f), 10);
        battle.addGold(gold, unit.getUnitCenter());
        battle.setGold(battle.getGold() + gold);
        battle.updateGold();
        unit.goldDropped += gold;
    }

    bool passToNeighbour() const {
        if (indirect || !unit.sneaking || !unit.passHitToNeighbour())
            return false;
        VU5UnitLayer* neighbour = unit.getAdjacentFriends().random();
        if (neighbour)
            passTo(*neighbour);
        // Without a neighbour the result is false, and the unit takes the hit itself.
        return neighbour;
    }

    void shareWithGuardian() {
        if (!battle.isPvp() || indirect || unit.isMonster)
            return;
        if (VU5UnitLayer* guardian = unit.getAdjacentFriends().findIf(std::mem_fn(&VU5UnitLayer::guardsNeighbours))) {
            // Halved in whole numbers, so 101 leaves 50 for the unit and the same 50 for the
            // guardian, before his own defence.
            amount /= 2;
            passTo(*guardian);
        }
    }

    void wearShieldDown() {
        if (!unit.shield || unit.shield->points < 1)
            return;
        // A shield of 30 against a hit of 100 lets 70 through and is dismissed.
        const int absorbed = std::min(unit.shield->points, amount);
        amount -= absorbed;
        unit.shield->points -= absorbed;
        if (unit.shield->points == 0)
            unit.dismissShield();
    }

    // The hit lands

    void keepTallies() {
        // The boss and battle totals are taken before the cap below and before the shield, so they
        // count more than the unit may lose.
        if (unit.countsBossDamage)
            battle.setWorldBossDemageCount(static_cast<long long>(battle.getWorldBossDemageCount()) + amount);
        if (unit.isMonster)
            battle.setEachBattleDemage(battle.getEachBattleDemage() + amount);
        if (unit.iceBlock && (unit.iceBlockDamage += amount) >= unit.iceBlockLimit)
            unit.unFrozen();

        // Such a unit loses at most a tenth of its maximum to one blow: 500 of 5000.
        if (unit.hitCap())
            amount = std::min(amount, static_cast<int>(unit.getHpMax() * 0.1f));
        // Added in long long and held at the largest int, so that a long fight cannot make the
        // total wrap round.
        unit.damageTaken = static_cast<int>(
            std::min<long long>(static_cast<long long>(unit.damageTaken) + amount, std::numeric_limits<int>::max()));
        if (unit.hornOnHeavyLoss() && battle.isPvp() && !unit.hornGiven && unit.damageTaken >= unit.getHpMax() * 0.8f) {
            unit.addEnergy(50);
            unit.addHornEnergy(50, unit.getContentSize().centre() + Point{0, 75});
            // Set so that the horn energy is given once, although the unit stays past eight tenths
            // with each later hit.
            unit.hornGiven = true;
        }
    }

    void wound() {
        if (unit.sleeping)
            unit.unSleep();
        // While a point of armour remains, the hit points are untouched and the unit does not
        // count as hurt.
        if (unit.armour >= 1)
            return dentArmour();

        const int hpBefore = unit.hp;
        if (unit.bloodBurstRate > 0)
            feedBloodBurst();
        else
            takeHitPoints();
        unit.hurt = true;
        unit.hurtTicks = 6;
        // Starts the wait of nohurtHealThead() again.
        unit.noHurtTicks = 0;

        // The body shrinks with its hit points, from 5/6 of its size when full to 1/3 at zero; at
        // half it is 0.7 * 5 / 6, about 0.58. Negative hit points are treated as zero.
        if (unit.isType(unit::SlimeKing, unit::SlimeKingYellow))
            unit.image->setScale((0.4f + 0.6f * std::max(unit.hp, 0) / unit.getHpMax()) * 5 / 6);
        if (unit.hasGift(unit::Guard, 6) && unit.selfHealCooldown <= 0 && atOrBelow(0.3f))
            drawSecondWind();
        if (unit.isType(unit::WatcherCaptain) && unit.isMonster && unit.hp > 0)
            takeRevenge(hpBefore);
    }

    // During a blood burst the hit points stay as they are and the damage is banked, times the
    // rate. The burst ends when the bank reaches the hit points.
    void feedBloodBurst() {
        unit.bloodBurstTaken += unit.bloodBurstRate * amount;
        if (unit.bloodBurstBar)
            unit.bloodBurstBar->setScale(std::min(unit.bloodBurstBar->getScale() + 0.03f, 1.0f));
        if (unit.bloodBurstTaken >= unit.hp)
            unit.blooadBurstEnd();
    }

    void takeHitPoints() {
        // In the endless stage the Octopus loses no hit points; the damage becomes score instead.
        if (unit.getOriginType() == unit::Octopus && battle.stageEndless)
            scoreBossDamage();
        else
            unit.hp -= amount;
        if (side.lastBreathTimerOn)
            unit.hp = std::max(unit.hp, 1);
    }

    void drawSecondWind() {
        // The long cooldown keeps a Guard who stays below three tenths from healing with every
        // further hit.
        unit.selfHealCooldown = 9000;
        unit.healed(static_cast<int>(unit.getHpMax() * 0.15f));
        battle.smallHealEffect(unit.getUnitCenter() + Point{0, 10});
    }

    /// For every twentieth of its life that it loses, the watchers' captain brings one enemy to the brink of death.
    void takeRevenge(int hpBefore) {
        const auto twentiethsLost = [hpMax = unit.getHpMax()](int hp) {
            return static_cast<int>((hpMax - hp) * 20 / hpMax);
        };
        // Each boundary crossed counts once. With a maximum of 1000, a fall from 960 to 880 goes
        // from 0 twentieths to 2 and strikes two times. If no target is found, that step passes
        // without effect.
        for (int step = twentiethsLost(hpBefore); step < twentiethsLost(unit.hp); ++step) {
            unit.stopActionsAndAnimation();
            unit.image->setTexture("watcherCaptain_magic1.png");
            unit.holdFor(100);
            if (VU5UnitLayer* victim = battle.getValidTarget(&unit)) {
                victim->hp = 1;
                victim->updateProgress();
            }
        }
    }

    /// What is left of a hit that breaks the armour is lost.
    void dentArmour() {
        // Poison makes the blow heavier against armour only; the hit points never see this factor.
        if (unit.poisonCount > 0)
            times(1 + unit.poisonArmourRate);
        unit.armour = std::max(unit.armour - amount, 0);
        if (unit.armour > 0)
            return;
        if (unit.needChangeModelWhenBreak())
            loseArmouredLook();
        if (unit.isType(unit::VoidGuard))
            unit.hideDemonSkinEffect();
    }

    void loseArmouredLook() {
        if (unit.carriesBucket)
            return unit.getDownBucket();
        battle.armourBreak(unit.getUnitCenter(), unit.getLocalZOrder() + 1, unit.isFlipped());
        unit.stopAnimate();
        unit.changeModel();
        // The picture's name is asked for after changeModel(), as it has to be that of the new
        // model.
        unit.image->setTexture(unit.getImageName() + "_walk1.png");
        unit.continueMarch();
        // A rider who is already waiting to mount again is not thrown off a second time.
        if (unit.rideHorse() && battle.isPvp() && !unit.remountOnFullHeal)
            unit.dismount();
    }

    // What follows

    void aftermath(int incoming) {
        if (unit.tiredAtHalf && !unit.tiredShown && atOrBelow(0.5f))
            unmaskCaptain();
        if (unit.operatorOnDeath && unit.hp <= 0)
            ejectOperator();
        if (unit.isType(unit::Berserker, unit::Barbarian) && unit.hurt && !indirect && !unit.isDead() &&
            !unit.cantBerserk && !unit.berserking)
            unit.berserk(false);

        if (battle.isPvp() || unit.inDungeon() || battle.damageLabelsShown || unit.countsBossDamage)
            battle.demageShow(std::max(amount, 0), unit.getUnitCenter());
        unit.updateProgress();
        // Energy comes from the share of the maximum that the blow was worth before the shield: 50
        // against 200 is 0.25.
        if (incoming > 0)
            unit.addEnergy(unit.getEnergyHurt(incoming / unit.getHpMax()));
        if (unit.charmed && !unit.ultraCharmMark)
            strainCharm(incoming);
        reactByKind(unit);
    }

    /// When the real captain falters, his doubles vanish.
    void unmaskCaptain() {
        unit.stand();
        unit.tiredAnimate();
        unit.holdFor(200);
        unit.tiredShown = true;
        for (VU5UnitLayer* captain : battle.captains) {
            if (captain != &unit) {
                captain->removed = true;
                battle.captains.remove(captain);
            }
        }
    }

    void ejectOperator() {
        // Switched off first, so that another blow to the wreck does not bring out a second
        // operator.
        unit.operatorOnDeath = false;
        // The operator is counted as pending until he appears. His values are copied into the
        // callback, because the machine may be gone by then.
        ++battle.pendingMonsters;
        battle.after(battle.scaled(0.1f), [&battle = battle, power = unit.getPower() / 2, index = unit.pathIndex,
                                           place = unit.getPosition() + Point{0, 4}, path = unit.path] {
            battle.createOperator(power, index, place, path);
            --battle.pendingMonsters;
        });
    }

    void strainCharm(int incoming) {
        constexpr int LastingCharmGift = 9;
        // The charm breaks after 35 hundredths of the maximum, or half of it with the Bard's gift,
        // and after half as much in PvP. With a maximum of 400 that is 140 or 200, and 70 or 100
        // in PvP.
        const float share = unit.enemyData()->getGiftLevel(unit::Bard) >= LastingCharmGift ? 0.5f : 0.35f;
        unit.charmDamage += incoming;
        if (unit.charmer && unit.charmDamage >= unit.getHpMax() * (battle.isPvp() ? share / 2 : share))
            unit.charmer->freeCharm(&unit);
    }

    VU5UnitLayer& unit;
    VU5BattleLayer& battle;
    VU5BattleData& side;
    // The running amount. Each stage sees what the stages before it have left, so moving a stage
    // changes the result.
    int amount;
    // Set for a blow that was passed on. It is then not shared again and does not drive a
    // Berserker or Barbarian into rage.
    bool indirect;
};

} // namespace

// The way in for a hit, also for those passed on from other units. A unit without a side takes no
// damage, since the stages read the side's data.
void VU5UnitLayer::demage(int amount, bool indirect, float goldArmorHits, bool ignoreInvincible, VU5Ball* ball) {
    if (!ownData())
        return;
    if (isType(unit::PhantomBlade))
        MustKnifeFanEnd();
    Hit{*this, *battle(), amount, indirect}.deal(goldArmorHits, ignoreInvincible, ball);
}
