// Markers, evolve circles, the statue, the mermaid's home, the masked ball and the frost goddess.

#include "battle/waves/WaveWorld.h"
#include "framework/widgets/VU5DefineProgress.h"
#include "model/roster/VU5TowerInfo.h"
#include "tables/data/Lookup.h"

using namespace waves;

namespace {

constexpr int StatueText = 1669;
constexpr int MaskPairs = 7;

} // namespace

// Marks the tower on the cell; an empty cell gets no arrow. An arrow and its tower go into the two
// lists together, so the same index fits both, and cleanPirateArrow empties them together.
void VU5BattleLayer::addPirateArrow(VU5Field* cell) {
    VU5UnitLayer* tower = cell->tower;
    if (!tower)
        return;
    Sprite* arrow = addMapSprite("mapArrow.png", tower->getCenter() + Point{0, tower->getUnitHeight() - 25},
                                 tower->getLocalZOrder() + 1, FootAnchor);
    arrow->setScale(0.78f);
    // Up 20 and down 20 again, so the arrow does not drift however long it runs.
    arrow->runAction(act::repeatForever(act::sequence(act::moveBy(0.2f, {0, 20}), act::moveBy(0.2f, {0, -20}))));
    pirateArrows.add(arrow);
    pirateArrowTargets.add(tower);
}

void VU5BattleLayer::cleanPirateArrow() {
    for (Sprite* arrow : pirateArrows)
        arrow->removeFromParent();
    pirateArrows.clear();
    pirateArrowTargets.clear();
}

// Chargers line up in groups of four, each group 120 further left than the one before. Index 6
// takes rank[2], {-120, 50}, and moves one group back, to {-240, 50}.
Point VU5BattleLayer::getChargeStartPoint(int index) {
    constexpr Point rank[] = {{-70, 20}, {-70, -20}, {-120, 50}, {-120, -50}};
    return rank[index % 4] + Point{-120 * (index / 4), 0};
}

void VU5BattleLayer::createEndPoint(VU5Field* cell) {
    addMapSprite("battleMapEnd.png", cell->getCenter());
}

FieldList VU5BattleLayer::getEvolveField() const {
    return getFields({{6, 1}, {11, 6}});
}

void VU5BattleLayer::initEvolveCircle() {
    for (VU5Field* cell : getEvolveField()) {
        cell->hasEvolveCircle = true;
        addMapSprite("evolveCircle1.png", cell->getCenter())
            ->runAction(act::repeatForever(frames("evolveCircle", 1, 4, 0.8f)));
        // The lights are stored in the order of getEvolveField and stay hidden until something
        // shows them.
        evolveCircles.add(addMapSprite("evolveCircle_light1.png", cell->getCenter() + Point{0, 10}, 1));
        evolveCircles.back()->setVisible(false);
    }
}

// Two lines of growth: Fishman, Sepia, Turtle, FishmanBig; and FishmanYellow, Naga, a random crab,
// Medusa. A type that can grow no further comes back unchanged, so a caller can tell the end by
// comparing.
int VU5BattleLayer::getEvolveType(int type) {
    switch (type) {
    case unit::Fishman: return unit::Sepia;
    case unit::Sepia: return unit::Turtle;
    case unit::Turtle: return unit::FishmanBig;
    case unit::FishmanYellow: return unit::Naga;
    case unit::Naga: return randomSource().between(unit::CrabRed, unit::CrabYellow);
    default: return isBetween(type, unit::CrabRed, unit::CrabYellow) ? unit::Medusa : type;
    }
}

// The bar is filled from statueHp and statueHpMax as they are now, so both must be set before the
// call.
void VU5BattleLayer::initStatue(Point position) {
    statue = addMapSprite("statue1.png", position, calZorder(position) - 35, FootAnchor);
    greenBar->nameLabel->setString(allText(StatueText));
    greenBar->setVisible(true);
    greenBar->setGreenBarPercentage(static_cast<float>(statueHp), static_cast<float>(statueHpMax));
}

int VU5BattleLayer::reachStatueDeamge(int value) {
    return value == 4 ? 5 : value;
}

void VU5BattleLayer::destroyStatue(float seconds) {
    if (statue)
        statue->runAction(act::sequence(frames("statueEffect", 1, 11, seconds), act::removeSelf()));
}

GridPath VU5BattleLayer::getStatueStagePath() const {
    // Leaves out the first two cells of the road. A road of six cells gives four; one with fewer
    // than two gives an empty path, since min keeps the start from passing the end.
    return {map->path.begin() + std::min<std::ptrdiff_t>(2, std::ssize(map->path)), map->path.end()};
}

/// Clockwise round the edge of her map, from the bottom left.
GridPath VU5BattleLayer::getMermaidHomeErrorPath() {
    GridPath border;
    GridPos at;
    // Each cell is stored before the step away from it, so a corner belongs to the side that
    // begins there and none appears twice: 5 + 10 + 5 + 10 makes 30 cells.
    for (const auto& [step, count] : {std::pair{GridPos{0, 1}, 5}, {{1, 0}, 10}, {{0, -1}, 5}, {{-1, 0}, 10}})
        for (int taken = 0; taken < count; ++taken)
            border.push_back(std::exchange(at, {at.col + step.col, at.row + step.row}));
    return border;
}

// The home must be within reach of the start. After that the first edge cell that can be reached
// decides, in the order of the ring: the way to it has to lead through the home. If no edge cell
// can be reached, that is a success as well.
bool VU5BattleLayer::isMermaidHomeSuccess(VU5Field* start, VU5Field* home) {
    if (getAStarPath(start, home, true).empty())
        return false;
    for (VU5Field* exit : getFields(getMermaidHomeErrorPath()))
        if (const GridPath escape = getAStarPath(start, exit, true); !escape.empty())
            return listHas(escape, home->getGridPos());
    return true;
}

// Columns 2 to 8 in two rows make 14 cells, one for each mask of the seven pairs. A change of
// MaskPairs widens the floor along with the masks.
FieldList VU5BattleLayer::getMaskDancerFields() const {
    FieldList floor;
    for (int col = 2; col < 2 + MaskPairs; ++col)
        floor.addAll(getFields({{col, 5}, {col, 6}}));
    return floor;
}

// Which types may appear as masks: those from HeavySwordman to LastHero that are usable in this
// version and at least Advanced.
std::vector<int> VU5BattleLayer::getMaskDancerType() const {
    std::vector<int> types;
    for (int type = unit::HeavySwordman; type <= unit::LastHero; ++type)
        if (VU5TowerInfo::canUseInThisVersion(type) && VU5TowerInfo::getTowerType(type) >= towerType::Advanced)
            types.push_back(type);
    return types;
}

// Seats a dancer with a random mask on each cell of the floor. The timer looks in every second
// and, through initMaskDancerAfterTime, deals a new set once the last dancer has left the list.
void VU5BattleLayer::initMaskDancers() {
    schedule(&VU5BattleLayer::initMaskDancerAfterTime, 1);
    const std::vector<int> types = getMaskDancerType();
    std::vector<int> masks;
    // Every pair is drawn on its own, so two pairs may get the same type and then four dancers
    // match. The draw needs at least one type in the list.
    for (int pair = 0; pair < MaskPairs; ++pair)
        masks.insert(masks.end(), 2, types[VU5Dice::below(static_cast<int>(types.size()))]);
    // Masks and cells are used up together, one of each per turn, so there must be no fewer masks
    // than cells.
    for (FieldList floor = getMaskDancerFields(); !floor.empty();) {
        const auto mask = masks.begin() + VU5Dice::below(static_cast<int>(masks.size()));
        VU5Field* cell = floor.random();
        VU5UnitLayer* dancer = buildTower(unit::MaskDancer, cell, &ownSide->units);
        dancer->maskType = *mask;
        ownSide->maskDancers.add(dancer);
        // Only after the dancer has its maskType, because erasing makes the iterator invalid.
        masks.erase(mask);
        floor.remove(cell);
    }
}

void VU5BattleLayer::initMaskDancerAfterTime() {
    if (ownSide->maskDancers.empty())
        initMaskDancers();
}

int VU5BattleLayer::getMaskBuffRate(int type) {
    return isOneOf(type, unit::Ranger, unit::Seer, unit::WindWalker, unit::SoulMage, unit::DwarfCreater) ? 50 : 100;
}

// The stage's map must have cell {6, 2}; it is used without a test. Its item is cleared before she
// is built there on the enemy's side.
void VU5BattleLayer::createFrostGoddess() {
    VU5Field* cell = getField(6, 2);
    cell->cleanItem();
    VU5UnitLayer* goddess = buildTower(unit::FrostGoddess, cell, &enemySide->units);
    goddess->invulnerable = true;
    // Two million on Normal, ten on Hell, and eight on whatever else is played.
    giveFirmHp(goddess, difficulty == difficulties::Normal ? 2'000'000
                        : difficulty == difficulties::Hell ? 10'000'000
                                                           : 8'000'000);
    goddess->reset();
    if (goddess->goddessGlow)
        goddess->goddessGlow->setVisible(true);
    giveBossBar(*this, goddess, goddess->model.name);
}
