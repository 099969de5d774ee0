/*
 * Small steps shared by the mechanics of the stages: finding neighbouring cells, placing pictures
 * and monsters at a depth taken from their position, and taking units out of play.
 */
#include "battle/stage/Stage.h"

#include "battle/effects/VU5EventNode.h"

FieldList cellsBeside(const VU5BattleLayer& battle, const VU5Field& cell) {
    FieldList cells;
    // Places beyond the edge are skipped, so a corner cell has two neighbours.
    for (GridPos offset : SideOffsets)
        if (VU5Field* neighbour = battle.getField(cell.col + offset.col, cell.row + offset.row))
            cells.add(neighbour);
    return cells;
}

Sprite* addProp(VU5BattleLayer& battle, const std::string& picture, Point foot, int nearer) {
    return battle.addMapSprite(picture, foot, VU5BattleLayer::calZorder(foot) + nearer, BottomAnchor);
}

VU5UnitLayer* addEnemy(VU5BattleLayer& battle, int type, int power, Point position) {
    VU5UnitLayer* monster = VU5UnitLayer::create(type, 1, power, EnemySide, true);
    monster->setPosition(position);
    battle.enlist(monster, VU5BattleLayer::calZorder(position));
    return monster;
}

void rerouteAt(VU5BattleLayer& battle, GridPos place) {
    if (const VU5Field* cell = battle.getField(place))
        attachNode(*battle.mapNode, VU5EventNode::create(), cell->getCenter(), 0)->change();
}

void dropIntoPit(VU5BattleLayer& battle, VU5UnitLayer& unit) {
    // The unit is flagged and not erased from its list here, because openCave() gets here while
    // looping over the enemies.
    unit.setVisible(false);
    unit.removed = true;
    unit.noDieAnimate = true;
    unit.noDeathEffect = true;
    battle.dropEffect(unit.getUnitCenter());
}
