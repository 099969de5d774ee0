/*
 * Covers what lies on or is hidden in a stage: traps fired by triggers, gems, runes and the
 * secrets a player finds by tapping or by playing notes. The trap tests share a builder that
 * returns the trigger; firing goes through triggerLogic and the outcome is read from the balls,
 * the units or the cell. A secret counts as found when currentSecretIndex changes, and it stays at
 * -1 until then.
 */
#include "support/TestBattle.h"

#include "battle/input/Taps.h"
#include "battle/stage/Stage.h"
#include "battle/stage/VU5Gem.h"
#include "battle/stage/VU5Opern.h"
#include "battle/stage/VU5Trap.h"
#include "tables/waves/VU5Group.h"
#include "tables/waves/VU5Wave.h"

#include <gtest/gtest.h>

namespace {

constexpr GridPos TrapCell{3, 3};

/// Builds a trap at wave power 10 with a trigger below it, and returns the trigger.
VU5UnitLayer* buildTrap(TestBattle& battle, int skillId) {
    battle->stageGroup->getWave(0)->power = 10;
    battle.cell(TrapCell).setTrapField();
    battle->createTrigger(&battle.cell({3, 2}));
    battle.cell(TrapCell).createTrap(skillId);
    // Relies on the new trigger being the last one in the list.
    return battle->triggers.back();
}

VU5UnitLayer* standOn(TestBattle& battle, GridPos place) {
    return battle.standMonster(unit::Cateran, battle.cell(place).getUnitPosition());
}

// The trigger is stronger by 60 hit points while the trap is there, and clearing the trap takes
// them back. Firing the trigger afterwards must not launch anything from the empty cell.
TEST(Traps, LendTheirTriggerAShareOfTheirStrength) {
    TestBattle battle;
    VU5UnitLayer* trigger = buildTrap(battle, skill::TrapCave);
    EXPECT_TRUE(battle.cell(TrapCell).canBuild);
    const int armed = trigger->hp;
    battle.cell(TrapCell).clearTrap();
    EXPECT_EQ(armed - trigger->hp, 60);
    battle->triggerLogic(trigger);
    EXPECT_FALSE(battle.cell(TrapCell).trapLaunching);
}

TEST(Traps, PutTheirHazardsOnTheGround) {
    // The trigger's cell takes no fire; stones roll however often the trap is fired.
    const struct {
        int skillId, ballKind, count, damage;
    } cases[] = {
        {skill::TrapStone, ballKind::RollingStone, 2, 375},
        {skill::TrapSpine, ballKind::TrapSpine, 1, 150},
        {skill::TrapFire, ballKind::TrapFire, 4, 5},
        {skill::TrapTar, ballKind::Blank79, 1, 0},
    };
    for (const auto& [skillId, kind, count, damage] : cases) {
        SCOPED_TRACE(skillId);
        TestBattle battle;
        VU5UnitLayer* trigger = buildTrap(battle, skillId);
        battle->triggerLogic(trigger);
        battle->triggerLogic(trigger);
        ASSERT_EQ(battle->balls.size(), count);
        EXPECT_EQ(battle->balls[0]->ballType, kind);
        EXPECT_EQ(battle->balls[0]->damage, damage);
        // Outlasts the launch, after which the cell must be ready to fire again.
        battle.wait(5.5);
        EXPECT_FALSE(battle.cell(TrapCell).trapLaunching);
    }
}

TEST(Traps, ACaveSwallowsAllButBosses) {
    TestBattle battle;
    VU5UnitLayer* trigger = buildTrap(battle, skill::TrapCave);
    const Strong<VU5UnitLayer> victim = standOn(battle, TrapCell);
    // Both stand on the same cell and are of the same type, so the boss flag alone decides who
    // survives.
    const Strong<VU5UnitLayer> boss = standOn(battle, TrapCell);
    boss->isBoss = true;
    battle->triggerLogic(trigger);
    battle.wait(0.3);
    EXPECT_TRUE(victim->isDead());
    EXPECT_FALSE(boss->isDead());
    EXPECT_FALSE(battle.cell(TrapCell).isPit);
}

// Cell 4,3 shares an edge with the trap at 3,3, so its unit is pulled onto the trap cell. Cell 4,4
// touches it only at a corner and its unit stays put.
TEST(Traps, ChainsReachOnlyTheCellsBesideThem) {
    TestBattle battle;
    VU5UnitLayer* trigger = buildTrap(battle, skill::TrapChain);
    const Strong<VU5UnitLayer> beside = standOn(battle, {4, 3});
    const Strong<VU5UnitLayer> diagonal = standOn(battle, {4, 4});
    battle->triggerLogic(trigger);
    battle.wait(0.2);
    EXPECT_EQ(beside->getCurrentField(), &battle.cell(TrapCell));
    EXPECT_EQ(diagonal->getCurrentField(), &battle.cell({4, 4}));
}

// Two gems lie on one cell with different lifetimes. After 0.6 s the longer one still blocks the
// cell, so the end of the shorter one must not free it; after 1.4 s both have gone.
TEST(Gems, ACellIsFreeAgainOnlyWhenItsLastGemHasGone) {
    TestBattle battle;
    VU5Field& cell = battle.cell(TrapCell);
    cell.canBuild = true;
    for (float ticks : {2.0f, 10.0f}) {
        auto* gem = make<VU5Gem>();
        gem->remainTime = ticks;
        gem->addGem(1, cell.getCenter(), &cell);
    }
    battle.wait(0.6);
    EXPECT_FALSE(cell.canBuild);
    battle.wait(0.8);
    EXPECT_TRUE(cell.canBuild);
}

/// The double that a blue gem makes stands on the gem too, and takes nothing from it.
TEST(Gems, TheBlueGemDoublesAMonsterOnceAndNotItsDouble) {
    TestBattle battle;
    VU5Field& cell = battle.cell(TrapCell);
    const Strong<VU5UnitLayer> monster = standOn(battle, TrapCell);
    const int before = battle->enemySide->units.size();
    auto* gem = make<VU5Gem>();
    gem->remainTime = 10;
    gem->addGem(gemKind::Copy, cell.getCenter(), &cell);
    battle.wait(0.5);
    // The gem is still active for the whole wait, so exactly one extra unit shows that neither the
    // original nor the double was copied again. The double is marked with noGemCopy.
    ASSERT_EQ(battle->enemySide->units.size(), before + 1);
    EXPECT_TRUE(battle->enemySide->units.back()->noGemCopy);
}

// The near tower gets the rune's strength of 0.25 and the one three columns away gets nothing.
// When the rune ends, the strength must go back to 0 and not linger on the tower.
TEST(CellEffects, ARuneStrengthensTowersInReachWhileItLasts) {
    TestBattle battle;
    const Strong<VU5UnitLayer> near = battle.placeTower(unit::Fighter, TrapCell);
    const Strong<VU5UnitLayer> far = battle.placeTower(unit::Fighter, {6, 3});
    battle.cell(TrapCell).MagicRuneStart(0.25f, 120, 10);
    battle.wait(0.5);
    EXPECT_EQ(near->runeStrength, 0.25f);
    EXPECT_EQ(far->runeStrength, 0);
    battle.wait(0.8);
    EXPECT_EQ(near->runeStrength, 0);
}

TEST(Secrets, LieOnTheirStageInNormalDifficultyUntilFound) {
    constexpr Point Sword{750, 150};
    TestBattle battle{{.stage = 2}};
    const Sprite* found = battle->isTouchSecretItem(Sword);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->getTag(), 1995);

    battle.enter({.stage = 2, .difficulty = difficulties::Elite});
    EXPECT_TRUE(battle->secretItems.empty());
    // The prepare hook marks the secret as found, and the stage must then come up without its
    // marker, as it does at Elite difficulty.
    battle.enter({.stage = 2, .prepare = [] { playerInfo().setSecret(1); }});
    EXPECT_TRUE(battle->secretItems.empty());
}

// The extra 1s at the start are the wrong notes. The tune is picked up from the third note on,
// where 1, 2, 2 opens tune 1002. Once that has paid out, eight more notes must leave the result
// unchanged.
TEST(Secrets, TheClocksPayForOneTuneEvenAfterAWrongNote) {
    TestBattle battle{{.chapter = chapters::Goblins, .stage = 6}};
    for (int note : {1, 1, 1, 2, 2, 2, 3, 2, 3, 2})
        battle->note(note);
    EXPECT_EQ(battle->currentSecretIndex, 1002);
    for (int note : {3, 1, 2, 1, 1, 2, 3, 3})
        battle->note(note);
    EXPECT_EQ(battle->currentSecretIndex, 1002);
}

TEST(Secrets, TheWellGivesItsGemOnTheFiftyFirstTap) {
    TestBattle battle{{.chapter = chapters::Goblins, .stage = 0}};
    Sprite* well = battle->secretItems.findIf([](const Sprite* marker) { return marker->getTag() == 1998; });
    ASSERT_TRUE(well);
    for (int tap = 1; tap <= 50; ++tap)
        tapSecret(*battle, *well);
    // Fifty taps must not be enough; the gem comes with the next one, made after the water has
    // gone.
    EXPECT_EQ(battle->currentSecretIndex, -1);
    battle.wait(0.3);
    EXPECT_FALSE(battle->mapNode->getChildByTag(1999)) << "the water has drained";
    tapSecret(*battle, *well);
    EXPECT_EQ(battle->currentSecretIndex, 8);
}

TEST(Secrets, EachNoteNarrowsTheTunesThatStillFit) {
    TestBattle battle{{.chapter = chapters::Goblins, .stage = 6}};
    for (int note : {1, 2, 2})
        battle->note(note);
    ASSERT_EQ(battle->matchingOperns.size(), 1);
    EXPECT_EQ(battle->matchingOperns[0]->getSecretIndex(), 1002);
    // Counts the notes matched so far, so three fitting notes give 3.
    EXPECT_EQ(battle->opernIndex, 3);
}

} // namespace
