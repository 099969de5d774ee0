/*
 * Checks the exact JSON text of requests, including the order of members, against strings written
 * out by hand. The fixture sets the version and player values that the closing members are made
 * from, so FullFrame must match its constructor.
 */
#include "app/VU5Global.h"
#include "model/player/VU5PlayerInfo.h"
#include "net/StageResult.h"
#include "support/TestEngine.h"
#include "util/GameDataUtils.h"

#include <gtest/gtest.h>

namespace {

// The token is empty because nothing here signs in.
const std::string FullFrame = R"("_c":"android","_vc":"9","_v":"10203","_i":"7","_t":"")";

std::string data(const std::string& members) {
    return R"({"data":{)" + members + "}}";
}

class RequestText : public testing::Test {
protected:
    RequestText() {
        global().versionCode = "9";
        global().versionNumber = "10203";
        playerInfo().playerId = "7";
    }

    TestEngine engine;
};

} // namespace

// Empty values are dropped and numbers become strings. A pair without a name ends the list, so
// "late" is lost too. An action without a name leaves only the frame. In "cpass" the id appears
// twice, from the pair and from the frame.
TEST_F(RequestText, HoldsThePairsThatHaveAValueAndThenTheFrameOfItsAction) {
    const struct {
        std::string action;
        RequestPairs pairs;
        std::string members;
    } cases[] = {
        {"login", {{"udid", ""}, {"type", 1}}, R"("f":"login","type":"1","_c":"android","_v":"10203")"},
        {"cpass", {{"id", -3}}, R"("f":"cpass","id":"-3","_c":"android","_v":"10203","id":"7","token":"")"},
        {"u_login", {{"nick", "中\"\n"}, {"", "end"}, {"late", 1}}, R"("f":"u_login","nick":"中\"\n",)" + FullFrame},
        {"vrmchk", {}, R"("f":"vrmchk",)" + FullFrame},
        {"", {{"type", 1}}, FullFrame},
    };
    for (const auto& [action, pairs, members] : cases)
        EXPECT_EQ(GameDataUtils::serverParameterList(action, pairs), data(members));
}

TEST_F(RequestText, StageResultLeavesOutWhatIsZeroOrEmpty) {
    const std::string head = R"("f":"s_pass",)" + FullFrame +
                             R"(,"fighttype":"10","chapter_id":"2","mode_id":"1","stage_id":"0","score":"0")";
    // A negative gold is written, but a secret of -1 is not, and grades without equipment are left
    // out.
    StageResult result{.mode = 1, .chapter = 2, .gold = -5, .secret = -1, .heroGrades = "60:2"};
    EXPECT_EQ(result.parameterText(), data(head + R"(,"gold":"-5")"));

    // Equipment brings herograde along even when that is empty, and the text "0" counts as a
    // value.
    result = {.mode = 1, .chapter = 2, .food = 3, .secret = 4, .taskProgress = "0", .keys = 1, .heroEquipment = "x"};
    EXPECT_EQ(result.parameterText(),
              data(head + R"(,"secret":"4","q_food":"3","lkey":"1","taskup":"0","herograde":"","tde":"x")"));
}
