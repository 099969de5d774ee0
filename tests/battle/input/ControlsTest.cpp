/*
 * Drives a battle mostly through taps at screen points and checks what the battle, its ring of
 * buttons and its control panel make of them. A tap on a free cell opens the ring, a first tap on
 * a button chooses it, and a second carries it out; skills that place something then wait for one
 * more tap on the target cell. The helpers below follow that path. Some tests call clickField or
 * clickButton instead and so pass by the touch handling. Cases that leave locks or an open ring
 * behind get a battle of their own.
 */
#include "app/GameApplication.h"
#include "app/ids/TechIds.h"
#include "battle/effects/VU5Comber.h"
#include "battle/hud/VU5CardLayer.h"
#include "battle/input/ControlSteps.h"
#include "battle/input/VU5Button.h"
#include "framework/widgets/VU5DefineProgress.h"
#include "model/player/VU5PlayerInfo.h"
#include "model/roster/VU5TowerInfo.h"
#include "model/tech/VU5TechInfo.h"
#include "scenes/guide/VU5GuideEngine.h"
#include "scenes/guide/VU5GuideEngineManager.h"
#include "support/TestBattle.h"
#include "tables/maps/VU5Map.h"

namespace {

// Picks the first buildable cell in the middle of the map with no tower, tree or shield slot.
// Cells under a secret marker are left out because the marker would take the tap. The map must
// have such a cell, since the search result is used without a check.
GridPos freeSlot(TestBattle& battle) {
    const auto isFree = [&](const VU5Field* cell) {
        return cell->canBuild && !cell->hasTower && !cell->tree && !cell->isShieldSlot && isBetween(cell->col, 3, 7) &&
               isBetween(cell->row, 1, 4) && !battle->isTouchSecretItem(cell->getCenter());
    };
    return battle->fields.findIf(isFree)->getGridPos();
}

// The node's box is read anew for each tap, so a button that moves after the first tap is still
// hit by the second.
void tap(TestBattle& battle, const Node* node, int times = 1) {
    for (int count = 0; count < times; ++count)
        battle.game.tap(node->getWorldBoundingBox().centre());
}

// Relies on the fighter being the first button of the ring. The first tap chooses and the second
// buys, and the short wait lets the tower appear. The result is null when nothing was built, which
// callers can use as the answer.
VU5UnitLayer* buyFighter(TestBattle& battle, GridPos place) {
    battle.tapCell(place);
    tap(battle, battle->ringButtons[0], 2);
    battle.wait(0.2);
    return battle.cell(place).tower;
}

// Opens a ring with a single entry and reads its price without buying. The ring stays open
// afterwards, and the next call replaces its entry.
int priceOf(TestBattle& battle, RingEntry entry) {
    battle->showButtons({entry}, &battle.cell(freeSlot(battle)));
    return battle->ringButtons[0]->getCost();
}

} // namespace

// A pause alone does not keep the ring shut; it does so only together with a lesson or a shown
// tip. The dialogue, touch and wave locks each work on their own.
TEST(TouchDispatch, LocksSwallowTheTapThatWouldOpenTheRing) {
    const struct {
        const char* lock;
        void (*set)(VU5BattleLayer&);
        bool opens;
    } cases[] = {
        {"none", [](VU5BattleLayer&) {}, true},
        {"paused", [](VU5BattleLayer& battle) { battle.paused = true; }, true},
        {"dialogue", [](VU5BattleLayer& battle) { battle.inDialogue = true; }, false},
        {"touch off", [](VU5BattleLayer& battle) { battle.touchAllowed = false; }, false},
        {"held", [](VU5BattleLayer& battle) { battle.waveReleaseHold = true; }, false},
        {"paused lesson", [](VU5BattleLayer& battle) { battle.paused = battle.isTeachBattle = true; }, false},
        {"paused tip", [](VU5BattleLayer& battle) { battle.paused = battle.tipShowing = true; }, false},
    };
    for (const auto& [lock, set, opens] : cases) {
        SCOPED_TRACE(lock);
        TestBattle battle;
        set(*battle);
        battle.tapCell(freeSlot(battle));
        EXPECT_EQ(battle->ringShown, opens);
    }
}

TEST(TouchDispatch, TheRingsOwnCellClosesItAndAnotherCellTakesItOver) {
    TestBattle battle;
    const GridPos place = freeSlot(battle);
    // The neighbour lies in the same row because the ring's buttons stand above or below its cell.
    // It must be free itself, or a tap on it might not open a building ring.
    const VU5Field* neighbour = battle->fields.findIf([&](const VU5Field* cell) {
        return cell->row == place.row && std::abs(cell->col - place.col) == 1 && cell->canBuild && !cell->hasTower &&
               !cell->isFogged;
    });
    ASSERT_TRUE(neighbour);
    battle.tapCell(place);
    ASSERT_TRUE(battle->ringShown);
    battle.tapCell(place);
    EXPECT_FALSE(battle->ringShown);
    battle.tapCell(place);
    // The ring is open again at this point, so a single tap has to move it to the neighbour rather
    // than just close it.
    battle.tapCell(neighbour->getGridPos());
    EXPECT_TRUE(battle->ringShown);
    EXPECT_EQ(battle->selectedField, neighbour);
}

TEST(TouchDispatch, TheTalkingStoneSpeaksInTurnAndTheTapGoesOn) {
    const struct {
        int stage;
        // The speech index expected after each tap. In stage 5 it runs through four lines and
        // wraps from 3 to 0; in stage 8 it stays at 0.
        std::vector<int> lines;
    } cases[] = {{5, {1, 2, 3, 0, 1}}, {8, {0, 0}}};
    for (const auto& [stage, lines] : cases) {
        SCOPED_TRACE(stage);
        TestBattle battle{{.stage = stage}};
        const Strong<VU5UnitLayer> stone =
            battle.standMonster(unit::MatrixStone, battle.cell(freeSlot(battle)).getCenter() + Point{0, 20});
        for (int line : lines) {
            battle.game.tap(battle->convertToScreenLocation(stone->getFullRect().centre()));
            EXPECT_EQ(battle->stoneSpeechIndex, line);
        }
        // Each tap also toggles the mark on the stone, so five taps leave it marked and two leave
        // it unmarked.
        EXPECT_EQ(battle->chosenMonster, lines.size() % 2 ? stone.get() : nullptr) << "each tap also marks it";
    }
}

TEST(TouchDispatch, AnOpenComboWindowTakesTheTap) {
    TestBattle battle;
    // The window is opened with no hero behind it. The first tap closes it and is used up by that,
    // so only the second reaches the cell.
    battle->comber->startSpace(OwnSide);
    battle.tapCell(freeSlot(battle));
    EXPECT_FALSE(battle->ringShown);
    EXPECT_FALSE(battle->comber->isInSpace(OwnSide)) << "without its hero the window closes";
    battle.tapCell(freeSlot(battle));
    EXPECT_TRUE(battle->ringShown);
}

TEST(TouchDispatch, AnArenaTakesNoSixthTower) {
    for (const auto& [built, opens] : {std::pair{4, true}, {5, false}}) {
        SCOPED_TRACE(built);
        TestBattle battle;
        battle->arenaStage = true;
        // The count is set directly instead of building towers: with four the ring still opens,
        // with five it does not.
        battle->setArenaBuildNum(built);
        battle.tapCell(freeSlot(battle));
        EXPECT_EQ(battle->ringShown, opens);
    }
}

// Adds up all entries with this id, as one item may be listed more than once; an item that was not
// found gives 0.
int lootOf(const TestBattle& battle, int itemId) {
    int count = 0;
    for (const ItemAmount& entry : battle->loots)
        count += entry.id == itemId ? entry.amount : 0;
    return count;
}

// Unlike tap, this takes the marker's box in map coordinates and lets the battle convert its
// centre to the screen, so it suits sprites that lie on the map.
void tapOn(TestBattle& battle, const Node& marker) {
    battle.game.tap(battle->convertToScreenLocation(marker.getBoundingBox().centre()));
}

TEST(SecretMarkers, TheWellAnswersEveryTapAndGivesItsGemOnlyToWhoeverHasNotFoundIt) {
    constexpr int Gem = 40000;
    for (const bool foundBefore : {false, true}) {
        SCOPED_TRACE(foundBefore);
        TestBattle battle{{.chapter = chapters::Goblins, .stage = 0, .prepare = [foundBefore] {
                               if (foundBefore)
                                   playerInfo().setSecret(8);
                           }}};
        // The well is known by its tag. Holding it keeps the pointer valid for the last check even
        // if a tap were to take it off the map.
        const Strong<Sprite> well{
            battle->secretItems.findIf([](const Sprite* marker) { return marker->getTag() == 1998; })};
        ASSERT_TRUE(well);
        // The secret comes at tap 51, and the index then stays at 8. Taps 52 and 53 show that the
        // gem is not given again. With the secret already found, taps are still counted but the
        // index stays at -1.
        for (int taps = 1; taps <= 53; ++taps) {
            tapOn(battle, *well);
            ASSERT_EQ(battle->wellTaps, taps);
            EXPECT_EQ(battle->currentSecretIndex, taps >= 51 && !foundBefore ? 8 : -1) << taps;
        }
        EXPECT_EQ(lootOf(battle, Gem), foundBefore ? 0 : 1);
        EXPECT_TRUE(battle->secretItems.contains(well.get())) << "the well stays to be tapped";
    }
}

TEST(SecretMarkers, AnOpenedChestStaysAndLetsTheNextTapThroughAndAFindInFogWaits) {
    TestBattle battle;
    const GridPos place = freeSlot(battle);
    // Both markers use the same picture; the tag alone decides what a tap on them finds.
    const auto placeMarker = [&](int tag) {
        Sprite* marker = battle->addMapSprite("goldenChest1.png", battle.cell(place).getCenter(), 3000);
        marker->setTag(tag);
        battle->secretItems.add(marker);
        return Strong<Sprite>{marker};
    };

    const Strong<Sprite> chest = placeMarker(1990);
    tapOn(battle, *chest);
    EXPECT_EQ(battle->currentSecretIndex, 5);
    EXPECT_EQ(lootOf(battle, 40000), 1);
    EXPECT_TRUE(chest->getParent()) << "an opened chest stays on the map";
    // Leaving the list is what lets later taps through, while the sprite itself stays visible.
    EXPECT_FALSE(battle->secretItems.contains(chest.get()));
    tapOn(battle, *chest);
    EXPECT_TRUE(battle->ringShown) << "the cell under it takes the next tap";
    EXPECT_EQ(lootOf(battle, 40000), 1);
    // The armour goes on the same cell, so the open ring and the old chest must be gone before it
    // is tapped.
    battle->hideButtons();
    chest->removeFromParent();

    const Strong<Sprite> armour = placeMarker(2013);
    // This find depends on the fog over {7, 5}, not over the cell where the marker was put. While
    // that fog lasts the tap is still used up, so no ring opens under it.
    battle.cell({7, 5}).isFogged = true;
    tapOn(battle, *armour);
    EXPECT_EQ(lootOf(battle, 4503), 0);
    EXPECT_FALSE(battle->ringShown) << "the tap ends on the marker";
    battle.cell({7, 5}).isFogged = false;
    tapOn(battle, *armour);
    EXPECT_EQ(lootOf(battle, 4503), 1);
    EXPECT_EQ(battle->currentSecretIndex, 17);
    EXPECT_FALSE(armour->getParent());
}

TEST(BuildRing, StaysOnTheScreenOnTheSideOfItsCellThatHasRoom) {
    constexpr float Width = 1136;
    // Buttons stand 106 apart. At the left edge three of them run from 61 to 273. At the right
    // edge the ring, 334 wide, begins at 802, so they run from 863 to 1075.
    const struct {
        GridPos cell;
        int count;
        float firstX; ///< on the screen; -1 for the middle of the cell
        float lastX;  ///< -1 likewise
    } cases[] = {
        {{0, 5}, 3, 61, 61 + 2 * 106},                                      // at the left edge
        {{10, 1}, 3, Width - 2 * 167 + 61, Width - 2 * 167 + 61 + 2 * 106}, // at the right edge
        {{5, 1}, 3, -1, -1},
        {{5, 5}, 7, -1, -1},
        {{5, 1}, 7, -1, -1},
    };
    for (const auto& [place, count, firstX, lastX] : cases) {
        SCOPED_TRACE(testing::Message() << place.col << "," << place.row << " with " << count);
        TestBattle battle;
        VU5Field& cell = battle.cell(place);
        // The entries are all alike, since only their number affects the layout.
        battle->showButtons(std::vector<RingEntry>(count, {ringKind::Build, unit::Fighter}), &cell);
        const auto onScreen = [&](int slot) {
            return battle->convertToScreenLocation(battle->ringButtons[slot]->getPosition());
        };
        const Point centre = battle->convertToScreenLocation(cell.getCenter());
        const bool below = centre.y > winSize().height / 2;
        // A cell in the upper half gets its ring below, the others above. Above the cell, two rows
        // start at 220 so that the second, 120 lower, still stands 100 clear of the cell's centre.
        const float firstRowY = centre.y + (below ? -110.0f : count > 5 ? 220.0f : 140.0f);
        EXPECT_FLOAT_EQ(onScreen(0).y, firstRowY);
        // A row holds five buttons, so slot 5 starts the second row, straight under slot 0.
        if (count > 5) {
            EXPECT_FLOAT_EQ(onScreen(5).y, firstRowY - 120);
            EXPECT_FLOAT_EQ(onScreen(5).x, onScreen(0).x);
        }
        const int lastInFirstRow = std::min(count, 5) - 1;
        if (firstX >= 0) {
            EXPECT_FLOAT_EQ(onScreen(0).x, firstX);
            EXPECT_FLOAT_EQ(onScreen(lastInFirstRow).x, lastX);
        } else {
            // Away from the edges no fixed x is expected; the midpoint of the first and last
            // buttons has to match the cell.
            EXPECT_FLOAT_EQ((onScreen(0).x + onScreen(lastInFirstRow).x) / 2, centre.x) << "centred on the cell";
        }
    }
}

TEST(BuildRing, BuildsOnTheSecondTapOnTheSameButton) {
    TestBattle battle;
    const GridPos place = freeSlot(battle);
    const int gold = battle->getGold();
    battle.tapCell(place);
    // Button 0 is tapped twice here but not twice in a row. The tap on button 1 moves the choice,
    // so the third tap only chooses button 0 again, and nothing is built or paid.
    for (int slot : {0, 1, 0})
        tap(battle, battle->ringButtons[slot]);
    battle.wait(0.2);
    EXPECT_FALSE(battle.cell(place).hasTower);
    EXPECT_EQ(battle->getGold(), gold);

    // Button 0 is already chosen, so this one tap is enough to build.
    tap(battle, battle->ringButtons[0]);
    battle.wait(0.2);
    ASSERT_TRUE(battle.cell(place).tower);
    EXPECT_EQ(battle.cell(place).tower->getType(), unit::Fighter);
    EXPECT_EQ(battle->getGold(), gold - VU5UnitLayer::getCost(unit::Fighter));
    EXPECT_FALSE(battle->ringShown);
}

TEST(BuildRing, ASecondTapThatTheGoldNoLongerCoversBuildsNothing) {
    TestBattle battle;
    const GridPos place = freeSlot(battle);
    battle.tapCell(place);
    tap(battle, battle->ringButtons[0]);
    ASSERT_TRUE(battle->ringButtons[0]->chosen);
    // One coin short of the price. The refused tap must also drop the choice, so that a later tap
    // starts over instead of buying.
    const int poorer = VU5UnitLayer::getCost(unit::Fighter) - 1;
    battle->setGold(poorer);
    tap(battle, battle->ringButtons[0]);
    battle.wait(0.2);
    EXPECT_FALSE(battle.cell(place).hasTower);
    EXPECT_EQ(battle->getGold(), poorer);
    EXPECT_FALSE(battle->ringButtons[0]->chosen);
}

TEST(BuildRing, ASaleReturnsLessOnceTheFightIsOn) {
    // The fighter cost 200 and has half its hit points left. Before the fight that returns 100,
    // and during it only 30. The build counter goes back to its old value in the first case and
    // keeps the purchase in the second.
    const struct {
        bool running;
        int refund;
        int builds;
    } cases[] = {{false, 100, 0}, {true, 30, 1}};
    for (const auto& [running, refund, builds] : cases) {
        TestBattle battle;
        const GridPos place = freeSlot(battle);
        const int buildsBefore = battle->getBuild();
        VU5UnitLayer* fighter = buyFighter(battle, place);
        // The cost is overwritten so that the refund does not depend on the fighter's real price.
        // The halved hit points are what bring the idle refund down from 200.
        fighter->setCoinCost(200);
        fighter->hp /= 2;
        battle->battleRunning = running;
        const int gold = battle->getGold();
        battle->clickField(&battle.cell(place));
        // Selling needs the same confirmation as buying: one click chooses, the next sells.
        for (int taps = 0; taps < 2; ++taps)
            battle->clickButton(battle->sellButton);
        EXPECT_NEAR(battle->getGold() - gold, refund, 1);
        EXPECT_EQ(battle->getBuild() - buildsBefore, builds);
        EXPECT_FALSE(battle.cell(place).hasTower);
        EXPECT_EQ(battle->towerCountByType[unit::Fighter], 0);
    }
}

TEST(BuildRing, ClosesWhenItsTowerIsGoneOrHasMoved) {
    for (const bool moves : {false, true}) {
        SCOPED_TRACE(moves ? "moved" : "removed");
        TestBattle battle;
        const GridPos place = freeSlot(battle);
        VU5UnitLayer* tower = battle.placeTower(unit::HeavySwordman, place);
        battle.tapCell(place);
        ASSERT_TRUE(battle->ringShown);
        VU5Field& cell = battle.cell(place);
        // Either way the ring's cell loses the tower it was opened for: by a move to the next
        // column, or by removal.
        if (moves)
            battle->ownSide->changeFieldTo(tower, &cell, &battle.cell({place.col + 1, place.row}));
        else
            battle->unBuildTower(&cell);
        battle.wait(0.4);
        EXPECT_FALSE(battle->ringShown);
    }
}

TEST(BuildRing, PricesFollowTalentsGearsAndFreePurchases) {
    TestBattle battle;
    VU5BattleData& side = *battle->ownSide;
    side.gift4L1 = 3;
    side.gift31L10 = true;
    // The two talents halve the price one after the other with whole-number division, which can
    // differ from a single division when combined with other reductions.
    EXPECT_EQ(priceOf(battle, {ringKind::Build, unit::Stalker}), VU5UnitLayer::getCost(unit::Stalker) / 2 / 2);
    side.gearPayment = true;
    side.setGear(50);
    // All settings so far stay on. The full price minus 50 gears shows that the talents do not
    // touch this tower.
    EXPECT_EQ(priceOf(battle, {ringKind::Build, unit::GundamBow}), VU5UnitLayer::getCost(unit::GundamBow) - 50);
    battle->freeBuildPending = true;
    EXPECT_EQ(priceOf(battle, {ringKind::Build, unit::Wizard}), 0);
    // A pending free build makes the wizard free but leaves this skill at its full 150, and the
    // gears take nothing off it either.
    EXPECT_EQ(priceOf(battle, {ringKind::Skill, skill::Key}), 150);
}

TEST(BuildRing, EverySkillOfEveryTowerCanBeBoughtAndTheTowerSold) {
    TestBattle battle{{.towerLevel = 11, .skillLevel = 3}};
    const GridPos place = freeSlot(battle);
    VU5Field& cell = battle.cell(place);
    // Walks through the tower types as consecutive numbers. Gold is refilled for each type so that
    // no skill fails for want of money.
    for (int type = unit::HeavySwordman; type <= unit::PhantomBlade; ++type) {
        SCOPED_TRACE(type);
        battle->setGold(50000);
        const Strong<VU5UnitLayer> tower = battle.placeTower(type, place);
        for (int skillId : tower->getSkillList()) {
            // Clicks go straight to the button here, so the selected cell, normally set by the tap
            // that opens the ring, has to be set by hand.
            battle->selectedField = &cell;
            battle->showButtons({{ringKind::Skill, skillId}}, &cell);
            battle->clickButton(battle->ringButtons[0]);
            // Some skills act on the first click. Only a button that is still marked as chosen
            // needs the second.
            if (battle->ringButtons[0]->chosen)
                battle->clickButton(battle->ringButtons[0]);
            // Only plain skills must be learned right away; the other kinds are just clicked
            // through without this check.
            if (global().getSkillModel(skillId)->useType == VU5SkillModel::Plain)
                EXPECT_TRUE(tower->getLearnSkill(skillId)) << skillId;
            // Overwrites only the placing part of the battle with its defaults. Otherwise a skill
            // waiting for a target cell would leave its mode on for the next skill.
            static_cast<BattlePlacing&>(*battle) = {};
            battle->hideScreenPlug();
        }
        battle->unBuildTower(&cell);
        EXPECT_FALSE(cell.hasTower);
        EXPECT_EQ(battle->towerCountByType[type], 0);
        EXPECT_FALSE(battle->cantHeroBuild(type));
    }
    // Once every tower has been removed, the counters have to be back at zero, or leftovers would
    // affect later building.
    EXPECT_EQ(battle->ownSide->guardKindCount, 0);
}

TEST(PlacingTaps, TheBearAndTheCraftsmansDevicesCostWhatTheirButtonShowed) {
    const struct {
        int summoner, skillId, summoned;
    } cases[] = {
        {unit::Trainer, skill::Bear, unit::Bear},
        {unit::DwarfCreater, skill::Battery, unit::Battery},
        {unit::DwarfCreater, skill::Furnace, unit::Furnace},
    };
    // Paid has enough gold, Free has a free build pending, and TooPoorByNow loses the money
    // between choosing the skill and naming the cell.
    enum Purse { Paid, Free, TooPoorByNow };
    for (const auto& [summoner, skillId, summoned] : cases) {
        for (const Purse purse : {Paid, Free, TooPoorByNow}) {
            SCOPED_TRACE(testing::Message() << skillId << " purse " << purse);
            const bool free = purse == Free;
            TestBattle battle{{.towerLevel = 11, .skillLevel = 3}};
            const GridPos place = freeSlot(battle);
            VU5UnitLayer* tower = battle.placeTower(summoner, place);
            battle->freeBuildPending = free;
            battle.tapCell(place);
            // Visibility is checked too, so that a hidden button is not picked.
            VU5Button* button = battle->ringButtons.findIf(
                [&](const VU5Button* shown) { return shown->isVisible() && shown->is(skillId); });
            ASSERT_TRUE(button);
            const int shownPrice = button->getCost();
            EXPECT_EQ(shownPrice, free ? 0 : global().getSkillModel(skillId)->getCost());
            // Ten coins above the shown price. If exactly ten remain at the end, the price paid
            // was the price shown, including 0 for a free build.
            battle->setGold(shownPrice + 10);
            // Stops as soon as a placing mode is on, because another tap on the button is no
            // longer a purchase step.
            for (int taps = 0; taps < 2 && !battle->bearPlacing && !battle->cannonPlacing && !battle->furnacePlacing;
                 ++taps)
                tap(battle, button);

            // The bear needs a free shield slot without fog, at any distance. The devices need a
            // buildable cell within the craftsman's range that accepts them.
            const VU5Field* target = battle->fields.findIf([&](const VU5Field* cell) {
                const bool reached = cell->getCenter().distance(tower->getUnitCenter()) <= tower->getAttackRange();
                return summoned == unit::Bear
                           ? cell->canBuild && cell->isShieldSlot && !cell->hasTower && !cell->isFogged
                           : reached && cell->canBuild && cell->canCraftsManBuild();
            });
            ASSERT_TRUE(target);
            if (purse == TooPoorByNow) {
                // The money is checked again when the cell is tapped. One coin short, nothing is
                // placed and the gold stays as it was.
                battle->setGold(shownPrice - 1);
                battle.tapCell(target->getGridPos());
                EXPECT_FALSE(target->tower);
                EXPECT_EQ(battle->getGold(), shownPrice - 1);
                continue;
            }
            battle.tapCell(target->getGridPos());
            ASSERT_TRUE(target->tower);
            EXPECT_EQ(target->tower->getType(), summoned);
            EXPECT_EQ(battle->getGold(), 10);
            // The free build is used up by placing, so it cannot pay twice.
            EXPECT_FALSE(battle->freeBuildPending);
        }
    }
}

TEST(BattleGold, AGainPaysTheThiefFirst) {
    // With a debt of 30, a gain of 100 clears it and adds 70, while a gain of 20 goes entirely to
    // the debt and leaves 10. A loss of 20 is taken from the gold and leaves the debt alone.
    const struct { int debt, gain, added, debtLeft; } cases[] = {{30, 100, 70, 0}, {30, 20, 0, 10}, {30, -20, -20, 30}};
    TestBattle battle;
    for (const auto& [debt, gain, added, debtLeft] : cases) {
        const int gold = battle->getGold();
        battle->ownSide->setThiefPayMoney(debt);
        earnGold(*battle, gain);
        EXPECT_EQ(battle->getGold() - gold, added);
        EXPECT_EQ(battle->ownSide->getThiefPayMoney(), debtLeft);
    }
}

TEST(BattleItems, TheBagIsSpentLastAndDugItemsAddUp) {
    TestBattle battle;
    constexpr int DugGoldScroll = 6;
    battle->toolBagCounts[tool::Gold] = 1;
    for (int dig = 0; dig < 2; ++dig)
        battle->createSpadeItem(&battle.cell(freeSlot(battle)), DugGoldScroll);
    battle.wait(1.2);
    const int gold = battle->getGold();
    // Two dug scrolls and one from the bag are at hand. The first two uses spend the dug ones, the
    // third takes the bag's, and the fourth finds nothing. Three uses at 500 each make the 1500
    // below.
    for (int fromBag : {0, 0, 1, 1}) {
        battle->useTool1();
        EXPECT_EQ(battle->toolBagUsed[tool::Gold], fromBag);
    }
    EXPECT_EQ(battle->getGold() - gold, 1500);
}

TEST(BattleItems, FreezeAndNukeAreBarredFromTheTimedStageAndNothingIsSpentOnARefusal) {
    // The timed stage refuses freeze and nuke but allows healing, and an ordinary battle allows
    // freeze. The last row has nothing to use, so its gold must not change.
    const struct {
        BattlePlan plan;
        int item;
        int inBag;
        int leftInBag;
    } cases[] = {
        {{.chapter = chapters::Forest, .stage = 5}, tool::Freeze, 1, 1},
        {{.chapter = chapters::Forest, .stage = 5}, tool::Nuke, 1, 1},
        {{.chapter = chapters::Forest, .stage = 5}, tool::Heal, 1, 0},
        {{}, tool::Freeze, 1, 0},
        {{}, tool::Gold, 0, 0},
    };
    for (const auto& [plan, item, inBag, leftInBag] : cases) {
        SCOPED_TRACE(testing::Message() << "chapter " << plan.chapter << " item " << item);
        TestBattle battle{plan};
        battle->toolBagCounts[item] = inBag;
        const int gold = battle->getGold();
        using Use = void (VU5BattleLayer::*)();
        // Indexed by the item number, so the order of these methods must match the tool constants.
        constexpr Use uses[] = {&VU5BattleLayer::useTool1, &VU5BattleLayer::useTool2, &VU5BattleLayer::useTool3,
                                &VU5BattleLayer::useTool4, &VU5BattleLayer::useTool5, &VU5BattleLayer::useTool6};
        ((*battle).*uses[item])();
        EXPECT_EQ(battle->getUseToolCount(item), leftInBag);
        // What is missing from the bag must equal what is counted as used, so a refusal leaves
        // both alone.
        EXPECT_EQ(battle->toolBagUsed[item], inBag - leftInBag);
        if (item == tool::Gold)
            EXPECT_EQ(battle->getGold(), gold);
    }
}

TEST(BuildRing, ATapOffTheGridShowsTheFreeCellsAndATapOnTheRoadPutsThemAway) {
    TestBattle battle;
    // Cells are 100 wide, so this point lies 10 beyond the last column.
    const Point offTheGrid =
        battle->mapNode->convertToWorldSpace({static_cast<float>(battle->map->columnCount * 100 + 10), 300});
    // The second tap must leave the grid shown; tapping off the map does not switch it back and
    // forth.
    for (int times = 0; times < 2; ++times) {
        battle.game.tap(offTheGrid);
        EXPECT_TRUE(battle->gridsShown) << times;
    }
    const VU5Field* road = battle->fields.findIf([](const VU5Field* cell) { return !cell->canBuild && !cell->tower; });
    battle.tapCell(road->getGridPos());
    EXPECT_FALSE(battle->gridsShown);
}

TEST(ControlPanel, SpeedAndPause) {
    TestBattle battle;
    VU5CardLayer& panel = *battle->controlPanel;
    // Without further gear the button switches between 1 and 2, starting from 1.
    for (int speed : {2, 1, 2}) {
        tap(battle, panel.speedButton);
        EXPECT_EQ(battle->speed, speed);
    }
    tap(battle, panel.pauseButton);
    EXPECT_TRUE(director().isPaused());
    EXPECT_TRUE(panel.exitButton->isVisible());
    // The director is paused by now, so this also shows that taps and building still get through.
    EXPECT_TRUE(buyFighter(battle, freeSlot(battle))) << "a paused battle builds at once";
}

TEST(ControlPanel, TheSpeedAndPauseColumnStandsInsideEveryWindow) {
    // Two of the windows put the button 212 from the right edge of 1136, at 924. The middle one is
    // 1280 wide in design units, and its distance of 320 grows by 1280 / 1136 to about 360.6,
    // giving about 919.4.
    const struct {
        Size frame;
        float speedX; ///< in the panel
    } cases[] = {{{1136, 640}, 1136 - 212}, {{2436, 1125}, 1280 - 320 * 1280.0f / 1136}, {{2000, 1000}, 1136 - 212}};
    for (const auto& [frame, speedX] : cases) {
        SCOPED_TRACE(frame.width);
        // The window is set in prepare because the panel takes its positions from the design
        // resolution when it is laid out.
        TestBattle battle{{.prepare = [frame] {
            director().setFrameSize(frame);
            GameApplication::chooseDesignResolution();
        }}};
        const VU5CardLayer& panel = *battle->controlPanel;
        EXPECT_NEAR(panel.speedButton->getPositionX(), speedX, 0.01);
        for (const Button* button : {panel.speedButton, panel.pauseButton, panel.restartButton, panel.exitButton}) {
            const Rect box = button->getWorldBoundingBox();
            EXPECT_GE(box.minX(), 0);
            EXPECT_LE(box.maxX(), winSize().width);
        }
    }
}

TEST(PauseScreen, TheStageTitleHintAndBarsStandInTheMiddleOfEveryWindow) {
    for (const Size frame : {Size{1136, 640}, Size{2436, 1125}, Size{2000, 1000}}) {
        SCOPED_TRACE(frame.width);
        TestBattle battle{{.prepare = [frame] {
            director().setFrameSize(frame);
            GameApplication::chooseDesignResolution();
        }}};
        // The list type is spelled out because these pointers have different classes, from which
        // no common type could be deduced.
        for (const Node* node :
             std::initializer_list<const Node*>{battle->stageTitleLabel.get(), battle->stageTipLabel.get(),
                                                battle->bossBar.get(), battle->greenBar.get()}) {
            ASSERT_NE(node, nullptr);
            EXPECT_NEAR(node->getWorldBoundingBox().centre().x, winSize().width / 2, 3);
        }
        tap(battle, battle->controlPanel->speedButton);
        const auto children = battle->getChildren();
        // The hint has no name to look up, so it is recognised as a colour layer at depth 500
        // directly under the battle.
        const auto hint = std::ranges::find_if(children, [](const Node* child) {
            return child->getLocalZOrder() == 500 && dynamic_cast<const ColorLayer*>(child);
        });
        ASSERT_NE(hint, children.end());
        EXPECT_LE((*hint)->getWorldBoundingBox().maxX(), winSize().width);
    }
}

TEST(ControlPanel, TheSpeedGearAddsATripleSpeedAndTheHintComesOnceWithoutIt) {
    const auto hints = [](const TestBattle& battle) {
        const auto& children = battle->getChildren();
        return std::ranges::count_if(children, [](const Node* child) {
            return child->getLocalZOrder() == 500 && dynamic_cast<const ColorLayer*>(child);
        });
    };
    // One entry per tap. Without the gear the speed goes 2, 1, 2 and only the first tap brings the
    // hint; with it the speed goes 2, 3, 1 and no hint appears.
    const struct {
        bool gear;
        std::vector<int> speeds;
        std::vector<long> hintsShown;
    } cases[] = {{false, {2, 1, 2}, {1, 0, 0}}, {true, {2, 3, 1}, {0, 0, 0}}};
    for (const auto& [gear, speeds, hintsShown] : cases) {
        SCOPED_TRACE(gear);
        TestBattle battle{{.prepare = [gear] { techInfo().setTechLevel(tech::SpeedGear, gear ? 1 : 0); }}};
        for (size_t change = 0; change < speeds.size(); ++change) {
            tap(battle, battle->controlPanel->speedButton);
            EXPECT_EQ(battle->speed, speeds[change]);
            EXPECT_EQ(hints(battle), hintsShown[change]);
            // The hint has to vanish within 1.6 s, so that the next count shows only what the next
            // tap added.
            battle.wait(1.6);
            EXPECT_EQ(hints(battle), 0);
        }
    }
}

TEST(BattleGold, TheLabelShowsAtMostFiveNines) {
    const struct {
        int gold;
        const char* shown;
    } cases[] = {{0, "0"}, {99999, "99999"}, {123456, "99999"}};
    // Too much gold shows as five nines, so 123456 reads 99999 and not its first five digits.
    TestBattle battle;
    for (const auto& [gold, shown] : cases) {
        battle->setGold(gold);
        battle->updateGold();
        EXPECT_EQ(battle->controlPanel->goldLabel->getString(), shown);
    }
}

TEST(ControlPanel, TheExitQuestionOffersToSubmitOnlyWhatAnEndlessRunHasEarned) {
    // Text numbers of the three questions, compared through allText, so the check does not depend
    // on the wording.
    constexpr int Leave = 1429, LeaveDungeon = 1430, Submit = 1431;
    const struct {
        const char* battle;
        BattlePlan plan;
        int wave;
        bool freeExit;
        // In endless mode, submitting is offered from wave 1 on. It is withheld when leaving is
        // free and in the timed challenge, which runs in endless mode but has a chapter.
        int question;
    } cases[] = {
        {"stage", {}, 3, false, Leave},
        {"endless", {.mode = battleMode::Endless, .chapter = -1}, 0, false, Leave},
        {"endless", {.mode = battleMode::Endless, .chapter = -1}, 1, false, Submit},
        {"endless, free exit", {.mode = battleMode::Endless, .chapter = -1}, 1, true, Leave},
        {"timed challenge", {.mode = battleMode::Endless, .chapter = chapters::Forest, .stage = 5}, 1, false, Leave},
        {"dungeon", {.mode = battleMode::Dungeon}, 0, false, LeaveDungeon},
    };
    for (const auto& [name, plan, wave, freeExit, question] : cases) {
        SCOPED_TRACE(testing::Message() << name << " at wave " << wave);
        TestBattle battle{plan};
        battle->setWave(wave);
        global().endlessFreeExit = freeExit;
        battle->controlPanel->exitGameEvent();
        // The flag is global and outlives the battle, so it is put back before the checks can end
        // the test early.
        global().endlessFreeExit = false;
        ASSERT_TRUE(battle->surrenderLayer);
        EXPECT_EQ(battle->surrenderLayer->findDescendant<Text>("question")->getString(), allText(question));
    }
}

TEST(ControlPanel, TheClockEndsWithItsBattle) {
    TestBattle battle{{.chapter = chapters::Forest, .stage = 5}};
    // Restarting gives the battle a new panel. This reference keeps the old one alive so that its
    // clock can still be read.
    const Strong<VU5CardLayer> old = battle->controlPanel;
    old->timeStart();
    battle.wait(2.5);
    EXPECT_EQ(old->clockLabel->getString(), "02:58");
    old->VU5Restart();
    battle.wait(2);
    // The clock starts at 180 and lost two whole seconds in 2.5 s. Had it kept running after the
    // restart it would be below 178. The new panel's clock has not been started and stays at 180.
    EXPECT_EQ(old->seconds, 178);
    EXPECT_EQ(battle->controlPanel->seconds, 180);
}

TEST(Lessons, TheFingerLeadsThroughTheFirstTowers) {
    TestBattle battle{{.stage = 0, .veteran = false, .prepare = [] {
                           for (int type : {unit::Fighter, unit::Archer})
                               towerInfo().setTowerLevel(type, 1);
                       }}};
    const VU5GuideEngine& lessons = *VU5GuideEngine::getInstance();
    battle.wait(1);
    battle.tapCell({4, 2});
    EXPECT_EQ(lessons.step, 0) << "a wrong touch changes nothing";
    // Three towers at three taps each, for the cell, the choice and the purchase, make nine. The
    // step must equal the taps made so far, so a tap that misses shows up at once.
    for (int taps = 0; taps < 9; ++taps) {
        ASSERT_EQ(lessons.step, taps);
        // The finger points at a button when the guide has one, otherwise at the sprite on the
        // map. Positions are relative to the parent, which therefore does the conversion.
        const Node* target = guide().tipButton ? static_cast<Node*>(guide().tipButton) : battle->teachSprite;
        battle.game.tap(target->getParent()->convertToWorldSpace(target->getPosition()));
        battle.wait(0.6);
    }
    EXPECT_FALSE(lessons.active);
    EXPECT_EQ(battle->towerCountByType[unit::Fighter], 1);
    EXPECT_EQ(battle->towerCountByType[unit::Archer], 2);
}
