// The ice world, the cold of the frost chapter, split ground and the stone puzzle.

#include "battle/waves/WaveWorld.h"
#include "model/player/VU5PlayerInfo.h"

namespace {

constexpr int PuzzleSolvedAgainText = 266;
constexpr int PuzzleSolvedText = 267;
constexpr int StonePuzzleSecret = 3;
constexpr int DeepColdSecret = 40;

constexpr int BitingCold = -16;
constexpr int SecretCold = -20;

// Brings the picture in from nothing each time. It is built at the first use, so a battle without
// cold never makes it.
void showIceWorld(VU5BattleLayer& battle) {
    if (!battle.iceWorldNode)
        battle.initIceWorld();
    // A fade-out from an earlier end may still be running and would work against the new fade-in.
    battle.iceWorldNode->stopAllActions();
    battle.iceWorldNode->setVisible(true);
    battle.iceWorldNode->setOpacity(0);
    battle.iceWorldNode->runAction(act::fadeIn(0.8f));
    battle.iceWorldParts->resetSystem();
    VU5Sound::playOtherEffect(sound::IceWorld);
}

/// Counts toward a limit, and starts over in the tick after it has been reached.
bool comesRound(float& counter, float limit, float step) {
    const bool due = counter >= limit;
    counter = due ? 0 : counter + step;
    return due;
}

} // namespace

void VU5BattleLayer::initIceWorld() {
    iceWorldNode = make<Sprite>("iceWorld.png");
    iceWorldNode->setAnchorPoint({0, 0});
    iceWorldNode->setVisible(false);
    addChild(iceWorldNode, 2000);
    iceWorldParts = make<SnowParticles>("snow.png");
    iceWorldParts->setGravity({0, -180});
    iceWorldParts->setStartSize(15);
    iceWorldParts->setPosition({getContentSize().width / 2, getContentSize().height});
    // Made silent: the snow falls only after showIceWorld has reset it.
    iceWorldParts->stopSystem();
    addChild(iceWorldParts, 1800);
}

// The flag is set for whichever side is named, but picture and snow appear only for the player's
// own side, both at the start and at the end.
void VU5BattleLayer::iceWorldBegin(float seconds, bool side) {
    getBattleData(side)->iceFlag = true;
    if (side == OwnSide)
        showIceWorld(*this);
    after(seconds, [this, side] {
        getBattleData(side)->iceFlag = false;
        if (side == OwnSide)
            iceWorldEnd();
    });
}

void VU5BattleLayer::iceWorldEnd() {
    if (!iceWorldNode)
        return;
    iceWorldNode->runAction(act::fadeOut(1));
    iceWorldParts->stopSystem();
}

// northChapter remembers that the cold has put the picture up, so temperatureThread calls this
// once on crossing the limit and not in every tick.
void VU5BattleLayer::iceWorldBeginNorthChapter() {
    northChapter = true;
    showIceWorld(*this);
}

void VU5BattleLayer::iceWorldEndNorthChapter() {
    northChapter = false;
    iceWorldEnd();
}

// One tick of the frost chapter: show the degrees, let them fall, then apply what the cold does.
// The degrees are read after the fall, so a drop takes effect in the same tick.
void VU5BattleLayer::temperatureThread() {
    if (!battleRunning || isHalted() || chapter != chapters::Frost)
        return;
    if (controlPanel->temperatureText && heaterUnit) {
        controlPanel->temperatureText->setString(fmt::format("{}°C", getTemperature()));
        controlPanel->fireHeatText->setString(std::to_string(heaterUnit->getFireHeat()));
    }
    // One degree at a time, and not below temperatureMin.
    if (comesRound(temperatureTime, 20, getShift()))
        setTemperature(std::max(getTemperature() - 1, temperatureMin));

    const int degrees = getTemperature();
    // Only exactly -20 counts, not anything colder, and only in the last stage on Normal.
    if (degrees == SecretCold && isStage(chapters::Frost, chapters::LastStage, difficulties::Normal) &&
        isSecretOpen(DeepColdSecret))
        awardSecret(*this, DeepColdSecret, item::FrostEgg, getContentSize().centre());
    // The order of the test matters: at zero or above the counter is not called at all and keeps
    // what it has gathered.
    if (degrees < 0 && comesRound(temperatureTime2, 150, getShift()))
        for (VU5UnitLayer* unit : ownSide->units)
            if (!unit->isInvalidUnit())
                unit->addFrost(1);

    // -16 itself already bites. Below it wolfHit(1) follows whenever the third counter comes
    // round.
    const bool biting = degrees <= BitingCold;
    if (biting && !northChapter)
        iceWorldBeginNorthChapter();
    else if (!biting && northChapter)
        iceWorldEndNorthChapter();
    if (biting && comesRound(temperatureTime3, 50, getShift()))
        wolfHit(1);
}

// Opens a pit under the unit for a scaled quarter of a second. A cell that is already a pit is
// left alone, so no second closing timer is set for it.
void VU5BattleLayer::splitGround(VU5UnitLayer* unit) {
    const Point place = unit->getPosition();
    VU5Field* cell = getField(waves::cellAt(place));
    if (!cell || cell->isPit)
        return;
    addMapSprite("splitGroundEffect1.png", place, calZorder(place) - 10)
        ->runAction(act::sequence(frames("splitGroundEffect", 1, 3, scaled(0.25f)), act::delay(scaled(0.5f)),
                                  act::removeSelf()));
    cell->isPit = true;
    // The flag has to be set first, as this lets the units of the same side meet the cell as it
    // now is.
    for (VU5UnitLayer* other : getFriendArray(unit->side))
        checkFieldEvent(other);
    afterFor(scaled(0.25f), cell, [](VU5Field* closing) { closing->isPit = false; });
}

// Looks for a mark without a stone on it and waits while there is one. Once solved it takes itself
// off the schedule before the award, or the award would come again every second.
void VU5BattleLayer::stoneThread() {
    if (fields.findIf([](const VU5Field* cell) { return cell->hasStoneMatrix && !cell->hasRollingStone; }))
        return;
    unschedule(&VU5BattleLayer::stoneThread);
    if (playerInfo().getSecret(StonePuzzleSecret))
        labelShowDefine(getContentSize().centre(), allText(PuzzleSolvedAgainText));
    else
        awardSecret(*this, StonePuzzleSecret, item::SoulDiamond, getContentSize().centre(), PuzzleSolvedText);
}
