/*
 * Checks how wave scripts become groups of waves, and which monsters those waves then release.
 * Most tests parse a short script or fetch a stage's own, and read the fields or the released
 * types. Several answers also depend on the battle registered in global(), so the point at which a
 * test calls battleOn() matters. The later tests cover the arena, bosses, dungeons, and the
 * endless and challenge waves that are computed from a round number.
 */
#include "tables/waves/VU5MonsterData.h"

#include "app/ids/UnitIds.h"
#include "battle/VU5BattleLayer.h"
#include "support/TestEngine.h"

namespace {

using namespace testing;

class Waves : public Test {
protected:
    static VU5Group* parse(std::string_view block) {
        VU5Group* group = make<VU5Group>();
        VU5MonsterData::analyse(group, block);
        return group;
    }
    static VU5Wave* parseWave(std::string_view row) { return parse(row)->getWave(0); }
    static VU5Group* stage(int difficulty, int key) {
        VU5Group* group = make<VU5Group>();
        VU5MonsterData::getGroup(group, difficulty, key);
        return group;
    }
    /// A battle that is registered, but not set up.
    static VU5BattleLayer* battleOn(int chapter, int stage) {
        auto* battle = make<VU5BattleLayer>();
        battle->chapter = chapter;
        battle->stage = stage;
        global().currentBattleLayer = battle;
        return battle;
    }
    // getMonsterType takes the number still left, so the first monster is asked for with left
    // equal to count and the last with 1.
    static std::vector<int> released(VU5Wave* wave) {
        std::vector<int> types;
        for (int left = wave->count; left > 0; --left)
            types.push_back(wave->getMonsterType(left));
        return types;
    }

    TestEngine engine;
};

TEST_F(Waves, EveryStageHasItsWavesAndNamesKnownMonsters) {
    // Rows are difficulties and columns chapters. The third difficulty has no waves from chapter 7
    // on, and the fifth has none at all.
    const std::vector<std::vector<int>> wavesPerChapter = {{104, 159, 160, 175, 163, 188, 159, 167, 175, 175, 176},
                                                           {168, 182, 168, 181, 170, 188, 160, 167, 175, 175, 176},
                                                           {168, 181, 160, 181, 172, 188, 160, 0, 0, 0, 0},
                                                           {104, 159, 160, 175, 163, 188, 159, 167, 175, 175, 176},
                                                           std::vector<int>(11)};
    for (int difficulty = 0; difficulty < std::ssize(wavesPerChapter); ++difficulty) {
        std::vector<int> counts(chapters::Count);
        for (int key = 0; key < chapters::Count * chapters::StagesEach; ++key) {
            for (const auto& wave : stage(difficulty, key)->waves) {
                ++counts[key / chapters::StagesEach];
                // No script sends the plain fighter, which is what an unknown name stands for.
                EXPECT_THAT(released(wave.get()), AllOf(Not(IsEmpty()), Each(Gt(0)))) << difficulty << '/' << key;
            }
        }
        EXPECT_EQ(counts, wavesPerChapter[difficulty]) << difficulty;
    }
}

TEST_F(Waves, KeywordsSetTheirFieldsAndTheRestKeepDefaults) {
    // The power "85." reads as 85, and the count word without a number leaves 14.
    const VU5Wave* plain = parseWave("强盗 85. 数量 钥匙:2");
    EXPECT_THAT(std::tie(plain->monsterType, plain->power, plain->count, plain->money, plain->keys, plain->attackSet,
                         plain->wait, plain->timer),
                FieldsAre(unit::Cateran, 85, 14, 15, 2, false, 0, 30));

    // Writing an attack also sets attackSet, which stays false in the row above. The barrels take
    // the row's power, 7, and their count, 5, from their own word.
    const VU5Wave* full = parseWave("混合:地精4 7 攻击:170 防御:3 金钱:40 等待:12 计时:9 终极头目 抗晕 火药桶:5");
    EXPECT_THAT(std::tie(full->mixed, full->modelType, full->attack, full->attackSet, full->defence, full->money,
                         full->wait, full->timer, full->finalBoss, full->stunResist),
                FieldsAre(true, 5, 170, true, 3, 40, 12, 9, true, true));
    EXPECT_THAT(std::tie(full->barrel, full->barrelKind, full->barrelPower, full->barrelCount),
                FieldsAre(true, 2, 7, 5));
}

TEST_F(Waves, OverridesTakeTheirPlacesInTheRelease) {
    using namespace unit;
    // In the first row the middle monster takes the third place and the interval's guard gets
    // none; in the second the guard comes when three are left. For a single monster, first beats
    // last and the later "first" replaces the earlier. A gang boss set as last also opens the
    // wave.
    const std::pair<const char*, std::vector<int>> cases[] = {
        {"强盗 1 数量:5 首:小丑 中:扒手 末:鱼人 间隔:卫兵", {Joker, Cateran, Cutpurse, Cateran, Fishman}},
        {"强盗 1 数量:4 间隔:卫兵", {Cateran, GuardMan, Cateran, Cateran}},
        {"强盗 1 数量:1 末:鱼人 首:小丑 首:扒手", {Cutpurse}},
        {"强盗 1 数量:3 末:强盗首领", {GangBoss, Cateran, GangBoss}},
    };
    for (const auto& [row, types] : cases)
        EXPECT_EQ(released(parseWave(row)), types) << row;
}

TEST_F(Waves, ChallengesWithholdTreasureGoblinsExceptOnTheShip) {
    VU5Wave* wave = parseWave("强盗 1 数量:2 首:藏宝地精 末:藏宝地精");
    battleOn(chapters::Pirates, 8)->stageEndless = true;
    EXPECT_THAT(released(wave), Each(unit::Cateran));
    // The wave was parsed before any battle was registered, so the goblins are withheld on
    // release: changing the stage alone brings them back.
    currentBattle()->stage = chapters::LastStage;
    EXPECT_THAT(released(wave), Each(unit::TreasureGoblin));
}

TEST_F(Waves, DrawsNeverRunDry) {
    VU5Wave* machines = parseWave("混合:机械 1 数量:4");
    // Four draws use up the four machines, so the second pass shows that the pool fills again.
    for (int pass = 0; pass < 2; ++pass)
        EXPECT_THAT(released(machines), UnorderedElementsAre(1029, 1030, 1031, 1032));

    // With no monsters to draw for this model type, the release falls back on Cateran.
    machines->modelType = 47;
    EXPECT_THAT(released(machines), Each(unit::Cateran));
}

TEST_F(Waves, ThePreviewIsTheLineupOrElseComesFromTheWaves) {
    // A lineup replaces the waves, and one that contains 无 gives an empty preview. In the third
    // case two waves of ten merge into one entry of 20 that carries the boss mark, the interval
    // adds 3, and the wave after 结束 is left out.
    const std::pair<const char*, StagePreview> cases[] = {
        {"阵容:宝石蟹,骷髅王,终极头目,\n强盗 1", {{1073, 1, false}, {1018, 1, true}}},
        {"阵容:强盗,无\n强盗 1", {}},
        {"骷髅战士 1 数量:10 间隔:扒手 首:小丑\n骷髅战士 1 数量:10 终极头目\n结束\n强盗 1",
         {{1001, 3, false}, {1009, 20, true}}},
        {"混合:骷髅0 1 数量:2 间隔:扒手", {{1009, 1, false}, {1012, 1, false}}},
    };
    for (const auto& [block, preview] : cases)
        EXPECT_EQ(parse(block)->preview(), preview) << block;

    global().loadMonsterInfo();
    EXPECT_THAT(global().stageMonsters, Each(SizeIs(132)));
    EXPECT_EQ(global().stageMonsters[0][0], (StagePreview{{1009, 1, false}}));
    // With twelve stages a chapter, 84 is the first stage of chapter 7, which has no waves at this
    // difficulty.
    EXPECT_THAT(global().stageMonsters[2][84], IsEmpty());
}

TEST_F(Waves, OnlyTheRepeatingStageHasAWavePastItsLast) {
    const VU5Group* group = parse("强盗 1\n扒手 2\n扒手 3");
    EXPECT_THAT(group->getMonsterList(), ElementsAre(unit::Cutpurse, unit::Cateran));
    // This must come before battleOn(): once the repeating stage is registered, an index past the
    // end gives the last wave.
    EXPECT_EQ(group->getWave(3), nullptr);
    battleOn(chapters::Forest, 9);
    EXPECT_EQ(group->getWave(50), group->getWave(2));
    EXPECT_EQ(group->getWave(-1), nullptr);
    EXPECT_EQ(parse("")->getWave(0), nullptr);
}

TEST_F(Waves, TheArenaGivesTheUnitsOfItsCurrentRound) {
    VU5BattleLayer* battle = battleOn(chapters::Wolves, 8);
    // A firstPower of 0 stands for a round that leaves the group empty, as rounds 4 and 11 do.
    for (const auto& [round, firstPower] : {std::pair{0, 450}, {1, 450}, {3, 1000}, {4, 0}, {11, 0}}) {
        battle->setArenaWave(round);
        VU5Group* group = make<VU5Group>();
        VU5MonsterData::getArenaStageElite(group);
        EXPECT_EQ(battle->getArenaWaveMax(), 3);
        EXPECT_EQ(group->waves.empty() ? 0 : group->getWave(0)->power, firstPower) << round;
        for (const auto& wave : group->waves)
            EXPECT_TRUE(!wave->mixed && wave->monsterType > 0 && wave->position >= 0);
    }
}

TEST_F(Waves, BossesAndDungeonsHaveScriptsOfTheirOwn) {
    // Types 0 and 13 have no script and must leave the group empty.
    for (const auto& [type, bosses] : {std::pair{0, std::vector<int>{}}, {1, {1144}}, {3, {1186}}, {13, {}}}) {
        VU5Group* group = make<VU5Group>();
        VU5MonsterData::getWorldBossGroup(group, type);
        EXPECT_EQ(group->getMonsterList(), bosses) << type;
    }
    for (const auto& [difficulty, floors] : {std::pair{0, 40}, {1, 30}, {2, 0}}) {
        VU5Group* group = make<VU5Group>();
        VU5MonsterData::getDungeonsGroup(group, mapIds::Dungeon, difficulty);
        EXPECT_EQ(group->waveCount(), floors);
    }
}

TEST_F(Waves, FormulasContinueTheEndlessTables) {
    using Data = VU5MonsterData;
    EXPECT_THAT((std::array{Data::getEndlessLevel(99), Data::getEndlessLevel(100), Data::getEndlessLevel(120)}),
                ElementsAre(6532, 7000, 24480));
    EXPECT_THAT((std::array{Data::getEndlessAttack(99), Data::getEndlessAttack(100)}), ElementsAre(840, 6500));
    EXPECT_THAT((std::array{Data::getChallengeLevel(47, 0, 2), Data::getChallengeLevel(100, 0, 2),
                            Data::getChallengeLevel(6, 7, 11), Data::getChallengeLevel(9, 2, 5)}),
                ElementsAre(1374, 7878, 54, 1));
    EXPECT_THAT((std::array{Data::getChallengeAttack(100, 0, 2), Data::getChallengeAttack(0, 6, 8),
                            Data::getChallengeAttack(0, 7, 8)}),
                ElementsAre(700, 30, 1));
    EXPECT_NEAR(Data::getChallengeBossGrowRate(8), 9.62, 0.01);
    // The same argument gave 9.62 above; on this stage the rate is 1, so the order of the two
    // checks matters.
    battleOn(0, 2);
    EXPECT_EQ(Data::getChallengeBossGrowRate(8), 1);
}

TEST_F(Waves, EndlessWavesGainAbilitiesAndGoblinsAndStopPaying) {
    battleOn(0, 0);
    // Rounds 49 and 50 stand on both sides of the border from which a wave pays nothing. A
    // negative ability means none.
    const struct {
        int round, attack, money;
        bool hasAbility, endsWithGoblin;
    } cases[] = {{4, 48, 18, false, false},  {9, 67, 18, true, false},   {14, 88, 18, true, true},
                 {49, 320, 18, true, false}, {50, 328, 0, false, false}, {100, 1000, 0, false, false}};
    for (const auto& [round, attack, money, hasAbility, endsWithGoblin] : cases) {
        SCOPED_TRACE(round);
        const auto wave = VU5MonsterData::getEndlessWave(round);
        EXPECT_THAT(std::tie(wave->count, wave->attack, wave->money), FieldsAre(15, attack, money));
        EXPECT_EQ(wave->ability >= 0, hasAbility);
        EXPECT_EQ(released(wave).back() == unit::TreasureGoblin, endsWithGoblin);
    }
}

TEST_F(Waves, AChallengeCyclesItsWavesAndItsBossGrows) {
    VU5Group* group = parse("混合:骷髅0 1\n骷髅王 1 终极头目");
    // The script has two waves, so round 3 is the boss again (3 % 2 = 1), grown by 1.7 since round
    // 1: power 800 becomes 1360 and attack 200 becomes 340. Round 100 is the mixed wave.
    const struct {
        int round, power, attack, money;
    } cases[] = {{0, 10, 30, 20}, {1, 800, 200, 20}, {3, 1360, 340, 20}, {100, 7471, 700, 0}};
    for (const auto& [round, power, attack, money] : cases) {
        const auto wave = VU5MonsterData::getChallengeWave(round, group, 0, 5);
        EXPECT_NEAR(wave->power, power, 1) << round;
        EXPECT_THAT(std::tie(wave->attack, wave->money), FieldsAre(attack, money)) << round;
        EXPECT_THAT(wave->candidates, SizeIs(wave->mixed ? 2 : 0));
    }
    // A script without waves has nothing to cycle through and gives a null wave.
    EXPECT_FALSE(VU5MonsterData::getChallengeWave(0, parse(""), 0, 5));
}

} // namespace
