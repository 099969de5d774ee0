#include "battle/VU5BattleLayer.h"
#include "model/roster/VU5TowerInfo.h"
#include "scenes/guide/VU5GuideComponent.h"
#include "support/TestGame.h"

namespace {

/// The stored tutorial progress of the player who is signed in.
int storedProgress() {
    return loadGuideProgress();
}

/// Where the first run stands once the fourth stage has begun.
void expectTheFourthStage(TestGame& game) {
    const VU5BattleLayer* battle = currentBattle();
    ASSERT_NE(battle, nullptr);
    EXPECT_EQ(battle->chapter, 0);
    EXPECT_EQ(battle->stage, 3);
    EXPECT_EQ(storedProgress(), guideProgress::Finished);
    const VU5TowerStruct& hero = *towerInfo().getTowerStruct(unit::LightBlade);
    EXPECT_EQ(hero.getGrade(), 1);
    EXPECT_EQ(hero.getTowerSkillLevel(2), 1);
    EXPECT_GE(towerInfo().getTowerLevel(unit::Bishop), 1) << "the chest's new unit";
    EXPECT_EQ(game.requests("l_draw").size(), 1u);
}

TEST(Tutorial, TheFirstRunLeadsByTapsAloneToTheFourthStage) {
    TestGame game;
    game.launch();
    ASSERT_TRUE(game.run("include first-run.txt"));
    expectTheFourthStage(game);
}

} // namespace
