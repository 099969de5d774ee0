#pragma once

#include "battle/unit/UnitWorld.h"

/// One run of one of a unit's timers. Its steps are the abilities and timed states that the timers drive; each looks
/// first whether it concerns the unit at all, since every unit runs all of them.
class UnitTick {
public:
    /// The unit must be in a battle that is going on.
    explicit UnitTick(VU5UnitLayer& unit) : unit(unit), battle(*unit.battle()), speed(battle.getShift()) {}

    /// Whether the unit's battle is neither halted nor decided.
    static bool isDue(const VU5UnitLayer& unit) {
        const VU5BattleLayer* battle = unit.battle();
        return battle && !battle->isHalted() && !battle->battleOver;
    }

    void everySecond();
    void everyTenth();
    void everyHundredth();
    void everyTenthInDungeon();

private:
    // Counting

    /// Whether a counter has reached its threshold; if not, it gains the game speed.
    template <typename Counter>
    bool charged(Counter& counter, float threshold) const {
        return readyOrCount(counter >= threshold, counter);
    }
    /// The same, and a charged counter starts again.
    template <typename Counter>
    bool lapped(Counter& counter, float threshold) const {
        return readyOrRestart(counter >= threshold, counter);
    }
    template <typename Counter>
    bool readyOrCount(bool ready, Counter& counter) const {
        if (!ready)
            counter += speed;
        return ready;
    }
    template <typename Counter>
    bool readyOrRestart(bool ready, Counter& counter) const {
        counter = ready ? 0 : counter + speed;
        return ready;
    }
    /// Counts first and then looks, so the tick that fills the counter already acts.
    template <typename Counter>
    bool filled(Counter& counter, float threshold) const {
        counter += speed;
        if (counter < threshold)
            return false;
        counter = 0;
        return true;
    }
    /// Counts a time down to 0 and tells whether it is there.
    bool expired(float& time) const {
        time = std::max(time - speed, 0.0f);
        return time <= 0;
    }
    /// The same, but true only on the tick that ends a running time.
    bool runsOut(float& time) const { return time > 0 && expired(time); }
    /// Whether a time is over; if not, it loses the game speed.
    bool elapsed(float& time) const {
        if (time <= 0)
            return true;
        time -= speed;
        return false;
    }
    /// A threshold shortened by an arcanist's aura.
    float cut(float threshold) const { return threshold * (1 - std::max(unit.buff.cooldownCut, 0.0f)); }

    // Small acts that many steps share

    VU5BattleData& side() const { return *battle.getBattleData(unit.side); }
    VU5BattleData& otherSide() const { return *battle.getBattleData(!unit.side); }
    VU5UnitLayer* enemyFor(int mode) const { return unit.getTarget(otherSide().units, mode); }
    VU5UnitLayer* friendFor(int mode) const { return unit.getTarget(side().units, mode); }
    float distanceTo(const VU5UnitLayer* other) const { return unit.getUnitCenter().distance(other->getUnitCenter()); }
    /// From the nearest point of the unit's box.
    float distanceFromBody(Point point) const {
        const Rect box = unit.getRect();
        return point.distance(
            {std::clamp(point.x, box.minX(), box.maxX()), std::clamp(point.y, box.minY(), box.maxY())});
    }
    /// The enemy's thunder totems answer every cast.
    void totemsReact() const { battle.thunderTotemsAttack(&unit); }
    /// A strike on the unit that no armour or reduction softens.
    void scorch(float damage, int damageKind, int hitEffect) const;
    /// Holy damage to every enemy in its range.
    void burnEnemiesInRange(float damage) const;

    // Towers and heroes: TowerSteps.cpp
    void keepHidden();
    void ageRaisedUnit();
    void showUpgradeTip();
    void drawAimLine();
    void taunt();
    void tauntWithShield();
    void tauntAsWatcher();
    void gatherLightning();
    void markForDeath();
    void cleanse();
    void rewindTime();
    void throwHammers();
    void chant();
    void giveHolyShields();
    void burnWithTotem();
    void chargeSpells();
    void followSoulLinks();
    void earnInterest();
    void startKillingRun();
    void imitate();
    void ageDoubles();
    bool armyGhostFades();
    void copyFriend();
    void strikeWithBearClaw();
    void layWaterBridge();
    void lowerShieldWall();
    void drainSoulMage();
    void sendAngel();
    void shareEnergy();
    void useTenthGifts();
    void growPlumes();

    // Monsters: MonsterSteps.cpp
    void recordTrail();
    void dragChain();
    void raiseAndCharge();
    void gaze();
    void shakeGround();
    bool ghostGivesWay();
    void gatherPace();
    void useFishAbilities();
    void dive();
    void squirtInk();
    void blowHorn();
    void useWolfAbilities();
    void clawAtBase();
    void orderTear();
    void keepWatch();
    void bindTowers();
    void chargeAsMurloc();

    // Dragons and devices: DragonSteps.cpp
    void dropAirBomb();
    void chargeDragon();
    void castCrystalMagic();
    void stirDragonBlood();
    void coolFurnace();
    void tendBonfire();

    // States that run down or wear on: TimedSteps.cpp
    void bitePiranhas();
    void growSapling();
    void runDownMarks();
    void healFromShield();
    void runDownCurses();
    void runDownBoosts();
    void sufferHolds();
    void sufferAuras();
    void healOverTime();

    // UnitSecondTick.cpp
    void tagMostStamped();
    void moveSprings();
    void seekSoulPartner();
    void returnToCell();
    void recallFeathers();

    // UnitHundredthTick.cpp
    void moveSight();
    void walkMagicCircles();
    void burnAtNight();
    void leadSkull();
    void countDownToDeath();

    // UnitDungeonTick.cpp
    void bleedAndMend();
    void runDownHaste();
    void spreadZeal();
    void convertEnemies();
    void sealFriend();
    void spreadMiasma();
    void showSideCards();
    void giveGlowShields();
    void wearMantle();
    void claimDruidCells();

    VU5UnitLayer& unit;
    VU5BattleLayer& battle;
    const float speed;
};
