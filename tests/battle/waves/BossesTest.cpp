/*
 * Plays boss waves from start to finish with a nearly indestructible defence and checks that the
 * bosses come, act and can be beaten. defendFromBossWave() skips to the right wave, playOn() moves
 * time on while keeping the base alive, and strikeEverything() supplies the damage the towers may
 * lack. StoryBoss runs a fixed table through to the end of the battle, FinalBoss draws its cases
 * from the wave scripts, and the remaining tests cover world bosses and ship repairs. Loops are
 * bounded by rounds, so a boss that fails to appear ends in a failed check and not in a hang.
 */
#include "battle/ball/VU5Ball.h"
#include "battle/input/ControlSteps.h"
#include "battle/waves/VU5WaveManager.h"
#include "scenes/guide/VU5GuideEngine.h"
#include "support/TestBattle.h"
#include "tables/maps/VU5Map.h"
#include "tables/waves/VU5Group.h"
#include "tables/waves/VU5MonsterData.h"

namespace {

/// A tower of each class that outlasts every boss.
void buildDefence(TestBattle& battle) {
    int built = 0;
    for (VU5Field* cell : battle->getFields(battle->map->towerPositions)) {
        if (built == 4 || !cell->canBuild || cell->hasTower || cell->isBanned)
            continue;
        // The running number serves as the unit type, so the first four free cells get types 0 to
        // 3.
        VU5UnitLayer* tower = battle.placeTower(built++, cell->getGridPos());
        tower->setFirmHpBasic(10'000'000);
        // The new basic health is set first, then the reset brings the tower up to it.
        tower->reset();
    }
}

void playOn(TestBattle& battle, double seconds) {
    // Refilled before each stretch, so monsters that slip through do not end the battle early.
    battle->setHP(1000);
    // An open lesson would hold up the fight. It is ended and the battle resumed before time is
    // asked to pass.
    if (VU5GuideEngine::getInstance()->active) {
        VU5GuideEngine::getInstance()->teachEnd();
        resumeFight(*battle);
    }
    battle.wait(seconds);
}

/// Deals a deadly hit to all that towers could aim at, or that the player could pick for them.
void strikeEverything(TestBattle& battle) {
    for (VU5UnitLayer* monster : battle->enemySide->units) {
        if (!monster->untouchable && !monster->isDead()) {
            VU5Ball* hit = battle->fireBallOnUnit(10'000'000, monster->getUnitCenter(), OwnSide);
            hit->target = monster;
            // Keeps a shot of this size from striking neighbours, including ones the check above
            // passed over.
            hit->hitsOnlyTarget = true;
        }
    }
}

bool hasBoss(TestBattle& battle, int type) {
    return battle->enemySide->units.findIf([type](const VU5UnitLayer* monster) {
        // The machine is also known by its form, as its origin type need not be the one in the
        // table.
        return monster->getOriginType() == type || (type == unit::T01Machine && monster->machineForm);
    });
}

struct BossStage {
    // Becomes part of the test's name, so it has to be unique in a table and made of letters,
    // digits or underscores.
    const char* name;
    int chapter, stage, boss;
    int fromWave = 0; ///< for a boss that does not come with the last wave
};

// Without it, the names of the cases would hold addresses, which change from run to run.
void PrintTo(const BossStage& plan, std::ostream* out) {
    *out << "chapter " << plan.chapter << " stage " << plan.stage << " wave " << plan.fromWave;
}

/// Offers the wave that brings the boss, to a defence at triple speed.
void defendFromBossWave(TestBattle& battle, const BossStage& plan) {
    battle->speed = 3;
    buildDefence(battle);
    // Tags of the earlier waves go first, then the wave is set, then its tag is added, because the
    // tag is made for the current wave. Waves count from 0 here and from 1 in the plan: wave 5
    // becomes 4, and a plan with 0 takes the last one.
    battle->cleanAllWaveTag();
    battle->setWave((plan.fromWave > 0 ? plan.fromWave : battle->stageGroup->waveCount()) - 1);
    battle->addWaveTag();
}

const BossStage bossStages[] = {
    {"Prisoners", chapters::Bandits, 2, unit::SkeletonPrisoner},
    {"Worm", chapters::Bandits, 11, unit::Worm},
    {"Machine", chapters::Goblins, 11, unit::T01Machine},
    {"WaterDragon", chapters::Forest, 8, unit::WaterDragon, 5},
    {"AncientTree", chapters::Forest, 11, unit::TreeFinalBoss},
    {"ArcDemon", chapters::Fog, 11, unit::ArcDemon},
    {"Captain", chapters::Pirates, 8, unit::Captain},
    {"Octopus", chapters::Pirates, 11, unit::Octopus},
    {"NagaKing", chapters::Sea, 11, unit::NagaKing, 5},
    {"SpiderQueen", chapters::Spiders, 11, unit::SpiderQueen, 13},
    {"FrostGoddess", chapters::Frost, 11, unit::FrostGoddess},
    {"Billy", chapters::Demons, 11, unit::BillyTheLord, 1},
    {"Devil", chapters::Ghosts, 11, unit::Devil},
};

class StoryBoss : public testing::TestWithParam<BossStage> {};

} // namespace

TEST_P(StoryBoss, ComesFightsAndIsBeaten) {
    const BossStage& plan = GetParam();
    TestBattle battle{{.chapter = plan.chapter, .stage = plan.stage}};
    defendFromBossWave(battle, plan);
    const auto fightUntil = [&](const std::function<bool()>& done) {
        // A round is at most 20 steps of 0.01 seconds, so 1500 rounds give up after 300 seconds.
        // Asking done() between steps stops the clock close to the moment it comes true.
        for (int round = 0; round < 1500 && !done(); ++round) {
            strikeEverything(battle);
            // Any further wave on offer is called at once, which saves waiting for its countdown.
            if (!battle->waveTags.empty())
                battle.callWave();
            for (int step = 0; step < 20 && !done(); ++step)
                playOn(battle, 0.01);
        }
        return done();
    };

    battle.callWave();
    ASSERT_TRUE(fightUntil([&] { return hasBoss(battle, plan.boss); }));
    // No strikes during these six seconds: the boss is on the field and the battle must not count
    // as won without its defeat.
    playOn(battle, 6);
    EXPECT_FALSE(battle->battleOver) << "the battle waits for its boss";

    ASSERT_TRUE(fightUntil([&] { return battle->battleOver; }));
    // A battle can also end in defeat, and health left in the base tells the two apart.
    EXPECT_GT(battle->getHP(), 0);
}

INSTANTIATE_TEST_SUITE_P(Bosses, StoryBoss, testing::ValuesIn(bossStages),
                         [](const auto& info) { return info.param.name; });

namespace {

/// Every wave of the normal stages that brings a final boss. It reads the wave scripts alone: the cases are listed
/// before any test has loaded the texts, which the game's tables would otherwise miss and keep missing.
std::vector<BossStage> finalBossWaves() {
    std::vector<BossStage> found;
    for (int chapter = 0; chapter < chapters::Count; ++chapter) {
        for (int stage = 0; stage < chapters::StagesEach; ++stage) {
            auto* group = make<VU5Group>();
            VU5MonsterData::getGroup(group, difficulties::Normal, chapters::stageKey(chapter, stage));
            for (int wave = 0; wave < group->waveCount(); ++wave) {
                if (group->getWave(wave)->finalBoss)
                    found.push_back({"", chapter, stage, group->getWave(wave)->monsterType, wave + 1});
            }
        }
    }
    return found;
}

/// What a boss can change on the field by itself: where it is, what it is, its company, the towers and the base.
struct FieldMark {
    Point bossAt;
    int bossType = 0;
    int enemies = 0;
    // Four towers hold 40 million hit points together. A float would lose single points at that
    // size, a double does not.
    double towerHp = 0;
    int baseHp = 0;

    FieldMark(TestBattle& battle, const VU5UnitLayer& boss)
        : bossAt(boss.getPosition()), bossType(boss.getType()), enemies(battle->enemySide->units.size()),
          baseHp(battle->getHP()) {
        for (const VU5UnitLayer* tower : battle->ownSide->units)
            towerHp += tower->hp;
    }
    // Compares all five fields exactly, so the smallest step or a single lost hit point counts as
    // acting.
    bool operator==(const FieldMark&) const = default;
};

VU5UnitLayer* findBoss(TestBattle& battle, int type) {
    return battle->enemySide->units.findIf([type](const VU5UnitLayer* monster) {
        // Wider than hasBoss(): a flag or the machine form is enough. With a negative type, those
        // two alone decide.
        return monster->isBoss || monster->machineForm || (type >= 0 && monster->getOriginType() == type);
    });
}

class FinalBoss : public testing::TestWithParam<BossStage> {};

} // namespace

TEST_P(FinalBoss, IsMetActsAndCanBeKilled) {
    const BossStage& plan = GetParam();
    TestBattle battle{{.chapter = plan.chapter, .stage = plan.stage}};
    defendFromBossWave(battle, plan);
    battle.callWave();
    // A weak handle turns empty when the unit is gone, so the loops below can test it without
    // touching a dead boss.
    Weak<VU5UnitLayer> boss;
    // 6000 steps of 0.01 seconds make the minute named in the message. The strike falls at the end
    // of each full second without a boss.
    for (int step = 0; step < 60 * 100 && !boss; ++step) {
        playOn(battle, 0.01);
        boss = findBoss(battle, plan.boss);
        if (!boss && step % 100 == 99)
            strikeEverything(battle); // some bosses wait for their company
    }
    ASSERT_TRUE(boss) << "no boss in a minute";

    const FieldMark before{battle, *boss};
    bool acted = false;
    for (int second = 0; second < 15 && boss && !acted; ++second) {
        playOn(battle, 1);
        // The boss is tested first because it may have gone during that second. Nothing is fired
        // in this phase, so changes are not the doing of strikeEverything().
        acted = boss && !(FieldMark(battle, *boss) == before);
    }
    ASSERT_TRUE(boss) << "it outlives the defence for a while";
    EXPECT_TRUE(acted) << "the boss does nothing for 15 seconds";

    for (int round = 0; round < 300 && boss && !boss->isDead(); ++round) {
        strikeEverything(battle);
        playOn(battle, 0.2);
    }
    // Being gone, dead or marked as removed all count as beaten, since the loop can end at any of
    // these stages.
    EXPECT_TRUE(!boss || boss->isDead() || boss->removed) << "the boss withstands every strike";
}

INSTANTIATE_TEST_SUITE_P(Bosses, FinalBoss, testing::ValuesIn(finalBossWaves()), [](const auto& info) {
    // Chapter and stage alone make the name, so a stage may hold one final boss wave; a second
    // would give two tests the same name, which GoogleTest rejects.
    return fmt::format("Stage{}_{}", info.param.chapter, info.param.stage);
});

TEST(Bosses, WorldBossesStrikeTheTowers) {
    for (int kind : {worldBoss::Chimera, worldBoss::Fenrir, worldBoss::Leviathan}) {
        TestBattle battle{{.mode = battleMode::WorldBoss, .kind = kind}};
        battle->speed = 3;
        playOn(battle, 0.1);
        buildDefence(battle);
        const auto isStricken = [](const VU5UnitLayer* tower) {
            // With 10 million hit points, a loss of a fifth means 2 million, far more than a
            // scratch. A tower in a bone prison counts without any loss.
            return tower->inBonePrison || tower->hp <= tower->getHpMax() * 0.8f;
        };
        EXPECT_TRUE(battle.waitUntil([&] { return battle->ownSide->units.findIf(isStricken); }, 25)) << kind;
    }
}

/// The towers and the player can take every hit point of a world boss.
TEST(Bosses, WorldBossesCanBeWornDownToNothing) {
    for (int kind : {worldBoss::Chimera, worldBoss::Fenrir, worldBoss::Leviathan}) {
        TestBattle battle{{.mode = battleMode::WorldBoss, .kind = kind}};
        battle->speed = 3;
        playOn(battle, 0.1);
        buildDefence(battle);
        const auto bossLives = [&] {
            return battle->enemySide->units.findIf(
                [](const VU5UnitLayer* monster) { return monster->isBoss && monster->hp > 0; });
        };
        // Needed before the fight: until the boss has come, bossLives() is false, and the loop and
        // final check would pass with nothing fought.
        ASSERT_TRUE(battle.waitUntil(bossLives, 10)) << kind;
        // 300 rounds of 0.2 seconds allow up to a minute of waiting time.
        for (int round = 0; round < 300 && bossLives(); ++round) {
            strikeEverything(battle);
            playOn(battle, 0.2);
        }
        EXPECT_FALSE(bossLives()) << kind;
    }
}

TEST(Bosses, CarpentersTakeTheWorstRowThatNobodyRepairs) {
    TestBattle battle{{.chapter = chapters::Pirates, .stage = 11}};
    // One mark for each row, all false: no row has a carpenter yet.
    battle->fixRows.assign(battle->map->rowCount, false);
    for (GridPos place : GridPath{{1, 1}, {1, 4}, {9, 4}})
        battle.cell(place).isShipBreak = true;
    // Row 4, with two breaks, is worse than row 1 and gets two carpenters first. The second call
    // adds one for row 1, and the third finds both rows taken, so the number stays at 3.
    for (int carpenters : {2, 3, 3}) { // the hole cuts row 4 in two
        battle->goFixer();
        EXPECT_EQ(battle->ownSide->units.size(), carpenters);
    }
}
