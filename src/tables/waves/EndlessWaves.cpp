/*
 * Computes the power, attack and make-up of waves that go on without end. Rounds count from 0 and
 * read a table while it lasts; after that a formula or a fixed value takes over. Endless waves are
 * built from nothing, whereas challenge waves are copies of a group's scripted waves, repeated in
 * cycles, with new strength and money. Bosses grow by cycle and other challenge waves by round.
 */
#include "app/ids/UnitIds.h"
#include "battle/VU5BattleLayer.h"
#include "tables/waves/RoundTables.h"
#include "tables/waves/VU5MonsterData.h"
#include "util/VU5Dice.h"

namespace {

/// Later waves bring no gold.
constexpr int LastPaidRound = 49;

const rounds::ChallengeStage* findChallenge(int chapter, int stage) {
    for (const rounds::ChallengeStage& challenge : rounds::challengeStages)
        if (challenge.chapter == chapter && challenge.stage == stage)
            return &challenge;
    // Callers must allow for null: the power and attack of an unlisted stage fall back to 1, the
    // boss power to a usual value.
    return nullptr;
}

} // namespace

int VU5MonsterData::getEndlessLevel(int round) {
    if (round < rounds::Listed)
        return rounds::endlessPower[round];
    // The factor starts at 0.7 on the first round past the table and gains 0.05 a round, so two
    // rounds later the power is 0.8 times the round squared.
    const auto factor = static_cast<float>(0.7 + 0.05 * (round - rounds::Listed));
    return static_cast<int>(round * (round * factor));
}

int VU5MonsterData::getEndlessAttack(int round) {
    return round < rounds::Listed ? rounds::endlessAttack[round] : static_cast<int>(round * (round * 0.65));
}

Strong<VU5Wave> VU5MonsterData::getEndlessWave(int round) {
    constexpr int MaxAttack = 1000;
    constexpr int AbilityCount = 11;

    VU5Wave* wave = make<VU5Wave>();
    wave->attackSet = true;
    // The cap is applied here and not in getEndlessAttack. By the formula, round 39 gives 988, but
    // round 40 gives 1040 and is cut to 1000.
    wave->attack = std::min(getEndlessAttack(round), MaxAttack);
    wave->power = getEndlessLevel(round);
    wave->count = 15;
    wave->money = round > LastPaidRound ? 0 : 18;
    wave->mixed = true;
    // Needs a running battle, since the result of currentBattle() is used without a check.
    wave->modelType = currentBattle()->getEndlessModelType(round);
    wave->initModel();
    // Rounds 9, 14, 19 and so on; round 4 is kept out by the second test.
    if (round % 5 == 4 && round > 8)
        wave->ability = VU5Dice::below(AbilityCount);
    // Rounds 14, 29, 44 and so on. These also pass the test above, so they have an ability as
    // well.
    if (round % 15 == 14) {
        wave->hasLast = true;
        wave->lastType = unit::TreasureGoblin;
    }
    // The damage test replaces the monsters and their count, but keeps the round's power, attack
    // and money.
    if (global().damageTest > 0) {
        wave->mixed = false;
        wave->count = 30;
        wave->monsterType = unit::Cateran;
    }
    return wave;
}

int VU5MonsterData::getChallengeLevel(int round, int chapter, int stage) {
    const rounds::ChallengeStage* challenge = findChallenge(chapter, stage);
    if (!challenge)
        return 1;
    if (round < rounds::Listed)
        return (*challenge->power)[round];
    // A last entry of 5000 gives a factor of 0.5, hence 20000 at round 200 if that is past the
    // table.
    const double factor = challenge->power->back() / 10000.0f;
    return static_cast<int>(factor * round * round);
}

int VU5MonsterData::getChallengeAttack(int round, int chapter, int stage) {
    // The arena's challenge has no power list, but its attack grows like any other's.
    constexpr int ArenaStage = 8;
    const bool isArena = chapter == chapters::Wolves && stage == ArenaStage;
    if (!findChallenge(chapter, stage) && !isArena)
        return 1;
    // Past the table the attack stays at one value, whatever the round.
    return round < rounds::Listed ? rounds::challengeAttack[round] : rounds::challengeAttack.back() + 10;
}

float VU5MonsterData::getChallengeBossGrowRate(int cycle) {
    constexpr float rates[] = {1.0f, 1.7f, 1.5f, 1.4f, 1.3f, 1.2f};
    constexpr int LastListed = std::size(rates) - 1;

    // Growth is for endless play; in a battle that is not endless a boss keeps its base strength.
    if (const VU5BattleLayer* battle = currentBattle(); battle && !battle->stageEndless)
        return 1;
    float growth = 1;
    // The rates multiply up: cycle 0 gives 1, cycle 1 gives 1.7, cycle 2 about 2.55. From cycle 6
    // on, each further cycle adds a factor of 1.2.
    for (int i = 0; i <= std::min(cycle, LastListed); ++i)
        growth *= rates[i];
    return static_cast<float>(growth * std::pow(1.2, std::max(cycle - LastListed, 0)));
}

int VU5MonsterData::getChallengeBossLevel(int cycle, int chapter, int stage) {
    constexpr int UsualPower = 500;
    const rounds::ChallengeStage* challenge = findChallenge(chapter, stage);
    return static_cast<int>((challenge ? challenge->bossPower : UsualPower) * getChallengeBossGrowRate(cycle));
}

int VU5MonsterData::getChallengeBossAttack(int cycle, int chapter, int stage) {
    constexpr int FirstAttack = 200;
    constexpr int OctopusAttack = 400;
    const bool isOctopus = chapter == chapters::Pirates && stage == chapters::LastStage;
    // The octopus keeps its attack in all cycles, though its power still grows through
    // getChallengeBossLevel.
    return isOctopus ? OctopusAttack : static_cast<int>(FirstAttack * getChallengeBossGrowRate(cycle));
}

Strong<VU5Wave> VU5MonsterData::getChallengeWave(int round, VU5Group* group, int chapter, int stage) {
    // Also keeps the remainder and division below from dividing by zero.
    if (group->waves.empty())
        return {};
    VU5Wave* wave = make<VU5Wave>();
    // With 10 waves, round 23 copies wave 3 and is in cycle 2. Work goes on in the copy, so the
    // group's own wave keeps its scripted values for the next cycle.
    wave->copyFrom(group->getWave(round % group->waveCount()));
    wave->attackSet = true;
    // A final boss pays in any round; other waves stop paying after round 49.
    wave->money = !wave->finalBoss && round > LastPaidRound ? 0 : 20;
    if (wave->finalBoss) {
        const int cycle = round / group->waveCount();
        wave->attack = getChallengeBossAttack(cycle, chapter, stage);
        wave->power = getChallengeBossLevel(cycle, chapter, stage);
    } else {
        wave->attack = getChallengeAttack(round, chapter, stage);
        wave->power = getChallengeLevel(round, chapter, stage);
    }
    if (wave->mixed)
        wave->initModel();
    return wave;
}
