/*
 * Decides which wave comes next and sets up the tags on the map that call it. addWaveTag takes the
 * wave from the stage group or the endless tables, keeps it in currentWave and places one main
 * tag, with more tags for maps that have several entrances. From the second wave on, waveTagThread
 * polls the front tag and passes it to touchWaveTag once its countdown stops or callNextWave is
 * set. The wave counter is only read here; touchWaveTag moves it on.
 */
#include "battle/waves/VU5WaveTag.h"
#include "battle/waves/WaveWorld.h"
#include "model/player/VU5PlayerInfo.h"
#include "scenes/guide/VU5GuideEngineManager.h"
#include "tables/waves/VU5MonsterData.h"

using namespace waves;

namespace {

constexpr int TagOrder = 4999;
constexpr int SecondLessonMap = 46;
constexpr int SiegeMap = 57;
constexpr int FourGatesMap = 94;

// Endless mode uses up a round with each call, even if no wave is found, so call this once per
// offer. The other modes only look up the wave at the current counter.
Strong<VU5Wave> nextWave(VU5BattleLayer& battle) {
    VU5Group& group = *battle.stageGroup;
    if (battle.mode == battleMode::Endless) {
        Strong<VU5Wave> wave;
        if (!battle.stageEndless)
            wave = VU5MonsterData::getEndlessWave(group.endlessRound);
        else if (battle.arenaStage)
            wave = group.getWave(battle.getArenaWave());
        else
            wave = VU5MonsterData::getChallengeWave(group.endlessRound, &group, battle.chapter, battle.stage);
        ++group.endlessRound;
        return wave;
    }
    VU5Wave* wave = group.getWave(battle.arenaStage ? battle.getArenaWave() : battle.getWave());
    // dungeonNianWave counts from one and the wave index from zero, so a value of 3 marks the wave
    // at index 2. getRandNianWave returns its result in the same form.
    if (wave && battle.mode == battleMode::Dungeon && playerInfo().dungeonNianWave == battle.getWave() + 1)
        wave->nian = true;
    return wave;
}

// The tag also joins waveTags, whose front waveTagThread reads. The main tag must therefore be
// placed before its twins.
VU5WaveTag* placeTag(VU5BattleLayer& battle, Point position) {
    auto* tag = make<VU5WaveTag>();
    tag->setPosition(position);
    tag->runAction(act::repeatForever(act::sequence(act::scaleTo(0.5f, 0.92f), act::scaleTo(0.5f, 0.8f))));
    battle.mapNode->addChild(tag, TagOrder);
    battle.waveTags.add(tag);
    return tag;
}

VU5WaveTag* placeMainTag(VU5BattleLayer& battle, const VU5Wave& wave) {
    // With a second path on the default endless map, even wave numbers use entrance 0 and odd ones
    // entrance 1.
    const bool alternates =
        battle.mode == battleMode::Endless && battle.mapId == mapIds::EndlessDefault && !battle.map->path2.empty();
    VU5WaveTag* tag = placeTag(battle, battle.getWaveTagLoaction(alternates ? battle.getWave() % 2 : 0));
    tag->setVisible(!battle.waveManager->callNextWave);
    // Wave times become ticks of a tenth, so a timer of 20 gives 200 ticks.
    tag->tickMax = static_cast<int>(wave.timer * 10);
    tag->waitTicks = static_cast<int>(wave.wait * 10);
    tag->describe(wave, !battle.mazeGateStage);
    // No polling is scheduled for the opening wave, so the end of a countdown does not send it.
    tag->opening = battle.getWave() == 0;
    if (!tag->opening)
        battle.schedule(&VU5BattleLayer::waveTagThread, 0.1f);
    tag->start();
    return tag;
}

VU5WaveTag* placeTwin(VU5BattleLayer& battle, const VU5WaveTag& main, Point position) {
    VU5WaveTag* tag = placeTag(battle, position);
    tag->copyMarksFrom(main);
    tag->start();
    tag->showLack();
    return tag;
}

/// The lesson on the second path waits for a tap at its entrance.
void placeSecondPathLessonTag(VU5BattleLayer& battle, VU5WaveTag& main) {
    if (!battle.isStage(chapters::Bandits, 1, difficulties::Normal) || !isOneOf(battle.getWave(), 3, 4))
        return;
    VU5WaveTag* tag = placeTag(battle, battle.getWaveTagLoaction(1));
    // Both steps are needed: waveTagThread takes a stopped tag as the signal to send the wave, so
    // stopping the tag alone would start the wave without the tap.
    main.stop();
    battle.unschedule(&VU5BattleLayer::waveTagThread);
    tag->showLack();
    if (battle.getWave() == 4)
        tag->typeIcon->setSpriteFrame(main.typeIcon->getSpriteFrame());
}

// The lesson has to be tested first, because its map is also in the list of maps that get an
// ordinary twin.
void placeFurtherTags(VU5BattleLayer& battle, const VU5Wave& wave, VU5WaveTag& main) {
    const int mapId = battle.mapId;
    if (mapId == SecondLessonMap && battle.isTeachBattle) {
        placeSecondPathLessonTag(battle, main);
    } else if (isOneOf(mapId, 13, 35, SecondLessonMap, 75, 77, 79, 88, 92, 116)) {
        VU5WaveTag* twin = placeTwin(battle, main, battle.getWaveTagLoaction(1));
        // A mixed wave has no single monster type to look up, so it gets no stealth icon.
        const VU5UnitModel* model = wave.mixed ? nullptr : global().getModel(wave.monsterType);
        if (model && model->isSneak())
            twin->showStealthIcon();
    } else if (isOneOf(mapId, SiegeMap, FourGatesMap)) {
        // The main tag already holds entrance 0. The siege map adds entrances 1 and 2, the map
        // with four gates 1 to 3.
        for (int entrance = 1; entrance <= (mapId == SiegeMap ? 2 : 3); ++entrance)
            placeTwin(battle, main, battle.getWaveTagLoaction(entrance));
        if (mapId == SiegeMap && wave.finalBoss)
            placeTwin(battle, main, centreOf({0, 3}))->showBossIcon();
    }
}

bool isFirstLesson(const VU5BattleLayer& battle) {
    return battle.isTeachBattle && battle.isStage(chapters::Bandits, 0, difficulties::Normal);
}

// The text moves on with the counter: wave 1 shows text 252, wave 2 shows 253.
void urgeToCallWave(VU5BattleLayer& battle, const VU5WaveTag& tag) {
    constexpr int CallWaveLesson = 200;
    constexpr int SecondWaveText = 252;
    if (!isFirstLesson(battle) || !isBetween(battle.getWave(), 1, 4))
        return;
    VU5GuideEngine::getInstance()->teachBegin(CallWaveLesson);
    VU5GuideEngine::pointAt(tag.getPosition(), SecondWaveText + battle.getWave() - 1);
    battle.hideScreenPlug();
}

void pointAtStele(VU5BattleLayer& battle) {
    if (battle.mode != battleMode::Story || battle.chapter != chapters::Bandits || battle.stage != 10 ||
        battle.getWave() <= 3)
        return;
    const VU5UnitLayer* stele = battle.enemySide->units.findIf([](const auto* unit) { return unit->steleKind == 1; });
    if (!stele)
        return;
    Sprite* hint = battle.addMapSprite("stoneTeachBg1.png", stele->getUnitCenter() + Point{0, 100}, TagOrder);
    // One throb takes 1.2 seconds, so seven of them keep the hint up for 8.4 seconds before it
    // removes itself.
    Action* throb = act::sequence(act::scaleTo(0.6f, 1.1f), act::scaleTo(0.6f, 0.9f));
    hint->runAction(act::sequence(act::repeat(throb, 7), act::removeSelf()));
}

} // namespace

// The first lesson and the bramble stage begin without a tag, the latter both in the story and as
// a challenge.
void VU5BattleLayer::initWaveTag() {
    const bool brambleStage = chapter == chapters::Forest && stage == 5 && (mode == battleMode::Story || stageEndless);
    if (!isFirstLesson(*this) && !brambleStage)
        addWaveTag();
}

void VU5BattleLayer::addWaveTag() {
    if (global().noMonsterMode || isPvp())
        return;
    waveReleaseHold = false;
    // Without a next wave no tag appears, and currentWave keeps the wave it had.
    const Strong<VU5Wave> wave = nextWave(*this);
    if (!wave)
        return;
    currentWave = wave;
    if (mazeGateStage)
        setSiegeStageStartPoint();
    VU5WaveTag* tag = placeMainTag(*this, *wave);
    placeFurtherTags(*this, *wave, *tag);
    urgeToCallWave(*this, *tag);
    pointAtStele(*this);
}

// The early returns leave the schedule in place, so a halt or an open guide only delays the wave
// until a later tick.
void VU5BattleLayer::waveTagThread() {
    if (isHalted() || isFirstLesson(*this) || VU5GuideEngine::getInstance()->active || mode == battleMode::Dungeon)
        return;
    VU5WaveTag* tag = waveTags.front();
    if (!tag || !(tag->isStop() || waveManager->callNextWave))
        return;
    unschedule(&VU5BattleLayer::waveTagThread);
    // touchWaveTag still reads the tag's rate, position and wait, so the tags are cleared only
    // afterwards.
    touchWaveTag(tag, true);
    cleanAllWaveTag();
    VU5GuideEngineManager::getInstance()->hideGuideTipTalk();
    // Cleared last, because rewardEarlyCall checks this flag to withhold the gold for a wave sent
    // this way.
    waveManager->callNextWave = false;
}

// The round matters on maps 19 and 31 only: map 19 gives 7 at round 49 and 8 from round 50.
int VU5BattleLayer::getEndlessModelType(int round) {
    const bool late = round >= 50;
    switch (mapId) {
    case 1: return 1;
    case 12:
    case 15:
    case mapIds::EndlessDefault: return 4;
    case 19: return late ? 8 : 7;
    case 31: return late ? 16 : 14;
    case 40: return 17;
    case 55: return 20;
    case 63: return 22;
    default: return 2;
    }
}

// Draws a wave other than the final boss's, counted from one, or gives -1 if there is none to
// draw. The last wave is left out of the draw as well: with ten waves and the boss at index 9, the
// result lies between 1 and 9.
int VU5BattleLayer::getRandNianWave() {
    const int waveCount = stageGroup ? stageGroup->waveCount() : 0;
    int bossIndex = 0;
    for (int index = 0; index < waveCount; ++index) {
        if (stageGroup->getWave(index)->finalBoss)
            bossIndex = index;
    }
    // With two waves the draw can only give index 0. If the boss stood there, the loop below would
    // not end.
    if (waveCount < 2 || (waveCount == 2 && bossIndex == 0))
        return -1;
    int index = bossIndex;
    while (index == bossIndex)
        index = VU5Dice::below(waveCount - 1);
    return index + 1;
}
