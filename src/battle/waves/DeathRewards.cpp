/*
 * Settles everything that follows from a unit's death: statistics, drops, gold, scenery, boss
 * phases, explosions, successors and dungeon rewards. processUnitDead runs the steps in a fixed
 * order, and each step checks for itself whether the dead unit concerns it. The steps pass nothing
 * to one another directly; they read marks on the dead unit and change the battle, its sides, its
 * cells or the player's display. Some effects finish later through delayed callbacks, such as the
 * landing of a stele or the fall of the goddess.
 */
#include "app/ids/ItemIds.h"
#include "battle/effects/VU5EventNode.h"
#include "battle/hud/VU5BattleTip.h"
#include "battle/stage/VU5Gem.h"
#include "battle/waves/WaveWorld.h"
#include "model/item/VU5ItemInfo.h"
#include "model/player/VU5PlayerInfo.h"

using namespace waves;

namespace {

/// The slot of the kill statistics in which a kind is counted.
int killSlot(const VU5UnitModel& model) {
    // The position in this table is the slot number and the first match wins, so the order must
    // stay as it is. A model that is both undead and a beast is counted in slot 0, not in slot 5.
    constexpr bool (VU5UnitModel::*families[])()
        const = {&VU5UnitModel::isUndead, &VU5UnitModel::isGoblin, &VU5UnitModel::isTreeMan, &VU5UnitModel::isFogDemon,
                 &VU5UnitModel::isPirate, &VU5UnitModel::isBeast,  &VU5UnitModel::isMachine};
    constexpr int OtherSlot = 7;
    constexpr int BanditSlot = 8;
    for (int slot = 0; slot < std::ssize(families); ++slot) {
        if ((model.*families[slot])())
            return slot;
    }
    // isCatern is asked after the seven families have all failed, so a model that also belongs to
    // a family is counted with the family.
    return model.isCatern() ? BanditSlot : OtherSlot;
}

// Kills are not counted in fights between players, nor when the dead unit stood on the player's
// own side.
void countKill(VU5BattleLayer& battle, const VU5UnitLayer& dead) {
    if (battle.isPvp() || dead.side == OwnSide)
        return;
    battle.setKill(battle.getKill() + 1);
    ++battle.actKillCounts[killSlot(dead.model)];
}

void dropTreasures(VU5BattleLayer& battle, const VU5UnitLayer& dead) {
    if (dead.dropsJobStone) {
        battle.setJobStone(battle.getJobStone() + 1);
        battle.updateJob();
        battle.addJobStone(dead.getUnitCenter());
    }
    // The dice is rolled last, once the side has the skill and the dead unit is a monster; the
    // piece then drops in 20 of 100 cases.
    if (battle.ownSide->coSkillCounts[skill::Avenge] > 0 && dead.isMonster && VU5Dice::dice100(20))
        battle.dropAvengePiece(dead.getUnitCenter(), dead.getLocalZOrder() + 1);
    if (VU5Field* cell = dead.isCrab ? dead.getCurrentField() : nullptr) {
        // A cell keeps one gem, so an older one is cleaned away before the crab's gem takes its
        // place.
        if (cell->gem)
            cell->gem->cleanGem();
        make<VU5Gem>()->addGem(dead.crabColour, dead.getPosition(), cell);
    }
    if (dead.keys > 0) {
        battle.addKey(dead.keys, dead.getUnitCenter());
        battle.setKey(battle.getKey() + dead.keys);
        battle.updateKey();
    }
}

// Pays gold for monsters outside the dungeon mode. The early return also covers the time bonus
// further down, so a bramble adds seconds just when it counts as a monster too.
void payBounty(VU5BattleLayer& battle, const VU5UnitLayer& dead) {
    constexpr int FirstLessonBounty = 20;
    if (battle.mode == battleMode::Dungeon || !dead.isMonster)
        return;
    // In the teaching battle on this one stage the bounty is always 20, whatever killGold says, so
    // the lesson can rely on a known sum.
    const bool firstLesson = battle.isTeachBattle && battle.isStage(chapters::Bandits, 0, difficulties::Normal);
    earnGold(battle, (firstLesson ? FirstLessonBounty : dead.killGold));
    if (dead.onBramble && dead.brambleAddsTime) {
        battle.controlPanel->seconds += 5;
        battle.controlPanel->updateTimeLabel();
        battle.labelShowDefine(dead.getPosition(), "+5秒");
    }
}

void goOnWithThiefLesson(VU5BattleLayer& battle) {
    constexpr int ChestLesson = 118;
    constexpr int ChestText = 315;
    // processUnitDead compares each dead unit with this pointer. Clearing it keeps the lesson from
    // being started again and leaves no pointer to a dead unit behind.
    battle.teachingUnit = nullptr;
    VU5GuideEngine::getInstance()->teachBegin(ChestLesson);
    battle.hideScreenPlug();
    VU5GuideEngine::pointAt(centreOf({0, 3}), ChestText);
    holdFight(battle);
}

// Both the falling top and the later smoke take their place from here, so a change of the offset
// moves them together.
Point fallingStelePlace(const Sprite& stele) {
    return stele.getPosition() + Point{-10, 35};
}

// Plays the fall in stages: the base breaks at once, the top appears after 0.48 seconds, and the
// shadow appears at 0.8 seconds, the same delay after which stelaeLanding is called.
void playSteleFall(VU5BattleLayer& battle, VU5UnitLayer& stele) {
    constexpr float FallTime = 0.8f;
    Sprite& base = *stele.steleSprite;
    base.runAction(frames("stelae", 1, 6, 0.5f));
    Sprite* top = battle.addMapSprite("stelae7.png", fallingStelePlace(base), base.getLocalZOrder() + 1);
    top->setVisible(false);
    top->runAction(act::sequence(act::delay(0.48f), act::show(), frames("stelae", 7, 10, 0.3f)));
    Sprite* shadow = battle.addMapSprite("stelaeShadow.png", top->getPosition() + Point{6, -90}, 5);
    shadow->setVisible(false);
    shadow->runAction(act::sequence(act::delay(FallTime), act::show()));
    battle.afterFor(FallTime, &stele, [&battle](VU5UnitLayer* fallen) { battle.stelaeLanding(fallen); });
    VU5Sound::playOtherEffect(sound::Rock);
}

// Kinds 1 and 2 each open their own fork and set their own flag; any other kind goes straight to
// changeWay. The flags are set before that call, so it meets the new state.
void toppleStele(VU5BattleLayer& battle, VU5UnitLayer& stele) {
    if (isOneOf(stele.steleKind, 1, 2)) {
        (stele.steleKind == 1 ? battle.changeWayFlag : battle.changeWayFlag2) = true;
        auto* fork = VU5EventNode::create();
        const GridPos place = cellAt(stele.getPosition());
        fork->setPosition(centreOf({place.col, place.row + 1}));
        fork->changeId = stele.steleKind;
        battle.mapNode->addChild(fork);
        fork->change();
        // The sprite is needed for the picture alone; without it the way still changes. The check
        // also guards stelaeLanding, which reads the sprite without a test.
        if (stele.steleSprite)
            playSteleFall(battle, stele);
    }
    battle.changeWay();
}

// Frees the bramble's cell and, if a tower was hidden beneath it, builds that tower there.
void clearBramble(VU5BattleLayer& battle, VU5UnitLayer& bramble) {
    if (bramble.brambleSprite)
        bramble.brambleSprite->removeFromParent();
    // A bramble without a current field is looked up by its position instead. If that finds no
    // cell either, just the sprite is removed.
    VU5Field* cell = bramble.currentField ? bramble.currentField.get() : battle.getField(cellAt(bramble.getPosition()));
    if (!cell)
        return;
    // The mark is joined with the old value, so a cell that was already marked stays marked.
    cell->deathMark |= bramble.brambleMarksCell;
    cell->placedUnit = nullptr;
    cell->canBuild = true;
    bramble.currentField = nullptr;
    // The tower comes last, after the cell has been emptied and opened for building. Any number
    // from 0 up names a tower, so 0 counts as one and a negative value means none.
    if (bramble.hiddenTower >= 0)
        battle.buildTower(bramble.hiddenTower, cell, &battle.ownSide->units);
}

/// Obstacles and stage pieces.
void settleScenery(VU5BattleLayer& battle, VU5UnitLayer& dead) {
    constexpr int PillarSecret = 7;
    constexpr int PillarText = 316;
    if (dead.steleKind > 0)
        toppleStele(battle, dead);
    if (dead.gunnerWheel) {
        dead.gunnerWheel->removeFromParent();
        battle.machineBoom(dead.getPosition());
    }
    if (dead.gunnerSeat)
        dead.gunnerSeat->setTexture("seat_bad.png");
    // The item number is a base plus the unit kind, so this secret yields the soul stone that
    // belongs to the wizard.
    if (dead.secretItemCarrier)
        revealSecret(battle, {.secret = PillarSecret,
                              .item = item::SoulStoneBase + unit::Wizard,
                              .place = dead.getUnitCenter() + Point{0, 100},
                              .textRow = PillarText});
    if (dead.onBramble)
        clearBramble(battle, dead);
}

/// A quick victory over the water dragon washes up a bottle.
void floatBottle(VU5BattleLayer& battle) {
    constexpr int BottleSecret = 15;
    constexpr int BottleTag = 2012;
    // The bottle appears just when the wave number is at most 15, the stage is not endless and the
    // player does not hold this secret yet.
    if (battle.getWave() >= 16 || battle.stageEndless || playerInfo().getSecret(BottleSecret))
        return;
    spriteFrameCache().addSpriteFramesWithFile("piaoliu.plist");
    Sprite* bottle = battle.addMapSprite("piaoliu7.png", {200, 380}, 1);
    bottle->setTag(BottleTag);
    bottle->runAction(act::repeatForever(frames("piaoliu", 6, 9, 3 * 0.2364f)));
    battle.secretItems.add(bottle);
}

// Lifts the holds that a boss had placed on the battle. One unit can carry several of these marks,
// so the tests are separate and each clears its own flags.
void endBossFight(VU5BattleLayer& battle, VU5UnitLayer& dead) {
    if (dead.circleWalker || dead.isWaterDragon || dead.machineForm || dead.isTreeAncient)
        battle.winHeld = false;
    if (dead.isWormHead || dead.machineForm || dead.isTreeAncient)
        battle.wormFlag = false;
    if (battle.stageEndless && dead.isType(unit::SlimeKing, unit::Captain, unit::TreeBoss))
        battle.bossWaveActive = false;

    if (dead.octopusActive)
        battle.ocopusEnd();
    if (dead.isWaterDragon)
        floatBottle(battle);
    if (dead.isWormHead) {
        for (VU5UnitLayer* segment : dead.wormSegments) {
            // The head is in its own segment list. It is skipped in the loop and dies after the
            // others, so wormDie is not called on it twice.
            if (segment != &dead)
                segment->wormDie();
        }
        dead.wormDie();
    }
    if (dead.machineForm) {
        battle.machineBodyBomb();
        battle.wormDead = false;
    }
    if (dead.isTreeAncient) {
        battle.branchHold = false;
        // In an endless stage the fall of the tree marks its final boss as pending and adds a wave
        // tag; elsewhere the pending flag is cleared.
        battle.treeFinalBossPending = battle.stageEndless;
        if (battle.stageEndless)
            battle.addWaveTag();
    }
}

void explode(VU5BattleLayer& battle, const VU5UnitLayer& dead) {
    const bool volatileWave = dead.hasAbi(ability::Explode);
    if (!dead.carriesBomb && !volatileWave)
        return;
    // The ability takes precedence over a carried bomb, and there is one blast in either case.
    // With a damage of 100 the bomb gives 130, the ability 300, and an ability leader 500.
    const float factor = !volatileWave ? 1.3f : dead.isAbilityLeader ? 5 : 3;
    addFireBlast(battle, dead.getUnitCenter(), 130, dead.getDemage() * factor, dead.side);
}

void burstIntoPoison(VU5BattleLayer& battle, const VU5UnitLayer& dead) {
    if (dead.burstRate <= 0)
        return;
    auto* cloud = make<VU5Ball>(ballKind::Spore);
    // The product is cut to a whole number: a poison damage of 100 at a burst rate of 0.5 gives
    // 50, or 60 with the gift.
    cloud->damage = static_cast<int>(dead.poisonDemage * dead.burstRate * (battle.ownSide->gift17L4 ? 1.2f : 1));
    cloud->isOwn = !dead.side;
    // The slowing is passed on just when it has both a strength and a duration; the cloud
    // otherwise keeps its own values.
    if (dead.burstSlowStrength > 0 && dead.burstSlowTime > 0) {
        cloud->burstSlowStrength = dead.burstSlowStrength;
        cloud->burstSlowTime = dead.burstSlowTime;
    }
    if (dead.burstHpPercent > 0)
        cloud->burstHpPercent = dead.burstHpPercent;
    cloud->image->setPosition(dead.getPosition());
    cloud->animate(battle.getShift());
    battle.addBall(cloud, battle.calZorder(dead.getPosition()));
    cloud->validAfterTime(battle.scaled(3));
}

void countSnowBall(VU5BattleLayer& battle) {
    constexpr int SnowSecret = 41;
    // The count is raised first in the condition, so it grows on every stage, while the reward
    // also needs the right stage and an open secret. From the tenth ball on, each further one
    // tests again.
    if (++battle.snowBallCount >= 10 && battle.isStage(chapters::Frost, 6, difficulties::Normal) &&
        battle.isSecretOpen(SnowSecret))
        revealSecret(battle, {.secret = SnowSecret,
                              .item = item::EternalIce,
                              .place = battle.getContentSize().centre(),
                              .count = 2,
                              .countLabel = "x2"});
}

void countCallGate(VU5BattleLayer& battle) {
    constexpr int GateSecret = 44;
    // Works like the snow ball count, with a threshold of three gates.
    if (++battle.callGateCount >= 3 && battle.isStage(chapters::Demons, chapters::LastStage, difficulties::Normal) &&
        battle.isSecretOpen(GateSecret))
        revealSecret(battle, {.secret = GateSecret,
                              .item = item::BlazingSoul,
                              .place = battle.getContentSize().centre(),
                              .count = 3,
                              .countLabel = " x3"});
}

// Clears the link in both directions: first the cell's view of the shell, reached through
// currentField, then currentField itself.
void closeShell(VU5UnitLayer& shell) {
    if (VU5Field* cell = shell.currentField) {
        cell->shellUnit = nullptr;
        cell->hasShell = false;
    }
    shell.currentField = nullptr;
}

void passOnBladeMastery(VU5BattleLayer& battle) {
    for (VU5UnitLayer* tower : battle.ownSide->units) {
        // The bonus is added to the present value, so every blade master that dies in the dungeon
        // gives each heavy swordman another 100. Other modes change nothing.
        if (battle.mode == battleMode::Dungeon && tower->isType(unit::HeavySwordman))
            tower->resetDProper(dproper::DamagePercent, tower->getDProper(dproper::DamagePercent) + 100);
    }
}

void shatter(VU5BattleLayer& battle, VU5UnitLayer& element) {
    battle.iceBombEffect(element.getUnitCenter());
    battle.iceFrostBomb(&element, 200);
    // Takes two points of heat from the bonfire, stopping at 0, so a heat of 1 goes out instead of
    // turning negative.
    if (VU5UnitLayer* heater = battle.heaterUnit)
        heater->setFireHeat(std::max(heater->getFireHeat() - 2, 0));
}

void meltDown(VU5BattleLayer& battle, VU5UnitLayer& hound) {
    battle.missileBombEffect(hound.getUnitCenter());
    // The blast is created first and its ball adjusted afterwards, naming the hound as host and
    // letting the damage ignore defence and remission.
    VU5Ball* fire = addFireBlast(battle, hound.getUnitCenter(), 180, 6000, hound.side)->carriedBall;
    fire->setHost(&hound);
    fire->ignoresDefense = fire->ignoresRemit = true;
}

void fellGoddess(VU5BattleLayer& battle, VU5UnitLayer& goddess) {
    constexpr float FadeTime = 1.5f;
    if (goddess.goddessRedEyes)
        goddess.goddessRedEyes->runAction(act::fadeOut(FadeTime));
    // The boss counts as defeated after the same 1.5 seconds that the eyes take to fade. The
    // callback holds the battle alone, so it does not depend on the goddess still being there.
    battle.after(FadeTime, [&battle] { battle.markBossDefeated(); });
}

void fellDevil(VU5BattleLayer& battle, VU5UnitLayer& devil) {
    battle.wormDead = false;
    // Undoes a meteor that aimMeteor had marked but that has not been launched: the focus is
    // hidden, the countdown ended and the cell forgotten.
    if (!devil.meteorMarked || !devil.meteorCell)
        return;
    devil.meteorCell->hideMeteorFocus();
    devil.meteorCell->MeteorCountDownEnd();
    devil.meteorCell = nullptr;
}

/// What the death of single kinds sets off.
void settleKind(VU5BattleLayer& battle, VU5UnitLayer& dead) {
    VU5BattleData& side = *battle.getBattleData(dead.side);
    const Point here = truncated(dead.getPosition());
    switch (dead.getType()) {
    case unit::DragonKnight: return battle.dragonLeave(&dead);
    case unit::TreeBlue: return battle.unTreeBlueBind(&dead);
    case unit::ShadowDemon:
    case unit::ShadowDemonRed:
        for (VU5Field* cell : dead.blackFogCells)
            cell->unBlackFog();
        return;
    case unit::IronBucket: return battle.createJokerFromBucket(dead.getPosition());
    case unit::Shell: return closeShell(dead);
    case unit::BloodWolf: side.bloodWolves.remove(&dead); return;
    case unit::BladeMaster: return passOnBladeMastery(battle);
    case unit::SpiderToxin:
    case unit::SpiderBanshee: return battle.spiderDieLogic(&dead);
    case unit::Puppet:
        battle.disField(&dead);
        // The blast grows with the puppet and with the wave: 1000 maximum health at a wave power
        // of 50 gives 1000 + 10 * 50 = 1500 damage.
        addFireBlast(battle, dead.getUnitCenter(), 200, dead.getHpMax() + 10 * battle.getCurrentWavePower(), dead.side);
        return;
    case unit::IceElement: return shatter(battle, dead);
    case unit::FrostGoddess: return fellGoddess(battle, dead);
    case unit::SnowBall: return countSnowBall(battle);
    case unit::LavaHound: return meltDown(battle, dead);
    case unit::HellFire:
        // Two hounds take its place, 30 to either side. Each of them goes through meltDown at its
        // own death, so one hell fire leads to two later blasts.
        return dead.createBirth({here - Point{30, 0}, here + Point{30, 0}}, unit::LavaHound,
                                static_cast<int>(battle.getCurrentWavePower()));
    case unit::Quinta:
    case unit::DemonLord:
        (dead.isType(unit::Quinta) ? side.quintaSecondForm : side.demonLordAwake) = false;
        // The form flag of the side is cleared before this call, so the units are set marching
        // under the new state.
        return battle.marchSetUnits(side.units);
    case unit::CallGate: return countCallGate(battle);
    case unit::CrabCyan: return battle.crabCreateBubble(&dead);
    case unit::FogEater: return battle.createFogRound(&dead, 1);
    case unit::DevilLeftArm:
    case unit::DevilRightArm:
        // The devil stays invulnerable while its list holds an unbeaten arm, so a dead arm has to
        // leave the list.
        if (dead.devilOwner)
            dead.devilOwner->devilArms.remove(&dead);
        return;
    case unit::Devil: return fellDevil(battle, dead);
    }
}

void releaseGhosts(VU5BattleLayer& battle, VU5UnitLayer& dead) {
    if (!dead.isGhostMonster())
        return;
    battle.createGhostDemonOnPosition(&dead, dead.getPosition());
    // A knight releases a second ghost, shifted at random by up to 50 on each axis so that the two
    // seldom overlap.
    if (dead.isType(unit::GhostKnight))
        battle.createGhostDemonOnPosition(
            &dead, dead.getPosition() + Point{randomSource().between(-50, 50), randomSource().between(-50, 50)});
}

/// Once in a run.
void dropPieces(VU5BattleLayer& battle, int piece) {
    constexpr int Pieces = 5;
    VU5BattleData& side = *battle.ownSide;
    // The run's property doubles as the mark that the pieces were given. It is set to 5 before the
    // items are added, and any value from 1 up blocks another drop.
    if (side.getDungeonProper(sideProper::KillLegendPieces) >= 1)
        return;
    side.resetDungeonProper(sideProper::KillLegendPieces, Pieces);
    for (int given = 0; given < Pieces; ++given)
        battle.addItem(piece, true, battle.getContentSize().centre());
    VU5Sound::playOtherEffect(sound::GetGoods);
    // The "x5" in the tip is written out, so it has to be changed together with Pieces.
    VU5BattleTip::create()->show2(VU5ItemInfo::getItemName(piece) + "x5", "获得:", &battle, captionPlace(battle),
                                  tipLeave::Rise, false);
}

void settleDungeonMarks(VU5BattleLayer& battle, VU5UnitLayer& dead) {
    constexpr int UsualPiece = 103700;
    constexpr int FixedPiece = 115240;
    if (dead.plagueCarrier)
        battle.kuangluanwenyiLogic(battle.getFriendArray(dead.side));
    if (dead.hasActiveBomb) {
        dead.hideActiveBomb();
        battle.activeBombBlast(dead.getUnitCenter(), 200, dead.bombPower);
    }
    // A stored choice of -1 stands for no choice and gives the usual piece. If a unit has both
    // drop marks, the chosen pieces win, since dropPieces then refuses the fixed ones.
    if (dead.dropsChosenPieces)
        dropPieces(battle, playerInfo().dungeonNianLoot == -1 ? UsualPiece : playerInfo().dungeonNianLoot);
    if (dead.dropsFixedPieces)
        dropPieces(battle, FixedPiece);
}

} // namespace

// The fog thread is stopped first, then rewards are settled before scenery, blasts and successors.
// New steps should respect that clearBramble and settleKind detach the unit from its cell or its
// lists, so whatever needs those links belongs before them.
void VU5BattleLayer::processUnitDead(VU5UnitLayer* unit) {
    VU5UnitLayer& dead = *unit;
    dead.unschedule(&VU5UnitLayer::fogThread);
    countKill(*this, dead);
    dropTreasures(*this, dead);
    payBounty(*this, dead);
    if (unit == teachingUnit)
        goOnWithThiefLesson(*this);

    settleScenery(*this, dead);
    endBossFight(*this, dead);
    explode(*this, dead);
    burstIntoPoison(*this, dead);
    settleKind(*this, dead);
    if (!dead.grownByDruid)
        treeDruidReborn(unit);
    // Ghosts are released before checkGhostMonsterDead runs, so the check already finds them on
    // the field.
    releaseGhosts(*this, dead);
    checkGhostMonsterDead(unit);
    if (mode == battleMode::Dungeon)
        settleDungeonMarks(*this, dead);
}

// Called when the fall is over. The stele's sprite must still exist, as it is read here without a
// test.
void VU5BattleLayer::stelaeLanding(VU5UnitLayer* stele) {
    const Sprite& base = *stele->steleSprite;
    shieldSmoke(fallingStelePlace(base) + Point{12, -90}, base.getLocalZOrder(), false);
    shake(5);
}

void VU5BattleLayer::markBossDefeated() {
    bossDefeated = true;
}
