/*
 * Assembles a boss from a body and two separate arms, each covering its own map columns with
 * tap-ignoring hit boxes. When the iron door flag is set, the map first scrolls up for eight
 * seconds, and the end of that scroll calls onDevilEntranceEnd, which starts the endless
 * reinforcements and may pause for a lesson.
 */
#include "battle/waves/WaveWorld.h"

using namespace waves;

namespace {

/// The devil and his arms fill the top three rows of the map.
void addColumns(VU5BattleLayer& battle, VU5UnitLayer* owner, std::initializer_list<int> columns, int lowestRow = 6) {
    for (int col : columns) {
        for (int row = lowestRow; row <= 8; ++row) {
            VU5UnitLayer* box = addHitBox(battle, owner, footOf({col, row}));
            box->ignoresTaps = box->keptAlive = true;
            box->setLocalZOrder(owner->getLocalZOrder());
        }
    }
}

// The arm takes the body's power and the two are linked both ways: the arm keeps its owner, and
// the body lists it in parts and devilArms.
void addArm(VU5BattleLayer& battle, VU5UnitLayer* body, int type, Point home, std::initializer_list<int> columns) {
    constexpr int ArmOrder = 2450;
    VU5UnitLayer* arm = makeMonster(type, body->getPower(), 0);
    arm->devilOwner = body;
    arm->homePoint = home;
    body->parts.add(arm);
    body->devilArms.add(arm);
    enthrone(battle, arm, home, ArmOrder);
    arm->updateProgress();
    addColumns(battle, arm, columns);
}

void panUpToDevil(VU5BattleLayer& battle) {
    battle.ironDoorMoving = true;
    battle.mapNode->setPositionX(-182);
    // The part of the map that does not fit the view; a map 1000 high in a view 640 high scrolls
    // by 360.
    const float rise = battle.map->mapHeight - battle.getContentSize().height;
    battle.mapNode->runAction(act::sequence(act::moveBy(8, {0, -rise}), [&battle] { battle.onDevilEntranceEnd(); }));
    for (Sprite* hell : {battle.altBackground.get(), battle.altCover.get()}) {
        if (hell)
            hell->runAction(act::fadeIn(4));
    }
}

} // namespace

void VU5BattleLayer::createDevil(int power) {
    wormDead = true;
    // The exchange clears the flag while reading it, so a later call does not repeat the scroll.
    if (std::exchange(ironDoorFlag, false))
        panUpToDevil(*this);
    showCaption(allText(WiderRangeText), "", captionPlace(*mapNode));

    VU5UnitLayer* body = makeMonster(unit::Devil, power);
    enthrone(*this, body, {760, 650});
    addArm(*this, body, unit::DevilLeftArm, {156, 650}, {0, 1, 2});
    addArm(*this, body, unit::DevilRightArm, {1355, 650}, {12, 13, 14});
    // Column 7 gets boxes in rows 7 and 8 only, while the columns beside it start at row 6.
    addColumns(*this, body, {7}, 7);
    addColumns(*this, body, {5, 6, 8, 9});
    giveBossBar(*this, body, body->model.name);
}

void VU5BattleLayer::onDevilEntranceEnd() {
    constexpr int DevilPicture = 42;
    ironDoorMoving = false;
    if (!stageEndless) {
        VU5Sound::playBackGroundMusic(music::Boss);
        waveManager->addForeverWave(780, 46, 10, 20, 40);
    }
    if (isUnpassedStage(chapters::Ghosts, chapters::LastStage))
        holdForLesson(lesson::BossTip, DevilPicture);
}

void VU5BattleLayer::devilArmDeadTip(int type) {
    constexpr int ArmBeatenText = 1723;
    if (const VU5UnitModel* arm = global().getModel(type))
        showCaption(allText(ArmBeatenText), arm->name, captionPlace(*mapNode, 140));
}
