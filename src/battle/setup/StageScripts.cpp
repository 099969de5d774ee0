/*
 * Arranges a stage's board, captions and special rules before the fight. initScript builds a
 * short-lived StageScript that first offers the trial tower and the panel tip, then hands over to
 * the method for the chapter, which switches on the stage. Stage data sits in the tables at the
 * top, looked up by chapter and stage, by stage alone or by map. The methods mostly set flags and
 * counters on the battle layer for later code to read, and build through the steps of
 * StageDresser. initTalking is separate and adds the dialogue for normal story battles.
 */
#include "battle/VU5BattleLayer.h"

#include "app/ids/Sounds.h"
#include "battle/effects/VU5EventNode.h"
#include "battle/field/VU5Field.h"
#include "battle/hud/VU5CardLayer.h"
#include "battle/setup/StageDresser.h"
#include "battle/unit/VU5UnitLayer.h"
#include "model/loot/VU5LootData.h"
#include "model/player/VU5ChapterInfo.h"
#include "model/roster/VU5TowerInfo.h"
#include "model/unit/VU5UnitModel.h"
#include "scenes/dialogue/VU5TalkingLayer.h"
#include "tables/maps/VU5Map.h"
#include "util/CsvTools.h"
#include "util/VU5Sound.h"

namespace {

// Rows of the captions.
constexpr int HintText = 220;
constexpr int ChallengeText = 221;
constexpr int OnTrialText = 222;
constexpr int JokerText = 230;
constexpr int RockText = 234;
constexpr int KeysText = 237;
constexpr int JailsText = 238;
constexpr int FireAltarText = 243;
constexpr int FireTowersText = 245;
constexpr int BrambleText = 246;
constexpr int FogText = 247;
constexpr int WindAltarText = 248;
constexpr int BarrelChallengeText = 249;
constexpr int BarrelText = 250;
constexpr int OctopusChallengeText = 251;

constexpr Point Foot{0.5f, 0};

/// Where the tower that a stage unlocks stands for the player to try, and what is said about it: a row of text, a
/// sentence, or else just its name.
struct Trial {
    int chapter;
    int stage;
    GridPath cells;
    // 0 stands for no row. A sentence, if given, wins over the row.
    int captionRow = 0;
    const char* sentence = nullptr;
};

// The kind of tower is not listed, as it comes from the unlock data. For chapter 0, stage 9 that
// tower is built on both cells and row 231 is shown; stage 6 has neither row nor sentence, so the
// tower's name is used.
const Trial trials[] = {
    {0, 6, {{4, 3}, {4, 5}}},
    {0, 7, {{2, 2}, {2, 4}}},
    {0, 9, {{7, 1}, {7, 2}}, 231},
    {0, 10, {{2, 4}}, 232},
    {1, 0, {{3, 4}}, 233},
    {1, 2, {{0, 1}}, 235},
    {1, 4, {{1, 2}, {3, 4}}, 236},
    {1, 6, {{8, 2}, {8, 4}}, 239},
    {1, 7, {{4, 4}}, 240},
    {1, 9, {{2, 3}}, 241},
    {2, 0, {{3, 3}}, 242},
    {2, 1, {{1, 1}, {2, 4}}, 244},
    {2, 3, {{3, 3}}},
    {2, 4, {{6, 3}}, 0, "诗人可以魅惑敌人,而且不会因此遭受攻击哦~"},
    {2, 7, {{1, 5}}, 0, "野蛮人会在受伤后狂暴,攻速暴增!"},
    {2, 10, {{1, 2}}},
};

/// The tips that the control panel offers until their stage is passed.
constexpr struct {
    int chapter, stage, tip;
} panelTips[] = {{3, 0, 3}, {5, 0, 5},  {5, 3, 6},  {5, 5, 7},  {5, 11, 8},
                 {6, 0, 9}, {6, 4, 11}, {6, 8, 12}, {6, 11, 13}};

/// By stage of the forest chapter.
const GridPath fireAltars[chapters::StagesEach] = {
    {{0, 2}, {6, 4}}, {{6, 1}}, {{5, 2}},         {{2, 1}, {8, 4}}, {{8, 4}}, {{6, 3}},
    {{5, 4}},         {{6, 3}}, {{6, 4}, {7, 1}}, {{5, 2}},         {{4, 1}}, {{3, 3}},
};

/// By stage of the frost chapter.
constexpr struct {
    GridPos bonfire;
    // Null where the stage has no prop, and then propCell is not used.
    const char* prop = nullptr;
    GridPos propCell{};
} frostCamps[chapters::StagesEach] = {
    {{6, 2}},
    {{4, 4}, "iceStone.png", {1, 1}},
    {{5, 1}, "icePier.png", {1, 0}},
    {{5, 4}},
    {{5, 2}},
    {{5, 3}},
    {{4, 2}, "iceStone.png", {9, 4}},
    {{7, 4}},
    {{6, 3}, "icePier.png", {1, 3}},
    {{6, 2}},
    {{5, 4}},
    {{3, 2}, "icePier.png", {9, 3}},
};

/// The circle in which the demon lord sleeps, and the apostles who try to wake him.
const struct {
    // Matched against the battle's map and not its stage. A map that is missing here, such as 96
    // or 105, gets neither circle nor apostles.
    int mapId;
    GridPos circle;
    GridPath guards;
} demonCircles[] = {
    {95, {5, 4}, {{4, 3}, {4, 5}, {6, 3}, {6, 5}}},
    {97, {3, 2}, {{2, 1}, {2, 3}, {4, 1}, {4, 3}}},
    {98, {6, 2}, {{5, 1}, {5, 3}, {7, 3}}},
    {99, {7, 4}, {{6, 3}, {6, 5}, {8, 5}, {8, 3}}},
    {100, {9, 2}, {{8, 1}, {8, 3}, {10, 3}, {10, 1}}},
    {101, {5, 4}, {{4, 3}, {4, 5}, {6, 5}, {6, 3}}},
    {102, {6, 4}, {{5, 3}, {5, 5}, {7, 5}, {7, 3}}},
    {103, {6, 2}, {{5, 1}, {5, 3}, {7, 3}, {7, 1}}},
    {104, {6, 2}, {{5, 3}, {5, 1}, {7, 3}, {7, 1}}},
    {106, {6, 0}, {{5, 0}, {7, 0}}},
};

// The two outermost columns at either end, 0 and 1 and 13 and 14, in rows 2 to 5.
const GridPath devilEdges = {{0, 2},  {0, 3},  {0, 4},  {0, 5},  {1, 2},  {1, 3},  {1, 4},  {1, 5},
                             {13, 2}, {13, 3}, {13, 4}, {13, 5}, {14, 2}, {14, 3}, {14, 4}, {14, 5}};
// The ground between the edges. Columns 2 and 12 are taken whole, from row 2 to 5; columns 3 and
// 11 give row 5 alone, and columns 4 to 10 leave out row 4.
const GridPath devilEarth = {{2, 2}, {2, 3},  {2, 4}, {2, 5}, {12, 2}, {12, 3}, {12, 4}, {12, 5},
                             {3, 5}, {11, 5}, {4, 2}, {4, 3}, {4, 5},  {5, 2},  {5, 3},  {5, 5},
                             {6, 2}, {6, 3},  {6, 5}, {7, 2}, {7, 3},  {7, 5},  {8, 2},  {8, 3},
                             {8, 5}, {9, 2},  {9, 3}, {9, 5}, {10, 2}, {10, 3}, {10, 5}};

/// Gives a stage its character before the first wave. What is not marked as for the story also happens on the higher
/// difficulties and in the stage's endless challenge.
class StageScript : StageDresser {
public:
    using StageDresser::StageDresser;

    // The trial and the tip come before the chapter's own changes. A chapter without a case gets
    // nothing beyond those two.
    void run() {
        offerTrial();
        offerPanelTip();
        switch (battle.chapter) {
        case chapters::Bandits: return bandits();
        case chapters::Goblins: return goblins();
        case chapters::Forest: return forest();
        case chapters::Fog: return fog();
        case chapters::Pirates: return pirates();
        case chapters::Wolves: return wolves();
        case chapters::Spiders: return spiders();
        case chapters::Frost: return frost();
        case chapters::Demons: return demons();
        case chapters::Ghosts: return ghosts();
        }
    }

private:
    bool isNormalStory() const { return battle.mode == battleMode::Story && battle.difficulty == difficulties::Normal; }

    Point aboveCentre(float height) const {
        const Size view = battle.getContentSize();
        return {view.width / 2, view.height / 2 + height};
    }

    void caption(int row) { battle.showStageCaption(allText(row)); }

    void captionAfter(float seconds, int row) {
        // The layer is captured under its own name because this script object is gone by the time
        // the delay ends. Capturing this would leave a dangling pointer.
        battle.after(seconds, [&battle = battle, row] { battle.showStageCaption(allText(row)); });
    }

    /// Lets the player use a kind in this battle only; the player's own records stay as they are.
    VU5UnitBasicData& lend(int type, std::initializer_list<int> skills, int skillLevel) {
        // The skills are set on a copy of the roster entry, which must exist for the kind. The
        // copy's skills are then written to the battle's own record, and that record is returned
        // so that the caller can raise it further, as spiders does with level and power.
        VU5TowerStruct lent = *towerInfo().getTowerStruct(type);
        for (int skill : skills)
            lent.setTowerSkills(skill, skillLevel);
        battle.freeUseTypes.push_back(type);
        VU5UnitBasicData& record = battle.ownSide->unitBasicData[type];
        record.skills = lent.skills;
        return record;
    }

    void lendUnlessOwned(int type) {
        // Tower level 0 means that the player does not own the tower. The difficulty is not
        // checked, so this also lends on the higher story difficulties when bandits calls it.
        if (battle.mode == battleMode::Story && VU5TowerInfo::isTower(type) && towerInfo().getTowerLevel(type) == 0)
            lend(type, {1}, 1);
    }

    // Takes the first tower that the stage unlocks, lends it if needed and sets it up where the
    // trials table says. The first three stages, an empty unlock list and a negative first entry
    // offer nothing.
    void offerTrial() {
        const int key = chapters::stageKey(battle.chapter, battle.stage);
        if (!isNormalStory() || key < 3)
            return;
        const std::vector<int> unlocks = VU5LootData::getTowerUnlock(key);
        if (unlocks.empty() || unlocks.front() < 0)
            return;
        // Done before the table is searched, so a stage without a row there still lends the tower.
        lendUnlessOwned(unlocks.front());
        for (const Trial& trial : trials) {
            if (trial.chapter == battle.chapter && trial.stage == battle.stage)
                present(trial, unlocks.front());
        }
    }

    void present(const Trial& trial, int type) {
        // The tree goes on the cell beside {3, 3}, where this stage's trial tower stands.
        if (battle.isStage(chapters::Forest, 0, difficulties::Normal))
            plantThemeTree({2, 3});
        for (GridPos place : trial.cells)
            build(type, place);

        if (trial.sentence)
            battle.showStageCaption(trial.sentence);
        else if (trial.captionRow != 0)
            caption(trial.captionRow);
        else
            battle.showCaption(global().getModel(type)->name, allText(OnTrialText), aboveCentre(180), true);
        if (battle.isStage(chapters::Bandits, 6, difficulties::Normal))
            VU5Sound::playOtherEffect(sound::SignReward);
    }

    void offerPanelTip() {
        // The rows name different stages, so at most one tip appears. isUnpassedStage accepts only
        // normal difficulty.
        for (const auto& [chapter, stage, tip] : panelTips) {
            if (battle.isUnpassedStage(chapter, stage))
                battle.controlPanel->tipShow(tip);
        }
    }

    void keepFlagsOff(GridPos place) {
        // Marks the cell as having a circle already, without adding one.
        at(place, [](VU5Field& cell) { cell.hasEvolveCircle = true; });
    }

    // The node is added and returned even if the place is outside the grid, so callers can chain
    // an effect onto the result. In that case it keeps its default position.
    VU5EventNode* addEventNode(GridPos place, Point offset = {}) {
        auto* node = VU5EventNode::create();
        at(place, [&](VU5Field& cell) { node->setPosition(cell.getCenter() + offset); });
        battle.mapNode->addChild(node);
        return node;
    }

    Sprite* addProp(const char* picture, Point place) {
        // The drawing order is worked out from the place itself, so a prop that is moved later
        // would need a new one.
        return battle.addMapSprite(picture, place, VU5BattleLayer::calZorder(place));
    }

    void bandits() {
        if (battle.stage == 4) {
            lendUnlessOwned(unit::Hammerman);
            for (VU5Field* cell : battle.getFields({{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}, {1, 2}}))
                cell->isPit = true;
        } else if (battle.stage == 10) {
            raiseSteles();
        }
        // The pits and steles above belong to the stage on every difficulty and in its challenge.
        // The towers and the caption below are for the normal story.
        if (!isNormalStory())
            return;
        if (battle.stage == 3) {
            placeTower(unit::Bishop, {4, 2});
            placeTowerOnTree(unit::Preacher, {6, 3});
        } else if (battle.stage == 5) {
            lendUnlessOwned(unit::Thief);
            placeTower(unit::Thief, {0, 1});
            placeTower(unit::Rogue, {2, 1});
        } else if (battle.stage == 7) {
            captionAfter(4, JokerText);
        }
    }

    void raiseSteles() {
        at({5, 3}, [&](VU5Field& cell) { battle.createStatue(&cell, 250, 1); });
        at({10, 6}, [&](VU5Field& cell) { battle.createStatue(&cell, 400, 2); });
        // Asks about the difficulty being played, so the tip returns on each difficulty until the
        // stage is passed there. The panel tips look at normal alone.
        if (!chapterInfo().isPass(battle.difficulty, battle.chapter, battle.stage))
            battle.controlPanel->tipShow(0);
        keepFlagsOff({5, 2});
    }

    void goblins() {
        switch (battle.stage) {
        case 1: return blockRoadWithRock();
        case 5: return layOutTreasury();
        case 7: battle.tramcarStage = true; return;
        case chapters::LastStage: battle.ironDoorFlag = battle.wormDead = true; return;
        }
    }

    void blockRoadWithRock() {
        Sprite* rock = addProp("rock4.png", {650, 100});
        // With the anchor at the foot, the position given above is where the base of the rock
        // stands. The tag lets other code find the sprite again.
        rock->setAnchorPoint(Foot);
        rock->setTag(mapTag::Rock);
        const bool normal = battle.difficulty == difficulties::Normal;
        // The challenge does not run as normal either, so there the rock also starts at 2 and the
        // caption is left out.
        battle.rockDurability = normal ? 5 : 2;
        if (normal)
            caption(RockText);
        addEventNode({5, 1}, {50, 0})->bomb();
        keepFlagsOff({6, 1});
    }

    void layOutTreasury() {
        constexpr int BridgePrice = 20;
        // Shields and trees go first, so that the chests, jails and bridge are laid out on an
        // emptied board.
        battle.cleanAllShield();
        battle.cleanAllTrees();
        battle.initChest();
        battle.initJail();
        battle.stealGivesKey = true;
        battle.updateKey();
        battle.addMapSprite("rotateBridge.png", {645, 450}, 2, {0.5f, 0.3f})->setTag(mapTag::RotatingBridge);
        at({6, 4}, [&](VU5Field& cell) {
            cell.addItem(cellItem::BridgeSwitch, &battle);
            // The switch cell carries its own price, here 20.
            cell.itemValue = BridgePrice;
        });
        if (!isNormalStory())
            return;

        // The position is worked out now and copied into the delayed call, as aboveCentre cannot
        // be used once the script object is gone. The name comes after two seconds, and after four
        // the captions about keys and jails appear together, 180 and 70 above the centre.
        battle.after(2, [&battle = battle, place = aboveCentre(80)] {
            battle.showCaption("神偷", allText(OnTrialText), place, true);
        });
        captionAfter(4, KeysText);
        battle.after(4, [&battle = battle, place = aboveCentre(70)] {
            battle.showCaption(allText(JailsText), allText(HintText), place);
        });
        // Built directly and not with placeTower, so the cells are not cleared first or opened
        // again as slots.
        build(unit::Rogue, {4, 2});
        build(unit::Stalker, {4, 3});
    }

    void forest() {
        // Must come before the altars are planted. They are made by createTree as well, and
        // cleanAllTrees would run over them.
        if (battle.stage == 5)
            clearForBrambles();
        // The tables by stage have an entry for each stage number that initScript lets through.
        for (GridPos place : fireAltars[battle.stage])
            plant(treeKind::FireAltar, place);

        // These captions are not limited to the normal story, unlike those of the fog chapter.
        switch (battle.stage) {
        case 0: return captionAfter(2, FireAltarText);
        case 3: return caption(FireTowersText);
        case 5: battle.initBramble(); return captionAfter(1, BrambleText);
        case 6: return addEventNode({3, 2})->fishYellow();
        case 7: return addEventNode({4, 3})->fishYellow();
        case 10: return addEventNode({9, 0})->fishYellow();
        case chapters::LastStage:
            // Only the boss's picture is placed now; the flag records that the boss itself is
            // still to come.
            battle.treeFinalBossPending = true;
            return at({6, 0}, [&](VU5Field& cell) { battle.initTreeFinalBossImage(&cell); });
        }
    }

    void clearForBrambles() {
        battle.tideFlag = true;
        battle.controlPanel->panelType = panelKind::Timed;
        battle.cleanAllTrees();
        // Applies to the whole grid: every cell counts as near the path and none remains a shield
        // slot.
        for (VU5Field* cell : battle.fields) {
            cell->isNearPath = true;
            cell->isShieldSlot = false;
        }
    }

    void fog() {
        battle.initFog();
        // The fog itself is laid in any mode that runs the script; just the two captions are for
        // the normal story.
        if (isNormalStory() && isOneOf(battle.stage, 0, 3))
            captionAfter(2, battle.stage == 0 ? FogText : WindAltarText);
    }

    void pirates() {
        battle.pirateStage = isOneOf(battle.stage, 0, 1, 9, 10);
        if (battle.stage == 5) {
            setBarrelGoal();
        } else if (battle.stage == 8) {
            addWaitingCaptain();
            showRightEnd();
        } else if (battle.stage == chapters::LastStage) {
            battle.octopusStage = true;
            // The caption is for the challenge, while the flag and the pan to the right end apply
            // to each mode.
            if (battle.stageEndless)
                battle.showCaption(allText(OctopusChallengeText), allText(ChallengeText), aboveCentre(180));
            showRightEnd();
        }
    }

    // Turns the stage into one won by a count of barrels, with winHeld set from the start. Elite
    // asks for 150 and Hell for 250; on other difficulties bucketGoal keeps the value it had. The
    // panel then shows either the count against the goal or, in the challenge, the count alone.
    void setBarrelGoal() {
        battle.bucketStage = battle.winHeld = true;
        if (battle.difficulty == difficulties::Elite)
            battle.bucketGoal = 150;
        else if (battle.difficulty == difficulties::Hell)
            battle.bucketGoal = 250;

        VU5CardLayer& panel = *battle.controlPanel;
        panel.waveLabel->setString("0");
        if (battle.stageEndless) {
            panel.panelType = panelKind::Normal;
            panel.waveTotalLabel->setVisible(false);
            // With the total hidden, the count moves 25 to the right, as it no longer shares the
            // space.
            panel.waveLabel->setPositionX(panel.waveLabel->getPositionX() + 25);
            battle.showStageCaption(formatText(BarrelChallengeText, battle.getHP()));
        } else {
            panel.panelType = panelKind::Timed;
            panel.waveTotalLabel->setString(std::to_string(battle.bucketGoal));
            caption(BarrelText);
        }
    }

    /// He watches from the helm, on neither side, until his wave comes.
    void addWaitingCaptain() {
        constexpr Point helm{1230, 320};
        auto* captain = VU5UnitLayer::create(unit::Captain, 1, 100, EnemySide, true);
        captain->initAttach();
        captain->setPosition(helm);
        // Added straight to the map and not through enlist, so he is in no side's list and gets no
        // unit id there. The tag is how later code can find him.
        battle.mapNode->addChild(captain, VU5BattleLayer::calZorder(helm, true), mapTag::WaitingCaptain);
        captain->idleAnimate();
        captain->setVisible(true);
        captain->face(Point{0, 0});
        // Scheduled by hand, so that his drawing order is still refreshed ten times a second while
        // he waits.
        captain->schedule(&VU5UnitLayer::zOrderThread, 0.1f);
        keepFlagsOff({12, 3});
    }

    // The offset is negative for a map wider than 1136: a width of 1500 gives 1136 - 1500 = -364,
    // which moves the map left until its right edge is at 1136.
    void showRightEnd() { battle.panForTranslation({1136.f - static_cast<float>(battle.map->mapWidth), 0}); }

    void wolves() {
        // Both flags are needed: the arena fought as a story stage keeps its usual panel, and so
        // do the challenges of the other stages.
        if (battle.arenaStage && battle.stageEndless)
            battle.controlPanel->panelType = panelKind::CountingUp;
        if (battle.stage == chapters::LastStage)
            battle.initMaskDancers();
    }

    /// The watchers whom the player has won over fight for free.
    void spiders() {
        for (const RingEntry& watcher : battle.watcherCampList()) {
            // The other watchers just become free to use and keep their own records. The leader is
            // lent with three skills at 10 and then raised to level 5 and power 16; lend already
            // adds her kind to the free ones.
            if (watcher.id != unit::ShadowSong) {
                battle.freeUseTypes.push_back(watcher.id);
                continue;
            }
            VU5UnitBasicData& leader = lend(unit::ShadowSong, {1, 2, 3}, 10);
            leader.setLevel(5);
            leader.setPower(16);
        }
    }

    void frost() {
        const auto& camp = frostCamps[battle.stage];
        // The cell is emptied before the bonfire is built on it. The bonfire belongs to the enemy
        // side, and the layer keeps it as heaterUnit.
        clear(camp.bonfire);
        battle.heaterUnit = build(unit::Bonfire, camp.bonfire, EnemySide);
        if (camp.prop) {
            clear(camp.propCell);
            // The prop is a mere picture at the centre of its cell, which was cleared so that no
            // item shows through it.
            at(camp.propCell, [&](VU5Field& cell) { addProp(camp.prop, cell.getCenter()); });
        }
        if (battle.stage == 9) {
            for (VU5Field* cell : battle.getFields({{3, 4}, {4, 4}})) {
                cell->cleanItem();
                cell->hathpace = true;
            }
            addProp("iceSlate.png", {400, 460});
        } else if (battle.stage == chapters::LastStage) {
            // The ceiling and the stage flag are set before the goddess is created, so they
            // already hold when she is.
            battle.heatCeiling = 0;
            battle.frostGoddessStage = true;
            battle.createFrostGoddess();
        }
        battle.controlPanel->initChapter9Type();
    }

    void demons() {
        // Comes before the circle and apostles, so that clearing the board cannot remove what they
        // put there.
        if (battle.stage == chapters::LastStage)
            makeRoomForBilly();
        for (const auto& [mapId, circle, guards] : demonCircles) {
            if (mapId != battle.mapId)
                continue;
            clear(circle);
            // Built before the apostles, since each of them turns towards it.
            battle.sleepingDemonLord = build(unit::DemonCircle, circle);
            for (GridPos place : guards)
                addApostle(place);
        }
    }

    void makeRoomForBilly() {
        // This cell is only emptied. The nine cells in columns 5 to 7 and rows 4 to 6 are emptied
        // and also closed to building.
        clear({6, 3});
        for (int col = 5; col <= 7; ++col) {
            for (int row = 4; row <= 6; ++row)
                clearAndClose({col, row});
        }
    }

    void addApostle(GridPos place) {
        constexpr int ApostleHp = 20000;
        clear(place);
        VU5UnitLayer* apostle = build(unit::SatanApostle, place, EnemySide);
        if (!apostle)
            return;
        // The circle may be null if its place was outside the grid, and then the apostle keeps the
        // direction he was built with.
        if (battle.sleepingDemonLord)
            apostle->face(battle.sleepingDemonLord->getUnitCenter());
        apostle->isMonster = true;
        apostle->useFirmHp = true;
        apostle->setFirmHpBasic(ApostleHp);
        // Comes last, so that the reset runs with the monster flag and the fixed 20000 hit points
        // already in place.
        apostle->reset();
    }

    void ghosts() {
        if (battle.stage != chapters::LastStage)
            return;
        // The cells are looked up once and kept on the layer, so later code does not need the
        // tables in this namespace.
        battle.edgeCells = battle.getFields(devilEdges);
        battle.burningEarth = battle.getFields(devilEarth);
        battle.ironDoorFlag = true;
    }
};

} // namespace

void VU5BattleLayer::initScript() {
    // The range check protects the tables indexed by stage. Outside it no part of the script runs,
    // not even the trial or the tip.
    if (isBetween(stage, 0, chapters::LastStage))
        StageScript{*this}.run();
}

void VU5BattleLayer::initTalking() {
    constexpr int DialogueOrder = 2901;
    // Other modes and difficulties return before the node is made, so talkingNode is left as it
    // was and code that uses it must allow for that.
    if (mode != battleMode::Story || difficulty != difficulties::Normal)
        return;
    talkingNode = make<VU5TalkingLayer>();
    // The dialogue learns its chapter and stage before it joins the layer.
    talkingNode->setTalkInfo(chapter, stage);
    addChild(talkingNode, DialogueOrder);
}
