/*
 * Puts the hidden thing of a story stage on its map and later answers whether a tap has met it.
 * initSecret looks up the stage in a table, skips a secret already found, and then either places a
 * plain marker or runs the step the table names. Rows without a secret number are always carried
 * out, and where it matters their step looks at the found secrets itself. Tappable markers gather
 * in secretItems, which isTouchSecretItem searches. The clock stage also loads the open tunes,
 * which note follows one note at a time.
 */
#include "battle/stage/Stage.h"

#include "battle/input/ControlSteps.h"
#include "battle/stage/VU5Opern.h"
#include "battle/stage/VU5Tree.h"

#include <variant>

namespace {

constexpr int NoSecret = -1;
// Stands for the difficulty being played, so such a row fits all of them.
constexpr int AnyDifficulty = -1;
constexpr int Untagged = Node::NoTag;
constexpr int OnTheGround = 1;
constexpr int StormSecret = 20;

/// Something to be found on a cell.
struct Marker {
    const char* picture;
    int tag;
    GridPos place;
    Point offset = {}; ///< from the middle of the cell
    Point anchor = BottomAnchor;
    float scale = 1;
    // Left empty, the marker is drawn by where it stands, like a unit; a value fixes its layer.
    std::optional<int> zOrder = {};
    bool clearsCell = true;
    bool tappable = true;
};

// The place is worked out from column and row and not from the cell, so a marker also appears
// where the map has no cell. {7, 1} with an offset of {0, -10} lies at 7.5 and 1.5 cell sizes, 10
// lower.
Sprite* put(VU5BattleLayer& battle, const Marker& marker) {
    if (VU5Field* cell = battle.getField(marker.place); cell && marker.clearsCell)
        cell->cleanItem();
    const Point point = Point{marker.place.col + 0.5f, marker.place.row + 0.5f} * CellSize + marker.offset;
    const int zOrder = marker.zOrder.value_or(VU5BattleLayer::calZorder(point));
    Sprite* sprite = battle.addMapSprite(marker.picture, point, zOrder, marker.anchor);
    sprite->setScale(marker.scale);
    sprite->setTag(marker.tag);
    // Only what is listed here can be found by isTouchSecretItem; the rest is scenery.
    if (marker.tappable)
        battle.secretItems.add(sprite);
    return sprite;
}

/// A marker that takes its cell.
Sprite* putBlocking(VU5BattleLayer& battle, const Marker& marker) {
    if (VU5Field* cell = battle.getField(marker.place))
        cell->canBuild = false;
    return put(battle, marker);
}

/// A chest stays when its secret has been found, open.
Sprite* putChest(VU5BattleLayer& battle, const std::string& name, int secret, int tag, GridPos place) {
    // A found chest gets the open picture, no tag, and no entry among the things to tap, so it
    // cannot be opened twice.
    const bool found = playerInfo().getSecret(secret);
    const std::string picture = name + (found ? "2.png" : "1.png");
    // The marker keeps only a pointer into the string, which therefore has to live until the
    // sprite is made.
    return putBlocking(battle, {.picture = picture.c_str(),
                                .tag = found ? Untagged : tag,
                                .place = place,
                                .offset = {0, -37},
                                .tappable = !found});
}

/// Takes the item off a cell and lets a secret move in.
template <typename Step>
void onCleared(VU5BattleLayer& battle, GridPos place, Step step) {
    if (VU5Field* cell = battle.getField(place)) {
        cell->cleanItem();
        step(*cell);
    }
}

void putWoodChest(VU5BattleLayer& battle) {
    putChest(battle, "woodChest", 4, 2008, {5, 5});
}

void putToolChest(VU5BattleLayer& battle) {
    putChest(battle, "goldenChest", 5, 2009, {8, 0});
}

// The chest in the corner is overgrown until it has been found. A chest already open stands there
// without brambles.
void putBrambleChest(VU5BattleLayer& battle) {
    constexpr int Secret = 16;
    constexpr int ToughestBramble = 4;
    Sprite* chest = putChest(battle, "goldenChest", Secret, 2011, {0, 0});
    // Moves the chest back, and the bramble is then set one above it, so the bramble covers the
    // chest.
    chest->setLocalZOrder(chest->getLocalZOrder() - 15);
    if (playerInfo().getSecret(Secret))
        return;
    VU5Field* cell = battle.getField(0, 0);
    cell->addBramble(ToughestBramble, &battle);
    cell->placedUnit->brambleSprite->setLocalZOrder(chest->getLocalZOrder() + 1);
}

/// Four stones are to be pushed onto four marks.
void putStonePuzzle(VU5BattleLayer& battle) {
    for (GridPos place : {GridPos{4, 0}, {3, 4}, {6, 1}, {7, 5}}) {
        put(battle, {.picture = "stoneMatrix.png",
                     .tag = Untagged,
                     .place = place,
                     .offset = {0, -13},
                     .anchor = CentreAnchor,
                     .scale = 0.8f,
                     .zOrder = OnTheGround,
                     .tappable = false});
        // stoneThread goes by this flag, not by the picture: the puzzle is solved when every cell
        // that has it also carries a stone.
        battle.getField(place)->hasStoneMatrix = true;
    }
    // Each stone starts in the row of a mark, one or two columns off: {3, 0} is next to {4, 0},
    // while {8, 1} is two from {6, 1}. None starts on a mark, so the puzzle cannot be solved at
    // once.
    for (GridPos place : {GridPos{3, 0}, {2, 4}, {8, 1}, {6, 5}})
        onCleared(battle, place, [&](VU5Field& cell) { battle.createStone(&cell); });
    battle.schedule(&VU5BattleLayer::stoneThread, 1);
}

// The stone carries the secret with it; the mark goes on the unit and not on the cell, and only if
// a unit was really placed.
void putHollowStone(VU5BattleLayer& battle) {
    onCleared(battle, {8, 3}, [&](VU5Field& cell) {
        battle.createStone2(&cell);
        if (cell.placedUnit)
            cell.placedUnit->secretItemCarrier = true;
    });
}

// The matrix is there even when its secret has been found; only secretMarkA is then left off.
// canBuild is set after the item is in, so that a tower can stand on it.
void putUpgradeMatrix(VU5BattleLayer& battle) {
    constexpr int Secret = 6;
    onCleared(battle, {3, 4}, [&](VU5Field& cell) {
        cell.addItem(cellItem::StoneMatrix, &battle);
        cell.canBuild = true;
        cell.secretMarkA = !playerInfo().getSecret(Secret);
    });
}

void putWell(VU5BattleLayer& battle) {
    const Sprite* well = putBlocking(battle, {"well.png", 1998, {8, 4}, {0, -50}});
    // The water is a sprite of its own with its own tag, one layer above the well and placed from
    // the well's position, so it follows if the well is moved here.
    battle.addMapSprite("wellWater1.png", well->getPosition() + Point{-0.2f, 43.5f}, well->getLocalZOrder() + 1)
        ->setTag(1999);
}

// The three clocks stand there whether or not any tune is still open; initOperns decides what
// playing them can bring.
void putClocks(VU5BattleLayer& battle) {
    putBlocking(battle, {"clock1.png", 2000, {4, 0}, {0, -50}});
    putBlocking(battle, {"clock2.png", 2001, {6, 0}, {0, -50}});
    putBlocking(battle, {"clock3.png", 2002, {8, 0}, {0, -50}});
    battle.initOperns();
}

void putStrangePine(VU5BattleLayer& battle) {
    onCleared(battle, {3, 1}, [](VU5Field& cell) {
        // The tree has to exist before its picture can be changed on the next line.
        cell.createTree(treeKind::Pine);
        cell.tree->image->setTexture("pineTreeSpecial.png");
        cell.secretMarkB = true;
    });
}

void putTreasurePoint(VU5BattleLayer& battle) {
    onCleared(battle, {0, 4}, [&](VU5Field& cell) {
        cell.hasTreasurePoint = true;
        battle.addMapSprite("treasurePoint.png", cell.getUnitPosition() + Point{0, 6}, OnTheGround);
    });
}

void putSecretRoad(VU5BattleLayer& battle) {
    if (VU5Field* cell = battle.getField(9, 4)) {
        cell->secretNoBuild = true;
        battle.addMapSprite("secretRoad1.png", cell->getCenter(), OnTheGround)->setTag(mapTag::SecretRoad);
    }
}

// She waits unseen at the map's origin. She is in secretItems from the start, but hidden sprites
// do not answer to a tap, so she can be caught only while she is shown.
void putShyMermaid(VU5BattleLayer& battle) {
    battle.mermaid = addProp(battle, "mermaidImage1.png", {});
    battle.mermaid->setTag(2025);
    battle.mermaid->setVisible(false);
    battle.secretItems.add(battle.mermaid);
}

/// It shows only in the light of a seer.
void putHiddenStaff(VU5BattleLayer& battle) {
    constexpr GridPos Place{9, 3};
    Sprite* staff = put(battle, {"battleZhang.png", 2027, Place});
    staff->setOpacity(180);
    staff->setVisible(false);
    battle.getField(Place)->secretSpriteA = staff;
}

void putPearlShell(VU5BattleLayer& battle) {
    if (VU5Field* cell = battle.getField(9, 4)) {
        // The old shell goes first, so that the cell is left with the special one alone.
        cell->cleanShell();
        cell->createShell(true);
    }
}

// The mermaid is set up as an enemy unit and kept in secretNode; the cell is marked as well.
void putLostMermaid(VU5BattleLayer& battle) {
    onCleared(battle, {8, 3}, [&](VU5Field& cell) {
        cell.cleanShell();
        cell.secretMarkC = true;
        battle.secretNode = addEnemy(battle, unit::Mermaid, 1, cell.getUnitPosition());
        battle.secretNode->idleAnimate();
    });
}

/// It can be taken once three seers light it.
void putLightStone(VU5BattleLayer& battle) {
    onCleared(battle, {6, 2}, [&](VU5Field& cell) {
        cell.lightStone = addProp(battle, "battleStone1.png", cell.getUnitPosition());
        cell.lightStone->setTag(2028);
    });
}

enum class InChallenge { Absent, Present };

/// A stage's secret: a plain marker, or whatever its own step puts on the map.
struct Hiding {
    int chapter;
    int stage;
    int secret; ///< nothing is placed once this one has been found
    // Absent rows are left out when the stage is played endlessly.
    InChallenge inChallenge;
    // Either a marker, which put can place as it is, or a function that does more than that.
    // initSecret tells them apart by the type held.
    std::variant<Marker, void (*)(VU5BattleLayer&)> content;
    int difficulty = difficulties::Normal;
};

using enum InChallenge;

// The first row that fits is taken, so a second row for the same stage and difficulty would never
// be reached. Rows without a difficulty are for Normal. To add a secret that needs more than a
// marker, write a step above and name it here.
constexpr Hiding hidings[] = {
    {chapters::Bandits, 2, 1, Absent, Marker{"battleSword.png", 1995, {7, 1}, {0, -10}}},
    {chapters::Bandits, 3, 2, Absent, Marker{"battleShield.png", 1996, {3, 2}}},
    {chapters::Bandits, 4, NoSecret, Absent, putWoodChest},
    {chapters::Bandits, 5, NoSecret, Absent, putStonePuzzle, difficulties::Elite},
    {chapters::Bandits, 6, NoSecret, Absent, putToolChest},
    {chapters::Bandits, 8, 7, Absent, putHollowStone},
    {chapters::Bandits, 9, NoSecret, Present, putUpgradeMatrix},
    {chapters::Goblins, 0, NoSecret, Present, putWell},
    {chapters::Goblins, 6, NoSecret, Present, putClocks, AnyDifficulty},
    {chapters::Forest, 3, 14, Present, putStrangePine},
    {chapters::Forest, 4, 13, Absent, putTreasurePoint},
    {chapters::Forest, 5, NoSecret, Absent, putBrambleChest, AnyDifficulty},
    {chapters::Fog, 0, 17, Present, Marker{"secretArmour.png", 2013, {7, 5}, {0, -15}, {0.5f, 0.4f}, 0.7f}},
    {chapters::Fog, 7, 18, Present,
     Marker{"marketStone1.png", 2015, {0, 5}, {-2, 10}, CentreAnchor, 0.8f, OnTheGround, false}},
    {chapters::Fog, 9, 19, Absent, putSecretRoad},
    {chapters::Pirates, 3, 23, Present, Marker{"secretKnife.png", 2024, {2, 5}, {0, -10}}},
    {chapters::Pirates, 9, NoSecret, Present, putShyMermaid},
    {chapters::Sea, 1, 25, Absent, putHiddenStaff},
    {chapters::Sea, 4, 26, Absent, putPearlShell},
    {chapters::Sea, 7, 28, Absent, putLostMermaid},
    {chapters::Sea, 9, 27, Absent, putLightStone},
    {chapters::Wolves, 9, 31, Absent, Marker{"secretDagger2.png", 2030, {10, 1}, {}, CentreAnchor}},
    {chapters::Spiders, 8, 36, Present, Marker{"secretAxe.png", 2031, {7, 5}, {}, CentreAnchor}},
    {chapters::Frost, 1, 38, Present, Marker{"secretSwordKing.png", 2032, {0, 1}, {}, CentreAnchor}},
    {chapters::Frost, 4, 39, Present, Marker{"landmark.png", Untagged, {9, 0}, {}, CentreAnchor, 1, 10}},
    {chapters::Demons, 1, 42, Absent, Marker{"secretKnife.png", 2033, {6, 0}, {}, CentreAnchor}},
    {chapters::Ghosts, 1, 45, Absent, Marker{"secretstone.png", 2034, {7, 6}, {}, CentreAnchor}},
};

const Hiding* findHiding(const VU5BattleLayer& battle) {
    for (const Hiding& hiding : hidings) {
        // AnyDifficulty is replaced by the battle's own, which then always matches.
        const int difficulty = hiding.difficulty == AnyDifficulty ? battle.difficulty : hiding.difficulty;
        if (battle.isStage(hiding.chapter, hiding.stage, difficulty) &&
            (hiding.inChallenge == Present || !battle.stageEndless))
            return &hiding;
    }
    return nullptr;
}

} // namespace

// Only the story hides anything. Called once the cells exist, since the steps clear and mark them.
void VU5BattleLayer::initSecret() {
    if (mode != battleMode::Story)
        return;
    const Hiding* hiding = findHiding(*this);
    if (!hiding) {
        // Reached whenever no row fits, which includes a known stage played on another difficulty,
        // or endlessly where its row says Absent. In the fog the storm's secret is then open,
        // unless it has been found.
        stormSecretFlag = chapter == chapters::Fog && !playerInfo().getSecret(StormSecret);
        return;
    }
    if (hiding->secret != NoSecret && playerInfo().getSecret(hiding->secret))
        return;
    if (const Marker* marker = std::get_if<Marker>(&hiding->content))
        put(*this, *marker);
    else
        std::get<1>(hiding->content)(*this);
}

// Loads the tunes not yet found. operns holds those that can still be won, matchingOperns those
// that fit the notes played so far, and opernIndex the position of the next note; the three are
// reset together.
void VU5BattleLayer::initOperns() {
    operns.clear();
    for (int type = 0; type < VU5Opern::Count; ++type)
        if (auto* tune = make<VU5Opern>(type); !playerInfo().getSecret(tune->getSecretIndex()))
            operns.add(tune);
    matchingOperns = operns;
    opernIndex = 0;
}

// Takes one note. A tune it completes is awarded; otherwise the tunes that still fit are kept.
// Both questions use opernIndex as it stood before this note, so it may be raised only after them.
void VU5BattleLayer::note(int note) {
    constexpr int TuneText = 338;
    const auto tunesThatAre = [&](VU5Opern::Match match) {
        return matchingOperns.filter([&](VU5Opern* tune) { return tune->isRight(opernIndex, note) == match; });
    };
    // If several tunes end with this note, the last in the list is awarded. With none, back has to
    // give null.
    if (const VU5Opern* played = tunesThatAre(VU5Opern::Match::Complete).back()) {
        awardSecret(*this, played->getSecretIndex(), played->getSoulStoneIndex(), {550, 150}, TuneText);
        // One tune is all a battle gives: with operns empty, later notes find nothing to match.
        operns.clear();
    }
    matchingOperns = tunesThatAre(VU5Opern::Match::SoFar);
    ++opernIndex;
    // After a wrong note the player may begin any open tune anew.
    if (matchingOperns.empty() || operns.empty()) {
        // The wrong note itself is used up and not tried as the first of a new tune. If the second
        // note is wrong, the next one played counts as note 0 again.
        matchingOperns = operns;
        opernIndex = 0;
    }
}

// Two areas count: a box of the picture's full size standing on the marker's position, and its
// real bounds with scale and anchor. At {300, 200} a picture of 60 by 80 answers from 270 to 330
// across and 200 to 280 up. Small or centred markers are thus easier to hit.
Sprite* VU5BattleLayer::isTouchSecretItem(Point point) {
    return secretItems.findIf([&](Sprite* marker) {
        const Size size = marker->getContentSize();
        const Rect aboveFoot{marker->getPosition() - Point{size.width / 2, 0}, size};
        return marker->isVisible() && (aboveFoot.contains(point) || marker->getBoundingBox().contains(point));
    });
}

// Looks among the player's own stones only and takes the first visible one whose box, centred on
// its position, holds the point; null if there is none.
Sprite* VU5BattleLayer::isTouchDevilStone(Point point) {
    return ownSide->devilStones.findIf([&](Sprite* stone) {
        return stone->isVisible() && Rect::around(stone->getPosition(), stone->getContentSize()).contains(point);
    });
}
