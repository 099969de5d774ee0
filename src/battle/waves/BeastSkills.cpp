/*
 * Carries out the special skills of spiders, chimera parts, Fenrir, goblins, snow creatures and a
 * few others for one monster's turn. useBeastSkills is the way in: it settles the effect of spider
 * webs, then picks a skill function by the monster's type. Counters, countdowns and phase flags
 * live on the monster or the battle, so they carry over between turns. A typical skill tests its
 * counter, leaves if it is not due, restarts it, and then asks the battle layer for the effect.
 */
#include "battle/waves/MonsterTurn.h"

using namespace waves;

namespace {

float draw(int least, int most) {
    return static_cast<float>(randomSource().between(least, most));
}

/// The cell of one of the monster's way points; null beyond the ends of its path.
VU5Field* cellOnPath(const MonsterTurn& turn, int index) {
    const PointPath& path = turn.monster.path;
    // The range test comes first, so path[index] is never read for an index such as -1 or one past
    // the last point.
    return index >= 0 && index < std::ssize(path) ? turn.battle.getField(cellAt(path[index])) : nullptr;
}

// Spiders and watchers

void breed(const MonsterTurn& turn) {
    VU5UnitLayer& mother = turn.monster;
    if (!turn.elapsed(mother.isReadyToSpiderBirth(), mother.spiderBirthTime))
        return;
    mother.initSpiderBirthCount();
    // The number of young is drawn before the loop because pointOnCircle needs the whole count as
    // well as the index to place each one on the ring of radius 40.
    const int count = randomSource().between(3, 6);
    PointPath nest;
    for (int index = 0; index < count; ++index)
        nest.push_back(truncated(pointOnCircle(mother.getPosition(), 40, index, count)));
    mother.createBirth(nest, unit::SpiderLittle, mother.getPower());
    turn.provokeTotems();
}

// The web goes on the cell of the way point before the current path index. At index 0 that is -1,
// for which cellOnPath gives null, so nothing is laid; a cell that already has a web is left
// alone.
void weave(const MonsterTurn& turn) {
    VU5Field* behind = cellOnPath(turn, turn.monster.pathIndex - 1);
    if (behind && !behind->hasSpiderNet)
        turn.battle.createSpiderNet(behind, turn.monster.getPower());
}

constexpr float QueenHealTicks = 300;

/// A web changes the pace of whoever steps on or off it, and hides the queen.
void feelForWebs(VU5UnitLayer& monster) {
    const VU5Field* cell = monster.getCurrentField();
    // paceChanged remembers whether the last known cell had a web, so the rest runs just on a
    // change. Without a current cell the remembered state stays as it is.
    if (!cell || cell->hasSpiderNet == monster.paceChanged)
        return;
    monster.paceChanged = cell->hasSpiderNet;
    monster.continueMarch();
    if (!monster.isType(unit::SpiderQueen))
        return;
    // Stepping onto a web starts a full wait of 300 before the first heal, and leaving it clears
    // the wait, so a short visit gives nothing to save up for the next web.
    monster.netHealTime = monster.paceChanged ? QueenHealTicks : 0;
    if (monster.paceChanged)
        monster.sneak();
    else
        monster.unSneak();
}

void queenSkills(const MonsterTurn& turn) {
    auto& [battle, queen, speed] = turn;
    // paceChanged is tested first, so the heal timer is not touched while the queen is off the
    // webs. The timer is refilled before each heal to start the next wait.
    if (queen.paceChanged && turn.elapsed(queen.netHealTime <= 0, queen.netHealTime)) {
        queen.netHealTime = QueenHealTicks;
        turn.healShare(0.015f);
    }
    // Eggs must be present for the hatching to count as ready, so it is not spent on an empty
    // battlefield.
    if (turn.elapsed(queen.isReadyToHatch() && !battle.spiderEggs.empty(), queen.spiderHatchTime)) {
        queen.resetSpiderHatchCount();
        turn.standAndSwing();
        turn.provokeTotems();
        battle.spiderHatchEvent(&queen);
    }
}

void throwChakram(const MonsterTurn& turn) {
    auto& [battle, warden, speed] = turn;
    if (!turn.elapsed(warden.isReadyToMonsterCharkram(), warden.chakramTime))
        return;
    // The counter is reset and the swing made before a target is sought. A turn without a valid
    // target therefore still uses up the throw.
    warden.resetMonsterCharkramCount();
    turn.standAndSwing();
    turn.provokeTotems();
    if (VU5UnitLayer* target = battle.getValidTarget(&warden))
        battle.createChakram2(&warden, target);
}

// Works through three states: a running rake counts rakeTime down and ends at zero or below, a
// ready archer begins one, and otherwise rakeCount grows towards the next.
void rake(const MonsterTurn& turn) {
    auto& [battle, archer, speed] = turn;
    if (archer.rakeTime > 0) {
        archer.rakeTime -= speed;
        if (archer.rakeTime <= 0)
            archer.rakeEnd();
    } else if (archer.isReadyToRake()) {
        archer.rakeBigin();
        turn.provokeTotems();
    } else if (!archer.raking) {
        archer.rakeCount += speed;
    }
    // Tested after the state change above, so the archer's fire follows the flag as it stands now,
    // including a rake that began or ended in this same turn.
    if (archer.raking)
        battle.fireLogic({&archer});
}

// The chimera

/// A head gathers its strength only while it is fit.
bool headCharged(const MonsterTurn& turn, bool ready, float& counter) {
    // The ready value was worked out by the caller before this reset, so clearing the counter does
    // not change the answer returned. A head that is tired or cannot act keeps its counter without
    // gaining.
    if (ready)
        counter = 0;
    else if (!turn.monster.cantAction() && !turn.monster.tired)
        counter += turn.speed;
    return ready;
}

/// A head rests, then glows until its skill is ready, and rests again.
bool headUltraDue(const MonsterTurn& turn, bool (VU5UnitLayer::*isReady)() const, float& counter, int leastRest) {
    VU5UnitLayer& head = turn.monster;
    // While resting, the head ends its glow on the first resting turn, counts down and returns
    // before headCharged, so its skill counter does not grow until the rest is over.
    if (head.headRestTime > 0) {
        if (head.isChimeraHeadInUltra())
            head.chimeraHeadUltraEnd();
        head.headRestTime -= turn.speed;
        return false;
    }
    if (!head.isChimeraHeadInUltra())
        head.chimeraHeadUltraBegin();
    if (!headCharged(turn, (head.*isReady)(), counter))
        return false;
    // The next rest is drawn from leastRest up to 500 more: a least rest of 2000 gives between
    // 2000 and 2500.
    head.headRestTime = draw(leastRest, leastRest + 500);
    return true;
}

void shield(VU5UnitLayer* part) {
    part->invincible = true;
    part->invincibleTime = 150;
    part->schedule(&VU5UnitLayer::invincibleThread, 0.1f);
}

// The goat casts, but the protection goes to every part of the body and to the body itself. The
// caller makes sure that the goat is linked to a body.
void shieldChimera(const MonsterTurn& turn, VU5UnitLayer& body) {
    auto& [battle, goat, speed] = turn;
    battle.ultraBlue(goat.getPosition() + goat.getHeadPosition(goat.isFlipped()));
    goat.attackAnimate(speed);
    for (VU5UnitLayer* part : body.parts)
        shield(part);
    shield(&body);
    // The earlier mark is taken off the map before its pointer is replaced; otherwise a second
    // cast would leave the old sprite pulsing there for good.
    if (body.invincibleMark)
        body.invincibleMark->removeFromParent();
    body.invincibleMark =
        battle.addMapSprite("chimeraInvincibleEffect.png", body.getPosition() + Point{0, 200}, mapOrder::Effect);
    body.invincibleMark->runAction(act::repeatForever(act::sequence(act::fadeTo(0.5f, 180), act::fadeTo(0.5f, 255))));
    battle.thunderTotemsAttack(&body);
}

void chimeraSkills(const MonsterTurn& turn) {
    auto& [battle, part, speed] = turn;
    switch (part.getType()) {
    case unit::Chimera:
        if (turn.readyToAttack())
            battle.doAction(&part, battle.chosenMonster, part.realActionMode());
        return;
    case unit::ChimeraDragon:
        if (!headUltraDue(turn, &VU5UnitLayer::isReadyToDragonCurse, part.curseCount, 2000))
            return;
        battle.fireGoatCurse(&part);
        return turn.provokeTotems();
    case unit::ChimeraLion:
        if (!headUltraDue(turn, &VU5UnitLayer::isReadyToDragonRing, part.ringCount, 2000))
            return;
        battle.fireDragonRing(&part);
        return turn.provokeTotems();
    case unit::ChimeraGoat:
        // The sleep skill has its own counter and is handled before headUltraDue, so it goes on
        // charging while the goat rests from its shielding skill.
        if (headCharged(turn, part.isReadyToSnakeSleep(), part.snakeSleepCount)) {
            battle.fireSnakeSleep(&part);
            turn.provokeTotems();
        }
        if (headUltraDue(turn, &VU5UnitLayer::isReadyToChimeraInvincible, part.invincibleCount, 2500) &&
            part.linkedUnit)
            shieldChimera(turn, *part.linkedUnit);
    }
}

// Fenrir

void swallowSun(const MonsterTurn& turn) {
    VU5BattleLayer& battle = turn.battle;
    VU5UnitLayer& fenrir = turn.monster;
    VU5Sound::playOtherEffect(sound::FenrirRoar);
    // Zero stops the countdown. fenrirSkills lets it run just above zero, so the roar is not
    // repeated during the delay before worldBossPhase turns true.
    fenrir.nightCountdown = 0;
    fenrir.attackAnimate(turn.speed, 1);
    battle.afterFor(battle.scaled(1), &fenrir, [&battle](VU5UnitLayer* wolf) {
        battle.worldBossPhase = true;
        if (wolf->contactBall)
            wolf->contactBall->isInvalid = false;
    });
    battle.setFenrirNight(true);
    battle.nightCurse(&fenrir);
    turn.provokeTotems();
}

void releaseSun(const MonsterTurn& turn) {
    auto& [battle, fenrir, speed] = turn;
    battle.worldBossPhase = false;
    battle.setFenrirNight(false);
    // A default-built WorldBossState supplies the starting countdown, so each new day is as long
    // as that default says.
    fenrir.nightCountdown = WorldBossState{}.nightCountdown;
    if (fenrir.contactBall)
        fenrir.contactBall->isInvalid = true;
    turn.provokeTotems();
}

// Switches between day and night by worldBossPhase. By day the countdown runs towards swallowSun;
// by night Fenrir keeps dashing to random fields until no night prison is left, and releaseSun
// brings the day back.
void fenrirSkills(const MonsterTurn& turn) {
    auto& [battle, fenrir, speed] = turn;
    const bool night = battle.worldBossPhase;
    fenrir.worldBossUltraOn = !night;
    if (fenrir.fenrirUltraOverlay)
        fenrir.fenrirUltraOverlay->setVisible(!night);
    if (night) {
        if (!fenrir.isDashing)
            fenrir.fenrirDashToRandField();
        if (battle.nightPrisons.empty())
            releaseSun(turn);
        return;
    }
    // The exchange clears the dash flag and reports its old value, so a dash left over from the
    // night is stopped once, on the first day turn that finds it.
    if (std::exchange(fenrir.isDashing, false)) {
        fenrir.stopActionsAndAnimation();
        fenrir.idleAnimate();
    }
    // The subtraction sits inside the test, so the night starts on the one turn that crosses zero:
    // with 10 left and a speed of 4 the values are 6, 2 and -2, and the third turn calls
    // swallowSun.
    if (fenrir.nightCountdown > 0 && (fenrir.nightCountdown -= speed) <= 0)
        swallowSun(turn);
}

// Goblins

void throwGear(const MonsterTurn& turn) {
    auto& [battle, machine, speed] = turn;
    if (battle.difficulty != difficulties::Hell || !turn.elapsed(machine.isReadyToFlyGear(), machine.flyGearCountdown))
        return;
    machine.flyGearCountdown = draw(1300, 1700);
    // Without a target the fresh wait is cut to 30 percent for an early retry, so a draw of 1500
    // becomes 450.
    if (VU5UnitLayer* target = battle.getValidTarget(&machine))
        battle.fireFlyGear(&machine, target);
    else
        machine.flyGearCountdown *= 0.3f;
}

void throwGrenade(const MonsterTurn& turn) {
    auto& [battle, grenadier, speed] = turn;
    if (!turn.elapsed(grenadier.isReadyToFireGrenade(), grenadier.grenadeCountdown))
        return;
    grenadier.grenadeCountdown = draw(1000, 1400);
    // A failed search halves the wait that was just drawn: 1200 becomes 600.
    if (VU5UnitLayer* target = grenadier.getGrenadeTarget())
        battle.fireGrenade(&grenadier, target);
    else
        grenadier.grenadeCountdown *= 0.5f;
}

void throwBrick(const MonsterTurn& turn) {
    auto& [battle, overseer, speed] = turn;
    if (!turn.readyToAttack())
        return;
    if (VU5UnitLayer* target = battle.getRealTarget(&overseer, nullptr, overseer.realActionMode())) {
        overseer.stopActionsAndAnimation();
        overseer.holdFor(overseer.getAttackTime() * 100);
        battle.fireBrick(&overseer, target);
        ++overseer.attackCount;
    }
    // The action counter restarts even when no target was found, so the overseer has to build up
    // to its next attempt either way.
    overseer.actionCount = 0;
}

// The snow lands

void castFrostRing(const MonsterTurn& turn) {
    auto& [battle, wizard, speed] = turn;
    if (!turn.spent(wizard.isReadyToFrostRing(), wizard.frostRingCount))
        return;
    wizard.frostRingLimit = draw(700, 1200);
    wizard.attackAnimate(speed);
    // Each ring costs the bonfire one point of heat, and the floor of 0 keeps the heat from going
    // negative.
    if (VU5UnitLayer* heater = battle.heaterUnit)
        heater->setFireHeat(std::max(heater->getFireHeat() - 1, 0));
    battle.frostRingEffect(wizard.getPosition(), wizard.getLocalZOrder() - 1, 200, 800);
    battle.iceFrostBomb(&wizard, 200);
    turn.provokeTotems();
}

void bewitch(const MonsterTurn& turn) {
    auto& [battle, witch, speed] = turn;
    if (!turn.spent(witch.isReadyToTransMonster(), witch.transMonsterCount))
        return;
    battle.frostWitchTransMonster(&witch, unit::SnowMonster);
    turn.provokeTotems();
}

void rollSnowBall(const MonsterTurn& turn) {
    auto& [battle, yeti, speed] = turn;
    if (!turn.spent(yeti.isReadyToFireSnowBall(), yeti.snowBallCount))
        return;
    yeti.snowBallLimit = draw(800, 1200);
    turn.standAndSwing();
    battle.fireSnowBall(&yeti);
    turn.provokeTotems();
}

void sealBonfire(const MonsterTurn& turn) {
    auto& [battle, king, speed] = turn;
    // The counter test stands first, so it is made every turn, even when there is no bonfire or
    // the bonfire is already frozen.
    if (!turn.spent(king.isReadyToIceSeal(), king.iceSealCount) || !battle.heaterUnit || battle.heaterUnit->frozenInIce)
        return;
    turn.standAndSwing();
    battle.frozeUnit3(battle.heaterUnit, 50000, 60);
    turn.provokeTotems();
}

void exposeGoddess(VU5BattleLayer& battle, VU5UnitLayer& goddess) {
    constexpr struct { int power, step; } escorts[] = {{550, 15}, {800, 30}, {1500, 30}};

    goddess.invulnerable = false;
    if (Sprite* glow = goddess.goddessGlow) {
        glow->stopAllActions();
        // Stopping the old actions may leave the glow half faded, so it is set to full before the
        // final fade.
        glow->setOpacity(255);
        glow->runAction(act::fadeOut(0.5f));
    }
    // The table is indexed by difficulty, and the bound keeps higher values from reading past it.
    // Difficulty 1 adds an endless wave with power 800 and step 30; difficulty 3 or above adds
    // none.
    if (battle.difficulty < std::ssize(escorts))
        battle.waveManager->addForeverWave(escorts[battle.difficulty].power, 38, 12, escorts[battle.difficulty].step,
                                           40);
}

void goddessSkills(const MonsterTurn& turn) {
    auto& [battle, goddess, speed] = turn;
    if (turn.spent(goddess.isReadyToIceStorm(), goddess.iceStormCount))
        battle.fireIceStorm(&goddess);
    // exposeGoddess clears invulnerable, which is also the first condition here, so the escort
    // wave is not added again on later turns.
    if (goddess.invulnerable && battle.isLastWave() && battle.getCurrentMonsterNumber() == 0 &&
        battle.getRemainingNumber() <= 6)
        exposeGoddess(battle, goddess);
}

} // namespace

void MonsterTurn::useBeastSkills() const {
    // Must run before the switch, because queenSkills reads the paceChanged flag and the heal
    // timer that this call updates.
    feelForWebs(monster);
    switch (monster.getType()) {
    case unit::SpiderBreeder: return breed(*this);
    case unit::SpiderWeave: return weave(*this);
    case unit::SpiderQueen: return queenSkills(*this);
    case unit::ShadowSong: return throwChakram(*this);
    case unit::InfernalArcher: return rake(*this);
    case unit::Chimera:
    case unit::ChimeraDragon:
    case unit::ChimeraGoat:
    case unit::ChimeraLion: return chimeraSkills(*this);
    case unit::Fenrir: return fenrirSkills(*this);
    case unit::ShakeMachine:
    case unit::IceMachine:
    case unit::FireMachine: return throwGear(*this);
    case unit::GnomesChemist:
        if (VU5Field* cell = cellOnPath(*this, monster.pathIndex))
            monster.greenFogToField2(cell);
        return;
    case unit::GnomesGrenadier: return throwGrenade(*this);
    case unit::Overseer: return throwBrick(*this);
    case unit::IceMonster:
        if (every(200, monster.walkPauseCount))
            monster.continueMarch();
        return;
    case unit::IceWizard: return castFrostRing(*this);
    case unit::FrostWitch: return bewitch(*this);
    case unit::SnowMonster: return rollSnowBall(*this);
    case unit::SnowMonsterKing: return sealBonfire(*this);
    case unit::FrostGoddess: return goddessSkills(*this);
    }
}
