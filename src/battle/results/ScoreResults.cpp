// The battles that end in a score: endless runs, stage challenges and world bosses.

#include "app/VU5Global.h"
#include "battle/VU5BattleLayer.h"
#include "battle/field/VU5Field.h"
#include "battle/hud/VU5CardLayer.h"
#include "battle/results/Reports.h"
#include "battle/results/VU5ResultPanel.h"
#include "battle/unit/VU5UnitLayer.h"
#include "framework/GameNotificationManager.h"
#include "model/loot/VU5LootData.h"
#include "model/player/VU5ChapterInfo.h"
#include "model/player/VU5PlayerInfo.h"
#include "model/player/task/VU5TaskInfo.h"
#include "net/VU5ResultNetwork.h"
#include "net/wire/FightTypes.h"
#include "util/CsvTools.h"
#include "util/GameDataUtils.h"

namespace {

constexpr int ScoreSubmittedText = 1489;
constexpr int FinalReport = 20;

// How each message words a tower: type, level, grade, column, row, damage dealt, damage of the next hit.
constexpr char ProgressTowerFormat[] = "{{ID:{0},star:{1},grade:{2},pos:{3}.{4},dama:{5}}}";
// The doubled braces are fmt escapes, so an entry comes out in single braces. All three formats
// get the same seven arguments, and this one leaves {6} out, which fmt allows. The keys are part
// of the message, so translating them would change what is sent.
constexpr char ChallengeTowerFormat[] = "{{塔的ID:{0},星级:{1},等级:{2},位置:{3}.{4},伤害:{5}}}";
// The only format that prints argument {6}. A tower of type 3, level 2, power 0 at column 4, row 5
// begins as {tower:3,level:2,grade:1,pos:4.5 and goes on with the two damage figures.
constexpr char WorldBossTowerFormat[] = "{{tower:{0},level:{1},grade:{2},pos:{3}.{4},de:{5},dama:{6}}}";

// Walks the cells of the field and writes one entry for each tower that is neither a copy nor
// untouchable. The grade sent is the power plus one, so power 0 goes out as grade 1.
std::string towerList(const VU5BattleLayer& battle, const char* format) {
    // This compares addresses, not text, so callers must pass the named constant itself; a copy
    // with equal characters would count as a different format. For the other formats getDemage is
    // not called at all, and the 0 passed in its place is not printed.
    const bool withNextHit = format == WorldBossTowerFormat; // asking spends a strengthened strike
    std::vector<std::string> entries;
    for (const VU5Field* cell : battle.fields)
        if (const VU5UnitLayer* tower = cell->tower; cell->hasTower && tower && !tower->isCopy && !tower->untouchable)
            entries.push_back(fmt::format(fmt::runtime(format), tower->getType(), tower->getLevel(),
                                          tower->getPower() + 1, cell->col, cell->row, tower->damageDealt,
                                          withNextHit ? static_cast<long long>(tower->getDemage()) : 0));
    return GameDataUtils::join(entries, "|||");
}

/// The text of a request that is put together from several runs of pairs.
std::string requestOf(std::string_view action, std::initializer_list<RequestPairs> runs) {
    // Pairs keep the order of the runs and of the pairs inside them, so the order at the call site
    // is the order handed to serverParameterList.
    RequestPairs pairs;
    for (const RequestPairs& run : runs)
        pairs.insert(pairs.end(), run.begin(), run.end());
    return GameDataUtils::serverParameterList(action, pairs);
}

/// By these the server can tell whether the gold adds up.
RequestPairs goldChecks(const VU5BattleLayer& battle) {
    // Holds the function itself, so the five figures below go through one and the same encoding.
    // Giving getEncData2 an overload would stop this line from compiling.
    const auto encoded = GameDataUtils::getEncData2;
    return {{"oa1", encoded(battle.startGold)},
            {"oa2", encoded(2 * battle.stageC())},
            {"go1", encoded(battle.goldGained)},
            {"co1", encoded(battle.goldSpent)},
            {"no1", encoded(battle.getGold())}};
}

// Shared by the endless and stage challenge requests; the world boss request goes without it.
RequestPairs counts(const VU5BattleLayer& battle) {
    return {{"enemy", battle.getKill()}, {"build", battle.getBuild()}};
}

// The detailed partner of counts, with strings in place of totals. The keys go out exactly as
// spelled here, so tidying a spelling would send a different parameter.
RequestPairs countsByKind(const VU5BattleLayer& battle) {
    return {{"builddtl", battle.getActBuildString()}, {"emenydtl", battle.getActKillString()}};
}

// Draws a new number on each call, so two requests sent for the same state can still differ in
// this pair.
RequestPair checkNumber() {
    return {"arc", randomSource().between(100, 599)};
}

// For the wave task the comparison becomes 1 or 0: with val2 at 30, wave 29 gives 0 and wave 30
// gives 1. The building task reports a count instead, and any other task reports 0.
int endlessTaskProgress(const VU5BattleLayer& battle) {
    const TaskData& task = taskInfo().currentTask;
    if (task.getTaskID() == taskKind::EndlessWaves)
        return battle.getWave() >= task.val2;
    return task.getTaskID() == taskKind::BuildTowers ? battle.getTaskBuild() : 0;
}

/// The score of a stage challenge: points of some kind, or seconds.
struct ChallengeScore {
    int value;
    // Decides whether the request names the value "second" or "score". A return with a single
    // value leaves it false.
    bool isTime = false;
};

// The first matching test wins, so a stage with several flags set is scored by the earliest one,
// and the wave count is what remains when none applies. The result panel picks its caption from
// the same flags in scoreUnitText and initScore, so a new kind of score needs a change in all
// three places.
ChallengeScore challengeScore(const VU5BattleLayer& battle) {
    const VU5CardLayer& panel = *battle.controlPanel;
    if (battle.octopusStage || (battle.chapter == chapters::Demons && battle.stage == chapters::LastStage))
        return {battle.getOctopusDemage()};
    if (battle.stealGivesKey)
        return {battle.getTotalKey()};
    if (battle.arenaStage)
        return {panel.seconds, true};
    // The arena reports the counter as it stands, while here it is taken from the maximum: with a
    // maximum of 120 and the counter at 45 the score is 75.
    if (battle.tideFlag)
        return {panel.getTimeMAX(panelKind::Timed) - panel.seconds, true};
    return {battle.bucketStage ? battle.getBucketBreakCount() : battle.getWave()};
}

} // namespace

// Sends a snapshot of the running figures without touching the result panel. The post argument is
// passed on unchanged; endlessReulst gives it FinalReport.
void VU5BattleLayer::submitEndlessInfo(int post) {
    const int round = playerInfo().endlessRoundId;
    const std::string report =
        requestOf(api::h_checktiinfinite, {{{"round_id", round},
                                            {"post", post},
                                            {"round_id", round},
                                            {"score", getWave()},
                                            {"total_damage", std::to_string(getEachBattleDemage())},
                                            {"damage", towerList(*this, ProgressTowerFormat)},
                                            {"gold", getGold()},
                                            {"hp", getHP()}},
                                           counts(*this),
                                           countsByKind(*this),
                                           {checkNumber(), {"cohp", std::to_string(enemySide->getUnitHpCount())}},
                                           goldChecks(*this),
                                           {{"tde", ParseHeroEquipInfo()}}});
    VU5ResultNetwork::getInstance()->foreverBattle(report, this, &VU5BattleLayer::HTTP_RECEIVE_foreverBattle);
    // Called here and not in HTTP_RECEIVE_foreverBattle, so it does not depend on how the reply
    // turns out.
    GameNotificationManager::getInstance()->hiddenLoading();
}

// Only success or failure matters here; nothing from the reply is stored.
void VU5BattleLayer::HTTP_RECEIVE_foreverBattle(const Document& document, const std::string&) {
    Reply{document}.succeededOrAlert();
}

// A stage challenge goes to processForeverStageWin, the only place where won counts. Otherwise the
// run is sent as a finished battle, the panel is filled, and the same run is reported once more
// through submitEndlessInfo.
void VU5BattleLayer::endlessReulst(bool won) {
    if (stageEndless)
        return processForeverStageWin(won);
    // The score and postkey must come from the same wave number, one plain and one encoded, so
    // change them together.
    const std::string report = requestOf(
        api::s_pass, {{{"fighttype", fightType::Endless},
                       {"round_id", playerInfo().endlessRoundId},
                       {"hp", getHP()},
                       {"re_ress", getReRess()}},
                      counts(*this),
                      {{"score", getWave()}, {"taskup", endlessTaskProgress(*this)}},
                      countsByKind(*this),
                      {{"skill_exp", getDragonExpResult()}, {"postkey", GameDataUtils::getEncData(getWave())}},
                      goldChecks(*this),
                      {{"tde", ParseHeroEquipInfo()}}});
    VU5ResultNetwork::getInstance()->battleResult(report, this, &VU5BattleLayer::HTTP_RECEIVE_result);
    // The star count has no visible effect in the Endless mode, because the panel's starSteps
    // returns no steps for scored modes.
    resultPanel->setData({.battleType = mode, .starCount = 3, .score = getWave()});
    submitEndlessInfo(FinalReport);
}

// Losing matters only on tide and arena stages: they show a lost result at once, with no request
// and no reward. On other stages a defeat is still scored, rewarded and sent, since the score
// tells how far the player came.
void VU5BattleLayer::processForeverStageWin(bool won) {
    if (!won && (tideFlag || arenaStage)) {
        resultPanel->setData({.isWin = false, .battleType = mode});
        return openResultScreen(*this);
    }
    // One step per 25 waves, held between 1 and 10: wave 10 gives 0.4 and is raised to 1, wave 60
    // gives 2.4, wave 300 gives 12 and is cut to 10.
    const float factor = std::clamp(static_cast<float>(getWave() / 25.0), 1.f, 10.f);
    // Half the stage gold, at most 500: 800 gives 400, 1400 gives 500. With the factor 2.4 a base
    // of 400 becomes 960 gold, and the diamonds are 9, because 9.6 loses its fraction in the cast.
    const int baseGold = std::min(VU5LootData::getStageForeverGold() / 2, 500);
    // Rolled once and used twice: the same string is split for the panel and sent as "ress", so
    // the player sees the loot the server is told of.
    const std::string records = rollLootRecords(getLoots(getLootsArray()), difficulty);
    const ChallengeScore score = challengeScore(*this);
    const BattleResult result{.battleType = mode,
                              .starCount = processStarNumber(getHP(), difficulty),
                              .gold = static_cast<int>(factor * static_cast<float>(baseGold)),
                              .diamond = static_cast<int>(factor * 4),
                              .score = score.value,
                              .lootList = GameDataUtils::split(records, ","),
                              .isFirstPass = firstClear};
    // Gold and diamonds are read back from result, which keeps the request equal to what the panel
    // will show.
    const std::string report = requestOf(
        api::s_pass, {{{"fighttype", fightType::Challenge},
                       {"chapter_id", chapter},
                       {"stage_id", stage},
                       {"mode_id", 0},
                       {score.isTime ? "second" : "score", score.value},
                       {"gold", result.gold},
                       {"diamond", result.diamond}},
                      counts(*this),
                      {{"food", 0},
                       {"q_food", VU5ChapterInfo::getStageApCost(difficulties::Challenge)},
                       {"re_ress", getReRess()},
                       {"ress", records},
                       {"task_daily", getTaskSring()},
                       {"taskup", takeStageTaskProgress(*this)}},
                      countsByKind(*this),
                      {{"zhanchangxinxi", towerList(*this, ChallengeTowerFormat)}, {"tde", ParseHeroEquipInfo()}}});
    VU5ResultNetwork::getInstance()->battleResult(report, this, &VU5BattleLayer::HTTP_RECEIVE_result);
    resultPanel->setData(result);
}

// Sends the endless score with "save" set to 1 and leaves the result panel alone, unlike
// endlessReulst. The reply goes to a handler of its own, which only shows a message.
void VU5BattleLayer::HTTP_SEND_submitForverScore() {
    const std::string report =
        requestOf(api::s_pass, {{{"fighttype", fightType::Endless}, {"round_id", playerInfo().endlessRoundId}},
                                counts(*this),
                                {{"score", getWave()}},
                                countsByKind(*this),
                                {{"save", 1}, {"postkey", GameDataUtils::getEncData(getWave())}, checkNumber()},
                                goldChecks(*this),
                                {{"tde", ParseHeroEquipInfo()}}});
    VU5ResultNetwork::getInstance()->battleResult(report, this, &VU5BattleLayer::HTTP_RECEIVE_submitForverScore);
}

// The number in the message is the score from the reply, not the local wave count. The data is
// looked at only after the reply has passed the success check.
void VU5BattleLayer::HTTP_RECEIVE_submitForverScore(const Document& document, const std::string&) {
    if (const Reply reply{document}; reply.succeededOrAlert() && reply.data())
        warn(formatText(ScoreSubmittedText, reply.data()["score"].toInt()));
}

void VU5BattleLayer::processWorldResult() {
    // Read once, so that the panel, the score and its encoded postkey carry the same number.
    const int damage = getWorldBossDemageCount();
    resultPanel->setData({.battleType = battleMode::WorldBoss, .score = damage});
    const std::string report =
        requestOf(api::j_postscore, {{{"score", damage},
                                      {"gold", getGold()},
                                      {"postkey", GameDataUtils::getEncData(damage)},
                                      {"towerinfo", towerList(*this, WorldBossTowerFormat)}},
                                     goldChecks(*this),
                                     {{"buipage", GameDataUtils::getEncData2(buildCheckTally)}}});
    VU5ResultNetwork::getInstance()->worldBossResult(report, this, &VU5BattleLayer::HTTP_RECEIVE_submitWorldScore);
}

// The panel was filled in processWorldResult but is opened only here, once the reply has succeeded
// and carries data. After a failed reply this handler opens nothing.
void VU5BattleLayer::HTTP_RECEIVE_submitWorldScore(const Document& document, const std::string&) {
    if (const Reply reply{document}; reply.succeededOrAlert() && reply.data())
        openResultScreen(*this);
}
