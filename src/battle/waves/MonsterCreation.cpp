/*
 * Turns the entries of a wave into monsters on the map. createMonsterOnce chooses the paths and
 * calls createMonster for them, which picks kind and power, lets a lesson replace both, enlists
 * the monster through joinWave, places it, and adds the rules for bosses, special kinds and
 * chained pairs before it marches. The order matters, because later steps read what earlier ones
 * left on the monster, such as isBoss, its power or its place in bossGroup. When makeMonster
 * yields nothing for a wave's recruit, createMonster stops there. A pacing clock and a few queries
 * on units and fields close the code.
 */
#include "battle/waves/WaveWorld.h"
#include "framework/widgets/VU5DefineProgress.h"

using namespace waves;

namespace {

// Compared with a wave's modelType. A final wave that matches puts its monsters into the boss
// group and takes its title from the text table instead of the monster's name.
constexpr int MachineSquadModel = 19;

/// What a wave is about to send.
struct Recruit {
    int type;
    int power;
    // Merged into the monster's ignoreFieldEvent once it exists; false leaves that flag as it was.
    bool ignoresPits = false;
};

bool isLesson(const VU5BattleLayer& battle, int stage) {
    return battle.isTeachBattle && battle.isStage(chapters::Bandits, stage, difficulties::Normal);
}

bool isAt(const VU5BattleLayer& battle, int chapter, int stage) {
    return battle.chapter == chapter && battle.stage == stage;
}

// For these monsters createMonster returns at once on a path other than the first, so that a map
// with several paths does not get a copy on each.
bool walksFirstPathOnly(const VU5BattleLayer& battle, const VU5Wave& wave, int type) {
    return type == unit::NagaKing || (isAt(battle, chapters::Spiders, 6) && wave.finalBoss) ||
           (isAt(battle, chapters::Frost, 8) && type == unit::SnowMonsterKing) ||
           (isAt(battle, chapters::Demons, 8) && type == unit::Quinta);
}

/// Whether the kind comes by an entrance of its own and not along a path.
bool makeEntrance(VU5BattleLayer& battle, const Recruit& recruit) {
    // A true result ends createMonster, so these kinds skip the lesson changes, joinWave and the
    // boss set-up.
    constexpr int WormTip = 1;
    switch (recruit.type) {
    case unit::Worm:
        offerTipUntilPassed(battle, chapters::Bandits, chapters::LastStage, WormTip);
        battle.createWorm(12, recruit.power);
        return true;
    case unit::T01Machine:
        if (battle.stageEndless && battle.hellT01Flag)
            battle.ironDoorAnimateAgain(recruit.power);
        else
            battle.ironDoorAnimate(recruit.power);
        return true;
    case unit::Devil: battle.createDevil(recruit.power); return true;
    case unit::BillyTheLord: battle.createBillyLord(recruit.power); return true;
    // The three kinds named here also count as handled, though nothing is made for them at this
    // point. Any other kind gives false and goes on along its path.
    default: return isOneOf(recruit.type, unit::Chimera, unit::Fenrir, unit::Leviathan);
    }
}

Recruit recruitOfGuardLesson(VU5BattleLayer& battle, Recruit recruit) {
    constexpr int ChainedPairPicture = 99;
    if (battle.getWave() == 1 && recruit.type == unit::LoneSkeletonPrisoner)
        return {recruit.type, 40};
    // The serial is read before joinWave hands it out, so it equals the monsterIndex this recruit
    // will get. Fighters therefore have an index of 2 or less and archers 3 or more, and
    // adaptToLesson splits their damage at the same border: 100 for the former, 1000 for the
    // latter. Change both places together.
    if (battle.getWave() == 3)
        return battle.nextMonsterSerial < 3 ? Recruit{unit::SkeletonFighter, 50} : Recruit{unit::SkeletonArcher, 45};
    if (battle.isLastWave() && recruit.type == unit::SkeletonPrisoner) {
        battle.controlPanel->showTipPicture(ChainedPairPicture);
        // This raises the power the monster is made with. If the wave is also the final boss wave,
        // crownForStage doubles the finished monster's power once more.
        recruit.power *= 2;
    }
    return recruit;
}

/// The lessons send what they have to show, whatever the script says.
Recruit recruitOfLesson(VU5BattleLayer& battle, Recruit recruit) {
    constexpr Recruit firstBattle[] = {{unit::SkeletonFighter, 5},
                                       {unit::SkeletonFighter, 8},
                                       {unit::SkeletonHelmeted, 100},
                                       {unit::SkeletonPrisoner, 200},
                                       {unit::SkeletonFighter, 20}};
    const int wave = battle.getWave();
    // Waves count from 1 and the table from 0, so wave 2 takes firstBattle[1], a fighter of power
    // 8. Waves beyond the table keep the recruit from the script.
    if (isLesson(battle, 0) && isBetween(wave, 1, std::size(firstBattle)))
        return firstBattle[wave - 1];
    if (isLesson(battle, 2))
        return recruitOfGuardLesson(battle, recruit);
    // The third value sets ignoresPits; adaptToLesson makes the monsters of this same wave immune
    // to taunts as well.
    if (isLesson(battle, 4) && wave == 3)
        return {unit::SkeletonShielded, 1000, true};
    if (isLesson(battle, 5) && recruit.type == unit::TreasureGoblin)
        return {recruit.type, 1};
    return recruit;
}

// Called by processMonsterProper after the usual attack has been given, so the lesson's damage is
// given last. It relies on monsterIndex being set already.
void adaptToLesson(const VU5BattleLayer& battle, VU5UnitLayer* monster) {
    const LessonMarks& progress = *VU5GuideEngine::getInstance();
    const int wave = battle.getWave();
    if (isLesson(battle, 2) && !progress.done113) {
        if (wave == 1 && monster->isType(unit::LoneSkeletonPrisoner)) {
            monster->maxDanger = monster->invulnerable = true;
            giveFirmDamage(monster, 200);
        } else if (wave == 2) {
            giveFirmDamage(monster, 150);
        } else if (wave == 3) {
            giveFirmDamage(monster, monster->monsterIndex > 2 ? 1000 : 100);
        }
    } else if (isLesson(battle, 4)) {
        // Both flags are merged with |=, so a monster that has them by nature keeps them in the
        // other waves too.
        monster->invulnerable |= wave == 2 && !progress.began115;
        monster->immuneTaunt |= wave == 3;
    }
}

int usualAttack(int difficulty) {
    switch (difficulty) {
    case difficulties::Elite: return 120;
    case difficulties::Hell: return 200;
    case difficulties::King: return 500;
    default: return 70;
    }
}

// The part of creation shared by wave monsters and chained partners. Returns null, with nothing
// enlisted and no serial used up, if makeMonster gives none.
VU5UnitLayer* joinWave(VU5BattleLayer& battle, VU5Wave* wave, int type, int power, int level) {
    VU5UnitLayer* monster = makeMonster(type, power, level);
    if (!monster)
        return nullptr;
    battle.enlist(monster);
    // Index and wave have to be set before processMonsterProper, which calls adaptToLesson, and
    // that reads the index.
    monster->monsterIndex = battle.nextMonsterSerial++;
    monster->spawnWave = battle.getWave();
    battle.processMonsterProper(monster, wave);
    return monster;
}

// Starts from the map's path and lets special kinds replace it; a later case overrides an earlier
// one. It also changes state on the way: circle walkers hold back the victory and sneak masters
// begin to sneak.
GridPath routeOf(VU5BattleLayer& battle, VU5UnitLayer* monster, int pathIndex) {
    GridPath route = battle.map->pathAt(pathIndex);
    if (monster->circleWalker) {
        battle.winHeld = true;
        route = {battle.map->path.front(), battle.getFishPrincePath().front()};
    }
    if (monster->sneakMaster) {
        monster->sneak();
        route = monster->getSneakMasterPath();
    }
    if (monster->isType(unit::ShadowDevil, unit::AbyssTerror)) {
        const VU5UnitLayer* circle = battle.sleepingDemonLord;
        // With a circle to go to, the route shrinks to two cells, the start of the path and the
        // circle's cell. Without one the monster keeps the whole path and is marked as having no
        // script target.
        if (circle && circle->currentField)
            route = {route.front(), circle->currentField->getGridPos()};
        else
            monster->noScriptTarget = true;
    }
    return route;
}

// The facing is worked out last because it compares the first two points of the path that was just
// stored.
void placeAtEntrance(VU5BattleLayer& battle, VU5UnitLayer* monster, int pathIndex) {
    if (monster->hornKind && pathIndex == 0) {
        const Point ring = battle.getFishKingRingPath().front();
        // The ring begins at (171, 360), so the monster comes in level from (-100, 360), off the
        // left edge, and ends at that first ring point.
        battle.processMonsterPath(PointPath{{-100, ring.y}, ring}, monster, true);
    } else {
        battle.processMonsterPath(routeOf(battle, monster, pathIndex), monster, true);
    }
    battle.processMonsterOriginFace(monster);
}

// The maximum is read once, at this moment; later changes to the boss's HP do not reach the sum.
// Adding the same boss again would count it twice unless bossGroupHpMax is reset first, as
// addChainPartner does.
void joinBossGroup(VU5BattleLayer& battle, VU5UnitLayer* boss) {
    battle.bossGroup.add(boss);
    battle.bossGroupHpMax += static_cast<long long>(boss->getHpMax());
}

void crown(VU5BattleLayer& battle, VU5UnitLayer* boss, int lifeCost, const std::string& title, bool withMusic = true) {
    boss->lifeCost = lifeCost;
    boss->setOffensive(true);
    giveBossBar(battle, boss, title);
    if (withMusic && !battle.stageEndless)
        VU5Sound::playBackGroundMusic(music::Boss);
}

/// On some stages only one kind of the last wave is the boss; elsewhere this is unit::None.
int soleBossOfStage(const VU5BattleLayer& battle) {
    constexpr struct {
        int chapter, stage, type;
    } bosses[] = {{chapters::Frost, 2, unit::FrostWitch},
                  {chapters::Demons, 2, unit::VoidGuard},
                  {chapters::Demons, 5, unit::DreadLord},
                  {chapters::Ghosts, 2, unit::Plague},
                  {chapters::Ghosts, 5, unit::Warfare}};
    for (const auto& [chapter, stage, type] : bosses) {
        if (isAt(battle, chapter, stage))
            return type;
    }
    return unit::None;
}

// The branches exclude one another and the first match decides. The last one is the ordinary case:
// life cost 10, a bar and the boss music.
void crownForStage(VU5BattleLayer& battle, VU5UnitLayer* monster, const VU5Wave& wave) {
    constexpr int MachineSquadText = 332;
    constexpr float LessonBossSpeed = 20;
    if (isAt(battle, chapters::Bandits, 1) && monster->isType(unit::SkeletonRogue))
        monster->speedOverride = LessonBossSpeed;

    if (isAt(battle, chapters::Goblins, 2)) {
        // Every monster of this wave is crowned, but the music waits for the last number: with a
        // count of 3, numbers 1 and 2 are crowned without it.
        crown(battle, monster, 5, monster->model.name, battle.getCurrentMonsterNumber() == wave.count);
    } else if (isAt(battle, chapters::Bandits, 2)) {
        if (!monster->isType(unit::LoneSkeletonPrisoner, unit::SkeletonPrisoner))
            return;
        crown(battle, monster, 5, monster->model.name);
        monster->speedOverride = LessonBossSpeed;
        // Done before addChainPartner runs, which copies the lead's power, so the chained partner
        // comes out equally strong.
        monster->setPower(monster->getPower() * 2);
    } else if (const int soleBoss = soleBossOfStage(battle); soleBoss != unit::None) {
        // Other kinds in the same final wave go uncrowned and keep the life cost they had.
        if (monster->isType(soleBoss))
            crown(battle, monster, 10, monster->model.name);
    } else if (battle.stageEndless && monster->isType(unit::ArcDemon)) {
        // Gets neither bar nor music here, and setUpKind later clears isBoss for it in endless
        // stages.
        monster->lifeCost = 5;
        monster->setOffensive(true);
    } else {
        crown(battle, monster, 10,
              wave.modelType == MachineSquadModel ? allText(MachineSquadText) : monster->model.name);
    }
}

// Runs after crownForStage and overwrites its life cost. On waves 15, 25 and 30 just the listed
// leader stays a boss: on wave 15 a TreeElder costs 5 lives, while any other kind costs 1 and
// loses isBoss. On the remaining waves isBoss is left alone and the cost is 5.
void adaptBossToDungeon(VU5BattleLayer& battle, VU5UnitLayer* monster) {
    constexpr struct {
        int wave, type;
    } leaders[] = {{15, unit::TreeElder}, {25, unit::SailorBoss}, {30, unit::Medusa}};
    monster->lifeCost = 5;
    for (const auto& [wave, type] : leaders) {
        if (battle.getWave() != wave)
            continue;
        monster->isBoss = monster->isType(type);
        monster->lifeCost = monster->isBoss ? 5 : 1;
    }
    battle.bossBar->setVisible(false);
}

void setUpFinalBoss(VU5BattleLayer& battle, VU5UnitLayer* monster, const VU5Wave& wave) {
    if (monster->isType(unit::Psyker) && battle.difficulty == difficulties::Normal)
        monster->knightRaisesLeft = monster->knightRaisesTotal = 2;
    const bool squad = wave.modelType == MachineSquadModel;
    // Members of a group share one HP total. Blink mages form one when the whole wave consists of
    // them.
    if (squad || (!wave.mixed && wave.monsterType == unit::BlinkMage))
        joinBossGroup(battle, monster);
    battle.bossWaveActive |= squad && battle.stageEndless;
    crownForStage(battle, monster, wave);
    if (battle.mode == battleMode::Dungeon)
        adaptBossToDungeon(battle, monster);
    // Comes last so that the group total, the bar and the dungeon's changes are in place when
    // progress is worked out.
    monster->updateProgress();
}

/// Monsters keep coming for as long as the boss lives. In a challenge, its own next wave does.
void callEscort(VU5BattleLayer& battle, VU5UnitLayer* boss) {
    const bool spiders = battle.chapter == chapters::Spiders;
    // Reads isBoss, so it must run after setUpFinalBoss and setUpKind have settled that flag. In
    // the Spiders chapter any boss qualifies, elsewhere just the red shadow demon.
    if (!boss->isBoss || !(spiders || boss->isType(unit::ShadowDemonRed)))
        return;
    boss->foreverWaveBoss = true;
    VU5WaveManager& manager = *battle.waveManager;
    if (battle.stageEndless)
        manager.callNextWave = true;
    else if (spiders)
        manager.addForeverWave(20, 33, 8, 12, 12);
    else if (battle.difficulty == difficulties::Normal)
        manager.addForeverWave(150, 14, 12, 10, 20);
    else if (battle.difficulty == difficulties::Elite)
        manager.addForeverWave(220, 14, 12, 15, 20);
}

// Side effects that hang on the kind alone, whether or not the wave is a final one.
void setUpKind(VU5BattleLayer& battle, VU5UnitLayer* monster) {
    constexpr int GoldArmourTip = 10;
    switch (monster->getType()) {
    case unit::OfficerArmor: offerTipUntilPassed(battle, chapters::Wolves, 2, GoldArmourTip); break;
    case unit::ArcDemon:
        battle.wormFlag = true;
        // Clears the flag in endless stages and never raises it. createMonster asks for isBoss
        // afterwards when it calls the escort and assigns the job stone.
        monster->isBoss &= !battle.stageEndless;
        break;
    // The slimes start with a tenth of the king's power, so 500 gives 50. The case then falls
    // through to share the endless boss wave mark with TreeBoss.
    case unit::SlimeKing: battle.slimeBegin(monster->getPower() / 10); [[fallthrough]];
    case unit::TreeBoss: battle.bossWaveActive |= battle.stageEndless; break;
    }
}

/// The archer who is robbed in the thief's lesson stands and shoots for a moment.
void stageTeachingArcher(VU5BattleLayer& battle, VU5UnitLayer* archer) {
    constexpr int ArcherTag = 1989;
    archer->setTag(ArcherTag);
    // Being stationary keeps him in place, and noAttackLimit lets him shoot without having been
    // taunted. Only the first is taken back after the delay, so he can still shoot once he walks.
    archer->stationary = archer->noAttackLimit = true;
    battle.afterFor(battle.scaled(2), archer, [&battle](VU5UnitLayer* unit) {
        battle.paused = battle.inDialogue = false;
        battle.continueAllthread();
        battle.continueAllMonster();
        unit->continueMarch();
        unit->stationary = false;
    });
}

Sprite* forgeChain(VU5BattleLayer& battle, Point from, Point to) {
    Sprite* chain = battle.addMapSprite("skeletonChainEffect1.png", from, mapOrder::Effect, {0, 0.5f});
    // A distance of 135 gives a scale of 0.6. The extra 0.1 keeps the chain from vanishing at
    // distance zero, which matters because the partner is put on the lead's own spot just before
    // the chain is forged.
    chain->setScaleX(from.distance(to) / 270 + 0.1f);
    // The angle runs counter-clockwise and the sprite's rotation clockwise, hence the minus sign.
    chain->setRotation(-toDegrees((to - from).angle()));
    chain->runAction(act::repeatForever(frames("skeletonChainEffect", 1, 5, 0.35f)));
    return chain;
}

/// A prisoner drags a second one behind him.
void addChainPartner(VU5BattleLayer& battle, VU5UnitLayer* lead, VU5Wave* wave, int pathIndex) {
    // The partner goes through joinWave like any wave monster and takes the next serial. Since it
    // copies the lead's present power, changes to the lead must be finished by now.
    VU5UnitLayer* partner = joinWave(battle, wave, lead->getType(), lead->getPower(), lead->getLevel());
    placeAtEntrance(battle, partner, pathIndex);
    // placeAtEntrance drew a lane and a start of its own for the partner; this moves it back onto
    // the lead so that both set out from one spot.
    partner->setPosition(lead->getPosition());
    partner->speedOverride = lead->speedOverride;
    partner->setVisible(false);
    partner->logicThreadStart();
    // The partner stays hidden and does not march until two scaled seconds have passed, which
    // makes it trail behind the lead. It can die in the meantime, so the march depends on a check.
    battle.afterFor(battle.scaled(2), partner, [](VU5UnitLayer* unit) {
        unit->setVisible(true);
        if (!unit->isDead())
            startMarch(unit);
    });

    lead->chainPartner = partner;
    partner->chainPartner = lead;
    // Both are marked as chained, but just one is chainLead, and that one also holds the chain's
    // sprite.
    lead->chainLead = lead->chained = partner->chained = true;
    lead->chainNode = forgeChain(battle, lead->getUnitCenter(), partner->getUnitCenter());
    if (!lead->isBoss)
        return;

    partner->setOffensive(true);
    partner->isBoss = true;
    partner->bossBar = battle.bossBar;
    partner->groupJobStone = battle.stageEndless;
    // The sum starts again from zero so that it holds exactly the pair: two maxima of 400 make
    // 800. The lead's progress has to be refreshed afterwards, as setUpFinalBoss worked it out
    // before the partner existed.
    battle.bossGroupHpMax = 0;
    joinBossGroup(battle, lead);
    joinBossGroup(battle, partner);
    lead->updateProgress();
}

void hatchForQueen(VU5BattleLayer& battle, VU5UnitLayer* queen) {
    constexpr int EggsPicture = 28;
    battle.spiderHatchEvent(queen);
    if (battle.isUnpassedStage(chapters::Spiders, chapters::LastStage))
        battle.holdForLesson(lesson::TipPicture, EggsPicture, 0.5f);
}

} // namespace

void VU5BattleLayer::createMonsterOnce(VU5Wave* wave) {
    // On the default endless map with a second path, waves alternate instead of splitting: wave 3
    // takes path 0 and wave 4 takes path 1. Elsewhere the same monster is sent once down each path
    // that has cells.
    if (mode == battleMode::Endless && mapId == mapIds::EndlessDefault && !map->path2.empty())
        return createMonster(wave, getWave() % 2 == 1 ? 0 : 1);
    createMonster(wave, 0);
    if (isLesson(*this, 1) || wave->isNoMorePath())
        return;
    for (int pathIndex = 1; pathIndex < VU5Map::PathCount; ++pathIndex) {
        if (!map->pathAt(pathIndex).empty())
            createMonster(wave, pathIndex);
    }
}

void VU5BattleLayer::createMonster(VU5Wave* wave, int pathIndex) {
    // The damage test replaces the script's power, but a lesson may still replace that in turn.
    Recruit recruit{wave->getMonsterType(getCurrentMonsterNumber()),
                    global().damageTest > 0 ? DamageTestPower : wave->power};
    if (pathIndex != 0 && walksFirstPathOnly(*this, *wave, recruit.type))
        return;
    // The entrance is tried before the path is checked, because such kinds need no path. It goes
    // by the script's kind, not by the one a lesson may put in its place.
    if (makeEntrance(*this, recruit) || map->pathAt(pathIndex).empty())
        return;
    recruit = recruitOfLesson(*this, recruit);

    VU5UnitLayer* monster = joinWave(*this, wave, recruit.type, recruit.power, wave->monsterLevel);
    if (!monster)
        return;
    monster->ignoreFieldEvent |= recruit.ignoresPits;
    monster->noAttackLimit |= monstersUnlimited || wave->ability == ability::Assault;
    monster->soulExpBonus = wave->fiveWave;
    placeAtEntrance(*this, monster, pathIndex);

    if (wave->finalBoss)
        setUpFinalBoss(*this, monster, *wave);
    if (monster->isAbilityLeader)
        giveBossBar(*this, monster, VU5UnitLayer::getAbiName(monster->abilityKind) + monster->model.name);
    if (monster->isType(unit::LoyalBow) && isStage(chapters::Bandits, 5, difficulties::Normal))
        stageTeachingArcher(*this, monster);
    setUpKind(*this, monster);
    callEscort(*this, monster);
    // Follows the boss set-up because the partner copies the lead's power, speed and boss state.
    // In the first lesson the prisoner of wave 4 comes alone.
    if (monster->isType(unit::SkeletonPrisoner) && !isLesson(*this, 0))
        addChainPartner(*this, monster, wave, pathIndex);
    // Asked after addChainPartner, which may have just put the monster into bossGroup. Members of
    // a group get the group's mark, a single boss its own.
    if (stageEndless && monster->isBoss)
        (bossGroup.contains(monster) ? monster->groupJobStone : monster->dropsJobStone) = true;

    startMarch(monster);
    monster->logicThreadStart();
    if (chapter == chapters::Spiders && monster->isBoss && monster->isType(unit::SpiderQueen))
        hatchForQueen(*this, monster);
}

// reset() comes last so that it works on the finished values. The attack is the wave's own if one
// is set, otherwise the usual one for the difficulty.
void VU5BattleLayer::processMonsterProper(VU5UnitLayer* monster, VU5Wave* wave) {
    processAbi(monster, wave);
    giveFirmDamage(monster, wave->attackSet ? wave->attack : usualAttack(difficulty));
    adaptToLesson(*this, monster);
    monster->killGold = wave->money;
    // The keys are not shared out: a monster numbered 1 carries the wave's full number.
    if (wave->keys > 0 && getCurrentMonsterNumber() == 1)
        monster->keys = wave->keys;
    monster->immuneFaint |= wave->stunResist;
    monster->reset();
}

void VU5BattleLayer::createMonsterTest(Point position, int power) {
    VU5UnitLayer* barrel = makeMonster(unit::Bucket, power);
    barrel->stationary = true;
    barrel->image->setFlippedX(true);
    enlistAt(*this, barrel, position);
    barrel->logicThreadStart();
}

void VU5BattleLayer::createThreadTest() {
    createMonsterTest({200, 200}, 200);
}

// A clock in three counters that makes no monster itself: a rest runs down first, then a batch
// fills up, then the batch is counted off. At speed 1 a batch takes 18 ticks and the 19th closes
// it. With the pace {2, 1200}, two batches are followed by a rest of 1200.
void VU5BattleLayer::createThread2() {
    constexpr int TicksPerBatch = 18;
    constexpr struct { int batches, rest; } paces[] = {{1, 1600}, {2, 1200}, {3, 1000}, {6, 1000}};

    if (battleOver || paused)
        return;
    if (create2Delay > 0) {
        create2Delay -= speed;
    } else if (create2Ticks < TicksPerBatch) {
        create2Ticks += speed;
    } else {
        create2Ticks = 0;
        // The difficulty serves as the index into paces, so it is compared with King before the
        // table is read.
        if (--create2Count <= 0 && difficulty <= difficulties::King) {
            create2Count = paces[difficulty].batches;
            create2Delay = paces[difficulty].rest;
        }
    }
}

bool VU5BattleLayer::isUnitExist(int type, bool side) const {
    return getFriendArray(side).findIf([type](const VU5UnitLayer* unit) { return unit->isType(type); });
}

// Idle means a Stalker on the player's own side that is not tired.
bool VU5BattleLayer::getIdleThief() const {
    return ownSide->units.findIf(
        [](const VU5UnitLayer* tower) { return tower->isType(unit::Stalker) && !tower->tired; });
}

void VU5BattleLayer::marchSetUnits(const UnitList& units) {
    for (VU5UnitLayer* unit : units)
        unit->marchSet();
}

VU5Field* VU5BattleLayer::getRandField(bool any) {
    // Filtering comes before the draw, so a field that cannot be built on never has to be drawn
    // again.
    return any ? fields.random() : fields.filter([](const VU5Field* cell) { return cell->canBuild; }).random();
}
