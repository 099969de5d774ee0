/*
 * Turns battle outcomes into the parameter text sent to the server. A stage report starts from the
 * client's own pairs and appends its values in a fixed order, leaving out most blank ones; a
 * dungeon settlement goes through the shared parameter list helper.
 */
#include "net/StageResult.h"

#include "util/GameDataUtils.h"

namespace {

constexpr int StoryFight = 10;

} // namespace

std::string StageResult::parameterText() const {
    RequestPairs data = clientFrame(api::s_pass);
    // The action name is put ahead of the pairs from clientFrame.
    data.emplace(data.begin(), "f", api::s_pass);
    // These are sent even when 0, so a lost stage still reports its score of 0.
    data.insert(
        data.end(),
        {{"fighttype", StoryFight}, {"chapter_id", chapter}, {"mode_id", mode}, {"stage_id", stage}, {"score", score}});
    // Compares the value as text, after RequestPair has turned numbers into decimals: with blank
    // "0", gold 0 is left out and gold 50 goes as "50".
    const auto addUnless = [&](std::string_view blank, const RequestPairs& pairs) {
        std::ranges::copy_if(pairs, std::back_inserter(data), [&](auto& pair) { return pair.value != blank; });
    };

    // A negative secret is raised to 0 and so left out like the other zeros.
    addUnless("0", {{"secret", std::max(secret, 0)},
                    {"q_food", food},
                    {"pexp", playerExp},
                    {"hexp", heroExp},
                    {"gold", gold},
                    {"diamond", diamond},
                    {"pcoin", pvpCoin},
                    {"bcoin", worldCoin},
                    {"lkey", keys},
                    {"build", towersBuilt},
                    {"enemy", enemiesKilled}});
    addUnless("", {{"ress", loot},
                   {"re_ress", itemsUsed},
                   {"heros", heroes},
                   {"task_daily", dailyTaskProgress},
                   {"taskup", taskProgress}});
    // Depends on the task progress alone: empty grades are still sent beside it, and grades
    // without progress are not.
    if (!taskProgress.empty())
        data.emplace_back("herograde", heroGrades);
    addUnless(
        "", {{"builddtl", buildDetails}, {"emenydtl", enemyDetails}, {"skill_exp", dragonExp}, {"tde", heroEquipment}});
    return requestText(data);
}

std::string DungeonSettlement::parameterText() const {
    // All seven pairs are handed over, zeros and empty texts included.
    return GameDataUtils::serverParameterList(api::w_pass, {{"map_id", map},
                                                            {"diff_id", difficulty},
                                                            {"gold", gold},
                                                            {"pexp", playerExp},
                                                            {"hexp", heroExp},
                                                            {"herograde", heroGrades},
                                                            {"ress", loot}});
}
