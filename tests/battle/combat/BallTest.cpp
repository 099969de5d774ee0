/*
 * Checks what balls touch, how they end and what they do on the way. Reach is tested by calling
 * isHit on a ball with a made-up rectangle, with no time passing; lifetimes, blasts and
 * reflections need a launched or waiting ball and battle.wait. A ball that is over leaves
 * battle->balls at a later step, so tests wait briefly after ending one.
 */
#include "CombatRange.h"

namespace {

TEST(Ball, EveryKindHasItsPicturesAndEnds) {
    CombatRange battle;
    battle->battleRunning = true;
    // Runs up to Count, so a newly added kind is tested without a change here.
    for (int kind = 0; kind < ballKind::Count; ++kind) {
        auto* ball = make<VU5Ball>(kind);
        combat::launchFrom(*battle, *ball, CombatRange::Middle);
        ball->animate(1);
        ball->animate2(1);
        ball->setLifetime(50);
    }
    battle.wait(1.5);
    EXPECT_EQ(battle->balls.size(), 0);
}

TEST(Ball, ReachesAsFarAsItsKindDoes) {
    const struct {
        int kind;
        float reach; ///< of the unit's middle, to the right
    } cases[] = {
        {ballKind::Arrow, 10 + 50},           {ballKind::Wheel, 140},
        {ballKind::FurnaceBall, 170},         {ballKind::HolyBall, 135 * 0.62f},
        {ballKind::EvilBall, 164 * 0.61f},    {ballKind::PoisonSwamp, 50 + 50},
        {ballKind::TwistingNether, 100 + 50}, {ballKind::Knight, 50},
    };
    CombatRange battle;
    for (const auto& [kind, reach] : cases) {
        const VU5Ball* ball = make<VU5Ball>(kind);
        const auto hitsAt = [&](float x) { return ball->isHit(Rect::around({x, 0}, {100, 100}), {x, -50}); };
        // Half a unit on either side of the limit pins the reach down closely.
        EXPECT_TRUE(hitsAt(reach - 0.5f)) << kind;
        EXPECT_FALSE(hitsAt(reach + 0.5f)) << kind;
    }
}

TEST(Ball, AnEnemyVortexBlastsTheTowersAroundItAndSparesItsOwnSide) {
    CombatRange battle;
    battle.forgetProps();
    VU5UnitLayer* tower = battle.placeTower(unit::Fighter, {5, 3});
    // Stands on the tower's own spot, so distance cannot be what spares it.
    VU5UnitLayer* monster = battle.dummy(tower->getPosition());
    const int towerHp = tower->hp;
    VU5Ball* vortex = make<VU5Ball>(ballKind::TwistingNether);
    vortex->isOwn = EnemySide;
    vortex->vortexBlastDamage = 50;
    combat::launchFrom(*battle, *vortex, tower->getUnitCenter());
    // The blast comes when the vortex ends, so it is ended by hand and given one short moment.
    vortex->isOver = true;
    battle.wait(0.05);
    EXPECT_LT(tower->hp, towerHp);
    EXPECT_EQ(CombatRange::lost(monster), 0);
}

TEST(EnergyNet, TouchesWhatCrossesTheLineBetweenItsTowersAndEndsWithEither) {
    CombatRange battle;
    battle.forgetProps();
    const Strong<VU5UnitLayer> left = battle.placeTower(unit::GundamBow, {3, 2});
    const Strong<VU5UnitLayer> right = battle.placeTower(unit::GundamBow, {6, 2});
    battle->energyNetConnect(left, right);
    const Weak<VU5Ball> net = left->energyNet;
    const Point a = left->getEnergyPoint();
    const Point middle = (a + right->getEnergyPoint()) / 2;
    // The line's direction turned by 90 degrees and brought to length 1, so aside below is a true
    // distance from the net.
    const Point across = Point{a.y - middle.y, middle.x - a.x}.normalized();
    for (const auto& [aside, touches] :
         {std::pair{0.f, true}, {11.9f, true}, {-11.9f, true}, {12.5f, false}, {-12.5f, false}}) {
        const Point centre = middle + across * aside;
        EXPECT_EQ(net->isHit(Rect::around(centre, {100, 100}), centre - Point{0, 50}), touches) << aside;
    }

    // Removing one end must release the net and also clear the flag on the tower that stays.
    battle->unBuildTower(right);
    battle.wait(0.05);
    EXPECT_FALSE(net);
    EXPECT_FALSE(left->inEnergyNet);
}

TEST(Ball, KeepsItsLifetimeWhileDormant) {
    CombatRange battle;
    Strong<VU5Ball> ball = make<VU5Ball>();
    ball->isInvalid = true;
    // One second asleep does not use up lifetime: the ball ends about 4 seconds from now, 1
    // dormant and 3 active.
    ball->validAfterTime(1);
    battle.wait(3.9);
    EXPECT_FALSE(ball->isOver);
    battle.wait(0.2);
    EXPECT_TRUE(ball->isOver);
}

TEST(Ball, AReflectionTurnsItBackStronger) {
    CombatRange battle;
    battle->battleRunning = true;
    Strong<VU5Ball> arrow = make<VU5Ball>(ballKind::Arrow);
    arrow->damage = 100;
    arrow->mirrorsLeft = 1;
    arrow->mirrorGain = 0.5f;
    combat::launchFrom(*battle, *arrow, {100, 100});
    arrow->image->runAction(combat::flightAlong(*battle, *arrow, {1, -1}));
    battle.wait(0.5);
    // One reflection adds half: 100 * (1 + 0.5) = 150.
    EXPECT_EQ(arrow->damage, 150);
    // Falling from (100, 100) along (1, -1) it meets the bottom edge at (200, 0). Turned upwards
    // it flies along (1, 1), where x - y stays at 200; without the turn the difference would keep
    // growing.
    EXPECT_NEAR(arrow->image->getPositionX() - arrow->image->getPositionY(), 200, 20);
    // Its single mirror is used up, so it now leaves the field and ends.
    battle.wait(3);
    EXPECT_TRUE(battle->balls.empty());
}

TEST(GroundFire, WaitsOutAPauseAndLastsLongerWithTheTalent) {
    CombatRange battle;
    battle->ownSide->gift21L1 = true;
    battle->createFlameFrom(make<VU5Ball>(), CombatRange::Middle, true);
    battle->paused = true;
    battle->flameThread();
    EXPECT_TRUE(battle->balls.empty());

    battle->paused = false;
    // The flame asked for before the pause was kept, not dropped, and appears exactly once after
    // it.
    battle->flameThread();
    ASSERT_EQ(battle->balls.size(), 1);
    EXPECT_FLOAT_EQ(battle->balls[0]->lifetime, 975);
    EXPECT_EQ(battle->balls[0]->damage, 20);
}

} // namespace
