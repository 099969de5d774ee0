/*
 * Loads the pictures of a map and derives the grid's size from them. initMap picks one of two
 * ways, the pit for automatic fights or a landscape with its scenery, and each returns the size of
 * its ground picture. That size, divided by the cell size, gives the column and row counts that
 * the cells and the tide layer are built on. On the map for fights between players, the pit also
 * starts the battle, once its gates have closed.
 */
#include "battle/VU5BattleLayer.h"

#include "app/ids/Sounds.h"
#include "framework/VU5Animate.h"
#include "tables/maps/VU5Map.h"
#include "util/VU5Sound.h"

namespace {

constexpr int FortressMap = 18;
constexpr int ArenaMap = 64;

constexpr Point BottomLeft{0, 0};
constexpr Point BottomRight{1, 0};
constexpr Point TopLeft{0, 1};
// The middle of the lower edge, so a picture's position is the point where it touches the ground.
constexpr Point Foot{0.5f, 0};

/// Runs of maps whose scenery lies over the whole background.
constexpr std::pair<int, int> coveredMaps[] = {{2, 2},   {4, 5},   {7, 7},   {9, 24},  {26, 26}, {28, 30},
                                               {32, 37}, {47, 49}, {59, 63}, {65, 65}, {70, 71}, {200, 202}};

// The drawing order follows from where the picture stands; raise shifts it up, or down if
// negative, without moving the picture.
Sprite* addStanding(VU5BattleLayer& battle, const std::string& picture, Point place, int raise = 0) {
    return battle.addMapSprite(picture, place, VU5BattleLayer::calZorder(place) + raise, Foot);
}

/// What is drawn over the units: treetops, roofs and the mouths of caves.
void addScenery(VU5BattleLayer& battle, Size mapSize) {
    const int id = battle.mapId;
    const std::string own = fmt::format("scenery{}.png", id);
    const auto add = [&](const std::string& picture, Point place, Point anchor) {
        battle.addMapSprite(picture, place, mapOrder::UpperScenery, anchor);
    };

    // Both ends of a run count. Maps 95 to 106 share a single picture, and a map in neither group
    // gets nothing from this step.
    if (std::ranges::any_of(coveredMaps, [id](auto run) { return isBetween(id, run.first, run.second); }))
        add(own, {}, BottomLeft);
    else if (isBetween(id, 95, 106))
        add("scenery95.png", {}, BottomLeft);

    // Comes on top of the step above: maps 15 and 71 lie in a run and get a second picture, while
    // 1, 8, 25 and 66 lie in none and place their only one differently.
    switch (id) {
    case 1: add(own, {1100, 0}, Foot); break;
    case 8: add(own, {}, BottomRight); break;
    // The new anchor moves the picture so that its lower right corner meets the point; the drawing
    // order stays as worked out for that point.
    case 15: addStanding(battle, "mineCave.png", {1300, 358})->setAnchorPoint(BottomRight); break;
    case 25: add(own, {mapSize.width, 0}, BottomRight); break;
    case 66: add(own, {0, mapSize.height}, TopLeft); break;
    case 71: add("scenery71_2.png", {0, mapSize.height}, TopLeft); break;
    }
}

/// The crystal that the siege is about.
void addCrystal(VU5BattleLayer& battle) {
    constexpr Point crystal{550, 318};
    // The tag lets other code find the crystal among the map's children.
    addStanding(battle, "mapCrystal1.png", crystal)->setTag(mapTag::Crystal);
    battle.addMapSprite("crystalShadow.png", crystal + Point{0, 24}, 1);
    battle.addMapSprite("shadow.png", crystal + Point{0, 26}, 1)->setScale(1.6f);
    addStanding(battle, "seaweed1.png", crystal + Point{-54, 38});
    addStanding(battle, "seaweed1.png", crystal + Point{-86, 10})->setScale(0.7f);
    // The -8 draws these weeds lower than their own place would give.
    addStanding(battle, "seaweed3.png", crystal + Point{-50, -15}, -8);
    addStanding(battle, "seaweed2.png", crystal + Point{40, -24}, -8);
    addStanding(battle, "seaweed2.png", crystal + Point{78, 10}, -8);
}

/// The last map has a second look, which fades in as the devil enters.
void addDevilLooks(VU5BattleLayer& battle, Sprite* background) {
    constexpr int CoverOrder = 5;
    const auto add = [&](const char* suffix, int zOrder) {
        return battle.addMapSprite(fmt::format("map{}{}", battle.mapId, suffix), {}, zOrder, BottomLeft);
    };
    battle.baseBackground = background;
    battle.baseCover = add("_cover.png", CoverOrder);
    battle.altBackground = add("_2.jpg", mapOrder::Background);
    battle.altCover = add("_cover2.png", CoverOrder);
    // The second look is loaded at the start but fully transparent, so the change during the
    // battle only has to alter opacities.
    battle.altBackground->setOpacity(0);
    battle.altCover->setOpacity(0);
}

Size addLandscape(VU5BattleLayer& battle) {
    constexpr int SiegeMap = 57;
    constexpr int DevilMap = 118;
    Sprite* background =
        battle.addMapSprite(fmt::format("map{}.jpg", battle.mapId), {}, mapOrder::Background, BottomLeft);
    // The size is needed for pictures that hang from the right or upper edge of the map.
    addScenery(battle, background->getContentSize());
    if (battle.mapId == SiegeMap)
        addCrystal(battle);
    else if (battle.mapId == DevilMap)
        addDevilLooks(battle, background);
    return background->getContentSize();
}

void startFight(VU5BattleLayer& battle) {
    // Five jolts of 5 points up and down again, half a second in all, which leave the map where it
    // was.
    battle.mapNode->runAction(act::repeat(act::sequence(act::moveBy(0.05f, {0, 5}), act::moveBy(0.05f, {0, -5})), 5));
    // The action only starts above and does not wait, so the fight is already running while the
    // map still shakes.
    battle.battleRunning = true;
    VU5Sound::playBackGroundMusic(music::Arena);
    battle.pvpModeStart();
}

/// The pit of the automatic fights. Between players its gates slam shut to open the fight.
Size addPit(VU5BattleLayer& battle) {
    // Below the floor's order of 0, so the gates slide beneath the floor picture, while the stands
    // are drawn far above it.
    constexpr int GateOrder = -1;
    constexpr int FireOrder = 300;
    constexpr int StandsOrder = 20000;
    constexpr Point rightEdge{1200, 0};
    constexpr Point gateTravel{500, 0};

    Sprite* floor = battle.addMapSprite("mapPvp1.png", {}, 0, BottomLeft);
    battle.addMapSprite("mapPvp2.png", {}, mapOrder::Background, BottomLeft);
    Sprite* leftGate = battle.addMapSprite("mapPvp4.png", {}, GateOrder, BottomLeft);
    Sprite* rightGate = battle.addMapSprite("mapPvp3.png", rightEdge, GateOrder, BottomRight);
    // The other map that uses the pit keeps its gates shut from the beginning and does not start
    // the fight from this function.
    if (battle.mapId == mapIds::Pvp) {
        leftGate->setPosition(-gateTravel);
        // Only the left gate carries the start, so it happens once. Both gates move for one
        // second, the left from -500 to 0 and the right from 1700 to 1200, and so they meet their
        // places together.
        leftGate->runAction(act::sequence(act::moveBy(1, gateTravel), [&battle] { startFight(battle); }));
        rightGate->setPosition(rightEdge + gateTravel);
        rightGate->runAction(act::moveBy(1, -gateTravel));
    }
    battle.addMapSprite("sceneryPvp1.png", {}, StandsOrder, BottomLeft);
    battle.addMapSprite("sceneryPvp2.png", rightEdge, StandsOrder, BottomRight);
    for (float x : {440.f, 776.f}) {
        Sprite* fire = battle.addMapSprite("littleFire1.png", {x, 122}, FireOrder);
        fire->setScale(2);
        fire->runAction(act::repeatForever(VU5Animate::animateWithSprite("littleFire", 1, 6, 0.6f, false)));
    }
    return floor->getContentSize();
}

} // namespace

void VU5BattleLayer::initMap() {
    map = make<VU5Map>();
    map->init(mapId);
    const Size size = isOneOf(mapId, mapIds::Pvp, ArenaMap) ? addPit(*this) : addLandscape(*this);
    map->mapWidth = static_cast<int>(size.width);
    map->mapHeight = static_cast<int>(size.height);
    // Whole-number division: a strip of the picture narrower than a cell gets no column or row.
    map->columnCount = map->mapWidth / CellSize;
    map->rowCount = map->mapHeight / CellSize;
    // Runs with the grid's size known but before initFields has made the cells, so nothing in it
    // can rely on getField. A world boss battle on the same map goes without this step.
    if (mapId == FortressMap && mode != battleMode::WorldBoss)
        initChapter2Boss();
}
