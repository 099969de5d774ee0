/*
 * Carries out the skills of demons, nether creatures, sea and fog monsters and the devil for one
 * monster's turn. useDemonSkills is the way in: useOwnSkills picks a function by type, and
 * whatever counts as a demon then also gets the shared healing and the use of gates. Timers and
 * phase marks are kept on the monster, while the sealed circle, the gates and the sides' flags
 * belong to the battle. Blinks, falling fire and the arm's blow finish in callbacks, so their data
 * is stored or captured beforehand.
 */
#include "battle/waves/MonsterTurn.h"

using namespace waves;

namespace {

int wavePower(const VU5BattleLayer& battle) {
    return static_cast<int>(battle.getCurrentWavePower());
}

/// The monster vanishes, and after a moment the given step sets it down elsewhere.
void blinkAway(const MonsterTurn& turn, float seconds, void (VU5UnitLayer::*arrive)()) {
    auto& [battle, monster, speed] = turn;
    VU5Sound::playOtherEffect(sound::Blink);
    battle.blinkAnimation(monster.getUnitCenter());
    // The monster stops here and stays stopped until the arrival step runs, so it does not walk on
    // along its path while it is out of sight.
    monster.stand();
    monster.marching = false;
    monster.scheduleOnce(arrive, battle.scaled(seconds));
}

// The demons that go for the sealed circle

void batterCircle(const MonsterTurn& turn, VU5UnitLayer* circle) {
    if (!turn.readyToAttack())
        return;
    // The action is read once, so the range is tested for the very action that is then carried
    // out.
    const int action = turn.monster.realActionMode();
    if (turn.monster.isInRange(circle, action))
        turn.battle.doAction(&turn.monster, circle, action);
}

void leaveCircleBehind(const MonsterTurn& turn) {
    auto& [battle, demon, speed] = turn;
    // The exchange sets the mark and returns its old value, so the path is worked out on the first
    // call and later calls leave at once.
    if (std::exchange(demon.ownPathTaken, true))
        return;
    battle.processMonsterPath(battle.getNearPath(demon.getPosition()), &demon, false);
    demon.stationary = false;
    joinPath(&demon);
}

// While the sealed circle exists, the terror blinks to a point beside it and strikes from there.
// Once the circle is gone, it joins a path if it is not marching already.
void voidTerrorSkills(const MonsterTurn& turn) {
    auto& [battle, terror, speed] = turn;
    VU5UnitLayer* circle = battle.sleepingDemonLord;
    // The counter is advanced before the circle is tested, so the rhythm of 100 runs on in both
    // situations.
    const bool looksAround = turn.every(100, terror.blinkStepCount);
    if (!circle) {
        if (looksAround && !terror.marching)
            joinPath(&terror);
        return;
    }
    if (looksAround) {
        // A zero point means that no place has been chosen yet. The chosen one is kept, so a blink
        // that could not start is tried again towards the same place.
        if (terror.voidBlinkPoint == Point{})
            terror.voidBlinkPoint = circle->getRandAroundPosition();
        if (terror.getPosition() != terror.voidBlinkPoint && !terror.cantAction())
            blinkAway(turn, 0.12f, &VU5UnitLayer::voidTerrorBlinkThreadAfterTime);
    }
    if (terror.standing)
        batterCircle(turn, circle);
}

// Walks until it is near the circle, then stands and strikes. Without a circle it takes up its own
// path through leaveCircleBehind.
void abyssTerrorSkills(const MonsterTurn& turn) {
    auto& [battle, terror, speed] = turn;
    VU5UnitLayer* circle = battle.sleepingDemonLord;
    if (!circle)
        return leaveCircleBehind(turn);
    // Zero means not drawn yet. Each terror keeps its own distance between 110 and 164, so a group
    // does not halt in one exact ring.
    if (terror.approachDistance == 0)
        terror.approachDistance = static_cast<float>(randomSource().between(110, 164));
    if (terror.getUnitCenter().distance(circle->getUnitCenter()) > terror.approachDistance)
        return;
    if (!terror.standing)
        terror.stand();
    batterCircle(turn, circle);
}

// Demons and their lords

void hardenSkin(const MonsterTurn& turn) {
    VU5UnitLayer& guard = turn.monster;
    if (!turn.spent(guard.isReadyToDemonSkin(), guard.demonSkinCount))
        return;
    // Turns 80 percent of the missing health into extra armour: with 400 of 1000 health left and
    // an armour of 50, it becomes 50 + 480 = 530. Health above the maximum counts as nothing
    // missing, so armour cannot shrink here.
    guard.armour = static_cast<int>(guard.armour + std::max(guard.getHpMax() - guard.hp, 0.0f) * 0.8f);
    guard.demonSkinAp = guard.armour;
    guard.showDemonSkinEffect();
    guard.updateProgress();
    turn.provokeTotems();
}

void seduce(const MonsterTurn& turn) {
    auto& [battle, succubus, speed] = turn;
    if (!turn.charged(succubus.isReadyToSuccubus(), succubus.succubusCount))
        return;
    VU5UnitLayer* target = battle.getSuccbusTarget(&succubus);
    // A found target empties the counter, while a failed search keeps half, so 400 becomes 200 and
    // the next try comes sooner.
    succubus.succubusCount *= target ? 0 : 0.5f;
    if (!target)
        return;
    target->charmBySuccubus(&succubus, 150);
    turn.provokeTotems();
}

Point skyAbove(Point point, float height) {
    // The starting point lies 300 to the left or right with equal chance, so falling objects come
    // in at a slant.
    return point + Point{VU5Dice::dice100(50) ? 300 : -300, height};
}

void callDownHellFire(const MonsterTurn& turn) {
    constexpr float FallTime = 0.6f;
    VU5BattleLayer& battle = turn.battle;
    VU5UnitLayer& lord = turn.monster;
    VU5UnitLayer* target = battle.getValidTarget(&lord);
    // As with the succubus, a search without a target costs half the charge and not all of it.
    lord.hellFireCount *= target ? 0 : 0.5f;
    if (!target)
        return;
    lord.castAction();
    if (VU5Field* cell = target->getCurrentField())
        battle.demonAeroliteEffect(skyAbove(target->getPosition(), 400), cell, FallTime);
    // The place of impact and the side are captured at the cast. The fire lands where the target
    // stood, even if it has moved or died, and neither lord nor target is needed any more.
    battle.after(battle.scaled(FallTime), [&battle, impact = target->getUnitCenter(), side = lord.side] {
        setAlight(battle.fireBallOnUnit(2000, impact, side));
        battle.createMonsterOnPosition(unit::HellFire, wavePower(battle), impact);
    });
}

// The two skills have separate counters and may both fire in the same turn.
void demonLordSkills(const MonsterTurn& turn) {
    auto& [battle, lord, speed] = turn;
    if (turn.charged(lord.isReadyToHellFireAside(), lord.hellFireCount))
        callDownHellFire(turn);
    if (turn.every(6000, lord.spreadCount))
        battle.demonLordSpread(&lord);
}

// Drops a rock on a random cell, or does nothing when none is found. Damage between 1000 and 2000
// is drawn at the impact, and in 5 of 100 cases a hell fire rises from it.
void dropAerolite(VU5BattleLayer& battle, bool side) {
    constexpr float FallTime = 0.5f;
    VU5Field* cell = battle.getRandField(false);
    if (!cell)
        return;
    battle.aeroliteBallEffect(skyAbove(cell->getCenter(), 300), cell, FallTime);
    battle.after(battle.scaled(FallTime), [&battle, impact = cell->getCenter(), side] {
        setAlight(battle.fireBallOnUnit(static_cast<float>(randomSource().between(1000, 2000)), impact, side));
        if (VU5Dice::dice100(5))
            battle.createMonsterOnPosition(unit::HellFire, wavePower(battle), impact);
    });
}

void billySkills(const MonsterTurn& turn) {
    constexpr GridPos GatePlace{6, 3};
    auto& [battle, billy, speed] = turn;
    if (turn.every(100, billy.aeroliteCount))
        dropAerolite(battle, billy.side);
    // Being on the last wave makes the gate count as not ready, so no new gate is raised then,
    // however high the counter is.
    if (!turn.spent(billy.towerCrushCount > 3000 && !battle.isLastWave(), billy.towerCrushCount))
        return;
    VU5Field* cell = battle.getField(GatePlace);
    // The cell is closed for building and the attack shown just when raiseGate succeeds; a failed
    // attempt leaves the cell as it was.
    if (cell && raiseGate(battle, cell, unit::CallGate)) {
        cell->canBuild = false;
        billy.attackAnimate(speed);
    }
}

void sendShockWave(const MonsterTurn& turn) {
    constexpr int Radius = 200;
    auto& [battle, quinta, speed] = turn;
    if (!turn.spent(quinta.isReadyToQuitaWave(), quinta.quintaWaveCount))
        return;
    quinta.castAction();
    // The area is created first and then shaped through the returned pointer. The same Radius goes
    // to the drawn wave, so what is seen matches what is hit.
    VU5Aoe* wave = battle.fireAoeOnPosition(&quinta, areaMode::Everyone, quinta.getUnitCenter());
    wave->shape = areaShape::Circle;
    wave->radius = Radius;
    wave->carriedBall->damage = randomSource().between(2000, 4000);
    quinta.showQuintaWave(Radius);
}

void callDemon(const MonsterTurn& turn) {
    auto& [battle, gate, speed] = turn;
    if (!turn.every(300, gate.callGateCount))
        return;
    VU5UnitLayer* demon =
        battle.createMonsterOnPosition(battle.getCallRandDemon(), wavePower(battle), gate.getPosition());
    // The demon is marked as not counted, then shown at half size, with scaleBigThread run every
    // 0.02 seconds.
    demon->notCounted = true;
    demon->image->setScale(0.5f);
    demon->schedule(&VU5UnitLayer::scaleBigThread, 0.02f);
}

void passThroughGate(const MonsterTurn& turn) {
    VU5BattleLayer& battle = turn.battle;
    VU5UnitLayer& demon = turn.monster;
    // A passage takes an entrance and an exit, so fewer than two gates cannot work. Stationary
    // demons are not moved.
    if (demon.stationary || battle.conveyGates.size() < 2)
        return;
    const bool atEntrance = battle.conveyGates.findIf([&](const VU5UnitLayer* gate) {
        return gate->entranceGate && gate->getUnitCenter().distance(demon.getUnitCenter()) <= 25;
    });
    // A pending arrival means the blink is already under way. Without this test a demon still
    // within 25 of the entrance would start another blink on the following turn.
    if (!atEntrance || demon.isScheduled(&VU5UnitLayer::conveyPointAfterTime))
        return;
    if (const VU5UnitLayer* exit = battle.getConveyOutGate()) {
        // The destination is the exit's position at this moment. It is stored before the blink
        // because the arrival callback takes no arguments.
        demon.conveyPoint = exit->getPosition();
        blinkAway(turn, 0.12f, &VU5UnitLayer::conveyPointAfterTime);
    }
}

void shareDemonPowers(const MonsterTurn& turn) {
    auto& [battle, demon, speed] = turn;
    // The counter moves just while the demon's side has an awake lord. Health is tested last, so
    // the rhythm also runs on at full health.
    if (battle.getBattleData(demon.side)->demonLordAwake && turn.every(100, demon.demonHealCount) &&
        demon.hp < demon.getHpMax())
        turn.healShare(0.015f, {0, 0});
    passThroughGate(turn);
}

// Sea and fog

void leviathanSkills(const MonsterTurn& turn) {
    auto& [battle, leviathan, speed] = turn;
    if (turn.every(2000, leviathan.bubbleCount))
        battle.createRandSeaBubble(1);
    if (turn.every(2500, leviathan.tsunamiCount))
        battle.fireTsunami(&leviathan);
}

// Has two states told apart by fogCallerField. With a field it spreads fog every 300; without one
// it looks for a field free of fog every 100 and blinks once it finds one.
void fogCallerSkills(const MonsterTurn& turn) {
    auto& [battle, caller, speed] = turn;
    if (caller.fogCallerField) {
        if (turn.every(300, caller.fogSpreadCount))
            battle.fogCallerSpread(&caller);
    } else if (turn.every(100, caller.blinkStepCount) && (caller.fogCallerField = battle.getNoFogField())) {
        caller.fogSpreadCount = 0;
        blinkAway(turn, 0.15f, &VU5UnitLayer::fogCallerBlinkAfterTime);
    }
}

// The nether world

void chillByTouch(const VU5UnitLayer& ghost) {
    if (!ghost.ghostDemonOfWizard)
        return;
    for (VU5UnitLayer* tower : ghost.enemies()) {
        // Towers already chilled are skipped, so staying in contact does not start the effect anew
        // each turn.
        if (!tower->iceGhost && !tower->isInvalidUnit() && tower->getRect().intersects(ghost.getRect()))
            tower->iceGhostBegin(0.2f, 20);
    }
}

void callSoldiers(const MonsterTurn& turn) {
    auto& [battle, emperor, speed] = turn;
    if (!turn.spent(emperor.isReadyToCallSoldier(), emperor.callSoldierCount))
        return;
    emperor.castAction();
    emperor.stopActionsAndAnimation();
    // The cast animation is started after the stop, which would otherwise end it along with the
    // others.
    emperor.image->runAction(VU5Animate::animateWithSpriteFrame(emperor.getImageName() + "_cast", 1, 4, 0.2f, true));
    battle.createMonstersAround(&emperor, unit::GhostSoldier, randomSource().between(2, 5), emperor.getPower());
    turn.provokeTotems();
}

// Works in two phases. The first charges up, then halts the summoner and makes it immune to taunt
// and charm; the second sends out a pair of ghosts every 100, one 75 to each side. Nothing here
// leads back to the first phase.
void summonGhosts(const MonsterTurn& turn) {
    auto& [battle, summoner, speed] = turn;
    if (summoner.callingDemons) {
        if (!turn.every(100, summoner.summonDemonCount))
            return;
        for (int offset : {-75, 75})
            battle.createGhostDemonOnPosition(&summoner, summoner.getPosition() + Point{offset, 0});
    } else if (turn.charged(summoner.isReadyToCallDemon(), summoner.callDemonCount)) {
        summoner.callingDemons = summoner.immuneTaunt = summoner.immuneCharm = true;
        summoner.stand();
        summoner.marching = false;
        summoner.callerAnimate();
        turn.provokeTotems();
    }
}

void doom(const MonsterTurn& turn) {
    auto& [battle, knight, speed] = turn;
    // The counter is dealt with before a target is sought, so the cast and the totems follow just
    // when the search succeeds.
    if (!turn.spent(knight.isReadyToFireCountdownDead(), knight.countdownDeadCount))
        return;
    if (VU5UnitLayer* target = battle.getDeathKnightTarget(&knight)) {
        knight.castAction();
        target->ExertCountdownDead(30);
        turn.provokeTotems();
    }
}

void trailMiasma(VU5UnitLayer& miasma) {
    VU5Field* cell = miasma.getCurrentField();
    // A cell that has coloured fog or is about to get it is passed over, so the miasma does not
    // fog one cell twice on its way.
    if (cell && !cell->hasColourFog && !cell->colourFogIncoming)
        miasma.MiasmaFogToField(cell);
}

void sendMiasma(const MonsterTurn& turn) {
    auto& [battle, knight, speed] = turn;
    if (!turn.spent(knight.isReadyToFireMiasma(), knight.miasmaCount))
        return;
    // A taunter comes before a charmer, and both before a free choice within 500. If the chosen
    // pointer is null, the knight does not fall back on the next option but skips the cast.
    const VU5UnitLayer* target = knight.taunted   ? knight.taunter.get()
                                 : knight.charmed ? knight.charmer.get()
                                                  : battle.getValidTargetInRange(&knight, 500);
    if (!target)
        return;
    knight.castAction();
    turn.provokeTotems();
    VU5UnitLayer* miasma =
        battle.createMonsterOnPositionToEnd(unit::Miasma, 1, knight.getPosition(), target->getPosition());
    miasma->adjustToEnd();
    miasma->noLifeCost = true;
}

void kindleWar(const MonsterTurn& turn) {
    auto& [battle, knight, speed] = turn;
    if (!turn.spent(knight.isReadyToFireHotWar(), knight.hotWarCount))
        return;
    if (VU5Field* cell = battle.getHotWarField()) {
        knight.castAction();
        battle.fireHotWar(&knight, cell);
        turn.provokeTotems();
    }
}

// The devil

void poundGround(const MonsterTurn& turn) {
    VU5BattleLayer& battle = turn.battle;
    VU5UnitLayer& arm = turn.monster;
    if (!turn.spent(arm.isReadyToHotWave(), arm.hotWaveCount))
        return;
    arm.attackAnimate(turn.speed);
    // The point of impact is measured from the arm's home, with an offset for each side. With a
    // home at (100, 400) the left fist lands at (120, 250) and the right one at (50, 150).
    const Point fist = arm.homePoint + (arm.isType(unit::DevilLeftArm) ? Point{20, -150} : Point{-50, -250});
    // The blow is tied to the arm and waits for its attack time, so the wave starts as the swing
    // ends. The arm comes back as the callback's argument.
    battle.afterFor(battle.scaled(arm.getAttackTime()), &arm, [&battle, fist](VU5UnitLayer* host) {
        battle.chimeraFireRingEffect(fist, 8);
        VU5Aoe* wave = battle.fireAoeOnPosition(host, areaMode::Everyone, fist);
        wave->shape = areaShape::Circle;
        wave->radius = 2000;
        wave->carriedBall->damage = 800;
    });
}

void aimMeteor(const MonsterTurn& turn) {
    constexpr int MeteorText = 1722;
    auto& [battle, devil, speed] = turn;
    // The cell is drawn before anything is marked. Without an edge cell the devil stays unmarked
    // and can aim again later.
    VU5Field* cell = battle.edgeCells.random();
    if (!cell)
        return;
    battle.showCaption(allText(MeteorText), "", captionPlace(*battle.mapNode));
    // The mark, the countdown and the cell belong together: devilSkills counts down and launches
    // from them, and fellDevil clears the target if the devil dies first.
    devil.meteorMarked = true;
    devil.meteorCountdown = 800;
    devil.meteorCell = cell;
    cell->showMeteorFocus();
    cell->MeteorCountDownBegin(&devil);
    turn.provokeTotems();
}

void devilSkills(const MonsterTurn& turn) {
    auto& [battle, devil, speed] = turn;
    // findIf gives the first arm not yet beaten, or null. The devil can therefore be hurt once all
    // arms in the list are beaten or the list is empty.
    devil.invulnerable = devil.devilArms.findIf([](const VU5UnitLayer* arm) { return !arm->armBeaten; });
    if (turn.spent(devil.isReadyToBurningEarth(), devil.burningEarthCount)) {
        battle.fireBurningEarth(&devil);
        turn.provokeTotems();
    }
    // Aiming and counting down exclude each other, so a new meteor is not aimed while one is
    // pending.
    if (!devil.meteorMarked) {
        if (turn.spent(devil.isReadyToDevilMeteor(), devil.devilMeteorCount))
            aimMeteor(turn);
    } else if (turn.elapsed(devil.meteorCountdown <= 0, devil.meteorCountdown)) {
        // The mark is taken off before the launch, so the devil goes back to charging even when
        // there is no cell left to hit.
        devil.meteorMarked = false;
        if (devil.meteorCell)
            battle.fireDevilMeteor(&devil, devil.meteorCell);
    }
}

void useOwnSkills(const MonsterTurn& turn) {
    auto& [battle, monster, speed] = turn;
    switch (monster.getType()) {
    case unit::SatanApostle:
        if (turn.readyToAttack())
            battle.doAction(&monster, nullptr, monster.realActionMode());
        return;
    case unit::ShadowDevil:
        // While the circle exists this kind does nothing here; its path begins with the first turn
        // after the circle is gone.
        if (!battle.sleepingDemonLord)
            leaveCircleBehind(turn);
        return;
    case unit::Succubus: return seduce(turn);
    case unit::AbyssTerror: return abyssTerrorSkills(turn);
    case unit::VoidTerror: return voidTerrorSkills(turn);
    case unit::VoidGuard: return hardenSkin(turn);
    case unit::Quinta: return sendShockWave(turn);
    case unit::BillyTheLord: return billySkills(turn);
    case unit::DemonLord: return demonLordSkills(turn);
    case unit::CallGate: return callDemon(turn);
    case unit::Leviathan: return leviathanSkills(turn);
    case unit::FogCaller: return fogCallerSkills(turn);
    case unit::PirateDoctor:
        if (monster.rumCharges > 0 && monster.isReadyToRum()) {
            monster.rumHeal();
            turn.provokeTotems();
        }
        return;
    case unit::GhostGreat: return callSoldiers(turn);
    case unit::GhostSummon: return summonGhosts(turn);
    case unit::GhostDemon: return chillByTouch(monster);
    case unit::Miasma: return trailMiasma(monster);
    case unit::Plague: return sendMiasma(turn);
    case unit::Warfare: return kindleWar(turn);
    case unit::Wardeath: return doom(turn);
    case unit::DevilLeftArm:
    case unit::DevilRightArm: return poundGround(turn);
    case unit::Devil: return devilSkills(turn);
    case unit::IronsmithWolf:
        if (turn.spent(monster.isReadyToIronSmith(), monster.ironSmithCount)) {
            monster.castAction();
            battle.IronSmithFix(&monster);
            turn.provokeTotems();
        }
        return;
    }
}

} // namespace

void MonsterTurn::useDemonSkills() const {
    useOwnSkills(*this);
    // This test is separate from the type switch, so a demon without a skill of its own still
    // heals and uses the gates.
    if (monster.isDemon())
        shareDemonPowers(*this);
}
