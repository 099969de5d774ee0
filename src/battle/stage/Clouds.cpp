// What lies over cells: the bard's cloud, brambles and the night.

#include "battle/waves/WaveWorld.h"

using namespace waves;

namespace {

constexpr int CloudOpacity = 200;
constexpr int NightPicture = 9;
constexpr int BanquetMap = 66, FirstDarkMap = 67, LastDarkMap = 69;

// The values double as the numbers of the scenery pictures, so they start at 1 and their order
// matters.
enum BrambleKind { Thin = 1, Thick, Big, Marked };

// Marks or clears the cells around the centre: a reach of 1 gives the full 3 by 3 block, a reach
// of 2 the 5 by 5 block without its four corners, 21 cells. The gift is read on each call, so
// clearing has to use the same caster as laying.
void setUnderCloud(VU5BattleLayer& battle, const VU5Field* centre, const VU5UnitLayer& caster, bool under) {
    const int reach = caster.hasGift(unit::Bard, 6) ? 2 : 1;
    for (VU5Field* cell : battle.fields) {
        const int across = std::abs(cell->col - centre->col), up = std::abs(cell->row - centre->row);
        if (std::max(across, up) <= reach && across + up <= 3)
            cell->isUnderCloud = under;
    }
}

// The factors multiply: a big bramble on Hell in an endless stage has 1500 * 5 * 8 = 60000 health.
int bramblePower(const VU5BattleLayer& battle, int kind) {
    const int base = kind == Marked ? 10000 : kind == Big ? 1500 : 250;
    const int factor = battle.difficulty == difficulties::Elite ? 2 : battle.difficulty == difficulties::Hell ? 5 : 1;
    return base * factor * (battle.stageEndless ? 8 : 1);
}

bool knowsNoNight(const VU5BattleLayer& battle) {
    const bool firstChapter =
        battle.chapter == chapters::Bandits && (battle.mode == battleMode::Story || battle.stageEndless);
    return firstChapter || battle.arenaStage || battle.mapId == BanquetMap || battle.mode == battleMode::Dungeon ||
           (battle.mode == battleMode::WorldBoss && battle.worldBossType == worldBoss::Fenrir);
}

void teachNight(VU5BattleLayer& battle) {
    battle.fadeOutGrids();
    // The guide is asked first, so the one-time claim is not used up while a guide is running.
    if (!VU5GuideEngine::getInstance()->active && battle.claimOnce("guideNighMap"))
        battle.holdForLesson(lesson::TipPicture, NightPicture, battle.scaled(0.5f));
}

} // namespace

void VU5BattleLayer::setCloud(VU5Field* cell, VU5UnitLayer* caster) {
    VU5BattleData& side = *getBattleData(caster->side);
    // One cloud for each side at a time; a second call is ignored while the first still hangs.
    if (side.cloudImage || !cell)
        return;
    side.cloudField = cell;
    side.cloudImage = addMapSprite("cloud1.png", cell->getCenter(), mapOrder::Fog);
    side.cloudImage->setOpacity(0);
    side.cloudImage->setScaleY(1.15f);
    side.cloudImage->runAction(act::fadeTo(scaled(1), CloudOpacity));
    setUnderCloud(*this, cell, *caster, true);
}

void VU5BattleLayer::moveCloud(VU5Field* from, VU5Field* to, VU5UnitLayer* caster) {
    VU5BattleData& side = *getBattleData(caster->side);
    if (!side.cloudImage)
        return;
    // The old cells lose the cloud at once and the new ones gain it when the move ends, so nothing
    // is covered while it drifts.
    setUnderCloud(*this, from, *caster, false);
    side.cloudDrifting = true;
    // The picture jumps to its new place while fully faded, so the jump is not seen.
    side.cloudImage->runAction(act::sequence(act::fadeOut(scaled(0.6f)), act::place(to->getCenter()),
                                             act::fadeTo(scaled(1), CloudOpacity),
                                             [this, &side, to, mover = Weak<VU5UnitLayer>{caster}] {
                                                 side.cloudDrifting = false;
                                                 side.cloudField = to;
                                                 // The caster may be gone by now, hence the weak
                                                 // handle; the cloud then still arrives but covers no
                                                 // cells.
                                                 if (mover)
                                                     setUnderCloud(*this, to, *mover, true);
                                             }));
}

void VU5BattleLayer::unCloud(VU5Field* cell, VU5UnitLayer* caster) {
    VU5BattleData& side = *getBattleData(caster->side);
    // The side's handle is emptied at once, so a new cloud can be laid while the old picture is
    // still fading.
    Sprite* cloud = std::exchange(side.cloudImage, nullptr);
    if (!cloud)
        return;
    // Also drops the last step of a move under way, which would otherwise mark cells under a cloud
    // that is gone.
    cloud->stopAllActions();
    cloud->runAction(act::sequence(act::fadeOut(scaled(0.6f)), act::removeSelf()));
    setUnderCloud(*this, cell, *caster, false);
    side.cloudField = nullptr;
    side.cloudDrifting = false;
}

void VU5BattleLayer::initBramble() {
    // The big ones go first: addBramble closes their cells to building, and the random round below
    // then passes over them.
    for (VU5Field* cell : getFields({{0, 2}, {1, 1}, {2, 1}, {2, 5}, {3, 3}, {4, 1}, {5, 5}, {7, 1}, {7, 4}, {8, 3}}))
        cell->addBramble(Big, this);
    for (VU5Field* cell : fields) {
        // The corner cell and the 2 by 2 block at columns 5 and 6, rows 2 and 3, stay free.
        const bool keptClear =
            cell->getGridPos() == GridPos{0, 0} || (isOneOf(cell->col, 5, 6) && isOneOf(cell->row, 2, 3));
        if (cell->canBuild && !keptClear)
            cell->addBramble(randomSource().between(Thin, Thick), this);
    }
    // Relies on {2, 1} being in the list of big brambles above, so that a unit stands there.
    getField(2, 1)->placedUnit->hiddenTower = unit::Warlock;
}

void VU5Field::addBramble(int kind, VU5BattleLayer* battle) {
    const Point foot = getUnitPosition();
    // A bramble is a monster of a blank type whose visible picture is a separate map sprite,
    // ordered one step below the unit.
    VU5UnitLayer* bramble = makeMonster(unit::Blank, bramblePower(*battle, kind));
    bramble->setPosition(foot);
    bramble->brambleSprite =
        battle->addMapSprite(fmt::format("scenery27_{}.png", kind), foot, VU5BattleLayer::calZorder(foot), FootAnchor);
    battle->enlist(bramble, VU5BattleLayer::calZorder(foot) + 1);
    bramble->currentField = this;
    bramble->onBramble = true;
    bramble->killGold = kind == Big ? 300 : 50;
    bramble->brambleAddsTime = kind == Big;
    bramble->brambleMarksCell = kind == Marked;
    placedUnit = bramble;
    canBuild = false;
    // Marked brambles are left out of the battle's list.
    if (kind != Marked)
        battle->brambles.add(bramble);
    bramble->logicThreadStart();
}

/// By the player's own clock: the dark draws back to the right in the morning, and comes from the left after noon.
void VU5BattleLayer::setNightMap() {
    constexpr int Noon = 12;
    if (knowsNoNight(*this))
        return;
    if (isBetween(mapId, FirstDarkMap, LastDarkMap))
        return sneakAllFields();
    const int hour = wallClock().localDate().tm_hour;
    if (hour == Noon)
        return;
    const bool morning = hour < Noon;
    // Whole hours push the edge to the right, cut down to full cells. A map 1000 wide at nine
    // gives 1000 * 0.085 * 9 = 765 before the division by CellSize, and at 21 the same, as 21 % 12
    // is 9.
    const int edge = static_cast<int>(map->mapWidth * 0.085 * (hour % Noon)) / CellSize;
    // In the morning the columns from the edge rightwards are dark, later in the day those left of
    // it; at midnight the edge is 0 and the whole map is dark. Cells already dark stay so.
    for (VU5Field* cell : fields)
        cell->isNight |= (cell->col >= edge) == morning;

    nightImage = addMapSprite("nightMap.png", {morning ? -95.f : -100.f, -86}, 50, {morning ? 0.f : 1.f, 0});
    const Point target{static_cast<float>(CellSize * edge + (morning ? -95 : 100)), -86};
    // Just for show, as the cells are marked already. The grid returns after 3.1 seconds and the
    // lesson may come a second later.
    nightImage->runAction(act::sequence(
        act::moveTo(2, target), act::delay(0.3f), act::fadeOut(0.8f), act::hide(), [this] { fadeInGrids(); },
        act::delay(1), [this] { teachNight(*this); }));
}
