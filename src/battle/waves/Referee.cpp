/*
 * Decides whether a battle is lost, won, still being fought or due for its next wave. logicThread
 * makes these tests in a fixed order and returns at the first that applies, so the wave tests are
 * reached only when nothing earlier has settled the matter. A finished wave leads to
 * bringUpNextWave while more are to come, and otherwise to endBattle. The helpers steer later
 * calls through flags on the battle: battleOver, winHeld and isWaveRunning each keep a decision
 * from being taken again in the next tick.
 */
#include "battle/dungeon/VU5OperationLayer.h"
#include "battle/waves/WaveWorld.h"
#include "scenes/dialogue/VU5TalkingLayer.h"
#include "scenes/guide/VU5GuideEngineManager.h"

using namespace waves;

namespace {

/// How many monsters may still be about when the next wave is offered.
int stragglersAllowed(const VU5BattleLayer& battle) {
    return battle.isLastWave() || battle.pirateStage || battle.isDungeon || battle.isTeachBattle ? 0 : 6;
}

bool isWaveOver(VU5BattleLayer& battle) {
    // The request is used up here even where it has no effect, as on the last wave, so it cannot
    // linger into a later call.
    const bool waitOver = std::exchange(battle.immediateReady, false);
    if (waitOver && !battle.isLastWave() && !battle.isTeachBattle && !battle.isDungeon)
        return true;
    return battle.getCurrentMonsterNumber() == 0 && battle.getRemainingNumber() <= stragglersAllowed(battle);
}

void offerDungeonCards(VU5BattleLayer& battle) {
    constexpr int RewardsPicture = 23;
    // The first time wave 5 is reached, the picture takes the place of the cards, which are not
    // opened in this call.
    if (battle.getWave() == 5 && battle.claimOnce("guideDungeonrewards")) {
        VU5GuideEngine* guide = VU5GuideEngine::getInstance();
        guide->teachBegin(lesson::TipPicture);
        guide->dungeonRewardTip = true;
        VU5GuideEngineManager::getInstance()->showTipPic(RewardsPicture, &battle, 0.5f);
        return;
    }
    battle.operationLayer->setVisible(true);
    battle.operationLayer->chooseMode = VU5OperationLayer::ChooseMode::WaveCard;
    battle.operationLayer->updateChooseCards();
}

void endDungeonWave(VU5BattleLayer& battle) {
    for (VU5Field* cell : battle.fields)
        cell->cleanAllFog();
    // Wave 1 pays 1 * 5 + 70 = 75 gold, and wave 10 pays 120.
    const int reward = battle.getWave() * 5 + 70;
    battle.addGold(reward, battle.getContentSize().centre());
    earnGold(battle, reward);

    battle.unchooseHands();
    battle.updateHands();
    battle.processDungeonWhenWaveEnd();
    battle.addDungeonLoot(battle.getWave());
    battle.unlockDungeonTower(battle.getWave());
    offerDungeonCards(battle);
    battle.HTTP_SEND_DungeonSave();
}

void bringUpNextWave(VU5BattleLayer& battle) {
    battle.isWaveRunning = false;
    const int waveCount = battle.stageGroup->waveCount();
    // With 15 waves to a cycle, waves 15 and 30 end one. A remainder by 0 is undefined, so for a
    // group without waves the wave number itself is tested.
    const bool cycleDone =
        battle.stageEndless && (waveCount > 0 ? battle.getWave() % waveCount : battle.getWave()) == 0;
    if (cycleDone && battle.treeFinalBossPending)
        return battle.createTreeFinalBoss();
    if (cycleDone && battle.octopusStage)
        return;
    if (battle.mode == battleMode::Dungeon)
        endDungeonWave(battle);
    else
        battle.addWaveTag();
}

void resumeAfterStory(VU5BattleLayer& battle) {
    constexpr int TitleText = 226;
    constexpr int MoreWavesText = 1494;
    battle.waveReleaseHold = battle.inDialogue = false;
    battle.addWaveTag();
    battle.showCaption(allText(TitleText), allText(MoreWavesText), captionPlace(*battle.mapNode));
}

void winAfterStory(VU5BattleLayer& battle) {
    constexpr float Pause = 2;
    battle.waveReleaseHold = true;
    // This stage goes on with more waves instead of a win, and that is settled before the player's
    // HP is looked at.
    if (battle.isStage(chapters::Bandits, 14, difficulties::Normal))
        battle.after(Pause, [&battle] { resumeAfterStory(battle); });
    else if (battle.getHP() < 1)
        return;
    else if (battle.isStage(chapters::Goblins, 0, difficulties::Normal))
        battle.after(Pause, [&battle] { battle.win(); });
    else
        battle.win();
}

void endBattle(VU5BattleLayer& battle) {
    if (battle.winHeld)
        return;
    if (battle.treeFinalBossPending) {
        // Later ticks stop at the test above, so the boss is created once. The bossDefeated test
        // in logicThread comes earlier and is not held back by this flag.
        battle.winHeld = true;
        return battle.createTreeFinalBoss();
    }
    battle.battleOver = true;
    if (battle.talkingNode && battle.talkingNode->hasEndDialogue && battle.mode == battleMode::Story &&
        battle.difficulty == difficulties::Normal)
        winAfterStory(battle);
    else
        battle.win();
}

} // namespace

void VU5BattleLayer::logicThread() {
    if (isHalted() || battleOver)
        return;
    if (autoWin) {
        if (!isPvp())
            win();
        return;
    }
    if (!battleRunning)
        return;
    // A loss is tested before a win, so it prevails when both fall in the same tick.
    if (losePending)
        return lose();
    if (bossDefeated || (tideFlag && brambles.empty()))
        return win();

    // The barrel stage ends by its clock, and the arena by its rounds.
    if (!isWaveRunning || bucketStage || arenaStage)
        return;
    if (!isWaveOver(*this) || bossWaveActive)
        return;
    waveEnded |= mode == battleMode::Dungeon;
    if (getWave() < stageGroup->waveCount() || mode == battleMode::Endless)
        bringUpNextWave(*this);
    else
        endBattle(*this);
}
