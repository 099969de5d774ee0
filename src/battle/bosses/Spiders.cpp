/*
 * Spawns the eggs, young and webs of a spider fight and settles what a dying spider does to the
 * towers near it. A hatch event walks spiderEggs: a cell that holds an egg releases three spiders,
 * a cell without one gets a new egg. Things that sit on a cell go through placeOnCell, while
 * marching spiders go through createSpider. Egg and spider power are counters on the battle, so
 * later broods are stronger.
 */
#include "battle/waves/WaveWorld.h"

using namespace waves;

namespace {

constexpr int PowerPerHatch = 50;

// The egg stays on its cell after hatching, with the new power and healed by its full maximum.
// spiderValue rises per egg, not per event: from 100, two eggs release spiders of power 100 and
// then 150.
void hatch(VU5BattleLayer& battle, VU5UnitLayer* queen, VU5UnitLayer* egg, int eggPower) {
    egg->setPower(eggPower);
    egg->healed(static_cast<int>(egg->getHpMax()));
    battle.smallHealEffect(egg->getUnitCenter());
    battle.createRandSpider(queen, 3, battle.spiderValue, egg->getPosition());
    battle.spiderValue += PowerPerHatch;
    battle.spiderFlag = false;
}

VU5UnitLayer* placeOnCell(VU5BattleLayer& battle, int type, int power, VU5Field* cell) {
    VU5UnitLayer* thing = makeMonster(type, power);
    thing->currentField = cell;
    enlistAt(battle, thing, footOf(cell->getGridPos()));
    return thing;
}

void seizeOneMind(const UnitList& towers) {
    const UnitList minds = towers.filter([](const VU5UnitLayer* tower) {
        return !tower->mindControlImmune && !tower->isGhostOrCopy() && !tower->isSummonedPet;
    });
    if (VU5UnitLayer* victim = minds.random())
        victim->mindControlBegin();
}

} // namespace

void VU5BattleLayer::spiderHatchEvent(VU5UnitLayer* queen) {
    // Read before the counter rises: with spiderEggPower at 100, a Normal event uses 300 and the
    // next one 350.
    const int eggPower = spiderEggPower + (difficulty == difficulties::Normal ? 200 : 300);
    spiderEggPower += PowerPerHatch;
    for (VU5Field* cell : spiderEggs) {
        if (cell->spiderEgg)
            hatch(*this, queen, cell->spiderEgg, eggPower);
        else
            createSpiderEgg(eggPower, cell);
    }
}

void VU5BattleLayer::createSpiderEgg(int power, VU5Field* cell) {
    cell->cleanItem();
    cell->canBuild = false;
    cell->spiderEgg = placeOnCell(*this, unit::SpiderEgg, power, cell);
}

void VU5BattleLayer::createRandSpider(VU5UnitLayer*, int count, int power, Point point) {
    for (int spider = 0; spider < count; ++spider)
        createSpider(randomSource().between(unit::SpiderWeave, unit::SpiderSapper), power, point);
}

void VU5BattleLayer::createSpider(int type, int power, Point point) {
    VU5UnitLayer* spider = makeMonster(type, power);
    enlistAt(*this, spider, point);
    processMonsterPath(map->path, spider, false);
    joinPath(spider);
    spider->logicThreadStart();
}

void VU5BattleLayer::createSpiderNet(VU5Field* cell, int power) {
    constexpr int WebOrder = 10;
    cell->hasSpiderNet = true;
    cell->spiderNet = placeOnCell(*this, unit::SpiderNet, power, cell);
    cell->spiderNet->setLocalZOrder(WebOrder);
}

void VU5BattleLayer::spiderDieLogic(VU5UnitLayer* spider) {
    const int action = spider->realActionMode();
    const UnitList towers = spider->enemies().filter([&](const VU5UnitLayer* tower) {
        return !tower->untouchable && tower->currentField && !tower->tired && tower->cellBound &&
               spider->isInRange(tower, action);
    });
    if (spider->isType(unit::SpiderToxin))
        return seizeOneMind(towers);
    // Each shot carries half of the tower's current hp, so 100 gives 50, and a tower with 3 or
    // less takes a shot of 1.
    for (const VU5UnitLayer* tower : towers)
        fireBallOnUnit(static_cast<float>(tower->hp > 3 ? tower->hp / 2 : 1), tower->getUnitCenter(), spider->side);
}
