/*
 * Starts and stops the repeating work of a battle, changes its speed and keeps its monsters drawn
 * in the right order. A table says how often each battle method runs, in which battles, and
 * whether stopAllthread ends it; continueAllthread and stopAllthread both walk that table, so a
 * new timer needs only a row. setShift stores the new speed first and then passes it on to actions
 * already running. zorderThread, one of the timers, recomputes drawing orders as monsters move.
 */
#include "app/GameConfig.h"
#include "app/ids/TechIds.h"
#include "battle/ball/VU5Ball.h"
#include "battle/hud/VU5CardLayer.h"
#include "battle/input/ControlSteps.h"
#include "battle/input/VU5Button.h"
#include "framework/Labels.h"
#include "framework/widgets/VU5ProgressTime.h"
#include "model/tech/VU5TechInfo.h"

namespace {

using Battle = VU5BattleLayer;

struct BattleTimer {
    void (Battle::*tick)();
    float interval;
    // When false, stopAllthread leaves the timer running; corpses and drawing order, for example,
    // go on.
    bool stoppable;
    bool (*runsIn)(const Battle&) = nullptr; ///< in every battle when null
};

// The conditions capture nothing, which lets them convert to plain function pointers in a
// constexpr table. pvpThread and monsterThread have opposite conditions, so a battle starts one or
// the other.
constexpr BattleTimer battleTimers[] = {
    {&Battle::corpseThread, 1.0f, false},
    {&Battle::fireThread, 0.01f, true},
    {&Battle::scaleThread, 0.1f, true},
    {&Battle::buffThread, 0.5f, true},
    {&Battle::statusThread, 0.1f, true},
    {&Battle::detectThread, 0.01f, true},
    {&Battle::logicThread, 0.1f, true},
    {&Battle::buttonThread, 0.3f, true},
    {&Battle::flameThread, 0.3f, true},
    {&Battle::zorderThread, 0.03f, false},
    {&Battle::skillThread, 0.1f, true},
    {&Battle::arenaThread, 0.2f, false, [](const Battle& battle) { return battle.arenaStage; }},
    {&Battle::pvpThread, 0.2f, true, [](const Battle& battle) { return battle.isPvp(); }},
    {&Battle::monsterThread, 0.01f, true, [](const Battle& battle) { return !battle.isPvp(); }},
    {&Battle::dungeonThread, 0.1f, false, [](const Battle& battle) { return battle.mode == battleMode::Dungeon; }},
    {&Battle::temperatureThread, 0.1f, true, [](const Battle& battle) { return battle.chapter == chapters::Frost; }},
};

// Without the research the speed goes 1, 2, 1; with it 1, 2, 3, 1.
int nextSpeed(int speed, bool tripleUnlocked) {
    return speed == 1 || (speed == 2 && tripleUnlocked) ? speed + 1 : 1;
}

/// Tells the player that research unlocks a third speed.
void showSpeedHint(Battle& battle) {
    constexpr int FirstHintText = 334;
    constexpr Color runColours[] = {Color::White, {214, 251, 59}, Color::White};
    auto* box = make<ColorLayer>(Color{0, 0, 0, 160}, Size{290, 40});
    // Makes the position below refer to the box's centre, as the anchor point asks.
    box->setIgnoreAnchorPointForPosition(false);
    box->setAnchorPoint(CentreAnchor);
    // Beside the speed button, which stands where the standard window has it on every window.
    box->setPosition({GameConfig::BASE_WIDTH - 200, winSize().height - 110});
    Point pen = box->getContentSize().centre() - Point{85, 0};
    for (int run = 0; run < std::ssize(runColours); ++run) {
        // The first run ends at the pen and the others start at it. In a box 290 wide the pen
        // begins at 145 - 85 = 60, so the first text ends at 60 and the second starts there,
        // whatever the length of the translation.
        const Point anchor{run == 0 ? 1 : 0, 0.5f};
        Label* label = makeLabel(allText(FirstHintText + run),
                                 {.size = 20, .color = runColours[run], .anchor = anchor, .position = pen}, box);
        pen.x = label->getBoundingBox().maxX();
    }
    battle.addChild(box, 500);
    box->runAction(act::sequence(act::delay(1.5f), act::removeSelf()));
}

// Does nothing when the node is null or has no such action, so callers need not check either.
void setActionSpeed(const Node* node, int actionTag, float speed) {
    if (Speed* action = node ? node->getActionByTag<Speed>(actionTag) : nullptr)
        action->setSpeed(speed);
}

// Actions under way keep the speed they were started with, so each kind has to be told of the new
// one. The battle's speed must be changed before this is called, as it is read once at the top.
void rescaleRunningActions(Battle& battle) {
    constexpr int LaserSweepTag = 7;
    const float speed = battle.getShift();
    for (bool side : {OwnSide, EnemySide}) {
        for (VU5UnitLayer* unit : battle.getFriendArray(side)) {
            unit->marchSet();
            if (unit->hpBar)
                unit->hpBar->speedFactor = speed;
            if (side == EnemySide && unit->isType(unit::Worm))
                setActionSpeed(unit, unitTag::WormStep, speed);
        }
    }
    if (battle.escortActive && battle.escortUnit)
        battle.escortUnit->marchSet();
    for (VU5Ball* ball : battle.balls) {
        using namespace ballKind;
        // These balls adjust themselves; the laser's speed sits in a tagged action on its image.
        if (isOneOf(ball->ballType, QiBall, QiBallReal, QiBallBlood, BlackFrost))
            ball->adjustSpeed(speed);
        else if (ball->ballType == DragonLaser)
            setActionSpeed(ball->image, LaserSweepTag, speed);
    }
    if (battle.pirateStage) {
        setActionSpeed(battle.pirateShip, unitTag::March, speed);
        setActionSpeed(battle.sailorBossWeb, unitTag::March, speed);
    }
}

// Starts from the depth of the monster's position and adds small offsets for its state. A frozen
// IceMachine gets 3 + 8 = 11 above its plain depth. Some types then shift or replace the result.
int drawingOrderOf(const VU5UnitLayer& monster, const Battle& battle) {
    int order = Battle::calZorder(monster.getPosition(), true);
    order += monster.isType(unit::WoodMachine, unit::IceMachine, unit::FireMachine) ? 3 : 0;
    order += monster.isSlow() ? 1 : 0;
    order += monster.isWormHead ? 1 : 0;
    order += monster.isFrozen() ? 8 : 0;
    order -= monster.isTramcar ? 18 : 0;

    // Takes a copy of order, so it has to be defined after the offsets are added. That copy is the
    // fallback when the body no longer exists.
    const auto beside = [order](const Node* body, int offset) {
        return body ? body->getLocalZOrder() + offset : order;
    };
    switch (monster.getType()) {
    case unit::Gunner: return beside(battle.ironDoorNode, 10);
    case unit::Missile: return mapOrder::Effect;
    case unit::TreeVines: return order - 20;
    case unit::ShakeMachine: return order - 18;
    case unit::ChimeraDragon:
    case unit::ChimeraGoat: return beside(monster.linkedUnit, -10);
    case unit::ChimeraLion: return beside(monster.linkedUnit, 10);
    case unit::ChimeraWing: return beside(monster.linkedUnit, -20);
    default: return order;
    }
}

// Called for many nodes at every tick of zorderThread, so an unchanged order is not set again.
void reorder(Node& node, int order) {
    if (node.getLocalZOrder() != order)
        node.setLocalZOrder(order);
}

void sortByDepth(Node* node) {
    if (node)
        reorder(*node, Battle::calZorder(node->getPosition(), true));
}

} // namespace

void VU5BattleLayer::continueAllthread() {
    continueAllFieldThread();
    for (const BattleTimer& timer : battleTimers) {
        // Includes the timers that stopAllthread left running; they are scheduled again with the
        // same interval.
        if (!timer.runsIn || timer.runsIn(*this))
            schedule(timer.tick, timer.interval);
    }
    if (isPvp()) {
        scheduleOnce(&VU5BattleLayer::pvpStartOnceThread, 1.0f);
        controlPanel->setVisible(false);
    }
}

void VU5BattleLayer::stopAllthread() {
    stopAllFieldThread();
    // Conditions are not asked here, so unschedule is also called for timers this battle did not
    // start.
    for (const BattleTimer& timer : battleTimers) {
        if (timer.stoppable)
            unschedule(timer.tick);
    }
}

void VU5BattleLayer::continueAllFieldThread() {
    for (VU5Field* cell : fields)
        cell->continueAllThread();
}

void VU5BattleLayer::stopAllFieldThread() {
    for (VU5Field* cell : fields)
        cell->stopAllThread();
}

void VU5BattleLayer::continueAllMonster() {
    for (VU5UnitLayer* monster : enemySide->units) {
        monster->continueMarch();
        // A monster on its way to a taunter needs more than its march: it is sent to its slot
        // around the place where the taunter stands now.
        if (const VU5UnitLayer* taunter = monster->walkingToAround ? monster->taunter.get() : nullptr)
            monster->moveToAround(taunter->getAroundPosition(monster->aroundSlot, taunter->getPosition()));
    }
}

void VU5BattleLayer::stopAllMonster() {
    for (VU5UnitLayer* monster : enemySide->units)
        monster->stand();
}

void VU5BattleLayer::battlePause() {
    paused = true;
    director().pause();
    controlPanel->keepBeginnerInBattle();
}

void VU5BattleLayer::setShift() {
    const bool tripleUnlocked = techInfo().getTechLevel(tech::SpeedGear) > 0;
    speed = nextSpeed(speed, tripleUnlocked);
    // The exchange comes last so that the flag is set only when the hint really appears, which is
    // once, on reaching speed 2 without the research.
    if (speed == 2 && !tripleUnlocked && !std::exchange(speedHintShown, true))
        showSpeedHint(*this);
    rescaleRunningActions(*this);
}

void VU5BattleLayer::zorderThread() {
    constexpr int WanderingSecretTag = 1986;
    if (isPvp())
        return;
    for (VU5UnitLayer* monster : enemySide->units) {
        // These monsters keep the order they were given elsewhere; sorting by position would
        // overwrite it.
        const bool keepsDepth =
            monster->fixedZOrder || monster->mindControlled || (chapter == chapters::Spiders && monster->onTree);
        if (!keepsDepth)
            reorder(*monster, drawingOrderOf(*monster, *this));
    }
    if (isStage(chapters::Bandits, 1, difficulties::Normal))
        sortByDepth(mapNode->getChildByTag(WanderingSecretTag));
    sortByDepth(escortUnit);
}

void VU5BattleLayer::buttonThread() {
    // When the ring was closed because its tower is gone, there are no buttons left to refresh in
    // this tick.
    if (closeRingOfLostTower(*this))
        return;
    for (VU5Button* button : ringButtons) {
        // A chosen button is skipped so that the refresh does not undo its chosen state.
        if (button->isVisible() && !button->chosen)
            button->reset();
    }
}

void VU5BattleLayer::immediateThread() {
    // Adds the speed instead of 1, so the wait shortens with the battle: a limit of 30 takes 30
    // ticks at speed 1 and 10 at speed 3.
    immediateTicks += speed;
    if (immediateTicks >= immediateLimit) {
        immediateReady = true;
        unschedule(&VU5BattleLayer::immediateThread);
    }
}

void VU5BattleLayer::endCancel() {
    endLayer->setVisible(false);
}
