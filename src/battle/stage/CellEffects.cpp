/*
 * Shows and runs the passing effects on a single battle cell, such as swamp, ship holes, leaping
 * piranhas, runes, scorch marks, bubbles and meteor warnings. The pictures are mostly hung on the
 * battle's map node while the cell keeps the handles and flags, so the cell has to hide or discard
 * them itself. Some effects make their sprite once and then show and hide it; others discard the
 * old one and build anew. Timed effects run on scheduled methods, and the rune and the meteor
 * countdown unschedule themselves when their time is up. Nearly all of it needs a current battle
 * with a map.
 */
#include "battle/stage/Stage.h"

#include "battle/effects/Effect.h"
#include "framework/Labels.h"

namespace {

constexpr int GroundMarkOrder = 10;

/// In the order of the scorch's edge pictures.
constexpr GridPos ScorchSides[] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};

// Dereferences the current battle and its map node, so callers must run while a battle exists.
Node& battleMap() {
    return *currentBattle()->mapNode;
}

// Angles grow counterclockwise but node rotation grows clockwise, hence the minus: straight up is
// an angle of 90 degrees and a rotation of -90.
float rotationBetween(Point from, Point to) {
    return -toDegrees((to - from).angle());
}

// The countdown is held in hundredths of what is shown, so 250 reads "2.50".
std::string countdownText(const VU5UnitLayer& caster) {
    return fmt::format("{:.2f}", caster.meteorCountdown / 100);
}

void freezeAt(Sprite* sprite, const char* picture) {
    if (!sprite)
        return;
    // The loop has to stop first, or its next frame would replace the still picture.
    sprite->stopAllActions();
    sprite->setTexture(picture);
}

} // namespace

void VU5Field::swampBegin(float seconds) {
    isSwamp = true;
    if (!swampSprite)
        swampSprite = attachLoop(battleMap(), "swamp", 8, 0.8f, getCenter() - Point{0, 20}, 0);
    swampSprite->setVisible(true);
    swampSprite->setScale(0.1f);
    swampSprite->runAction(act::scaleTo(0.2f, 1));
    // Drops the end still pending from an earlier swamp. Without this, a five-second swamp renewed
    // after three seconds would end two seconds later instead of lasting its full five.
    unschedule(&VU5Field::swampEnd);
    scheduleOnce(&VU5Field::swampEnd, seconds);
}

void VU5Field::swampEnd() {
    isSwamp = false;
    setShown(swampSprite, false);
}

// The break effect plays on each call, while the hole's picture is made once and then reused;
// shipBreakTime starts again from zero.
void VU5Field::shipBreakShow() {
    const Point hole = getCenter() - Point{0, 32};
    isShipBreak = true;
    shipBreakTime = 0;
    currentBattle()->shipBreakEffect(hole);
    if (!shipBreakSprite)
        shipBreakSprite = attachSprite(battleMap(), "shipBreak3.png", hole, 1);
    shipBreakSprite->setVisible(true);
}

void VU5Field::shipBreakHide() {
    isShipBreak = false;
    shipBreakTime = 0;
    setShown(shipBreakSprite, false);
}

// Waiting time builds up just while the battle runs and the player's side has piranhas on;
// otherwise the count stands still and is not reset.
void VU5Field::piranhaThread() {
    const VU5BattleLayer* battle = currentBattle();
    if (!battle || !battle->battleRunning || !battle->ownSide->piranhaOn)
        return;
    // The test comes before the addition, so with a wait of 60 and a shift of 1 sixty ticks add up
    // and the next one launches the fish.
    if (piranhaElapsed < piranhaDue) {
        piranhaElapsed += battle->getShift();
        return;
    }
    piranhaElapsed = 0;
    piranhaDue = static_cast<float>(randomSource().between(60, 100));
    createPiranha(OwnSide);
}

// The fish leaps from the right of the cell to its left, over a control point 80 above the centre,
// and takes its damage from the data of the given side.
void VU5Field::createPiranha(bool side) {
    VU5BattleLayer& battle = *currentBattle();
    const Point start = getLocation() + Point{80, 35};
    const Point landing = getLocation() + Point{20, 35};
    const Point apex = getCenter() + Point{0, 80};
    const Point lean{30, 0};

    auto* fish = make<VU5Ball>(ballKind::Piranha);
    fish->isOwn = side;
    fish->damage = static_cast<int>(battle.getBattleData(side)->piranhaValue);
    fish->image->setPosition(start);
    fish->image->setRotation(rotationBetween(start, apex - lean));
    battle.addBall(fish);

    piranhaWaterEffect(start);
    // The leap lasts 0.8 before scaling and the turn below ends at 0.45 + 0.25 = 0.7, so the fish
    // already points downwards when it lands. The second splash follows the fish's own end step.
    fish->image->runAction(act::sequence(act::bezierTo(battle.scaled(0.8f), start, apex, landing), fish->endStep(),
                                         [this, landing] { piranhaWaterEffect(landing); }));
    fish->image->runAction(act::sequence(act::delay(battle.scaled(0.45f)),
                                         act::rotateTo(battle.scaled(0.25f), rotationBetween(apex, landing - lean))));
}

void VU5Field::piranhaWaterEffect(Point point) {
    Effect{*currentBattle(), "piranhaEffect", 5, 0.25f}.play(point);
}

// A shell is a real enemy unit of the battle that starts invisible and brings no gold when killed.
void VU5Field::createShell(bool special) {
    VU5UnitLayer* shell = addEnemy(*currentBattle(), unit::Shell, 15, getUnitPosition());
    shell->setVisible(false);
    shell->image->setOpacity(140);
    shell->killGold = 0;
    shell->currentField = this;
    hasShell = true;
    shellUnit = shell;
    if (!special)
        return;
    shellFlag = true;
    // The variant flag and its sheet are in place before the idle animation starts.
    shell->xVariant = true;
    loadSheet("shellX");
    shell->idleAnimate();
}

// The flags are cleared even if the unit is already gone. The link to the unit stays, so ask
// hasShell, not shellUnit, whether the cell has one.
void VU5Field::cleanShell() {
    hasShell = false;
    shellFlag = false;
    if (!shellUnit)
        return;
    shellUnit->setVisible(false);
    shellUnit->hp = 0;
}

// Cuts the cell's link to the net without removing a node from the map.
void VU5Field::clearSpiderNet() {
    hasSpiderNet = false;
    spiderNet = nullptr;
}

// A second rune on the same cell replaces strength, radius and time instead of adding to them.
void VU5Field::MagicRuneStart(float strength, float radius, float time) {
    hasMagicRune = true;
    magicRuneValue = strength;
    magicRuneLimit = radius;
    magicRuneTime = time;
    discard(magicRuneSprite);
    magicRuneSprite = attachLoop(battleMap(), "magicRune", 5, 0.5f, getCenter(), GroundMarkOrder);
    schedule(&VU5Field::MagicRuneThread, CellTick);
}

void VU5Field::MagicRuneEnd() {
    hasMagicRune = false;
    magicRuneValue = magicRuneLimit = magicRuneTime = 0;
    discard(magicRuneSprite);
    // Takes the strength from each own tower, in range or not. Where another cell's rune still
    // reaches a tower, that rune's next tick writes its own value back.
    for (VU5UnitLayer* tower : currentBattle()->ownSide->units)
        tower->runeStrength = 0;
    unschedule(&VU5Field::MagicRuneThread);
}

void VU5Field::MagicRuneThread() {
    const VU5BattleLayer* battle = currentBattle();
    if (!battle || !hasMagicRune)
        return;
    if (magicRuneTime <= 0)
        return MagicRuneEnd();
    magicRuneTime -= battle->getShift();
    // Strength is written again each tick, so a tower placed later is reached too; a distance
    // equal to the limit still counts. Nothing is taken back here, that is left to MagicRuneEnd.
    for (VU5UnitLayer* tower : battle->ownSide->units)
        if (tower->getUnitCenter().distance(getCenter()) <= magicRuneLimit)
            tower->runeStrength = magicRuneValue;
}

void VU5Field::createRouch() {
    // The edges are children of this node, so discarding it takes the old ones along and the new
    // ones grow with its scale.
    discard(scorchNode);
    scorchNode = attachSprite(battleMap(), "scorchField.png", getCenter(), 0);
    scorchNode->setScale(0);
    scorchNode->runAction(act::scaleTo(0.3f, 1));
    const Point middle = scorchNode->getContentSize().centre();
    for (std::size_t side = 0; side < scorchEdges.size(); ++side)
        scorchEdges[side] = attachSprite(*scorchNode, fmt::format("scorchField{}.png", side + 1), middle, 0);
}

// Fades the edge toward each scorched neighbour so that the two patches run together. It changes
// this cell's edges alone; the neighbour needs its own call.
void VU5Field::updateRouch() {
    for (std::size_t side = 0; side < scorchEdges.size(); ++side) {
        // There may be no cell on that side, at the rim of the map.
        const VU5Field* neighbour = currentBattle()->getField(col + ScorchSides[side].col, row + ScorchSides[side].row);
        if (neighbour && neighbour->isScorched && scorchEdges[side])
            scorchEdges[side]->runAction(act::fadeOut(0.4f));
    }
}

// createSeaBubble does not test this itself, so callers have to ask first.
bool VU5Field::canCreateSeaBubble() const {
    return canBuild && !hasSeaBubble;
}

void VU5Field::createSeaBubble() {
    hasSeaBubble = true;
    showSeaBubble();
}

void VU5Field::showSeaBubble() {
    if (!seaBubbleSprite)
        seaBubbleSprite =
            attachSprite(battleMap(), "gemShield.png", getCenter() - Point{0, 40}, mapOrder::Effect, BottomAnchor);
    // A fade-out from hideSeaBubble may still be running and would work against the new fade-in.
    seaBubbleSprite->stopAllActions();
    seaBubbleSprite->setOpacity(0);
    seaBubbleSprite->setScale(0);
    seaBubbleSprite->runAction(
        act::spawn(act::sequence(act::scaleTo(0.3f, 0.8f), act::scaleTo(0.1f, 0.7f)), act::fadeIn(0.3f)));
}

// Leaves hasSeaBubble as it is; cleanSeaBubble is what drops the flag as well.
void VU5Field::hideSeaBubble() {
    if (seaBubbleSprite)
        seaBubbleSprite->runAction(act::fadeOut(0.5f));
}

void VU5Field::cleanSeaBubble() {
    hasSeaBubble = false;
    hideSeaBubble();
}

void VU5Field::showMeteorFocus() {
    if (!meteorFocus)
        meteorFocus = attachLoop(battleMap(), "devilMeteorFocus", 5, 0.5f, getCenter(), GroundMarkOrder);
    if (!meteorLine)
        meteorLine = attachLoop(battleMap(), "devilMeteorLine", 6, 0.6f, getCenter(), mapOrder::Effect, BottomAnchor);
}

void VU5Field::hideMeteorFocus() {
    discard(meteorFocus);
    discard(meteorLine);
}

// The caster must not be null, as the first text is read from it at once.
void VU5Field::MeteorCountDownBegin(VU5UnitLayer* caster) {
    meteorCaster = caster;
    discard(meteorLabel);
    meteorLabel = makeLabel(
        countdownText(*caster),
        {.size = 20, .color = {255, 0, 0}, .outline = Color::Black, .position = getLocation() + Point{50, 0}});
    battleMap().addChild(meteorLabel, mapOrder::Effect);
    schedule(&VU5Field::MeteorThread, 0.01f);
}

void VU5Field::MeteorCountDownEnd() {
    meteorCaster = nullptr;
    discard(meteorLabel);
    unschedule(&VU5Field::MeteorThread);
}

// Reads the countdown without lowering it. At zero, or with no caster left, the label goes and
// both marks freeze on the last picture of their loops until hideMeteorFocus removes them.
void VU5Field::MeteorThread() {
    if (meteorCaster && meteorCaster->meteorCountdown > 0)
        return meteorLabel->setString(countdownText(*meteorCaster));
    MeteorCountDownEnd();
    freezeAt(meteorFocus, "devilMeteorFocus5.png");
    freezeAt(meteorLine, "devilMeteorLine6.png");
}
