/*
 * Stages the demon lord, Billy and the conveyor gates. A summoning circle is itself turned into
 * the demon lord, whose scorched ground then grows outward from his seat with each call of
 * demonLordSpread. Billy is enthroned as an untouchable figure with hit boxes on the cells around
 * him, and those cells are closed to building. The gates come as a pair, an entrance and an exit,
 * told apart by their column.
 */
#include "battle/waves/WaveWorld.h"
#include "framework/GrayTool.h"
#include "framework/widgets/VU5DefineProgress.h"

using namespace waves;

namespace {

/// The stone figure on the circle comes to life.
void playAwakening(VU5BattleLayer& battle, VU5UnitLayer* lord, Sprite* figure) {
    lord->stopActionsAndAnimation();
    GrayTool::setGray(lord->image, true);
    if (figure) {
        lord->image->setSpriteFrame(figure->getSpriteFrame());
        figure->runAction(act::sequence(act::fadeOut(0.1f), act::hide()));
    }
    lord->image->runAction(VU5Animate::animateWithSpriteFrame("demonLrod_slumber", 1, 4, 0.4f, false));
    // The slumber frames last 0.4 seconds, so they are through before the colour comes back and
    // the first attack is shown.
    battle.afterFor(0.5f, lord, [&battle](VU5UnitLayer* awake) {
        GrayTool::setGray(awake->image, false);
        awake->attackAnimate(battle.getShift());
    });
}

void closeCell(VU5BattleLayer& battle, GridPos place) {
    // A place without a cell is passed over.
    if (VU5Field* cell = battle.getField(place)) {
        cell->cleanItem();
        cell->canBuild = false;
    }
}

} // namespace

void VU5BattleLayer::createDemonLord(VU5UnitLayer* circle) {
    // Fetched before the circle is transformed, and held so that it is still there for
    // playAwakening, which copies its frame and fades it out.
    const Strong<Sprite> figure = circle->slumberingLord;
    VU5UnitLayer* lord = circle;
    lord->isMonster = true;
    lord->turnToMonster(unit::DemonLord);
    lord->updateProgress();
    lord->changeMine(false);
    lord->adjustImageScale();
    lord->adjustImagePosition();
    giveFirmHp(lord, 100);
    playAwakening(*this, lord, figure);

    getBattleData(lord->side)->demonLordAwake = true;
    marchSetUnits(getFriendArray(lord->side));
    scheduleOnce(&VU5BattleLayer::showDemonGuideAfterTime, lord->getAttackTime() + 0.7f);
}

void VU5BattleLayer::demonLordSpread(VU5UnitLayer* lord) {
    const VU5Field* seat = lord->getCurrentField();
    // On a map of 9 rows and 13 columns the last spread has radius 13; after that the calls do
    // nothing.
    if (!seat || lord->spreadRadius > std::max(map->rowCount, map->columnCount))
        return;
    for (VU5Field* cell : fields) {
        if (cell == seat || !cell->canBuild || cell->isScorched || !isWithin(cell, seat, lord->spreadRadius))
            continue;
        cell->isScorched = true;
        cell->createRouch();
    }
    // A second pass, so that updateRouch runs only when every new cell is already marked as
    // scorched.
    for (VU5Field* cell : fields) {
        if (cell->isScorched)
            cell->updateRouch();
    }
    ++lord->spreadRadius;
}

int VU5BattleLayer::getCallRandDemon() {
    constexpr int demons[] = {unit::HellHound, unit::LavaHound,   unit::InferiorDevil, unit::ShadowDevil,
                              unit::Succubus,  unit::AbyssTerror, unit::VoidTerror,    unit::HellFire,
                              unit::VoidGuard, unit::DreadLord};
    return demons[VU5Dice::below(std::size(demons))];
}

VU5UnitLayer* VU5BattleLayer::getSuccbusTarget(VU5UnitLayer* succubus) {
    const int action = succubus->realActionMode();
    // Towers already charmed are left out, and range is judged for the action the succubus is in
    // at the moment.
    return getValidTargets(succubus)
        .filter([&](const VU5UnitLayer* tower) { return !tower->charmed && succubus->isInRange(tower, action); })
        .random();
}

void VU5BattleLayer::createBillyLord(int power) {
    constexpr GridPos Throne{6, 4};
    spriteFrameCache().addSpriteFramesWithFile("billyTheLord.plist");
    closeCell(*this, Throne);
    VU5UnitLayer* billy = makeMonster(unit::BillyTheLord, power);
    billy->notCounted = billy->untouchable = billy->isBoss = true;
    billy->bossBar = bossBar;
    enlistAt(*this, billy, footOf(Throne));
    billy->logicThreadStart();

    const float riseTime = scaled(1.8f);
    billy->image->setVisible(false);
    billy->image->runAction(
        act::sequence(act::show(), VU5Animate::animateWithSpriteFrame("billyTheLord_appear", 1, 14, riseTime, false)));
    // Uses the same time as the rising animation, so that the unit's own follow-up comes as the
    // picture finishes.
    billy->scheduleOnce(&VU5UnitLayer::billyAppearAfterTime, riseTime);

    // With the throne these make a block of three by three, columns 5 to 7 and rows 4 to 6. The
    // throne is missing here because it was closed above and gets no box.
    for (GridPos place : GridPath{{5, 4}, {7, 4}, {5, 5}, {6, 5}, {7, 5}, {5, 6}, {6, 6}, {7, 6}}) {
        closeCell(*this, place);
        VU5UnitLayer* box = addHitBox(*this, billy, footOf(place), power);
        box->keptAlive = true;
        box->drawsFire = false;
    }
    bossBar->setVisible(false);
    // Comes after the bar is hidden, so that whatever it sets up in endless mode is not hidden
    // again.
    if (stageEndless)
        showDamageOnBossBar(*this);
    scheduleOnce(&VU5BattleLayer::showBillyGuideAfterTime, riseTime + 1.5f);
}

void VU5BattleLayer::createConveyGates() {
    for (VU5Field* cell : getFields({{1, 3}, {11, 3}})) {
        // Only the gate in column 1 is an entrance; the one in column 11 becomes the exit. The
        // side is read from the cell now and kept for when the gate is handed over.
        raiseGate(*this, cell, unit::ConveyGate, [this, entrance = cell->col == 1](VU5UnitLayer* gate) {
            gate->entranceGate = entrance;
            conveyGates.add(gate);
        });
    }
}

VU5UnitLayer* VU5BattleLayer::getConveyOutGate() {
    // Picks among the gates already added to conveyGates, so one still being raised is not found.
    return conveyGates.filter([](const VU5UnitLayer* gate) { return !gate->entranceGate; }).random();
}
