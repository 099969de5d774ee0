/*
 * Finds what lies under a finger, and converts points between the screen and the battle. Battle
 * points are relative to the map node, which panForTranslation moves within the limits of
 * boundLayerPos, so a touch must be converted with the map's present position. Separate tests then
 * look for a cell, wave tag, button, hand card or monster at the point. The last part places wave
 * tags on their paths and removes them.
 */
#include "battle/input/ControlSteps.h"
#include "battle/input/VU5Button.h"
#include "battle/waves/VU5WaveTag.h"
#include "card/QDCard.h"
#include "card/QDCardLayer.h"
#include "tables/data/Lookup.h"
#include "tables/maps/VU5Map.h"

namespace {

constexpr float LayoutWidth = 1136;

/// A web that lies on an empty trap cell lets the tap through to the cell.
bool coversFreeTrapCell(const VU5BattleLayer& battle, const VU5UnitLayer& monster, Point point) {
    if (!monster.isType(unit::SpiderNet) || monster.netOnUnit)
        return false;
    const VU5Field* cell = battle.getField(static_cast<int>(point.x / CellSize), static_cast<int>(point.y / CellSize));
    return cell && cell->isTrapField && !cell->hasTrap;
}

bool canBeTapped(const VU5UnitLayer& monster) {
    // A shadow wolf can be tapped only while lit up, and a bonfire only while it is not frozen.
    return !(monster.shadowWolfKind && !monster.litUp) && !monster.ignoresTaps && !monster.untouchable &&
           !(monster.isType(unit::Bonfire) && monster.frozenInIce);
}

} // namespace

float horizontalStretch() {
    // A design width of 1420 gives 1420 / 1136 = 1.25; screens without a notch are not stretched.
    return global().notchScreen ? global().designWidth / LayoutWidth : 1;
}

Point VU5BattleLayer::convertToBattleLocation(Point screenPoint) const {
    // The stretch comes off x before the map's offset does. With a stretch of 1.25 and the map at
    // x -100, screen x 500 becomes 400, then 500.
    return Point{screenPoint.x / horizontalStretch(), screenPoint.y} - mapNode->getPosition();
}

Point VU5BattleLayer::convertToScreenLocation(Point battlePoint) const {
    return Point{battlePoint.x * horizontalStretch(), battlePoint.y} + mapNode->getPosition();
}

void VU5BattleLayer::panForTranslation(Point delta) {
    mapNode->setPosition(boundLayerPos(mapNode->getPosition() + delta));
}

Point VU5BattleLayer::boundLayerPos(Point position) const {
    const float stretch = horizontalStretch();
    // The map's position is in unstretched units, so the overhang is divided back. A width of
    // 1420, a map of 1500 and a stretch of 1.25 give 1420 - 1875 = -455, then -364.
    const float leftmost =
        std::trunc(std::trunc(winSize().width - static_cast<float>(map->mapWidth) * stretch) / stretch);
    const float lowest = winSize().height - static_cast<float>(map->mapHeight);
    // The order of min and max decides for maps smaller than the window: a narrow one rests at x
    // 0, a low one at lowest, with its top at the window's top. The iron door pins y to 0.
    return {std::min(std::max(position.x, leftmost), 0.0f),
            ironDoorFlag ? 0 : std::max(std::min(position.y, 0.0f), lowest)};
}

int VU5BattleLayer::isTouchField(Point point) const {
    return fields.indexOf(fields.findIf([point](const VU5Field* cell) {
        return Rect{cell->getLocation(), {CellSize, CellSize}}.contains(point);
    }));
}

VU5WaveTag* VU5BattleLayer::isTouchWaveTag(Point point) const {
    return waveTags.findIf([point](const VU5WaveTag* tag) {
        return Rect::around(tag->getPosition(), tag->getContentSize()).contains(point);
    });
}

VU5Button* VU5BattleLayer::isTouchButton(Point point) const {
    // A lesson's confirm button stays on the screen while the map is panned.
    return ringButtons.findIf([&](const VU5Button* button) {
        // A button outside the map node does not move with it, so the map's position is added back
        // to the point.
        return button->isVisible() &&
               button->isHit(button->getParent() == mapNode ? point : point + mapNode->getPosition());
    });
}

int VU5BattleLayer::getTouchCardIndex(Point point) const {
    // Runs from the back, so that of two overlapping cards the later one in the hand takes the
    // touch.
    for (int index = hands.size() - 1; index >= 0; --index) {
        const QDCardLayer* face = hands[index]->layer;
        if (face && Rect::around(face->getPosition(), face->getContentSize() * face->getScale()).contains(point))
            return index;
    }
    return -1;
}

VU5UnitLayer* VU5BattleLayer::isTouchMonster(Point point) const {
    return enemySide->units.findIf([&](const VU5UnitLayer* monster) {
        return canBeTapped(*monster) && !coversFreeTrapCell(*this, *monster, point) &&
               monster->getFullRect().contains(point);
    });
}

Point VU5BattleLayer::getWaveTagLoaction(int pathIndex) const {
    const GridPos* place = mazeGateStage ? rowAt(map->siegeEntries, pathIndex) : nullptr;
    // Used when there is no siege entry, and takes the path's second cell. The range check keeps a
    // bad index from reaching pathAt.
    if (!place && isBetween(pathIndex, 0, VU5Map::PathCount - 1))
        place = rowAt(map->pathAt(pathIndex), 1);
    const GridPos cell = place ? *place : GridPos{};
    // Half a cell is added to reach the middle; with no place found, this is the middle of a
    // default cell.
    return {cell.col * CellSize + CellSize / 2, cell.row * CellSize + CellSize / 2};
}

void VU5BattleLayer::cleanAllWaveTag() {
    for (VU5WaveTag* tag : waveTags)
        cleanWaveTag(tag);
}

void VU5BattleLayer::cleanWaveTag(VU5WaveTag* tag) {
    tag->removeFromParent();
    waveTags.remove(tag);
}
