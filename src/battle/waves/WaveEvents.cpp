/*
 * Stages the special happenings that go with the start of a wave: lessons, bosses with an
 * entrance, the pirate ship, secrets and the extras of a dungeon wave. The functions in waveEvents
 * are the entry points, and they test for themselves whether chapter, stage and wave fit, or leave
 * that to the helpers above them. Scenes that take time run as actions, and meanwhile flags such
 * as winHeld and bossWaveActive keep the battle from being judged over while the map is empty.
 * stageBossEntrance alone reports back, so that its caller knows whether a scene has taken the
 * wave's place.
 */
#include "battle/waves/WaveEvents.h"

#include "app/ids/JobIds.h"
#include "battle/waves/WaveWorld.h"
#include "model/player/VU5ChapterInfo.h"
#include "model/player/VU5PlayerInfo.h"

using namespace waves;

namespace {

Action* comeInAndRam(VU5BattleLayer& battle) {
    return act::sequence(shipComesIn(), [&battle] { battle.shake(5); });
}

void launchShip(VU5BattleLayer& battle) {
    const int edge = battle.map->mapWidth;
    // The first stage has its own ship and a mate who sails in with it; other stages have neither.
    const bool firstStage = battle.stage == 0;
    if (firstStage) {
        spriteFrameCache().addSpriteFramesWithFile("sailorBoss.plist");
        const Point place{edge + 100, 512};
        Sprite* mate = battle.addMapSprite("sailorBoss_web1.png", place, battle.calZorder(place), FootAnchor);
        mate->setFlippedX(true);
        mate->setScale(0.8333333f);
        mate->runAction(act::repeatForever(frames("sailorBoss_web", 1, 5, 0.5f)));
        battle.runAtGameSpeed(mate, shipComesIn());
        // Kept so that fetchNextCrew can send the mate out and back along with the ship.
        battle.sailorBossWeb = mate;
    }
    battle.pirateShip = battle.addMapSprite(firstStage ? "pirateShip1.png" : "pirateShip2.png", {edge, 0}, 0, {0, 0});
    battle.runAtGameSpeed(battle.pirateShip, comeInAndRam(battle));
    // The first crew is handed over at once, while the ship is still coming in. Later crews wait
    // until it has left the screen.
    battle.waveManager->addWave(battle.currentWave);
}

void fetchNextCrew(VU5BattleLayer& battle) {
    // While the ship is away there may be no monster left, which logicThread would take for the
    // end of the wave. The flag holds it back until the new crew is aboard.
    battle.bossWaveActive = true;
    // Keeps hold of the wave that was current at the start, since currentWave may have moved on by
    // the time the ship is out.
    const auto takeAboard = [&battle, wave = battle.currentWave] {
        battle.waveManager->addWave(wave);
        battle.processPirateGold();
        battle.showMermaid();
        battle.bossWaveActive = false;
    };
    battle.runAtGameSpeed(battle.pirateShip, act::sequence(shipGoesOut(), takeAboard, comeInAndRam(battle)));
    // The treasure leaves with the ship, unless it is the secret being dealt with just now.
    if (battle.pirateTreasure && battle.currentSecretIndex != PirateTreasureSecret)
        battle.runAtGameSpeed(battle.pirateTreasure, shipGoesOut());
    if (battle.sailorBossWeb)
        battle.runAtGameSpeed(battle.sailorBossWeb, act::sequence(shipGoesOut(), shipComesIn()));
}

/// The captain struts to the middle of the deck, where the octopus gets him.
void heraldOctopus(VU5BattleLayer& battle) {
    // The wave's values are left on the battle before the scene starts, as ocopusBegin takes no
    // arguments.
    battle.octopusValue = battle.currentWave->power;
    battle.octopusValue2 = battle.currentWave->attack;
    // No win may be declared by endBattle while the captain walks and the octopus has yet to come.
    battle.winHeld = true;

    VU5UnitLayer* captain = makeMonster(unit::Captain, 100);
    captain->initAttach();
    captain->setPosition({1450, 320});
    // The tag is how stageBossEntrance finds a waiting captain on the map.
    battle.mapNode->addChild(captain, battle.calZorder(captain->getPosition(), true), mapTag::WaitingCaptain);
    captain->walkAnimate();
    captain->face({0, 0});
    captain->schedule(&VU5UnitLayer::zOrderThread, 0.1f);
    // The battle times the scene, since his gestures stop his own actions.
    const auto gesture = [link = Weak{captain}](void (VU5UnitLayer::*play)()) {
        // The link is weak, so a gesture is skipped if the captain has gone by then.
        return [link, play] {
            if (link)
                (link->*play)();
        };
    };
    // The delays and the walk add up to 7 + 1 + 0.6 + 4.6 = 13.2 seconds before the octopus
    // begins.
    battle.runAction(act::sequence(
        act::targeted(captain, act::moveTo(7, battle.getMapCentre())), gesture(&VU5UnitLayer::captainLaugh),
        act::delay(1), [&battle] { battle.shake(20); }, act::delay(0.6f), gesture(&VU5UnitLayer::captainWander),
        act::delay(4.6f), [&battle] { battle.ocopusBegin(); }));
}

bool isMidnightInChina() {
    constexpr int Hour = 3600;
    constexpr int Day = 24 * Hour;
    // China's clock is 8 hours ahead of UTC, so 16:10 UTC gives 600 seconds after midnight there.
    // The test accepts half an hour on either side: 600 passes, as does 23:40 with 85200, but
    // 00:31 with 1860 does not.
    const auto second = (wallClock().now() + 8 * Hour) % Day;
    return second <= Hour / 2 || second >= Day - Hour / 2;
}

void sendMidnightGhost(VU5BattleLayer& battle) {
    constexpr int GhostSecret = 11;
    constexpr int GhostTag = 2003;
    // The ghost comes in wave 10 of this one stage, and no more once its secret has been found.
    if (!battle.isStage(chapters::Goblins, 8, difficulties::Normal) || battle.getWave() != 10 ||
        playerInfo().getSecret(GhostSecret) || !isMidnightInChina())
        return;
    const Point start{-60, 320};
    Sprite* ghost = battle.addMapSprite("midNight1.png", start, battle.calZorder(start, true), FootAnchor);
    ghost->setScale(0.8f);
    ghost->setTag(GhostTag);
    // Both actions run side by side: the ghost crosses from x = -60 to 1440 in 2.3 seconds while
    // its frames repeat.
    ghost->runAction(act::moveBy(2.3f, {1500, 0}));
    ghost->runAction(act::repeatForever(frames("midNight", 1, 6, 0.2f)));
    VU5Sound::playOtherEffect(sound::Click);
    battle.secretItems.add(ghost);
}

void splitSouls(VU5BattleLayer& battle) {
    for (VU5UnitLayer* hero : battle.ownSide->units) {
        if (!hero->isType(unit::SoulMage) || hero->job != job::SoulMageMaster)
            continue;
        hero->soulSplitOn = true;
        // A fresh MageState supplies the starting value, so the time is set back to full whatever
        // was left of it.
        hero->soulSplitTime = MageState{}.soulSplitTime;
        hero->showSoulSplite();
    }
}

void addCalledEnemies(VU5BattleLayer& battle) {
    VU5WaveManager& manager = *battle.waveManager;
    const VU5Wave* running = manager.activeWaves.front();
    // The called enemies are as strong as the wave now releasing, or as the current one when none
    // is.
    const int power = running ? running->power : battle.currentWave->power;
    DungeonExtraEnemies& called = battle.ownSide->dungeonEventValues;
    if (called.groupKind >= 0 && called.groupCount > 0)
        manager.addOneWave(power, std::exchange(called.groupKind, -1), std::exchange(called.groupCount, -1), 0);
    if (called.monsterType >= 0 && called.monsterCount > 0)
        manager.addOneWaveMonster(power, std::exchange(called.monsterType, -1), std::exchange(called.monsterCount, -1),
                                  0);
}

void announceNian(VU5BattleLayer& battle) {
    holdFight(battle);
    // The fight resumes before the picture removes itself, because a removed node's actions end
    // with it.
    battle.addMapSprite("nianEffect1.png", {568, 340}, 6000)
        ->runAction(act::sequence(
            frames("nianEffect", 1, 17, 2), [&battle] { resumeFight(battle); }, act::removeSelf()));
}

void leadIntoWave(VU5BattleLayer& battle) {
    VU5BattleData& side = *battle.ownSide;
    if (side.dungeonLeadType == unit::Necromancer) {
        // Takes the first necromancer that leads a skeleton king and has no reborn pet, so a king
        // still standing is not doubled. The new one appears 100 to the side the leader faces.
        VU5UnitLayer* leader = side.units.findIf([](const VU5UnitLayer* tower) {
            return tower->isType(unit::Necromancer) && tower->skeletonKingLeader && tower->getRebornPetCount() == 0;
        });
        if (leader)
            battle.createRebornSkeleton(leader, unit::SkeletonKing,
                                        leader->getUnitCenter() + Point{leader->isFlipped() ? -100 : 100, 0});
    } else if (side.dungeonLeadType == unit::Druid && side.dungeonLead) {
        // The tree takes its thorn damage from the leading druid before the trees are activated.
        if (side.treeUnit)
            side.treeUnit->thornDamage = side.dungeonLead->getDemage();
        battle.druidActivateTrees(side.dungeonLead);
    }
}

} // namespace

namespace waveEvents {

void teachThief(VU5BattleLayer& battle) {
    constexpr int ThiefStage = 5;
    constexpr int ThiefPicture = 19;
    // claimOnce comes last, so the one showing is not used up while another condition fails. The
    // pass count equal to the stage number limits the lesson to a player who has not yet got
    // beyond this stage.
    if (battle.isStage(chapters::Bandits, ThiefStage, difficulties::Normal) && !VU5GuideEngine::getInstance()->active &&
        chapterInfo().getEachChapterPassNumber(difficulties::Normal, chapters::Bandits) == ThiefStage &&
        battle.claimOnce("guideThief"))
        battle.holdForLesson(lesson::TipPicture, ThiefPicture, 0.5f);
}

void raiseWaterDragon(VU5BattleLayer& battle) {
    if (battle.chapter != chapters::Forest || battle.stage != 8)
        return;
    // An endless stage meets the dragon in waves 15, 30 and so on, a normal one in wave 5.
    if (battle.stageEndless ? battle.getWave() % 15 == 0 : battle.getWave() == 5)
        battle.createWaterDragonBoss();
}

void openSecondPath(VU5BattleLayer& battle, Point tagPosition) {
    constexpr int Allowance = 500;
    if (!battle.isTeachBattle || !battle.isStage(chapters::Bandits, 1, difficulties::Normal) ||
        !isOneOf(battle.getWave(), 4, 5))
        return;
    if (battle.getWave() == 4) {
        earnGold(battle, Allowance);
        battle.addGold(Allowance, tagPosition);
    }
    // Wave 4 sends three monsters along the second path and comes with 500 gold; wave 5 sends as
    // many as the wave counts, without gold.
    battle.secondPathMonsters = battle.getWave() == 4 ? 3 : battle.currentWave->count;
    battle.schedule(&VU5BattleLayer::secondPathThread, 0.1f);
}

bool stageBossEntrance(VU5BattleLayer& battle) {
    const VU5Wave& wave = *battle.currentWave;
    if (!wave.finalBoss || !isOneOf(wave.monsterType, unit::Captain, unit::Octopus))
        return false;
    if (wave.monsterType == unit::Octopus) {
        heraldOctopus(battle);
        return true;
    }
    // A captain already waiting on the map takes on the power of this wave before his fight
    // begins.
    if (auto* captain = battle.mapNode->getChildByTag<VU5UnitLayer>(mapTag::WaitingCaptain))
        captain->setPower(wave.power);
    battle.captainBegin();
    return true;
}

void sailIn(VU5BattleLayer& battle) {
    // The ship exists from the first call on, so later calls send it out for a new crew.
    if (battle.pirateShip)
        fetchNextCrew(battle);
    else
        launchShip(battle);
}

void stirStage(VU5BattleLayer& battle) {
    sendMidnightGhost(battle);
    if (battle.tramcarStage && !battle.tramcarStarted)
        battle.tramcar();
    // Fog is added from stage number 5 upwards, in waves with an even number.
    if (battle.isFogStage && battle.stage > 4 && battle.getWave() % 2 == 0)
        battle.addFog();
    splitSouls(battle);
}

void beginDungeonWave(VU5BattleLayer& battle) {
    // Clears the flag that logicThread sets at the end of a dungeon wave.
    battle.waveEnded = false;
    // The save goes out before addCalledEnemies takes the called enemies off the list.
    battle.HTTP_SEND_DungeonSave();
    addCalledEnemies(battle);
    if (battle.currentWave->nian)
        announceNian(battle);
    leadIntoWave(battle);
}

} // namespace waveEvents
