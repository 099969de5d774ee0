/*
 * Gives a monster its special powers for one turn, chosen by the kind flags and counters it
 * carries rather than by a class for each kind. MonsterTurn::useKindSkills runs the groups in a
 * fixed order with no early exit, so a monster with several flags can use several powers in the
 * same turn. A typical power tests its flags, then a readiness check tied to a counter on the
 * monster, and then acts and provokes the totems. Where a power finds no target or cell, its
 * helper decides what becomes of the counter, and so how soon the next attempt comes.
 */
#include "battle/waves/MonsterTurn.h"

using namespace waves;

namespace {

// The limit itself counts: with 200 health at most and a share of 0.2, this holds from 40
// downwards.
bool isDownTo(const VU5UnitLayer& monster, float share) {
    return monster.hp <= monster.getHpMax() * share;
}

void octopusSkills(const MonsterTurn& turn) {
    auto& [battle, octopus, speed] = turn;
    if (turn.spent(octopus.isReadyToOcopusAction(), octopus.octopusCount)) {
        // The count is read before it goes up, so an even count roars and an odd one inks, and the
        // two attacks take turns.
        if (octopus.octopusActions++ % 2 == 0)
            octopus.roarAll();
        else
            octopus.ink();
    }
    // This counter belongs to the battle and not to the octopus, so the growth of octopusValue2 is
    // shared by the whole fight. It goes on whether or not the octopus attacked this turn.
    if (battle.stageEndless && turn.every(100, battle.ocopusPowerCount))
        battle.octopusValue2 += 2;
}

void pirateSkills(const MonsterTurn& turn) {
    VU5UnitLayer& monster = turn.monster;
    if (monster.rumKind && monster.rumCharges > 0 && monster.isReadyToRum()) {
        monster.rum();
        turn.provokeTotems();
    }
    // The cannon is tested before charged is called, so a monster that already holds one does not
    // touch its cannon counter here.
    if (monster.cannonKind && !monster.cannon && turn.charged(monster.isReadyToGetConnon(), monster.cannonCount))
        monster.getCannon();
    // Rum and cannon work aboard a ship, while buckets and sailors have to wait until the monster
    // has left it. A power added below this line is barred on ships too.
    if (monster.onShip)
        return;
    if (monster.bucketKind && monster.bucketCharges > 0 && monster.isReadyToBucket()) {
        monster.goBuckets();
        turn.provokeTotems();
    }
    if (monster.sailorSummonKind && turn.charged(monster.isReadyToSummonSailor(), monster.sailorSummonCount)) {
        monster.summonSailor();
        turn.provokeTotems();
    }
}

void blinkAhead(const MonsterTurn& turn) {
    turn.monster.blink();
    // The callback works on the unit it is handed and captures nothing, because the turn is a
    // reference that may be gone when the delay ends.
    turn.battle.afterFor(turn.battle.scaled(0.3f), &turn.monster,
                         [](VU5UnitLayer* unit) { unit->turnBackWhenBlink(); });
}

void blinkSkills(const MonsterTurn& turn) {
    VU5UnitLayer& monster = turn.monster;
    if (monster.isBlinker() && monster.blinkLeft > 0 && monster.isReadyToBlink()) {
        blinkAhead(turn);
        turn.provokeTotems();
    }
    // A crab needs no readiness check: with a blink left, low health alone sets it off, from 100
    // downwards if its maximum is 500.
    if (monster.isCrab && monster.blinkLeft > 0 && isDownTo(monster, 0.2f))
        blinkAhead(turn);
}

void castBonePrison(const MonsterTurn& turn) {
    auto& [battle, king, speed] = turn;
    // Running actions end before the texture is set, so that an animation still playing cannot put
    // its own frame over the attack picture.
    king.stopActionsAndAnimation();
    king.image->setTexture(king.getImageName() + "_attack3.png");
    king.holdFor(100);
    battle.afterFor(0.3f, &king, [](VU5UnitLayer* unit) { unit->bonePrisonAfterTime(); });
    turn.provokeTotems();
}

void hideWhenHurt(const MonsterTurn& turn) {
    VU5UnitLayer& monster = turn.monster;
    // A cutpurse hides at half of its health and other sneaks already at 70 percent: of 100
    // points, at 50 and at 70. The sneakedOnce flag bars a second time.
    if (monster.sneakedOnce || !monster.isSneak() || !isDownTo(monster, monster.isType(unit::Cutpurse) ? 0.5f : 0.7f))
        return;
    monster.sneak();
    turn.provokeTotems();
}

void repairMachine(const MonsterTurn& turn) {
    VU5UnitLayer& mechanic = turn.monster;
    if (VU5UnitLayer* machine = mechanic.getRepairTarget()) {
        mechanic.repair(machine);
        turn.provokeTotems();
    } else {
        // With nothing to mend, the cooldown is set back by 50 instead of being cleared, so the
        // mechanic loses part of its charge and not all of it.
        mechanic.repairCooldown -= 50;
    }
}

// Serves both the ice and the fire machine, which is why the counter comes in by reference: the
// caller passes the one that belongs to the weapon. Without a target the function leaves before
// the reset, and the charge is kept for a later turn.
void fireMachineGun(const MonsterTurn& turn, float& counter) {
    auto& [battle, machine, speed] = turn;
    VU5UnitLayer* target = machine.getTarget(machine.enemies(), actionMode::MachineShot);
    if (!target)
        return;
    if (machine.iceMachine) {
        machine.iceMachineAnimate(target, speed);
        // Power counts for half below 300 and for a quarter from 300 on, so a machine of 280
        // freezes with 140 but one of 400 with 100.
        battle.frozeUnit(target, machine.getPower() / (machine.getPower() < 300 ? 2 : 4));
    } else {
        machine.fireMachineAnimate(target, speed);
        battle.fireUnit(&machine, target);
    }
    turn.provokeTotems();
    counter = 0;
}

/// Every tenth volley has one missile more.
void fireMissiles(const MonsterTurn& turn) {
    auto& [battle, machine, speed] = turn;
    // The volleys are counted for the whole battle, not for one machine. With 9 fired the request
    // is for one target, with 10 for two.
    const UnitList targets = machine.getMissileTargets(battle.missilesFired / 10 + 1);
    // A volley without targets is not counted and leaves the charge of the machine as it was.
    if (targets.empty())
        return;
    ++battle.missilesFired;
    battle.shootMissileAnimate(targets);
    machine.missileAttackCount = 0;
}

void goblinSkills(const MonsterTurn& turn) {
    VU5UnitLayer& monster = turn.monster;
    if (monster.repairKind && turn.charged(monster.isReadyToRepair(), monster.repairCooldown))
        repairMachine(turn);
    if (monster.iceMachine && turn.charged(monster.isReadyToIceAttack(), monster.iceAttackCount))
        fireMachineGun(turn, monster.iceAttackCount);
    if (monster.fireMachine && turn.charged(monster.isReadytoFireAttack(), monster.fireAttackCount))
        fireMachineGun(turn, monster.fireAttackCount);
    if (monster.missileMachine && turn.charged(monster.isReadytoMissileAttack(), monster.missileAttackCount))
        fireMissiles(turn);
}

void spreadFear(const MonsterTurn& turn) {
    VU5UnitLayer& demon = turn.monster;
    VU5Field* cell = demon.getFearField();
    if (!cell) {
        // Written after spent has dealt with the counter, so this value is the one that stands,
        // and the next attempt starts from 300.
        demon.fearCount = 300;
        return;
    }
    // The red demon casts from where it stands and the others blink to the cell, but both need a
    // cell to have been found.
    if (demon.isType(unit::ShadowDemonRed))
        demon.stayAndFear();
    else
        demon.blinkAndFear(cell);
    turn.provokeTotems();
}

void spitGreenFog(const MonsterTurn& turn) {
    VU5UnitLayer& demon = turn.monster;
    VU5Field* cell = demon.getGreenField();
    if (!cell) {
        demon.greenFogCount = 100;
        return;
    }
    demon.greenFogToField(cell);
    cell->greenFogPower = demon.getPower();
    // The fog keeps figures taken at the moment of casting, so later changes to the demon do not
    // alter them. Half the damage is cut to a whole number: 35 gives 17.
    cell->greenFogDamage = static_cast<int>(demon.getDemage() * 0.5f);
    turn.provokeTotems();
}

void breatheFog(const MonsterTurn& turn) {
    VU5UnitLayer& demon = turn.monster;
    VU5Field* cell = demon.getCurrentField();
    // The demon has to stand within 40 of the middle of its cell, 40 included. Otherwise the
    // counter is put at 100 and the fog waits.
    if (!cell || cell->getCenter().distance(demon.getUnitCenter()) > 40) {
        demon.fogCreateCount = 100;
        return;
    }
    demon.fogToField(cell);
    turn.provokeTotems();
}

// Switches between two states: while healing, just the healing time is looked at, and the counter
// for the next healing is left alone until slimeHealEnd has been called. A time of exactly zero
// still heals, since the end needs a value below it.
void gatherSlimes(const MonsterTurn& turn) {
    VU5UnitLayer& king = turn.monster;
    if (king.slimeHealing) {
        if (turn.elapsed(king.slimeHealTime < 0, king.slimeHealTime))
            king.slimeHealEnd();
    } else if (turn.spent(king.isReadyToSlimeHeal(), king.slimeHealCount)) {
        king.slimeHealBegin();
    }
}

void fogSkills(const MonsterTurn& turn) {
    VU5UnitLayer& monster = turn.monster;
    // The state flags stand before spent in these conditions on purpose: a demon that is spreading
    // fear, or one outside the fog, does not reach the call, so its counter is not advanced or
    // used up there.
    if (monster.fearKind && !monster.fearing && turn.spent(monster.isReadyToFear(), monster.fearCount))
        spreadFear(turn);
    if (monster.greenFogKind && monster.inFog && turn.spent(monster.isReadyToCreateGreenFog(), monster.greenFogCount))
        spitGreenFog(turn);
    if (monster.fogCreateKind && turn.spent(monster.isReadyToCreateFog(), monster.fogCreateCount))
        breatheFog(turn);
    if (monster.slimeHealKind)
        gatherSlimes(turn);
    if (monster.fogHealKind && monster.inFog && turn.spent(monster.isReadyToFogHeal(), monster.fogHealCount))
        turn.healShare(0.06f);
}

// Advances its counter by hand instead of through spent, because the charge must stand still while
// the sprite walks to a tree. When it is ready but finds no tree, the whole wait starts again from
// zero.
void seekTree(const MonsterTurn& turn) {
    VU5UnitLayer& sprite = turn.monster;
    if (!sprite.isTreeYellowReadytoMagic()) {
        if (!sprite.movingToTree)
            sprite.treeYellowMagicCount += turn.speed;
    } else if (VU5Field* tree = sprite.getFieldTreeToTransform()) {
        sprite.moveToTree(tree);
    } else {
        sprite.treeYellowMagicCount = 0;
    }
}

bool isTreeKingRoused(const VU5UnitLayer& king) {
    constexpr float shares[] = {0.8f, 0.5f, 0.2f};
    // The number of spells already cast picks the next threshold, and the bound must be tested
    // before the array is read. With 1000 health the spells fall due at 800, 500 and 200. A blow
    // from 900 to 400 brings two of them, one in this turn and one in the next, as the caller
    // casts once a turn.
    return king.treeBossMagicsDone < std::ssize(shares) && isDownTo(king, shares[king.treeBossMagicsDone]);
}

void forestSkills(const MonsterTurn& turn) {
    auto& [battle, monster, speed] = turn;
    if (monster.isHealSelf() && turn.spent(monster.isTreeRedReadytoHeal(), monster.treeRedHealCount)) {
        turn.healShare(0.2f);
        turn.provokeTotems();
    }
    if (monster.isTreeBlue && !monster.blueMagicCast && monster.isTreeBlueReadytoBind()) {
        battle.treeBlueMagic(&monster);
        turn.provokeTotems();
    }
    if (monster.isTreeYellow)
        seekTree(turn);
    if (monster.isTreeElder && turn.spent(monster.isTreeElderReadytoMagic(), monster.treeElderMagicCount)) {
        battle.shadowSeed(&monster);
        turn.provokeTotems();
    }
    if (monster.isTreeBoss && isTreeKingRoused(monster)) {
        battle.treeBossMagic(&monster);
        turn.provokeTotems();
        // Raised after the cast, so that this turn used the old threshold and the next turn looks
        // at the following one.
        ++monster.treeBossMagicsDone;
    }
    if (monster.isPoisonAttack() && turn.spent(monster.isMushRoomReadytoAttack(), monster.mushRoomAttackCount)) {
        monster.mushRoomMagicAnimate();
        battle.mushRoomPoisonMagic(&monster);
        turn.provokeTotems();
    }
    if (monster.isWaterDragon && turn.spent(monster.isWaterDragonReadytoMove(), monster.waterDragonMoveCount)) {
        battle.waterDragonMove(&monster);
        ++monster.waterDragonMoves;
    }
}

/// The tree hides behind its branches from the casting of its vines to the death of the last one.
void ancientTreeSkills(const MonsterTurn& turn) {
    auto& [battle, tree, speed] = turn;
    if (tree.hp <= 0) // a blast or a poison took the last of it, and no projectile is there to break the heart
        return tree.breakTreeHeart();
    if (tree.isTreeAncientReadytoMagic()) {
        battle.treeAncientMagic(&tree);
        battle.branchHold = true;
        tree.treeAncientMagicCount = 0;
    } else if (battle.vines.empty()) {
        // Charges just while no vine lives, so the full wait for the next spell begins after the
        // last vine is gone.
        tree.treeAncientMagicCount += speed;
        // An empty list of vines is not enough to move the branches: the hold raised by the cast
        // must also be down.
        if (!battle.branchHold && !tree.branchesRetracted)
            tree.hideTreeBranch();
    }
}

void vineSkills(const MonsterTurn& turn) {
    auto& [battle, vine, speed] = turn;
    if (turn.spent(vine.isTreeVinesReadytoMagic(), vine.treeVinesMagicCount))
        battle.treeVinesMagic(&vine);
    // Poison is kept for the hardest fights. The comparison is worked out before spent runs, so it
    // sees the count as the last turn left it.
    if (battle.difficulty == difficulties::Hell &&
        turn.spent(vine.vinesPoisonCount >= vine.vinePoisonInterval, vine.vinesPoisonCount)) {
        vine.mushRoomMagicAnimate();
        battle.vinesPoison(&vine);
    }
}

void shedPiranhasOnLand(VU5UnitLayer& monster) {
    if (monster.piranhas.empty())
        return;
    // A monster that stands on no cell is treated as being on land and loses its piranhas too.
    if (const VU5Field* cell = monster.getCurrentField(); !cell || !cell->isFlooded)
        monster.cleanPiranhas();
}

} // namespace

void MonsterTurn::useKindSkills() const {
    if (monster.octopusActive)
        octopusSkills(*this);
    if (monster.casting && elapsed(monster.castTime <= 0, monster.castTime))
        monster.unSailorRising();
    pirateSkills(*this);
    blinkSkills(*this);
    if (monster.bonePrisonKind && spent(monster.isReadyToBonePrison(), monster.bonePrisonCount))
        castBonePrison(*this);
    hideWhenHurt(*this);
    goblinSkills(*this);
    fogSkills(*this);
    forestSkills(*this);
    // The flag has to be tested here, since ancientTreeSkills does not do it: called for another
    // kind, it would break a tree heart as soon as that monster had no health. The octopus and
    // vine routines rely on their callers in the same way.
    if (monster.isTreeAncient)
        ancientTreeSkills(*this);
    if (monster.isTreeVines)
        vineSkills(*this);
    shedPiranhasOnLand(monster);
}
