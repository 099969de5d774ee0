/*
 * Brings on the pirates, their captain and his copies, and holds the ship's explosions, its
 * sinking and two secrets of the pirate stages. Once captainBegin has set the number of batches,
 * captainThread checks the captains list each second and sends three more when it is empty.
 * Outside endless stages winHeld blocks the victory until the last batch is gone.
 */
#include "battle/waves/WaveWorld.h"
#include "model/player/VU5PlayerInfo.h"

using namespace waves;

namespace {

constexpr int CaptainCopies = 3;

VU5UnitLayer* sendCaptainCopy(VU5BattleLayer& battle, int power, Point start, int index) {
    // One entry for each copy: index 0 goes 100 to the left, 1 goes 300 up and 2 goes 300 down.
    constexpr Point sidesteps[CaptainCopies] = {{-100, 0}, {0, 300}, {0, -300}};
    VU5UnitLayer* copy = makeMonster(unit::Captain, power);
    copy->initAttach();
    copy->setPosition({1230, 320});
    battle.enlist(copy, battle.calZorder(copy->getPosition(), true));
    copy->face({0, 0});
    copy->image->setOpacity(200);
    const Point turn = start + sidesteps[index];
    // With start at {500, 320}, copy 1 walks to {500, 620} and leaves at {-30, 620}. The copies
    // share their first stop and then split into three lanes.
    copy->path = {start, turn, {-30, turn.y}};
    copy->lifeCost = 10;
    // captainThread sends nothing new while this list has entries.
    battle.captains.add(copy);
    startMarch(copy);
    copy->logicThreadStart();
    return copy;
}

} // namespace

void VU5BattleLayer::createPirates(VU5Wave* wave) {
    // The count falls even when createPirate gets no monster, so the loop ends in any case.
    for (; wave->remaining > 0; --wave->remaining)
        createPirate(wave);
}

void VU5BattleLayer::createPirate(VU5Wave* wave) {
    VU5UnitLayer* pirate =
        makeMonster(wave->getMonsterType(getCurrentMonsterNumber()), wave->power, wave->monsterLevel);
    if (!pirate)
        return;
    enlist(pirate);
    processMonsterProper(pirate, wave);
    processMonsterOnShip(pirate);
    pirate->logicThreadStart();
}

void VU5BattleLayer::pirateMove(VU5UnitLayer* pirate) {
    pirate->onShip = false;
    // A charmed or taunted pirate leaves the ship state but is not sent along the path.
    if (!pirate->charmed && !pirate->taunted)
        startMarch(pirate);
}

void VU5BattleLayer::captainBegin() {
    constexpr int RealCaptainText = 376;
    constexpr int CaptainTip = 4;
    // Leftover entries would keep captainThread from ever sending the first batch.
    captains.clear();
    winHeld = !stageEndless;
    captainBatches = stageEndless ? 1 : 3;
    if (stageEndless) {
        bossWaveActive = true;
    } else {
        showStageCaption(allText(RealCaptainText));
        offerTipUntilPassed(*this, chapters::Pirates, 8, CaptainTip);
    }
    schedule(&VU5BattleLayer::captainThread, 1);
}

void VU5BattleLayer::captainThread() {
    if (!captains.empty() || battleOver)
        return;
    if (captainBatches > 0)
        return createCaptains();
    // Reached only with no batch left and no captain on the list. In a normal stage that is after
    // three batches, nine captains in all; an endless stage has one batch.
    unschedule(&VU5BattleLayer::captainThread);
    winHeld = false;
}

void VU5BattleLayer::createCaptains() {
    --captainBatches;
    auto* captain = mapNode->getChildByTag<VU5UnitLayer>(mapTag::WaitingCaptain);
    if (captain)
        captain->captainLaugh();
    // The waiting captain may be gone, since breakDeckOpen removes him; the copies then use power
    // 3000 and a default starting point.
    const int power = captain ? captain->getPower() : 3000;
    const Point start = captain ? truncated(captain->getPosition()) : Point{};
    // Chance picks one of the three as the real captain. Only he tires at half, and only in an
    // endless stage does he drop the job stone.
    const int real = VU5Dice::below(CaptainCopies);
    for (int index = 0; index < CaptainCopies; ++index) {
        VU5UnitLayer* copy = sendCaptainCopy(*this, power, start, index);
        copy->tiredAtHalf = index == real;
        copy->dropsJobStone = index == real && stageEndless;
    }
}

void VU5BattleLayer::shipBomb(Point point, float delay, float scale) {
    VU5Sound::playOtherEffect(sound::ShipBreak2);
    Sprite* blast = addMapSprite("shipBomb1.png", point, mapOrder::Effect);
    blast->setScale(scale);
    // Hidden until the delay is over, or the first frame would stand on the deck beforehand.
    blast->setVisible(false);
    blast->runAction(act::sequence(act::delay(delay), act::show(), frames("shipBomb", 1, 7, 0.7f), act::removeSelf()));
}

void VU5BattleLayer::shipMuchBomb() {
    // Delays run from 0.2 to 1, so the explosions spread over the ship instead of going off
    // together.
    constexpr struct {
        Point point;
        float delay, scale;
    } blasts[] = {{{210, 530}, 0.2f, 1},     {{210, 140}, 0.5f, 0.45f}, {{1000, 400}, 0.5f, 0.75f},
                  {{1110, 140}, 0.6f, 0.5f}, {{560, 110}, 0.7f, 0.35f}, {{340, 290}, 0.85f, 0.5f},
                  {{750, 250}, 1, 0.4f}};
    for (const auto& [point, delay, scale] : blasts)
        shipBomb(point, delay, scale);
}

void VU5BattleLayer::shipLose() {
    constexpr int ShipSinksText = 377;
    showCaption("", allText(ShipSinksText), captionPlace(*mapNode));
    // The fight is held at once, but the result waits for 5 seconds so the explosions can play
    // out.
    holdFight(*this);
    shipMuchBomb();
    after(5, [this] { shipLoseFinish(); });
}

void VU5BattleLayer::processPirateGold() {
    constexpr int TreasureTag = 2023;
    if (!isStage(chapters::Pirates, 0, difficulties::Normal) || playerInfo().getSecret(PirateTreasureSecret))
        return;
    // The treasure comes in on wave 20. A later call on another wave takes it away, unless it is
    // the secret currently being handled.
    if (getWave() == 20) {
        const Point place{map->mapWidth + 350, 310};
        pirateTreasure = addMapSprite("secretGold.png", place, calZorder(place));
        pirateTreasure->setTag(TreasureTag);
        secretItems.add(pirateTreasure);
        runAtGameSpeed(pirateTreasure, shipComesIn());
    } else if (pirateTreasure && currentSecretIndex != PirateTreasureSecret) {
        pirateTreasure->removeFromParent();
        pirateTreasure = nullptr;
    }
}

void VU5BattleLayer::showMermaid() {
    constexpr int MermaidSecret = 24;
    // She shows herself on even waves only, and only while her secret is open.
    if (!mermaid || !isStage(chapters::Pirates, 9, difficulties::Normal) || getWave() % 2 != 0 ||
        !isSecretOpen(MermaidSecret))
        return;
    // The dice start at zero, so x lies from 700 to 999 and y from 50 to 549.
    mermaid->setPosition({700 + VU5Dice::below(300), 50 + VU5Dice::below(500)});
    mermaid->setVisible(true);
    mermaidShown = true;
    runAtGameSpeed(mermaid, act::sequence(frames("mermaidImage", 1, 27, scaled(2)), act::hide()));
}
