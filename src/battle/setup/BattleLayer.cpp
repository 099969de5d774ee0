/*
 * Creates a battle and takes it down, and keeps its base health and its counts of heroes and
 * enemies. The constructor makes the panels and the data of both sides, init joins the layer to
 * the battle panels and to two exit notices, and cleanup undoes those ties. Starting health is
 * worked out from mode, difficulty, chapter and stage, so these must be set before initHp runs.
 * Changes to health go through setHP, which keeps it in range.
 */
#include "battle/VU5BattleLayer.h"

#include "app/ids/ItemIds.h"
#include "app/ids/Notifications.h"
#include "app/ids/SceneTag.h"
#include "battle/ball/VU5Ball.h"
#include "battle/dungeon/VU5OperationLayer.h"
#include "battle/results/VU5ResultPanel.h"
#include "battle/unit/VU5UnitLayer.h"
#include "battle/waves/VU5WaveManager.h"
#include "framework/ShowWindowNotificationData.h"
#include "model/roster/VU5TowerInfo.h"
#include "tables/waves/VU5Group.h"
#include "util/VU5Sound.h"

namespace {

// Both the starting health of a Dungeon battle and the ceiling that setHP enforces there.
constexpr int DungeonHp = 30;
constexpr int SafetyHelmetHp = 2;
constexpr int HeroLimit = 200;
// The starting value of the search for the cheapest hero, and so what is reported when no hero is
// owned.
constexpr int NoHeroCost = 10000;

int baseHpOf(const VU5BattleLayer& battle) {
    switch (battle.mode) {
    case battleMode::Story: return VU5BattleLayer::getHpMax(battle.difficulty);
    case battleMode::WorldBoss: return 10;
    case battleMode::Endless:
        // Stages count from zero, so this is the sixth stage of the chapter.
        if (battle.stageEndless && battle.chapter == chapters::Pirates && battle.stage == 5)
            return 10;
        return towerInfo().getGiftLevel(unit::Priest) > 3 ? 2 : 1;
    default: return 1;
    }
}

bool anyoneWearsSafetyHelmet() {
    // The helmet exists under two neighbouring ids. One wearer is enough, and more wearers do not
    // add up: initHp grants the 2 points once.
    return std::ranges::any_of(towerInfo().towerList, [](const VU5TowerStruct& tower) {
        return tower.isEquipOn(item::SafetyHelmet) || tower.isEquipOn(item::SafetyHelmet + 1);
    });
}

} // namespace

VU5BattleLayer::VU5BattleLayer() {
    operationLayer = make<VU5OperationLayer>();
    resultPanel = make<VU5ResultPanel>();
    ownSide = make<VU5BattleData>();
    enemySide = make<VU5BattleData>();
    hellT01Time = static_cast<float>(randomSource().between(1500, 2000));
}

VU5BattleLayer* VU5BattleLayer::createInScene() {
    Scene* scene = Scene::create();
    scene->setTag(static_cast<int>(SceneTag::Battle));
    auto* battle = make<VU5BattleLayer>();
    battle->init();
    scene->addChild(battle, 0, 0);
    return battle;
}

bool VU5BattleLayer::init(Ref*) {
    if (!BaseLayer::init())
        return false;
    hostPanels(this, PanelHost::Battle);
    notifications().addObserver(this, notification::ExitBattle, &VU5BattleLayer::exitBattle);
    notifications().addObserver(this, notification::ExitBattleToPvp, &VU5BattleLayer::exitBattle);
    return true;
}

void VU5BattleLayer::onFirstEnter() {
    BaseLayer::onFirstEnter();
    global().setIphoneX(this);
    global().entering = false;
}

void VU5BattleLayer::cleanup() {
    BaseLayer::cleanup();
    // A request that is still under way keeps the layer alive, but it must take no part in the next battle.
    notifications().removeAllObservers(this);
    // Another battle may have taken the global pointer by now, and it must keep it.
    if (currentBattle() == this)
        global().currentBattleLayer = nullptr;
    // The balls are cleaned up while the list still holds them; clearing it first would leave
    // nothing to walk through.
    for (VU5Ball* ball : balls)
        ball->cleanup();
    balls.clear();
    // The id is set to zero as the sound is stopped, so a second cleanup does not stop it again.
    if (ironDoorSoundId != 0)
        VU5Sound::stopSound(std::exchange(ironDoorSoundId, 0));
}

int VU5BattleLayer::getHpMax(int difficulty) {
    return difficulty <= difficulties::Normal ? 10 : 1;
}

void VU5BattleLayer::initHp() {
    // A Dungeon battle skips the helmet bonus. The cap in setHP would swallow it anyway: 30 + 2
    // comes out as 30.
    if (mode == battleMode::Dungeon)
        setHP(DungeonHp);
    else
        setHP(baseHpOf(*this) + (anyoneWearsSafetyHelmet() ? SafetyHelmetHp : 0));
}

void VU5BattleLayer::setHP(int hp) {
    // In the Dungeon 35 becomes 30; in other modes there is no upper limit. Below zero becomes 0
    // everywhere, so callers may subtract more than is left.
    baseHp = std::max(0, mode == battleMode::Dungeon ? std::min(hp, DungeonHp) : hp);
}

void VU5BattleLayer::initHeroLimit() {
    setHeroBuild(0);
    setHeroLimit(HeroLimit);
}

void VU5BattleLayer::initHeroNum() {
    int owned = 0;
    int lowestCost = NoHeroCost;
    for (int type : VU5TowerInfo::canUseInThisVersionArray()) {
        if (towerInfo().getTowerLevel(type) > 0) {
            ++owned;
            lowestCost = std::min(lowestCost, VU5UnitLayer::getCost(type));
        }
    }
    setHeroNumbers(owned);
    setHeroCostMIN(lowestCost);
}

int VU5BattleLayer::getCurrentMonsterNumber() const {
    return waveManager->getMonsterRemaining() + pendingMonsters;
}

int VU5BattleLayer::getRemainingNumber() const {
    // Counts enemies on the field, unlike getCurrentMonsterNumber, which adds up those still to
    // come. Jokers and matrix stones are left out, and so are cell-bound enemies, though only in
    // the Spiders chapter.
    return enemySide->units.countIf([this](const VU5UnitLayer* enemy) {
        if (enemy->notCounted || enemy->isType(unit::Joker, unit::MatrixStone))
            return false;
        return !(chapter == chapters::Spiders && enemy->cellBound);
    });
}

bool VU5BattleLayer::isLastWave() const {
    if (mode == battleMode::Endless || stageEndless)
        return false;
    // Without a stage group the count is 0, so even wave 0 passes as the last one.
    return getWave() >= (stageGroup ? stageGroup->waveCount() : 0);
}

void VU5BattleLayer::safeRelease(VU5UnitLayer* unit) {
    unit->cleanup();
    unit->removeFromParent();
}

void VU5BattleLayer::testDemage() {
    damageLabelsShown = !damageLabelsShown;
    for (VU5UnitLayer* tower : ownSide->units) {
        if (tower->rebornUnit || !tower->demageLabel)
            continue;
        // Each label flips its own visibility. The text is the damage dealt up to this call,
        // rounded to a whole number, and does not follow later hits.
        tower->demageLabel->setVisible(!tower->demageLabel->isVisible());
        tower->demageLabel->setString(fmt::format("{:.0f}", tower->statistics.damageDealt));
    }
}
