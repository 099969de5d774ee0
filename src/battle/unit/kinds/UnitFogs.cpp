/*
 * Spreads the different fogs over the map and moves the demons that cast them. Drifting clouds
 * reserve their cell at launch and turn into its fog on arrival, while light and black fog take
 * hold directly. The shadow demon looks for a block with towers, blinks beside it and darkens it;
 * the arc demon turns to stone along the road and sends red fog out in a cross. Black and red
 * cells are recorded on the demon so that they can be cleared later.
 */
#include "battle/unit/kinds/Kinds.h"

using namespace kinds;

namespace {

constexpr float CloudSpeed = 200;

bool isFreeToCast(const VU5UnitLayer& demon) {
    return !demon.isFrozen() && !demon.taunted && !demon.charmed;
}

// A cell with a cloud on its way is not clear either, which keeps two casters from choosing the
// same one.
bool isClear(const VU5Field* cell) {
    return cell && !cell->isInFog() && !cell->colourFogIncoming;
}

Sprite* addCloud(VU5BattleLayer& battle, const std::string& name, Point place, int opacity, float growSeconds) {
    Sprite* cloud = attachLoop(*battle.mapNode, name, 9, 1, place, mapOrder::Fog);
    cloud->setOpacity(opacity);
    cloud->setScale(0.1f);
    cloud->runAction(act::scaleTo(growSeconds, 1));
    return cloud;
}

/// A cloud drifts from the unit to a cell and becomes its fog; `settle` then starts what that fog does.
void sendCloud(VU5UnitLayer& sender, VU5Field* cell, int kind, float growSeconds, void (*settle)(VU5Field&)) {
    const Point from = sender.getUnitCenter();
    Sprite* cloud =
        addCloud(*sender.battle(), kind == fogKind::Green ? "greenFog" : "blackFog", from, 150, growSeconds);
    // Set before the flight begins, so the cell is taken while the cloud is still moving.
    cell->colourFogIncoming = true;
    // The cloud covers 200 units a second at normal speed: 400 units at game speed 2 take one
    // second.
    const float seconds = from.distance(cell->getCenter()) / CloudSpeed / sender.gameSpeed();
    cloud->runAction(act::sequence(act::moveTo(seconds, cell->getCenter()), [=] {
        // An older cloud image must go before the pointer is overwritten, or it would stay on the
        // map with nothing to remove it.
        if (cell->colourFogImage)
            cell->colourFogImage->removeFromParent();
        cell->colourFogIncoming = false;
        cell->hasColourFog = true;
        cell->colourFogKind = kind;
        cell->colourFogImage = cloud;
        settle(*cell);
    }));
}

/// The other three cells of the block that a shadow demon darkens.
constexpr GridPos FearBlock[] = {{1, 0}, {1, -1}, {0, -1}};

// Looks at the three other cells of the block, not at the corner itself. Cells off the map, cells
// without a tower and those already in black fog do not count.
int countFrightenable(const VU5BattleLayer& battle, const VU5Field& corner) {
    return std::ranges::count_if(FearBlock, [&](GridPos offset) {
        const VU5Field* cell = battle.getField(corner.col + offset.col, corner.row + offset.row);
        return cell && cell->hasTower && !(cell->hasColourFog && cell->colourFogKind == fogKind::Black);
    });
}

void clearRedFogs(VU5UnitLayer& demon) {
    for (VU5Field* cell : demon.redFogCells)
        cell->unRedFog();
    demon.redFogCells.clear();
}

} // namespace

void VU5UnitLayer::fogThread() {
    if (!battle() || isDead())
        return;
    const VU5Field* cell = getCurrentField();
    const bool fogged = cell && cell->isInFog();
    // Stores the new state and goes on just when it differs from the old one, so the animation and
    // march are not restarted on each call.
    if (std::exchange(inFog, fogged) == fogged)
        return;
    walkAnimate();
    continueMarch();
    // A slime is invincible for as long as it is in fog, and loses this on stepping out.
    if (isType(unit::Slime))
        invincible = fogged;
    if (fogged && isType(unit::FogDemon, unit::FogDemonRed, unit::FogDemonGreen, unit::Slime))
        battle()->thunderTotemsAttack(this);
}

bool VU5UnitLayer::isReadyToCreateFog() const {
    return isFreeToCast(*this) && !cantAction() && fogCreateCount > 1000;
}

bool VU5UnitLayer::isReadyToCreateGreenFog() const {
    return isFreeToCast(*this) && greenFogCount > 800;
}

bool VU5UnitLayer::isReadyToFogHeal() const {
    return isDue(*this, fogHealCount, 100);
}

bool VU5UnitLayer::isReadyToFear() const {
    return isFreeToCast(*this) && !fearing && fearCount >= fearLimit;
}

// ---- Light fog, green fog and miasma

void VU5UnitLayer::fogToField(VU5Field* cell) {
    if (!cell || cell->isInFog())
        return;
    attackAnimate(gameSpeed());
    cell->colourFogImage = addCloud(*battle(), "lightFog", cell->getCenter(), 180, 0.1f);
    cell->hasColourFog = true;
}

VU5Field* VU5UnitLayer::getGreenField() const {
    return battle()->fields.findIf([this](VU5Field* cell) {
        return isClear(cell) && cell->canBuild && cell->getCenter().distance(getUnitCenter()) <= 320;
    });
}

void VU5UnitLayer::greenFogToField(VU5Field* cell) {
    if (!isClear(cell))
        return;
    sendCloud(*this, cell, fogKind::Green, 0.1f, [](VU5Field& fogged) {
        fogged.greenFogCount = 30;
        fogged.schedule(&VU5Field::greenFogThread, 0.1f);
    });
}

void VU5UnitLayer::greenFogToField2(VU5Field* cell) {
    if (!isClear(cell))
        return;
    // Here the cloud grows during the whole flight, as measured at normal speed: 300 units give
    // 1.5 seconds, against 0.1 for the first green fog.
    const float growSeconds = getUnitCenter().distance(cell->getCenter()) / CloudSpeed;
    sendCloud(*this, cell, fogKind::Green, growSeconds, [](VU5Field& fogged) {
        fogged.greenFogSecond = true;
        fogged.greenFogCount = 10;
        fogged.schedule(&VU5Field::greenFogThread2, 0.1f);
    });
}

void VU5UnitLayer::MiasmaFogToField(VU5Field* cell) {
    if (!isClear(cell))
        return;
    sendCloud(*this, cell, fogKind::Miasma, 0.1f, [](VU5Field& fogged) {
        fogged.miasmaTime = 20;
        fogged.miasmaDamage = 0.01f;
        fogged.schedule(&VU5Field::MiasmaFogThread, 0.1f);
    });
}

void VU5UnitLayer::fogCallerBlinkAfterTime() {
    if (!fogCallerField)
        return;
    play(sound::Blink);
    stand();
    blinkTo(*this, fogCallerField->getCenter());
    battle()->thunderTotemsAttack(this);
    fogCallerSettled = true;
    shadowCastAnimate();
}

// ---- Black fog

VU5Field* VU5UnitLayer::getFearField() const {
    FieldList crowded, lonely;
    for (VU5Field* cell : battle()->fields) {
        if (cell->row == 0 || cell->getCenter().distance(getUnitCenter()) > 500)
            continue;
        if (const int towers = countFrightenable(*battle(), *cell))
            (towers > 1 ? crowded : lonely).add(cell);
    }
    return (crowded.empty() ? lonely : crowded).random();
}

void VU5UnitLayer::blinkAndFear(VU5Field* cell) {
    play(sound::Blink);
    play(sound::Fear);
    battle()->blinkAnimation(getUnitCenter());
    marching = false;
    // The flags are set before the short delay, so the demon can be neither taunted nor charmed
    // while the blink is pending, and isReadyToFear stays false.
    stationary = fearing = immuneTaunt = immuneCharm = immuneCrash = true;
    // The cell is used after the delay, so it must not be null and has to outlive the wait.
    after(0.1f / gameSpeed(), [this, cell] {
        stand();
        blinkTo(*this, cell->getCenter() + Point{50, -80});
        blackFogToField(cell);
    });
    // In the dungeon a repeating call is started to end the fear, counting from zero.
    if (inDungeon()) {
        fearEndTime = 0;
        schedule(&VU5UnitLayer::fearEndAfterTime, 0.1f);
    }
}

void VU5UnitLayer::blackFogToField(VU5Field* cell) {
    shadowCastAnimate();
    for (GridPos offset : FearBlock)
        blackFogToFieldOnce(battle()->getField(cell->col + offset.col, cell->row + offset.row));
    blackFogToFieldOnce(cell);
}

// Accepts null, because a block at the edge of the map can reach past it. The cell is recorded
// before it darkens, and the label appears just over cells with a tower.
void VU5UnitLayer::blackFogToFieldOnce(VU5Field* cell) {
    if (!cell)
        return;
    blackFogCells.add(cell);
    cell->blackFog();
    if (cell->hasTower)
        battle()->labelShow(cell->getCenter(), statusLabel::Fear);
}

void VU5UnitLayer::blackFogToField2() {
    for (VU5Field* cell : battle()->fields) {
        if (cell->getCenter().distance(getUnitCenter()) <= 200)
            blackFogToFieldOnce(cell);
    }
}

// ---- The arc demon

void VU5UnitLayer::arcDemonThread() {
    if (!battle() || isDead())
        return;
    const GridPath& road = battle()->map->path;
    if (arcPathIndex >= std::ssize(road) - 1)
        return unschedule(&VU5UnitLayer::arcDemonThread);
    VU5Field* cell = battle()->getField(road[arcPathIndex]);
    if (!cell || std::abs(cell->getCenter().x - getPositionX()) > 5)
        return;
    stoneCell = cell;
    // Moving on at once keeps the same cell from triggering again on the next call.
    ++arcPathIndex;
    arcDemonStone();
    if (!battle()->battleOver)
        battle()->fogDemonBegin();
}

void VU5UnitLayer::arcDemonStone() {
    const float speed = gameSpeed();
    // While it is stone the demon cannot be hurt or targeted, so a player's choice of it is
    // dropped just below.
    invulnerable = untouchable = immuneFaint = stoneLocked = true;
    if (battle()->chosenMonster.get() == this)
        unChoose();
    stand();
    playOnBody(*this, act::sequence(frames("arcDemon_stone", 1, 7, 0.4f / speed),
                                    frames("arcDemon_stone", 8, 12, 0.6f / speed)));
    after(0.4f / speed, [] { play(sound::DemonStone); });
    // The red fog starts while the second, slower set of frames is still playing, which runs from
    // 0.4 to 1 second.
    scheduleOnce(&VU5UnitLayer::castRedFogs, 0.8f / speed);
    stoneCount = 0;
    schedule(&VU5UnitLayer::unStoneThread, 0.1f);
}

void VU5UnitLayer::castRedFogs() {
    // Fog from the previous stop is lifted first, so that the list holds the cells of one cross.
    clearRedFogs(*this);
    if (!stoneCell)
        return;
    for (VU5Field* cell : battle()->fields) {
        const int across = cell->col - stoneCell->col;
        const int up = cell->row - stoneCell->row;
        // Both differences zero is the demon's own cell, and neither zero is a cell off the cross;
        // both are skipped, leaving its row and column.
        if ((across == 0) == (up == 0))
            continue;
        // Farther cells start later, so the fog seems to run outwards. Three cells away, the delay
        // is 0.04 seconds along the row and 0.02 along the column.
        if (up == 0)
            cell->redFogDelay((std::abs(across) - 1) * 0.02f, 0);
        else
            cell->redFogDelay((std::abs(up) - 1) * 0.01f, up == 1 ? getLocalZOrder() - 1 : 0);
        redFogCells.add(cell);
    }
}

void VU5UnitLayer::cancelRedFogs() {
    clearRedFogs(*this);
    continueMarch();
}
