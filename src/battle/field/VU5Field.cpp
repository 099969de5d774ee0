/*
 * Answers what one map square is, what may be put on it and whether a route may cross it, reading
 * flags inherited from its base classes. The placement tests build on one another: canTree and
 * canCraftsManBuild both start from isFreeGround, and canSpade narrows canTree further. The square
 * also carries timers for the effects on its ground, and continueAllThread restarts them from the
 * flags that say which effects are still going on. groupTouching gathers cells into groups with
 * the help of isNear.
 */
#include "battle/field/VU5Field.h"

#include "battle/VU5BattleLayer.h"
#include "battle/stage/VU5Tree.h"
#include "battle/unit/VU5UnitLayer.h"

namespace {

constexpr float TimerInterval = 0.1f;

// The highlight wins over the ban picture, and the ban picture over the family. Otherwise the name
// gets a 1, or a 2 under cloud or at night, as in "gridChoosen2.png".
void showGrid(VU5Field& cell, const char* family, bool highlighted) {
    const int variant = cell.isUnderCloud || cell.isNight ? 2 : 1;
    if (highlighted)
        cell.gridSprite->setTexture("grid3.png");
    else if (cell.isBanned)
        cell.gridSprite->setTexture("gridBan.png");
    else
        cell.gridSprite->setTexture(fmt::format("{}{}.png", family, variant));
    cell.setVisible(true);
    cell.gridSprite->setVisible(true);
    // An action still running on the sprite could go on changing it after the opacity is set, so
    // actions are stopped first.
    cell.gridSprite->stopAllActions();
    cell.gridSprite->setOpacity(255);
}

/// A build slot off the road with nothing on it, dry unless the whole chapter is at sea.
bool isFreeGround(const VU5Field& cell) {
    const VU5BattleLayer* battle = currentBattle();
    // With no current battle the water test is skipped, and the flags below decide alone.
    if (cell.isWaterCell && battle && battle->chapter != chapters::Sea)
        return false;
    return cell.canBuild && !cell.hasTower && !cell.isFogged && !cell.isPit && !cell.isShieldSlot &&
           !cell.secretNoBuild && !cell.isSwamp && !cell.hasTentacle && !cell.isShipBreak && !cell.hasGhost;
}

} // namespace

VU5Field::VU5Field(int col, int row) {
    this->col = col;
    this->row = row;
    setContentSize({CellSize, CellSize});
    // It is placed by its corner, but pops in about its centre.
    setAnchorPoint(CentreAnchor);
    setIgnoreAnchorPointForPosition(true);
    setPosition(getLocation());

    gridSprite = make<Sprite>("grid1.png");
    gridSprite->setAnchorPoint({0, 0});
    gridSprite->setOpacity(220);
    addChild(gridSprite);
    // This timer runs from the start; neither continueAllThread nor stopAllThread touches it.
    schedule(&VU5Field::lightThread, TimerInterval);
}

Point VU5Field::getVec() const {
    return {static_cast<float>(col), static_cast<float>(row)};
}

Point VU5Field::getLocation() const {
    return getVec() * CellSize;
}

Point VU5Field::getCenter() const {
    return getLocation() + Point{CellSize / 2, CellSize / 2};
}

Point VU5Field::getUnitPosition() const {
    return getCenter() - Point{0, 30};
}

// The steps across and up must add up to exactly 1, so a diagonal neighbour (2) and the cell
// itself (0) do not count.
bool VU5Field::isNear(const VU5Field* other) const {
    return std::abs(col - other->col) + std::abs(row - other->row) == 1;
}

bool VU5Field::isInField(VU5UnitLayer* unit) const {
    // The test area starts 5 in from the corner, so a unit that merely grazes the cell's lower or
    // left edge is not in it.
    return unit->getRect().intersects(Rect{getLocation() + Point{5, 5}, {90, 90}});
}

void VU5Field::show() {
    showGrid(*this, isShieldSlot ? "gridShield" : "grid", useGrid3);
}

void VU5Field::showChoosen() {
    showGrid(*this, isShieldSlot ? "gridShieldChoosen" : "gridChoosen", false);
}

bool VU5Field::isTree() const {
    using namespace treeKind;
    return tree && isOneOf(tree->type, Druid, Red, Green, Pine, Coco, Blue, Pink, Snow, Withered, Grave);
}

bool VU5Field::isHathpace() const {
    return tree || hathpace;
}

bool VU5Field::isInFog() const {
    return isFogged || hasColourFog;
}

bool VU5Field::canTree() const {
    return isFreeGround(*this) && !isHathpace();
}

bool VU5Field::canSpade() const {
    return canTree() && !isSpaded;
}

// Unlike canTree, this lets a tree or other scenery stand on the cell, but it refuses banned
// cells.
bool VU5Field::canCraftsManBuild() const {
    return isFreeGround(*this) && !isBanned;
}

int VU5Field::getConnectNumber() const {
    return std::clamp(connectNumber, 1, 11);
}

// The cost is that of the whole way up to this cell. aStarH must be set beforehand, since the
// total is worked out here once.
void VU5Field::updateAlgorithmParent(VU5Field* from, float cost) {
    aStarParent = from;
    aStarG = cost;
    aStarF = cost + aStarH;
}

bool VU5Field::isAStarCanThrough(bool overTired) const {
    if (!isAStarWalkable || aStarBanned)
        return false;
    // A cell marked as having a tower but with a null tower counts as open, which also keeps the
    // lines below from following a null pointer.
    if (!hasTower || !tower || hasGhost || isShieldSlot)
        return true;
    return tower->isType(unit::TreeBaby) || (overTired && tower->tired);
}

void VU5Field::continueAllThread() {
    const auto resumeIf = [this](bool due, void (VU5Field::*timer)()) {
        if (due)
            schedule(timer, TimerInterval);
    };
    const auto hasFog = [this](int kind) { return hasColourFog && colourFogKind == kind; };
    const VU5BattleLayer* battle = currentBattle();

    resumeIf(itemType == cellItem::Temple || (tower && tower->isType(unit::Furnace)), &VU5Field::eventThread);
    resumeIf(isRecovering, &VU5Field::recoverThread);
    resumeIf(isBurning, &VU5Field::burnThread);
    resumeIf(hasMagicRune, &VU5Field::MagicRuneThread);
    // Green fog has two timers, and greenFogSecond picks the one to restart.
    resumeIf(hasFog(fogKind::Green) && greenFogCount > 0,
             greenFogSecond ? &VU5Field::greenFogThread2 : &VU5Field::greenFogThread);
    resumeIf(hasFog(fogKind::Black), &VU5Field::blackFogThread);
    resumeIf(hasFog(fogKind::Red), &VU5Field::redFogThread);
    resumeIf(isFlooded && piranhaDue > 0 && battle && battle->ownSide->piranhaOn, &VU5Field::piranhaThread);
}

void VU5Field::stopAllThread() {
    for (auto timer : {&VU5Field::eventThread, &VU5Field::recoverThread, &VU5Field::greenFogThread,
                       &VU5Field::blackFogThread, &VU5Field::redFogThread, &VU5Field::piranhaThread})
        unschedule(timer);
}

std::vector<FieldList> groupTouching(const FieldList& cells) {
    std::vector<FieldList> groups;
    FieldList ungrouped = cells;
    while (!ungrouped.empty()) {
        FieldList& group = groups.emplace_back(FieldList{ungrouped.removeAt(0)});
        // The group grows while it is walked, so its size is read afresh on every turn and newly
        // added cells get their own neighbours looked up.
        for (int index = 0; index < group.size(); ++index) {
            for (VU5Field* other : ungrouped) {
                if (other->isNear(group[index])) {
                    group.add(other);
                    ungrouped.remove(other);
                }
            }
        }
    }
    return groups;
}
