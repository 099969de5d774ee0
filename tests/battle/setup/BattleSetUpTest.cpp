/*
 * Checks the state that a battle has right after its set-up: map, gold, lives, slots, trees,
 * captives, the item bar and the place of the bar captions. A TestBattle enters a BattlePlan, and
 * enter() can be called again to set up the next plan in the same test. Progress, research and bag
 * live in the player models and carry over from one enter() to the next. They have to be changed
 * before the call, because the set-up is what reads them.
 */
#include "support/TestBattle.h"

#include "app/ids/ItemIds.h"
#include "app/ids/TechIds.h"
#include "battle/hud/VU5CardLayer.h"
#include "framework/widgets/VU5DefineProgress.h"
#include "model/player/VU5BagInfo.h"
#include "model/player/VU5ChapterInfo.h"
#include "model/player/VU5PlayerInfo.h"
#include "model/roster/VU5TowerInfo.h"
#include "model/tech/VU5TechInfo.h"
#include "tables/maps/VU5Map.h"

namespace {

using namespace difficulties;

// Gives stages 0 to count - 1 of the first chapter a score of 10. It only adds, so a smaller count
// later on takes nothing back.
void passFirstStages(int count) {
    for (int stage = 0; stage < count; ++stage)
        chapterInfo().setChapter(Normal, 0, stage, 10);
}

// Names the failing row when a test loops over plans, as the line number is the same for all rows.
std::string describe(const BattlePlan& plan) {
    return fmt::format("mode {} kind {}, stage {}-{}, difficulty {}", plan.mode, plan.kind, plan.chapter, plan.stage,
                       plan.difficulty);
}

} // namespace

// Members that a row leaves out keep the defaults of BattlePlan. Stage 8 is listed twice to show
// what difficulty changes: the map stays 0, while Hell raises the gold from 800 to 1000 and cuts
// the lives from 10 to 1.
TEST(BattleSetUp, EachModeHasItsMapGoldAndHp) {
    const struct {
        BattlePlan plan;
        int mapId, gold, hp;
    } cases[] = {
        {{.stage = 1}, 46, 500, 10},
        {{.stage = 7}, 5, 700, 10},
        {{.stage = 8}, 0, 800, 10},
        {{.stage = 8, .difficulty = Hell}, 0, 1000, 1},
        {{.chapter = 1, .stage = 5}, 11, 500, 10},
        {{.chapter = 6, .stage = 8}, 64, 3500, 10},
        {{.chapter = 7, .stage = 0}, 71, 1000, 10},
        {{.chapter = 10, .stage = 11, .difficulty = Elite}, 118, 1000, 1},
        {{.mode = battleMode::Endless, .chapter = -1}, mapIds::EndlessDefault, 1500, 1},
        {{.mode = battleMode::Endless, .chapter = 2, .stage = 1}, 20, 1000, 1},
        {{.mode = battleMode::WorldBoss, .kind = worldBoss::Leviathan}, 51, 3000, 10},
        {{.mode = battleMode::Pvp}, mapIds::Pvp, 0, 1},
    };
    TestBattle battle;
    for (const auto& [plan, mapId, gold, hp] : cases) {
        SCOPED_TRACE(describe(plan));
        battle.enter(plan);
        EXPECT_EQ(battle->mapId, mapId);
        EXPECT_EQ(battle->stageC(), gold);
        EXPECT_EQ(battle->getHP(), hp);
    }
}

// The same plan without research and talents starts with 1500 gold and 1 life in the table above,
// so the two together bring 150 gold and 1 life.
TEST(BattleSetUp, ResearchAndTalentsImproveTheStart) {
    TestBattle battle{{.mode = battleMode::Endless, .chapter = -1, .towerLevel = 5, .prepare = [] {
                           techInfo().setTechLevel(tech::OpeningGold, 1);
                       }}};
    EXPECT_EQ(battle->stageC(), 1650);
    EXPECT_EQ(battle->getHP(), 2);
}

TEST(BattleSetUp, TheFirstBattlesTeach) {
    const struct {
        int passed, stage;
        bool teaches;
        // The rows must stay sorted by passed, since the records pile up in one battle fixture.
        int gold;
    } cases[] = {{0, 0, true, 200}, {1, 1, true, 100},  {3, 3, false, 500},
                 {5, 5, true, 700}, {6, 5, false, 700}, {8, 8, false, 800}};
    TestBattle battle{{.veteran = false}};
    for (const auto& [passed, stage, teaches, gold] : cases) {
        passFirstStages(passed);
        battle.enter({.stage = stage});
        EXPECT_EQ(battle->isTeachBattle, teaches) << passed;
        // Stages count from 0, so with 5 passed stage 5 is the next new one and 5 >= 5 makes it a
        // first clear. With 6 passed the same stage is a repeat, as 5 >= 6 is false.
        EXPECT_EQ(battle->firstClear, stage >= passed) << passed;
        EXPECT_EQ(battle->stageC(), gold) << passed;
    }
}

// Slots sit at road indices 3, 8 and so on in steps of five. A stage can have slots that cannot be
// built on yet, as stage 0 does, or no slots at all, as in chapter 7.
TEST(BattleSetUp, EveryFifthRoadCellIsAShieldSlot) {
    const struct {
        BattlePlan plan;
        bool slot, buildable;
    } cases[] = {{{.stage = 8}, true, true}, {{.stage = 0}, true, false}, {{.chapter = 7, .stage = 0}, false, false}};
    TestBattle battle;
    for (const auto& [plan, slot, buildable] : cases) {
        SCOPED_TRACE(describe(plan));
        battle.enter(plan);
        const GridPath& road = battle->map->waterCells;
        // The loop reads road[8], so a shorter road has to stop the test here.
        ASSERT_GT(road.size(), 8u);
        for (int index : {3, 8}) {
            EXPECT_EQ(battle.cell(road[index]).pathIndex, index);
            EXPECT_EQ(battle.cell(road[index]).isShieldSlot, slot);
            EXPECT_EQ(battle.cell(road[index]).canBuild, buildable);
        }
        EXPECT_FALSE(battle.cell(road[4]).isShieldSlot);
    }
    // One step outside the grid gives null and not a neighbouring cell: column -1 lies before the
    // first, and rowCount is one past the last row.
    EXPECT_EQ(battle->getField(-1, 0), nullptr);
    EXPECT_EQ(battle->getField(0, battle->map->rowCount), nullptr);
}

TEST(BattleSetUp, TreesGrowOnFreeSlotsAndReturnOnARestart) {
    TestBattle battle;
    const GridPath trees = battle->treeCells;
    EXPECT_TRUE(isBetween(static_cast<int>(trees.size()), 3, 6));
    for (GridPos place : trees) {
        EXPECT_TRUE(battle.cell(place).canBuild && !battle.cell(place).isShieldSlot);
        // Each place is found exactly once in the list, so no two trees share a cell.
        EXPECT_EQ(std::ranges::count(trees, place), 1);
    }

    VU5BattleLayer* again = VU5BattleLayer::createInScene();
    // The cells have to be handed over before initModeStage(). The set-up keeps a list that is
    // already filled, and this is what brings the same trees back.
    again->treeCells = trees;
    again->initModeStage(battleMode::Story, Normal, 0, 8, &towerInfo());
    EXPECT_EQ(again->treeCells, trees);
}

// A knight is lent for this stage. The level 1 of its skill exists only in the battle's own unit
// data, while the player's record still says 0. On Elite the same stage lends nothing.
TEST(BattleSetUp, ATrialLeavesThePlayersRecordsAlone) {
    TestBattle battle{{.stage = 6, .veteran = false, .prepare = [] { passFirstStages(6); }}};
    EXPECT_EQ(battle->freeUseTypes, std::vector{unit::Knight});
    EXPECT_EQ(battle->ownSide->unitBasicData[unit::Knight].skills.front().level, 1);
    EXPECT_EQ(towerInfo().getTowerStruct(unit::Knight)->getTowerSkillLevel(1), 0);

    battle.enter({.stage = 6, .difficulty = Elite});
    EXPECT_TRUE(battle->freeUseTypes.empty());
}

TEST(BattleSetUp, TheTreasureStageBelongsToTheThieves) {
    TestBattle battle{{.chapter = 1, .stage = 5, .difficulty = Hell}};
    // Vectors compare element by element, so the order of the staff counts as well as its members.
    EXPECT_EQ(battle->staff, (std::vector{4, 56, 31, 3, 50, 25}));
    EXPECT_TRUE(battle->stealGivesKey);
    EXPECT_EQ(battle.cell({6, 4}).itemValue, 20);
}

TEST(BattleSetUp, TheTreasureStageLocksItsCaptivesInJails) {
    TestBattle battle{{.chapter = 1, .stage = 5}};
    const auto jailed = [&](GridPos place) { return battle.cell(place).itemType == cellItem::Jail; };
    const struct {
        GridPos place;
        int captive, keys;
    } fixed[] = {{{8, 2}, unit::Shopper, 20},
                 {{7, 2}, unit::Knight, 8},
                 {{13, 3}, unit::LoyalBow, 15},
                 {{8, 0}, unit::Sage, 15},
                 {{2, 5}, unit::Sage, 10}};
    // The two sages differ in their price, 15 and 10 keys, so the value belongs to the cell and
    // not to the kind of captive.
    for (const auto& [place, captive, keys] : fixed) {
        // Stops at the first cell without a jail, since the captive and key checks mean nothing
        // there.
        ASSERT_TRUE(jailed(place)) << place.col << "," << place.row;
        EXPECT_EQ(battle.cell(place).itemUnitType, captive);
        EXPECT_EQ(battle.cell(place).itemValue, keys);
        EXPECT_FALSE(battle.cell(place).canBuild);
    }
    for (GridPos place : {GridPos{0, 2}, {2, 2}, {0, 4}, {0, 6}, {4, 2}, {4, 3}, {2, 0}})
        EXPECT_FALSE(jailed(place)) << place.col << "," << place.row;
    // The fixed sage at 2,5 also costs 10 keys and is counted here. More than 5 therefore means at
    // least five further cells with that value.
    EXPECT_GT(battle->fields.countIf([](const VU5Field* cell) { return cell->itemValue == 10; }), 5)
        << "the free slots hold random captives";
}

// The bag holds five of each, yet a battle takes along one, or two once the matching research is
// done. Eternal ice gets no research here and stays at 1. The chances of revival follow the last
// count.
TEST(ToolBar, OffersOneOfEachItemOrTwoWithResearch) {
    TestBattle battle{{.prepare = [] {
        for (int id : {item::GoldScroll, item::EternalIce, item::ReviveGlyph})
            bagInfo().addItem(id, std::to_string(id), 5);
    }}};
    EXPECT_EQ(battle->toolBagCounts, (std::array{1, 0, 1, 0, 0, 0, 1}));
    EXPECT_EQ(battle->rebornChances, 1);

    // Levels set now do not reach the running battle; the enter() below reads them.
    techInfo().setTechLevel(tech::ExtraGoldScroll, 1);
    techInfo().setTechLevel(tech::ExtraReviveGlyph, 1);
    battle.enter({});
    EXPECT_EQ(battle->toolBagCounts, (std::array{2, 0, 1, 0, 0, 0, 2}));
    EXPECT_EQ(battle->rebornChances, 2);
}

TEST(ToolBar, IsHiddenWhereItemsAreNotAllowedOrNotYetKnown) {
    TestBattle battle{{.stage = 3, .veteran = false, .prepare = [] { passFirstStages(3); }}};
    EXPECT_FALSE(battle->toolToggleMenu->isVisible());

    // With this set, the bar appears on the very stage that hid it a moment ago. The boss battle
    // after it hides the bar regardless.
    playerInfo().setSecret(5);
    battle.enter({.stage = 3});
    EXPECT_TRUE(battle->toolToggleMenu->isVisible());
    battle.enter({.mode = battleMode::WorldBoss, .kind = worldBoss::Chimera});
    EXPECT_FALSE(battle->toolToggleMenu->isVisible());
}

TEST(BattleLayer, HpStaysWithinItsBounds) {
    TestBattle battle;
    battle->setHP(-5);
    EXPECT_EQ(battle->getHP(), 0);
    battle->setHP(45);
    EXPECT_EQ(battle->getHP(), 45);
    // The mode is switched on the running battle without a new set-up, so setHP() must look at it
    // on each call. Only then is 45 cut to 30, while the lower bound of 0 held before too.
    battle->mode = battleMode::Dungeon;
    battle->setHP(45);
    EXPECT_EQ(battle->getHP(), 30);
}

TEST(BattleLayer, BarCaptionsLieClearOfTheControlPanel) {
    // A statue to guard, and a frost stage whose thermometer and bonfire plates stand beside the boss bar.
    for (const BattlePlan& plan : {BattlePlan{.chapter = 5, .stage = 5}, BattlePlan{.chapter = 8, .stage = 11}}) {
        SCOPED_TRACE(describe(plan));
        TestBattle battle{plan};
        const Node& panel = *battle->controlPanel;
        for (VU5DefineProgress* bar : {battle->bossBar.get(), battle->greenBar.get()}) {
            // A long name makes the caption wide, which is the hard case for the room beside the
            // panel.
            bar->nameLabel->setString("魔化·冰之女神王者");
            // Caption and panel items have different parents, so both rectangles are turned into
            // world coordinates before they are compared.
            const Rect caption =
                bar->nameLabel->getNodeToWorldTransform().apply(Rect{{}, bar->nameLabel->getContentSize()});
            EXPECT_GT(caption.minX(), bar->getBoundingBox().minX());
            for (Node* item : panel.getChildren()) {
                // Hidden children cannot collide with anything, and those at least half the window
                // wide are left out, so the check is about the narrow items.
                if (!item->isVisible() || item->getContentSize().width >= winSize().width / 2)
                    continue;
                EXPECT_FALSE(
                    item->getNodeToWorldTransform().apply(Rect{{}, item->getContentSize()}).intersects(caption))
                    << item->getName() << " at " << item->getPositionX() << "," << item->getPositionY();
            }
        }
    }
}
