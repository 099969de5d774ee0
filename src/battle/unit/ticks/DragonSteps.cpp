/*
 * Runs one tick of the things that go with dragons: their charges and spells, the unit that stirs
 * its pets' dragon blood, the furnace and the bonfire. chargeDragon branches on the dragon type
 * and hands the white and magic dragons on to dropAirBomb and castCrystalMagic. Counters live on
 * the unit, while attacks and the shared temperature go through the battle. tendBonfire lowers the
 * heat before it draws the gauge, so the marker shows the value of this tick.
 */
#include "battle/unit/ticks/UnitTick.h"

namespace {

/// From this size on a dragon has its ultra.
constexpr int GrownUp = 3;
constexpr int BonfireBeat = 20;

void showHeatOnGauge(VU5UnitLayer& bonfire) {
    if (!bonfire.bonfireMarker)
        return;
    bonfire.bonfireMarker->setPositionX(bonfire.fireHeat / bonfire.fireHeatMax * bonfire.bonfireBarWidth);
    // The limits are heat values, not shares of fireHeatMax, so a different maximum would not move
    // them.
    bonfire.bonfireMarker->setVisible(isBetween(bonfire.fireHeat, 6, 94));
}

void showFlame(VU5UnitLayer& bonfire) {
    // Indexed by the bonfire's size, so that must stay within 0 to 3. Size 0 returns before the
    // lookup, and its entry just keeps the index aligned.
    constexpr float FlameHeights[] = {0, 30, 10, -10};
    Sprite* flame = bonfire.bonfireFire;
    // Its flicker is the one action that always runs; any other is a change still under way.
    if (!flame || flame->getNumberOfRunningActions() > 1)
        return;
    const int size = bonfire.getBonfireType();
    if (size == 0) {
        // Once the flame is hidden, later ticks skip this, so the fade is not started again.
        if (flame->isVisible()) {
            bonfire.image->setTexture("bonfire_tired1.png");
            flame->runAction(act::sequence(act::fadeOut(0.3f), act::hide()));
        }
        return;
    }
    if (flame->isVisible() && std::abs(flame->getScale() - size / 3.0f) < 0.01f)
        return;
    flame->setVisible(true);
    // The fade left the flame transparent, so its opacity has to come back along with its
    // visibility.
    flame->setOpacity(255);
    bonfire.image->setTexture("bonfire_idle1.png");
    flame->runAction(
        act::spawn(act::scaleTo(0.5f, size / 3.0f), act::moveTo(0.5f, {flame->getPositionX(), FlameHeights[size]})));
}

} // namespace

void UnitTick::chargeDragon() {
    // Each dragon brings its own readiness test and counter. The level is checked first, so a
    // dragon that is too small does not charge.
    const auto chargeUltra = [this](bool (VU5UnitLayer::*isReady)() const, float& counter) {
        if (unit.dragonLevel >= GrownUp && readyOrCount((unit.*isReady)(), counter))
            battle.fireDragonUltraSkill(&unit);
    };
    switch (unit.getType()) {
    case unit::WhiteDragon: dropAirBomb(); break;
    case unit::FrostDragon:
        chargeUltra(&VU5UnitLayer::isReadyToFrostCoffin, unit.frostCoffinCount);
        unit.dragonChargeCount += speed;
        break;
    case unit::FireDragon:
        unit.dragonChargeCount += speed;
        chargeUltra(&VU5UnitLayer::isReadyToLavaRoad, unit.lavaRoadCount);
        break;
    case unit::ShadowDragon:
        unit.dragonLaserCount += speed;
        if (unit.dragonLasering && runsOut(unit.dragonRestTime)) {
            unit.dragonLasering = false;
            unit.idleAnimate();
        }
        chargeUltra(&VU5UnitLayer::isReadyToFireShadowFear, unit.fireShadowFearCount);
        break;
    case unit::MagicDragon:
        chargeUltra(&VU5UnitLayer::isReadyToTwisteNether, unit.twistNetherCharge);
        castCrystalMagic();
        break;
    }
}

/// Every bomb is bigger and stronger than the one before, up to the twentieth.
void UnitTick::dropAirBomb() {
    if (!readyOrRestart(unit.isReadyToAirBomb(), unit.airBombCount))
        return;
    VU5UnitLayer* target = enemyFor(unit.realActionMode());
    if (!target)
        return;
    // The count goes up only when a target was found, and the cap applies to the value before the
    // increment. A count of 0 gives plain size and damage, while 20 or more gives twice the size
    // and three times the damage.
    const int practice = std::min(unit.airBombs++, 20);
    const float sizeFactor = isBetween(unit.dragonLevel, 1, 2) ? 1 + 0.3f * unit.dragonLevel : 1;
    unit.attackAnimate(speed);
    battle.fireAirBomb(&unit, target, 1 + practice * 0.05f, (1 + practice * 0.1f) * unit.getDemage() * sizeFactor, 500);
}

void UnitTick::castCrystalMagic() {
    const auto castAtTarget = [this](float& counter, void (VU5BattleLayer::*cast)(VU5UnitLayer*, VU5UnitLayer*)) {
        VU5UnitLayer* target = battle.getRealTarget(&unit, nullptr, unit.realActionMode());
        // Without a target half the count is kept, so 200 resumes at 100 and the spell is tried
        // again sooner than after a full wait.
        counter *= target ? 0 : 0.5f;
        if (target)
            (battle.*cast)(&unit, target);
    };
    if (unit.isLearnMagic(dragonMagic::Rune) && readyOrRestart(unit.isReadyToMagicRune(), unit.magicRuneCount))
        battle.fireMagicRune(&unit);
    if (unit.isLearnMagic(dragonMagic::Riot) && readyOrRestart(unit.isReadyToMagicRiot(), unit.magicRiotCount))
        unit.magicRiotBegin(100);
    // This does not ask for the learned magic, so a riot under way ends in either case.
    if (unit.magicRiotOn && expired(unit.magicRiotTime))
        unit.magicRiotEnd();
    if (unit.isLearnMagic(dragonMagic::Storm) && readyOrCount(unit.isReadyToMagicStorm(), unit.magicStormCount))
        castAtTarget(unit.magicStormCount, &VU5BattleLayer::fireMagicStorm);
    if (unit.isLearnMagic(dragonMagic::Blink) && readyOrCount(unit.isReadyToMagicBlink(), unit.magicBlinkCount))
        castAtTarget(unit.magicBlinkCount, &VU5BattleLayer::fireMagicBlink);
}

void UnitTick::stirDragonBlood() {
    if (!unit.hasDragonBlood || !readyOrRestart(unit.isReadyToDragonBlood() && !unit.tired, unit.dragonBloodCount))
        return;
    // Goes straight to the ultra, past the level and counter checks of chargeDragon.
    for (VU5UnitLayer* pet : unit.pets) {
        if (pet->isDragon())
            battle.fireDragonUltraSkill(pet);
    }
}

void UnitTick::coolFurnace() {
    // The order matters: the burn time is not touched until the cooldown has expired.
    if (unit.isType(unit::Furnace) && expired(unit.furnaceCooldown) && runsOut(unit.furnaceBurnTime))
        unit.idleAnimate();
    if (unit.isDevice())
        unit.setLocalZOrder(VU5BattleLayer::calZorder(unit.getPosition(), true) - 1);
}

void UnitTick::tendBonfire() {
    if (!unit.isType(unit::Bonfire))
        return;
    if (lapped(unit.heatLossCount, BonfireBeat))
        unit.fireHeat = std::max(unit.fireHeat - 1, 0);
    showHeatOnGauge(unit);
    showFlame(unit);
    // lapped comes first, so warmingCount is served even while the fire is out. A fire of size 3
    // adds 3 a beat, and std::min also pulls a temperature above the ceiling down to it.
    if (lapped(unit.warmingCount, BonfireBeat) && unit.getBonfireType() > 0)
        battle.setTemperature(std::min(battle.getTemperature() + unit.getBonfireType(), battle.heatCeiling));
}
