#include "abuse/Monkey.h"
#include "battle/field/VU5BattleData.h"
#include "battle/field/VU5Field.h"
#include "battle/waves/VU5WaveTag.h"
#include "model/roster/VU5TowerInfo.h"
#include "support/Veteran.h"

namespace {

constexpr int towerKinds[] = {unit::Fighter, unit::Archer, unit::Mage, unit::Priest};

/// Builds on every free cell beside the road and calls the waves at triple speed until the stage is decided.
void fightToTheEnd(Veteran& game, VU5BattleLayer& battle) {
    FieldList cells = battle.fields.filter([](const VU5Field* cell) { return cell->canBuild && cell->isNearPath; });
    for (int built = 0; built < cells.size(); ++built)
        battle.buildTower(towerKinds[built % std::size(towerKinds)], cells[built], &battle.ownSide->units);
    battle.setShift();
    battle.setShift();
    for (double waited = 0; !battle.battleOver; waited += 1) {
        ASSERT_LT(waited, 20 * 60) << "the stage was not decided";
        if (!battle.waveTags.empty())
            battle.touchWaveTag(battle.waveTags.front(), false);
        game.wait(1);
    }
    game.wait(5); // for the result screen and its request
}

} // namespace

/// Five battles in the quick run; MANY_BATTLES=50 for the long one.
TEST(ManyBattles, LeaveAsManyObjectsAliveAsTheFirst) {
    const int battles = fromEnvironment("MANY_BATTLES", 5);
    Veteran game{chapters::StagesEach};
    for (VU5TowerStruct& tower : towerInfo().towerList)
        tower.setLevel(10);
    std::size_t afterFirst = 0;
    for (int fought = 1; fought <= battles; ++fought) {
        ASSERT_NO_FATAL_FAILURE(fightToTheEnd(game, game.fightStage(0, 8)));
        showScene<BaseLayer>(SceneTag::Camp);
        game.wait(1);
        if (fought == 1)
            afterFirst = ReleasePool::liveObjects();
    }
    EXPECT_EQ(ReleasePool::liveObjects(), afterFirst);
}
