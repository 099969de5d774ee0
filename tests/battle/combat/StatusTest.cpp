/*
 * Checks what poison, curses, nets, light, auras and ice do to units on a small battlefield. Where
 * the outcome depends on ticks, the status, scale or buff thread is called by hand, so results
 * rest on counted calls and not on the clock. The net and ice cases let the battle run on instead.
 * Battles are built afresh, so no state passes from one test to the next.
 */
#include "CombatRange.h"

namespace {

/// How many status ticks pass until a condition holds.
int ticksUntil(CombatRange& battle, const std::function<bool()>& condition) {
    // The condition is tested before each tick, so one that already holds gives 0. One that never
    // holds ends at 1000, which fails the caller's comparison instead of looping forever.
    int ticks = 0;
    for (; !condition() && ticks < 1000; ++ticks)
        battle->statusThread();
    return ticks;
}

TEST(Statuses, PoisonHitsEquallyOftenAtAnySpeedButSooner) {
    // Five hits of 40 take 5 * 19 = 95 ticks at speed 1 and 5 * 7 = 35 at speed 3; the loss is 200
    // both times.
    for (const auto& [speed, period] : {std::pair{1, 19}, {3, 7}}) {
        CombatRange battle;
        battle->speed = speed;
        VU5UnitLayer* victim = battle.dummy();
        victim->poisonedBy(1, 5, 40);
        EXPECT_EQ(ticksUntil(battle, [&] { return victim->poisonCount == 0; }), 5 * period);
        EXPECT_EQ(battle.lost(victim), 200);
        EXPECT_EQ(battle->ownSide->statistics.poisonDamage, 200);
    }
}

TEST(Statuses, ACurseDrawsOutAStun) {
    CombatRange battle;
    VU5UnitLayer* victim = battle.dummy();
    victim->slowCursed = true;
    victim->faint(30);
    // Dividing by the rate stretches the stun: a rate of 0.5 would make 60 ticks of 30. Ticks are
    // whole, hence the rounding up.
    const float expected = 30 / battle->ownSide->getSlowCurseRate();
    EXPECT_EQ(ticksUntil(battle, [&] { return !victim->fainted; }), std::ceil(expected));
}

TEST(Nets, ANettedFairyDragonCannotDodgeUntilItFliesAgain) {
    CombatRange battle;
    VU5UnitLayer* thrower = battle.placeTower(unit::Archer, {3, 3});
    VU5UnitLayer* flyer = battle.dummy(thrower->getPosition() + Point{200, 0}, unit::Puck);
    EXPECT_TRUE(flyer->canDodge());

    battle->puckNetAnimate(thrower, flyer, 300);
    EXPECT_FALSE(flyer->canDodge());
    EXPECT_TRUE(flyer->cantAction());
    ASSERT_TRUE(battle.waitUntil([&] { return flyer->flying && !flyer->netted; }, 10));
    EXPECT_TRUE(flyer->canDodge());
    EXPECT_FALSE(flyer->cantAction());
}

TEST(Reveal, ASeerLightsUpSneakersWithinItsRange) {
    // A stage's boss may be a rogue that hides when hurt: unlit it could never be hit again.
    for (const bool boss : {false, true}) {
        CombatRange battle;
        const VU5UnitLayer* seer = battle.placeTower(unit::Seer, {3, 3});
        VU5UnitLayer* sneaker = battle.dummy();
        sneaker->sneaking = true;
        sneaker->isBoss = boss;
        // Half a point inside the range is lit, one point outside is not. The same unit is moved,
        // so the second pass also shows the light going out.
        for (const auto& [beyond, lit] : {std::pair{-0.5f, true}, {1, false}}) {
            const Point centre = seer->getUnitCenter() + Point{seer->getAttackRange() + beyond, 0};
            // Range is measured between centres but setPosition takes the unit's origin, so the
            // origin is shifted by the distance between the wanted and the present centre.
            sneaker->setPosition(sneaker->getPosition() + centre - sneaker->getUnitCenter());
            battle->scaleThread();
            EXPECT_EQ(sneaker->litUp, lit) << boss;
        }
    }
}

TEST(Auras, TheBestOfferOfEachKindWinsAndEndsWithItsGiver) {
    CombatRange battle;
    const VU5UnitLayer* archer = battle.placeTower(unit::Archer, {3, 3});
    VU5UnitLayer* sword = battle.placeTower(unit::Seer, {2, 3});
    VU5UnitLayer* armour = battle.placeTower(unit::Seer, {4, 3});
    for (VU5UnitLayer* seer : {sword, armour}) {
        seer->addSkill(skill::CritalSword, 1);
        seer->hasRateAura = seer->hasDefenseAura = true;
        // Each seer is best in one kind, so the archer must get 30 and 50, not the sums 40 and 55.
        seer->rateAuraValue = seer == sword ? 30 : 10;
        seer->defenseAuraValue = seer == sword ? 5 : 50;
    }
    battle->buffThread();
    EXPECT_FLOAT_EQ(archer->buff.damageRate, 0.3f);
    EXPECT_EQ(archer->buff.defensePoint, 50);

    battle->unBuildTower(sword);
    battle->buffThread();
    EXPECT_FLOAT_EQ(archer->buff.damageRate, 0.1f);
}

TEST(IceBlock, HoldsATowerUntilItIsBroken) {
    CombatRange battle;
    VU5UnitLayer* tower = battle.placeTower(unit::Priest, {3, 3});
    battle->frozeUnit2(tower, 500);
    // The block joins the enemy side as its newest unit, so it is last.
    const VU5UnitLayer* block = battle->enemySide->units.back();
    ASSERT_TRUE(block);
    EXPECT_EQ(block->hp, 500);
    EXPECT_TRUE(tower->frozenInIce);

    battle.ballOn(block, 5000);
    battle.wait(0.1);
    EXPECT_FALSE(tower->frozenInIce);
    EXPECT_FALSE(tower->untouchable);
}

} // namespace
