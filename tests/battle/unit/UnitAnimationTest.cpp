/*
 * Measures the actions that units run on their image: how long they last, which picture they show
 * and what number the animating call hands back. Lengths are read from the tagged action without
 * moving the clock; tests that need a picture call onEnter and let a little game time pass. Most
 * tests walk a table and make a new unit for each row, so the state set by one row does not reach
 * the next. The battle is shared by the rows, so the speed or arena flag set on it holds until it
 * is set again.
 */
#include "battle/unit/UnitBench.h"

// How a unit's picture moves: the attack, the step after it, and the death.

namespace {

class UnitAnimation : public UnitBench {
protected:
    // The bench opens no battle by itself, and the tests here read or change its fields, so one
    // must exist before the first unit is made.
    UnitAnimation() { openBattle(); }

    // Zero also stands for a unit that has no pose running, which keeps the caller from following
    // a null action.
    static float poseLength(const VU5UnitLayer& unit) {
        const Action* pose = unit.image->getActionByTag(unitTag::Pose);
        return pose ? pose->getDuration() : 0;
    }
    /// The picture that the running animation shows first.
    std::string firstPicture(VU5UnitLayer& unit) {
        // The test puts the unit into no scene, so it enters by hand before the clock moves. The
        // 0.005 s is far shorter than the shortest frame in the table, about 0.036 s, so the first
        // picture is still up.
        unit.onEnter();
        game.wait(0.005);
        return unit.image->pictureName();
    }
};

using Prepare = std::function<void(VU5UnitLayer&)>;

// The hand follows the attack count: 2 selects the left-hand pictures and 1, below, the right-hand
// ones.
void leftHand(VU5UnitLayer& unit) {
    unit.attackCount = 2;
}
void rightHand(VU5UnitLayer& unit) {
    unit.attackCount = 1;
}
// The hit count picks the cut: 5 gives a swordman the heavy one and 4 the light one, while 2 sets
// a heavy swordman whirling.
void combo(VU5UnitLayer& unit, int hits) {
    unit.caromCount = hits;
}
void frenzy(VU5UnitLayer& unit, int strikes) {
    unit.ultraFrenzy = true;
    unit.ultraComboCount = strikes;
}

} // namespace

// Five frames over 1 s last 0.2 s each, and the still picture adds a sixth, hence 1.2. At double
// speed the pose shrinks to 0.6, but the returned moment stays at 0.5: it is not divided by the
// speed. The held shot has no extra still picture, so its length equals its time of 0.9.
TEST_F(UnitAnimation, AnAttackLastsItsTimeOverItsFramesAndTellsWhenTheBlowLands) {
    // A strike of F frames is followed by the still picture, each frame lasting time / (speed x F).
    const struct {
        const char* attack;
        int type;
        Prepare setUp;
        // Two different times: moment is what attackAnimate returns, length is how long the whole
        // pose runs, with any held pictures after the strike.
        float speed, time, moment, length;
        std::string picture; ///< after the name of the unit's pictures
    } cases[] = {
        {"plain", unit::Fighter, nullptr, 1, 1, 0.5f, 1.2f, "_attack1.png"},
        {"at double speed", unit::Fighter, nullptr, 2, 1, 0.5f, 0.6f, "_attack1.png"},
        {"left hand", unit::Berserker, leftHand, 1, 1, 0.5f, 1.2f, "_attackLeft1.png"},
        {"right hand", unit::Berserker, rightHand, 1, 1, 0.5f, 1.2f, "_attackRight1.png"},
        {"held shot", unit::Pirate, nullptr, 1, 0.9f, 0.45f, 0.9f, "_attack1.png"},
        {"heavy sword cut", unit::Swordman, [](VU5UnitLayer& unit) { combo(unit, 5); }, 1, 1, 0.8f, 12 / 11.0f,
         "_attack2_1.png"},
        {"light sword cut", unit::Swordman, [](VU5UnitLayer& unit) { combo(unit, 4); }, 1, 1, 0.5f, 1.2f,
         "_attack1_1.png"},
        {"whirl", unit::HeavySwordman, [](VU5UnitLayer& unit) { combo(unit, 2); }, 1, 1, 0.3f, 0.4f * 14 / 11,
         "_attack3_1.png"},
        {"long whirl", unit::HeavySwordman,
         [](VU5UnitLayer& unit) {
             combo(unit, 2);
             // The blade makes the whirl longer: from 14 frame lengths of 0.4 / 11 s, about 0.51
             // s, to 16 of 0.5 / 11 s, about 0.73 s, with the blow at 0.5 instead of 0.3.
             unit.hasChopBlade = true;
         },
         1, 1, 0.5f, 0.5f * 16 / 11, "_attack3_1.png"},
        {"frenzy, fourth strike", unit::HeavySwordman, [](VU5UnitLayer& unit) { frenzy(unit, 4); }, 1, 1, 0.3f,
         0.4f * 16 / 11, "_attack_x3_1.png"},
        {"frenzy, fifth strike", unit::HeavySwordman, [](VU5UnitLayer& unit) { frenzy(unit, 5); }, 1, 1, 0.5f, 1.2f,
         "_attack1_1.png"},
        {"frenzy, sixth strike", unit::HeavySwordman, [](VU5UnitLayer& unit) { frenzy(unit, 6); }, 1, 1, 0.7f,
         0.9f * 25 / 11, "_attack_x3_1.png"},
        {"frenzy before the whirl", unit::HeavySwordman,
         [](VU5UnitLayer& unit) {
             // Both states are set at once to show which wins: strike 2 of a frenzy plays the
             // plain cut although a combo of 2 would whirl.
             frenzy(unit, 2);
             combo(unit, 2);
         },
         1, 1, 0.5f, 1.2f, "_attack1_1.png"},
        {"rider on foot", unit::Cavalry, [](VU5UnitLayer& unit) { unit.dismounted = true; }, 1, 1, 0.5f, 1.2f,
         "_attack1.png"},
        {"sky knight on foot", unit::Cavalry,
         [](VU5UnitLayer& unit) {
             unit.dismounted = true;
             // The job alone changes the prefix of the pictures; length and moment stay those of
             // the rider on foot above.
             unit.job = job::SkyKnight;
         },
         1, 1, 0.5f, 1.2f, "_dismount_attack1.png"},
    };
    for (const auto& [attack, type, setUp, speed, time, moment, length, picture] : cases) {
        SCOPED_TRACE(attack);
        VU5UnitLayer& unit = tower(type);
        if (setUp)
            setUp(unit);
        // The attack must come first, as it starts the pose that the next two lines examine. The
        // picture comes last because it moves the clock.
        EXPECT_FLOAT_EQ(unit.attackAnimate(speed, time), moment);
        EXPECT_NEAR(poseLength(unit), length, 1e-5);
        EXPECT_EQ(firstPicture(unit), unit.getImageName() + picture);
    }
}

TEST_F(UnitAnimation, AnAttackWithoutATimeTakesTheUnitsOwnAndLandsAtOnce) {
    VU5UnitLayer& fighter = plain(tower(unit::Fighter));
    // With a time of 0 the return value is 0 as well, but the pose still runs for the unit's own
    // attack time: five frames and the still one, so 6/5 of it.
    EXPECT_EQ(fighter.attackAnimate(1, 0), 0);
    EXPECT_NEAR(poseLength(fighter), fighter.getAttackTime() * 6 / 5, 1e-5);
}

TEST_F(UnitAnimation, SomeUnitsPlayNoAttackAtAll) {
    const struct {
        const char* state;
        int type;
        Prepare setUp;
    } cases[] = {
        {"no attack frames", unit::SpiderNet, nullptr},
        {"sheep", unit::Fighter, [](VU5UnitLayer& unit) { unit.sheepForm = true; }},
        {"diving", unit::Fighter, [](VU5UnitLayer& unit) { unit.diving = true; }},
        {"fog caller at its post", unit::FogCaller, [](VU5UnitLayer& unit) { unit.fogCallerSettled = true; }},
    };
    for (const auto& [state, type, setUp] : cases) {
        SCOPED_TRACE(state);
        // Types below FirstEnemy are made as towers and the others as monsters, so one table can
        // mix both sides.
        VU5UnitLayer& unit = type < unit::FirstEnemy ? tower(type) : monster(type);
        if (setUp)
            setUp(unit);
        EXPECT_EQ(unit.attackAnimate(1, 1), 0);
        // A return of 0 is not proof enough, since an attack with no given time also returns 0
        // while its pose plays.
        EXPECT_EQ(unit.image->getNumberOfRunningActions(), 0);
    }
}

TEST_F(UnitAnimation, AnArcaneShooterHoldsItsPoseWhileItsMarkerGlows) {
    VU5UnitLayer& arcanist = tower(unit::Arcanist);
    EXPECT_EQ(arcanist.attackAnimate(2, 1), 0);
    // This pose carries its own tag, so poseLength, which looks for the usual one, would report 0
    // for it.
    const Action* pose = arcanist.image->getActionByTag(unitTag::ArcanePose);
    ASSERT_TRUE(pose);
    EXPECT_FLOAT_EQ(pose->getDuration(), 0.4f);
    EXPECT_EQ(arcanist.image->pictureName(), "arcane_attack1.png");
}

TEST_F(UnitAnimation, AfterAnAttackAMarchingMonsterWalksOnAndTheRestStand) {
    const struct {
        const char* state;
        int type;
        bool isMonster;
        Prepare setUp;
        // The expectation outside the arena; the loop below narrows it for arena stages.
        bool walks;
    } cases[] = {
        {"tower", unit::Fighter, false, nullptr, false},
        {"monster", unit::Cateran, true, nullptr, true},
        {"taunted monster", unit::Cateran, true, [](VU5UnitLayer& unit) { unit.taunted = true; }, false},
        {"monster kept in place", unit::Cateran, true, [](VU5UnitLayer& unit) { unit.stationary = true; }, false},
        {"void terror on the march", unit::VoidTerror, true, [](VU5UnitLayer& unit) { unit.marching = true; }, true},
        {"void terror at rest", unit::VoidTerror, true, [](VU5UnitLayer& unit) { unit.marching = false; }, false},
    };
    // The same rows run twice, so a rule that wrongly ignores the arena flag shows up on the
    // marching cateran.
    for (const bool arena : {false, true}) {
        battle->arenaStage = arena;
        for (const auto& [state, type, isMonster, setUp, walks] : cases) {
            SCOPED_TRACE(state);
            VU5UnitLayer& unit = isMonster ? monster(type) : tower(type);
            if (setUp)
                setUp(unit);
            unit.doAnimateAfterAttack();
            // The unit is new and has played no attack, so a pose found here was started by the
            // call above. A unit that merely stands has none.
            const bool walking = unit.image->getActionByTag(unitTag::Pose) != nullptr;
            // In the arena only the void terror, which walks by its own rule, goes on.
            EXPECT_EQ(walking, walks && (!arena || unit.isType(unit::VoidTerror))) << arena;
        }
    }
}

TEST_F(UnitAnimation, AQueuedAttackPlaysAgainAndARiotingDragonHoldsItsPose) {
    VU5UnitLayer& fighter = plain(tower(unit::Fighter));
    // The flag is used up by the call: it must be cleared, or the attack would play again after
    // each attack.
    fighter.attackQueued = true;
    fighter.doAnimateAfterAttack();
    EXPECT_FALSE(fighter.attackQueued);
    EXPECT_NEAR(poseLength(fighter), fighter.getAttackTime() * 6 / 5, 1e-5);

    VU5UnitLayer& dragon = monster(unit::MagicDragon);
    // The dragon was running nothing, and the riot must keep the call from starting a walk or any
    // other action that would replace its pose.
    dragon.magicRiotOn = true;
    dragon.doAnimateAfterAttack();
    EXPECT_EQ(dragon.image->getNumberOfRunningActions(), 0);
}

TEST_F(UnitAnimation, ADeathLastsByKindAndIsShortenedByTheSpeed) {
    const struct {
        const char* kind;
        int type;
        Prepare setUp;
        // The length is what dieAnimate returns after division by the speed: a fighter's 0.3 s
        // becomes 0.1 at speed 3 and a mage's 0.4 s becomes 0.2 at speed 2. Seven frames of 0.05 s
        // make the 0.35 of the lion heart. Zero means that no death is played.
        float speed, length;
    } cases[] = {
        {"fighter at triple speed", unit::Fighter, nullptr, 3, 0.1f},
        {"rogue", unit::Rogue, nullptr, 1, 0.2f},
        {"mage", unit::Mage, nullptr, 2, 0.2f},
        {"lion heart, by its seven frames", unit::LionHeart, nullptr, 1, 0.35f},
        {"quiet leaver", unit::Fighter, [](VU5UnitLayer& unit) { unit.noDieAnimate = true; }, 1, 0},
        {"kind without a death", unit::Cateran, nullptr, 1, 0},
        {"web on the road", unit::SpiderNet, nullptr, 1, 0.15f},
    };
    for (const auto& [kind, type, setUp, speed, length] : cases) {
        SCOPED_TRACE(kind);
        VU5UnitLayer& unit = type < unit::FirstEnemy ? tower(type) : monster(type);
        if (setUp)
            setUp(unit);
        EXPECT_FLOAT_EQ(unit.dieAnimate(speed), length);
    }
}

TEST_F(UnitAnimation, AtTripleSpeedADeathAndItsFadeTakeAThirdOfTheirTime) {
    battle->speed = 3;
    VU5UnitLayer& fighter = tower(unit::Fighter);
    // The pose runs longer than the 0.1 s reported for the same call in the table above, because
    // it also holds the last picture and the fade: 0.133 + 0.333, about 0.467 s.
    fighter.dieAnimate(3);
    // Four frames over 0.1 s, the last shown as long as the others, then a fade of a third of a second.
    EXPECT_NEAR(poseLength(fighter), 0.1f * 4 / 3 + 1 / 3.0f, 1e-5);
}

TEST_F(UnitAnimation, ANetOverAPrisonerTwitchesAndAWebOnTheRoadLiesStill) {
    VU5UnitLayer& watcher = tower(unit::Fighter);
    // The bench has no map, so a bare node takes its place; the net is added to it and found again
    // among its children.
    battle->mapNode = make<Node>();
    battle->spiderNetUnit(&watcher);
    const auto isNet = [](const VU5UnitLayer* unit) { return unit->isType(unit::SpiderNet); };
    VU5UnitLayer* net = nullptr;
    for (Node* child : battle->mapNode->getChildren()) {
        // The children may be plain nodes, so the cast has to succeed before the type is asked
        // for.
        if (auto* unit = dynamic_cast<VU5UnitLayer*>(child); unit && isNet(unit))
            net = unit;
    }
    ASSERT_TRUE(net);
    EXPECT_TRUE(net->netOnUnit);
    EXPECT_TRUE(net->image->getActionByTag(unitTag::Idle));

    // This web is made directly and not by spiderNetUnit, so it covers nobody; asking it to idle
    // must leave it on its first picture.
    VU5UnitLayer& web = monster(unit::SpiderNet);
    web.idleAnimate();
    EXPECT_FALSE(web.image->getActionByTag(unitTag::Idle));
    EXPECT_EQ(web.image->pictureName(), "spiderNetEffect1.png");
}

TEST_F(UnitAnimation, IdleAndWalkLoopsKeepTheirLengthsAtEverySpeed) {
    // A loop of N frames over L seconds shows each frame for L / (N - 1).
    const struct {
        const char* loop;
        int type;
        bool walk;
        float seconds;
    } cases[] = {
        {"usual idle", unit::Fighter, false, 0.12f * 4},
        {"shadower idle", unit::Shadower, false, 0.4f},
        {"eagle idle", unit::Eagle, false, 0.45f},
        {"vine idle", unit::TreeVines, false, 0.8f},
        {"chimera head idle", unit::ChimeraLion, false, 0.16f * 4},
        {"usual walk", unit::Fighter, true, 0.42f},
        {"rogue walk", unit::Rogue, true, 0.25f},
        {"rider walk", unit::Cavalry, true, 0.3f},
        {"raptor walk", unit::Raptor, true, 0.32f},
        {"mushroom walk", unit::Mushroom, true, 0.6f},
        {"tree king walk", unit::TreeBoss, true, 1},
        {"wolf walk", unit::Fenrir, true, 0.36f},
    };
    // The expected seconds are the same for both values: unlike attacks and deaths, these loops
    // must not be shortened when the battle runs faster.
    for (const int speed : {1, 3}) {
        battle->speed = speed;
        for (const auto& [loop, type, walk, seconds] : cases) {
            SCOPED_TRACE(loop);
            VU5UnitLayer& unit = type < unit::FirstEnemy ? tower(type) : monster(type);
            unit.headRestTime = 100; // a chimera head between its ultras
            const int count = walk ? unit.model.walkFrames : unit.model.idleFrames;
            const std::string name = unit.getImageName() + (walk ? "_walk" : "_idle");
            walk ? unit.walkAnimate() : unit.idleAnimate();
            unit.onEnter();
            // The division needs a loop of at least two frames.
            const double frame = seconds / (count - 1);
            game.wait((count - 0.5) * frame);
            EXPECT_EQ(unit.image->pictureName(), name + std::to_string(count) + ".png") << speed;
            game.wait(frame);
            EXPECT_EQ(unit.image->pictureName(), name + "1.png") << speed;
        }
    }
}
