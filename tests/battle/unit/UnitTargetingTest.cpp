/*
 * Checks whom a unit can reach, whom it picks and what its shots carry. isInRange() answers for
 * one target and one action mode, getTarget() ranks a whole list, and createBall() copies the
 * shooter's state into a projectile. Distances are measured from real units placed at chosen
 * offsets in a TestBattle, so many rows sit a pixel or a degree on either side of a limit. Special
 * shapes, such as hammer axes, pirate combinations and charge bands, have tests of their own.
 */
#include "battle/ball/VU5Ball.h"
#include "support/TestBattle.h"

TEST(Range, EachModeHasItsShape) {
    using namespace actionMode;
    const struct {
        int attacker, mode;
        Point offset;
        bool reached;
    } cases[] = {
        {unit::RoseSword, Melee, {-150, 45}, true},      {unit::RoseSword, Melee, {49, 0}, false},
        {unit::Archer, MachineShot, {0, -16}, true},     {unit::Archer, MachineShot, {0, -15}, false},
        {unit::Archer, DragonClose, {100, -100}, true},  {unit::Archer, DragonClose, {0, -100}, false},
        {unit::Archer, DragonClose, {150, -100}, false}, {unit::Archer, DragonClose, {100, 0}, false},
    };
    TestBattle battle;
    for (const auto& row : cases) {
        // Units of earlier rows stay on the field. That does no harm, since isInRange() looks at
        // the one target it is given.
        VU5UnitLayer* attacker = battle.standMonster(row.attacker, {550, 320});
        VU5UnitLayer* target = battle.standMonster(unit::Cateran, attacker->getPosition() + row.offset);
        EXPECT_EQ(attacker->isInRange(target, row.mode), row.reached) << row.offset.x << "," << row.offset.y;
    }
}

TEST(Range, ACircleMustTouchTheHitBoxAndSwordsMissFlyers) {
    TestBattle battle;
    VU5UnitLayer* archer = battle.placeTower(unit::Archer, {2, 3});
    // The 27 is the reach of the hit box beyond the unit's position, so a target whose position
    // lies outside the circle can still be hit, up to 26 pixels but not 28.
    const Point edge = archer->getPosition() + Point{archer->getAttackRange() + 27, 0};
    EXPECT_TRUE(archer->isInRange(battle.standMonster(unit::Cateran, edge - Point{1, 0}), actionMode::Ranged));
    EXPECT_FALSE(archer->isInRange(battle.standMonster(unit::Cateran, edge + Point{1, 0}), actionMode::Ranged));

    // It stands right on the archer, so distance cannot be the reason when the melee check fails.
    VU5UnitLayer* flyer = battle.standMonster(unit::Puck, archer->getPosition());
    EXPECT_TRUE(archer->isInRange(flyer, actionMode::Ranged));
    EXPECT_FALSE(archer->isInRange(flyer, actionMode::Melee));
}

TEST(Range, AreasOfCells) {
    // Whole ranges give a diamond (5 and 13 cells), halves from 1.5 up give a full square: 3 * 3,
    // 5 * 5 and 7 * 7. The smallest, 0.5, gives just 3.
    for (const auto& [range, cells] : {std::pair{0.5f, 3}, {1.0f, 5}, {1.5f, 9}, {2.0f, 13}, {2.5f, 25}, {3.5f, 49}})
        EXPECT_EQ(std::ssize(VU5UnitLayer::getGrids(range)), cells) << range;
    // The list begins at the corner with the lowest coordinates.
    EXPECT_EQ(VU5UnitLayer::getGrids(2.5f).front(), (GridPos{-2, -2}));
}

TEST(Targeting, AnArcherRanksItsEnemies) {
    TestBattle battle;
    VU5UnitLayer* archer = battle.placeTower(unit::Archer, {5, 3});
    const auto enemyAt = [&](int type, float gap) {
        return battle.standMonster(type, archer->getPosition() + Point{gap, 0});
    };
    // The list is fetched again at each call, so units added in between are seen.
    const auto target = [&] { return archer->getTarget(archer->enemies(), actionMode::Ranged); };
    EXPECT_EQ(target(), nullptr);

    VU5UnitLayer* first = enemyAt(unit::Cateran, 150);
    VU5UnitLayer* second = enemyAt(unit::Cateran, 130);
    // The second stands 20 pixels nearer, so distance does not decide between equals.
    EXPECT_EQ(target(), first) << "of equals the first";
    battle->chosenMonster = second;
    EXPECT_EQ(target(), second);
    VU5UnitLayer* upClose = enemyAt(unit::Cutpurse, 100);
    EXPECT_EQ(target(), upClose) << "self-defence beats the player's order";
    upClose->sneak();
    // A sneaking unit drops out altogether and the player's choice counts again, until light makes
    // it a target once more.
    EXPECT_EQ(target(), second);
    upClose->litUp = true;
    EXPECT_EQ(target(), upClose);
}

TEST(Targeting, AHealerTakesTheMostWoundedAndSparesMachines) {
    TestBattle battle;
    VU5UnitLayer* priest = battle.placeTower(unit::Priest, {5, 3});
    VU5UnitLayer* scratched = battle.placeTower(unit::Archer, {4, 3});
    VU5UnitLayer* wounded = battle.placeTower(unit::Fighter, {6, 3});
    VU5UnitLayer* machine = battle.placeTower(unit::MachineBow, {5, 4});
    EXPECT_EQ(priest->getTarget(priest->friends(), actionMode::Heal), nullptr);
    scratched->hp -= 1;
    // Health is set so that the machine is worst off; a healer that looked at hit points alone
    // would choose it.
    wounded->hp /= 2;
    machine->hp = 1;
    EXPECT_EQ(priest->getTarget(priest->friends(), actionMode::Heal), wounded);
    const UnitList patients = priest->getHealTargets(3);
    // Three were asked for and two qualify. The list is shorter, not padded, and runs from the
    // most to the least wounded.
    EXPECT_EQ(patients.size(), 2);
    EXPECT_EQ(patients.back(), scratched);
}

TEST(Targeting, PiratesCombineInALineBeforeACorner) {
    TestBattle battle;
    VU5UnitLayer* pirate = battle.placeTower(unit::Pirate, {5, 3});
    battle.placeTower(unit::Pirate, {4, 3});
    // Two pirates are not enough for a combination.
    EXPECT_TRUE(pirate->getCombineGrids().empty());
    battle.placeTower(unit::Pirate, {5, 2});
    EXPECT_EQ(pirate->getCombineGrids().back(), &battle.cell({5, 2}));
    VU5UnitLayer* third = battle.placeTower(unit::Pirate, {6, 3});
    // Both shapes are possible now, and the line (4, 3), (5, 3), (6, 3) wins over the corner
    // through (5, 2).
    EXPECT_EQ(pirate->getCombineGrids().back(), &battle.cell({6, 3}));
    // A pirate of another level does not fit in, which breaks the line and leaves the corner.
    third->setPirateLevel(1);
    EXPECT_EQ(pirate->getCombineGrids().back(), &battle.cell({5, 2}));
}

TEST(Projectiles, CarryWhatTheirShooterGives) {
    TestBattle battle;
    VU5UnitLayer* wizard = battle.placeTower(unit::Wizard, {5, 3});
    const VU5Ball* frost = wizard->createBall();
    EXPECT_EQ(frost->host.get(), wizard);
    EXPECT_EQ(frost->damageKind, damageKinds::Ice);
    EXPECT_EQ(frost->slowStrength, 50);
    EXPECT_EQ(frost->slowTime, 350);
    EXPECT_EQ(frost->splashRadius, 80);

    wizard->drunkByTime(10);
    const VU5Ball* splash = wizard->createBallWithType(ballKind::Blank45);
    // The cast comes before the division, so this is a whole-number quarter of the truncated
    // damage. A float quarter could differ by a fraction.
    EXPECT_EQ(splash->damage, static_cast<int>(wizard->getDemage()) / 4);
    // The side shot does not pass on the wizard's slow, but being drunk still makes it miss half
    // the time.
    EXPECT_EQ(splash->slowOnHit, 0);
    EXPECT_EQ(splash->missChance, 0.5f);

    const VU5Ball* poisoned = battle.placeTower(unit::Scout, {4, 3})->createBall();
    EXPECT_GT(poisoned->poisonDamage, 0);
    EXPECT_EQ(poisoned->poisonMaxStacks, 1);
    EXPECT_EQ(poisoned->poisonTime, 8);
}

// The angle is measured round from straight left, so 30 degrees either side of it counts as left.
TEST(Range, AHammerFallsOnlyAlongTheAxes) {
    const struct {
        float degrees;
        bool reached;
        Point direction;
    } cases[] = {{180, true, {-1, 0}}, {-151, true, {-1, 0}}, {151, true, {-1, 0}}, {-149, false, {}},
                 {-135, false, {}},    {0, true, {1, 0}},     {29, true, {1, 0}},   {31, false, {}},
                 {90, true, {0, 1}},   {-90, true, {0, -1}},  {-59, false, {}},     {-61, true, {0, -1}}};
    TestBattle battle;
    VU5UnitLayer* hammerman = battle.placeTower(unit::Hammerman, {5, 3});
    battle.cell({5, 3}).isShieldSlot = true; // on open ground he strikes instead of throwing
    // Reach ends 30 degrees from an axis: 29 is hit and 31 is not, just as -61 lies 29 degrees
    // from straight down. The -151 and 151 rows cover the seam where the angle changes sign.
    for (const auto& row : cases) {
        const float angle = toRadians(row.degrees);
        const Point aim = hammerman->getCenter() + Point{std::cos(angle), std::sin(angle)} * 40;
        VU5UnitLayer* target = battle.standMonster(unit::Cateran, {});
        // What is aimed at is the centre, not the position, so the target is shifted by the gap
        // between the two and its centre lands 40 pixels away at the wanted angle.
        target->setPosition(aim - (target->getUnitCenter() - target->getPosition()));
        // isInRange() also records the direction. Clearing it first shows that a miss leaves it at
        // zero and that no earlier row's answer is read.
        hammerman->hammerDirection = {};
        EXPECT_EQ(hammerman->isInRange(target, actionMode::Melee), row.reached) << row.degrees;
        EXPECT_EQ(hammerman->hammerDirection, row.direction) << row.degrees;
        target->removed = true;
    }
}

TEST(Targeting, AChargeGoesWhereMostEnemiesStand) {
    TestBattle battle;
    VU5UnitLayer* knight = battle.placeTower(unit::Cavalry, {5, 3});
    const Point centre = knight->getUnitCenter();
    const float rowBottom = 3 * CellSize;
    const struct {
        Point point;
        int index;
    } bands[] = {{{centre.x, rowBottom}, 0},
                 {{centre.x + 1, rowBottom + CellSize}, 1},
                 {{centre.x, rowBottom + CellSize + 1}, 2},
                 {{centre.x + 1, rowBottom + 200}, 3},
                 {{centre.x, rowBottom - 1}, 4},
                 {{centre.x + 1, 0}, 5}};
    for (const auto& band : bands)
        EXPECT_EQ(knight->getChargeTargetIndex(band.point), band.index) << band.point.x << "," << band.point.y;

    EXPECT_EQ(knight->getChargeDirection({}, actionMode::Ranged), Point{});
    // Against players an empty field still yields a direction, where the call before it gives
    // none.
    EXPECT_EQ(knight->getChargeDirectionPvp({}), (Point{1, -3}));
    VU5UnitLayer* above = battle.standMonster(unit::Cateran, knight->getPosition() + Point{0, 120});
    // The bandit stands in line with the knight, which counts as left, and one row up: band 2.
    EXPECT_EQ(knight->getChargeDirection({above}, actionMode::Ranged), (Point{-1, 1}));
}
