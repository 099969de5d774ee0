/*
 * Turns squares of the map into triggers. A node is placed and armed with one of its public
 * methods, which schedules a repeated check of the enemy units that overlap the square. What
 * happens to them is a fall, a blow to the rock or a new path.
 */
#include "battle/effects/VU5EventNode.h"

#include "battle/stage/Stage.h"

namespace {

void leaveSwordUnder(VU5BattleLayer& battle, const Sprite& rock) {
    constexpr int Secret = 9;
    constexpr int SwordTag = 2010;
    if (playerInfo().getSecret(Secret))
        return;
    Sprite* sword = addProp(battle, "battleSword2.png", rock.getPosition() + Point{0, 20});
    sword->setTag(SwordTag);
    battle.secretItems.add(sword);
}

void breakRock(VU5BattleLayer& battle, Sprite* rock) {
    // The way opens even when the rock has no sprite; just the show and the sword depend on it.
    battle.changeWay();
    rerouteAt(battle, {5, 2});
    VU5Sound::playOtherEffect(sound::RockBomb);
    if (!rock)
        return;
    rock->runAction(act::sequence(playFrames("rockBomb", 11, battle.scaled(1)), act::removeSelf()));
    leaveSwordUnder(battle, *rock);
}

} // namespace

VU5EventNode::VU5EventNode() {
    setContentSize({80, 80});
    setAnchorPoint(CentreAnchor);
}

void VU5EventNode::drop() {
    schedule(&VU5EventNode::dropThread, 0.1f);
}

void VU5EventNode::bomb() {
    schedule(&VU5EventNode::bombThread, 0.1f);
}

void VU5EventNode::change() {
    schedule(&VU5EventNode::changeThread, 0.2f);
}

void VU5EventNode::fishYellow() {
    schedule(&VU5EventNode::fishYellowThread, 0.1f);
}

UnitList VU5EventNode::getTouching() const {
    // Without a battle the list is empty, so the loops over it may use currentBattle unchecked.
    const VU5BattleLayer* battle = currentBattle();
    if (!battle)
        return {};
    const Rect square = Rect::around(getPosition(), getContentSize());
    return battle->enemySide->units.filter(
        [&](VU5UnitLayer* unit) { return !unit->removed && unit->getDetectRect().intersects(square); });
}

void VU5EventNode::dropThread() {
    for (VU5UnitLayer* unit : getTouching())
        dropIntoPit(*currentBattle(), *unit);
}

void VU5EventNode::bombThread() {
    for (VU5UnitLayer* unit : getTouching()) {
        if (!unit->breakable)
            continue;
        VU5BattleLayer& battle = *currentBattle();
        auto* rock = battle.mapNode->getChildByTag<Sprite>(mapTag::Rock);
        // The bomb is spent: getTouching skips removed units, so a carrier counts once.
        unit->removed = true;
        // Going from 3 to 2 shows rock2.png. At 0 the check is unscheduled first, or the rock
        // would break again, and carriers left in the list keep their bombs.
        if (--battle.rockDurability <= 0) {
            unschedule(&VU5EventNode::bombThread);
            return breakRock(battle, rock);
        }
        if (rock)
            rock->setTexture(fmt::format("rock{}.png", battle.rockDurability));
    }
}

void VU5EventNode::redirect(VU5UnitLayer& unit, const GridPath& path) const {
    // The checks repeat while a unit stands on the square. The noted id stops a second redirect,
    // so successive turns need different ids.
    if (unit.hasAlreadyChange(changeId))
        return;
    unit.changes.push_back(changeId);
    currentBattle()->processMonsterPath(path, &unit, false);
    unit.setNearPoint();
    unit.continueMarch();
}

void VU5EventNode::changeThread() {
    // Reads the path at each check, so later changes of the way count for units that arrive
    // afterwards.
    for (VU5UnitLayer* unit : getTouching())
        redirect(*unit, currentBattle()->map->path);
}

void VU5EventNode::fishYellowThread() {
    for (VU5UnitLayer* fish : getTouching())
        if (fish->isType(unit::FishmanYellow))
            redirect(*fish, currentBattle()->getFishYellowPaths());
}
