// Jails, the rotating bridge, the tramcar, and the roads that events open.

#include "battle/effects/VU5EventNode.h"
#include "battle/waves/WaveWorld.h"
#include "tables/data/Lookup.h"

namespace {

constexpr int TramcarTitleText = 368;
constexpr int TramcarText = 220;

constexpr int StelesMap = 6, RockMap = 10, BridgeMap = 11;

// Who sits where on the jail map, and how many keys it takes to free them.
constexpr struct {
    GridPos place;
    int captive, keys;
} fixedJails[] = {
    {{13, 3}, unit::LoyalBow, 15}, {{13, 4}, unit::GundamBow, 15}, {{8, 3}, unit::Cavalry, 15},
    {{8, 2}, unit::Shopper, 20},   {{7, 3}, unit::Berserker, 15},  {{7, 2}, unit::Knight, 8},
    {{5, 2}, unit::Swordman, 8},   {{5, 3}, unit::Wizard, 15},     {{6, 2}, unit::Warlock, 15},
    {{6, 3}, unit::Conjurer, 15},  {{2, 4}, unit::Assassin, 15},   {{2, 3}, unit::HeavySwordman, 15},
    {{1, 0}, unit::Wizard, 15},    {{0, 0}, unit::Ranger, 15},     {{5, 0}, unit::Swordman, 8},
    {{6, 0}, unit::Barbarian, 8},  {{7, 0}, unit::Killer, 8},      {{8, 0}, unit::Sage, 15},
    {{9, 0}, unit::Sniper, 15},    {{10, 0}, unit::Firecaster, 8}, {{11, 0}, unit::Caster, 8},
    {{12, 0}, unit::Scholar, 8},   {{12, 1}, unit::Knight, 8},     {{12, 2}, unit::Dwarf, 8},
    {{12, 3}, unit::Bishop, 15},
};
constexpr int randomCaptives[] = {unit::Arcanist, unit::Assassin,  unit::Shadower, unit::Druid,    unit::Swordman,
                                  unit::Warlock,  unit::Berserker, unit::Wizard,   unit::LoyalBow, unit::Sniper};
constexpr GridPos neverJailed[] = {{0, 2}, {2, 2}, {0, 4}, {0, 6}, {4, 2}, {4, 3}};

// A place that the map does not have is passed over, so the tables may name cells without checking
// them.
void jail(VU5BattleLayer& battle, VU5Field* cell, int captive, int keys) {
    if (!cell)
        return;
    cell->addItem(cellItem::Jail, &battle);
    cell->itemUnitType = captive;
    cell->itemValue = keys;
}

/// Every cell on the straight ways from corner to corner.
GridPath roadThrough(std::initializer_list<GridPos> corners) {
    // The road begins with the first corner, so the loop finds nothing to do for that one. Every
    // later corner is reached by single steps and stored once: {3, -1} to {3, 4} gives six cells.
    // Corners that differ in both column and row would be joined by diagonal steps.
    GridPath road{*corners.begin()};
    for (const GridPos corner : corners) {
        for (GridPos at = road.back(); at != corner; road.push_back(at)) {
            at.col += std::clamp(corner.col - at.col, -1, 1);
            at.row += std::clamp(corner.row - at.row, -1, 1);
        }
    }
    return road;
}

} // namespace

// First the fixed captives, then a random one at 10 keys on each cell that can still be built on,
// apart from row 0, column 15 and the neverJailed cells. canBuild is read only after the fixed
// jails are in place.
void VU5BattleLayer::initJail() {
    for (const auto& [place, captive, keys] : fixedJails)
        jail(*this, getField(place), captive, keys);
    for (VU5Field* cell : fields)
        if (cell->canBuild && cell->row != 0 && cell->col != 15 && !listHas(neverJailed, cell->getGridPos()))
            jail(*this, cell, randomCaptives[VU5Dice::below(std::size(randomCaptives))], 10);
    // Only the unit type is set here; item and key count stay as they were.
    for (VU5Field* cell : getFields({{2, 5}, {6, 7}, {10, 3}}))
        cell->itemUnitType = unit::Sage;
}

// Sends a cart on its way with a ball that rams for it. The caption comes with the first cart
// only, as exchange leaves the flag set.
void VU5BattleLayer::tramcar() {
    if (!std::exchange(tramcarFlag, true))
        showCaption(allText(TramcarTitleText), allText(TramcarText), waves::captionPlace(*mapNode));
    tramcarStarted = true;

    constexpr Point Start{1400, 410};
    constexpr float Pace = 120;
    VU5UnitLayer* cart = VU5UnitLayer::create(unit::Tramcar, 1, 200, EnemySide, false);
    cart->setPosition(Start);
    mapNode->addChild(cart, calZorder(Start));
    // Dividing each leg by the same Pace keeps the speed even: 340 takes about 2.8 s and 200 about
    // 1.7. The cart joins the enemy's units only at the end of its ride, after some 4.5 s.
    cart->runAction(act::sequence(act::moveBy(340 / Pace, {-340, 0}), act::moveBy(200 / Pace, {0, -200}),
                                  [this, cart] { enemySide->units.add(cart); }));

    // The ball fights for the player's side, has no lifetime to run out and ignores the bounds.
    // Its damage grows with the wave: 1200 in wave 12.
    auto* ram = make<VU5Ball>(ballKind::Blank);
    ram->keepsHitRecords = ram->lowHitBox = ram->ignoreBounds = true;
    ram->hitRecordPeriod = 1000;
    ram->damage = 100 * getWave();
    ram->isOwn = OwnSide;
    ram->hitSoundKind = 1;
    ram->hasLifetime = false;
    ram->image->setPosition(Start);
    addBall(ram);
    // The cart must know its ball before its thread is scheduled on the next line.
    cart->cartBall = ram;
    cart->schedule(&VU5UnitLayer::tramCarBallThread, 0.01f);
}

// Turns the bridge by a quarter and then lets an event node at its middle make the change. The
// noise starts after the test for the bridge, because only the end of the turn stops it.
void VU5BattleLayer::bridgeRotate() {
    Node* bridge = mapNode->getChildByTag(mapTag::RotatingBridge);
    if (!bridge)
        return;
    ironDoorSoundBegin();
    bridge->runAction(act::sequence(act::rotateBy(2.5f, 90), [this] {
        auto* turning = make<VU5EventNode>();
        turning->setPosition(waves::centreOf({6, 4}));
        mapNode->addChild(turning);
        turning->change();
        ironDoorSoundEnd();
        VU5Sound::playOtherEffect(sound::HeavyDrop);
    }));
}

// Replaces the whole road according to the map and its flags; other maps, and the steles map
// without changeWayFlag, keep theirs. The case with both flags has to come first, as the one with
// a single flag would match it too. The bridge road crosses {3, 1} twice, so a cell alone does not
// tell how far along it a unit is.
void VU5BattleLayer::changeWay() {
    if (mapId == StelesMap && changeWayFlag && changeWayFlag2)
        map->path = roadThrough({{1, -1}, {1, 2}, {4, 2}, {4, 5}, {9, 5}, {9, 3}, {10, 3}, {10, -1}});
    else if (mapId == StelesMap && changeWayFlag)
        map->path = roadThrough({{1, -1}, {1, 2}, {4, 2}, {4, 5}, {13, 5}});
    else if (mapId == RockMap)
        map->path = roadThrough({{-1, 1}, {11, 1}});
    else if (mapId == BridgeMap)
        map->path = roadThrough({{3, -1}, {3, 4}, {11, 4}, {11, 1}, {1, 1}, {1, 6}, {13, 6}, {13, 8}});
}
