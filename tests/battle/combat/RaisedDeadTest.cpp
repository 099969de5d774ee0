#include "support/TestBattle.h"

namespace {

/// Frail bandits fall one after another beside a necromancer on a story stage, leaving him corpses to raise.
int mostRaised() {
    TestBattle battle{{.towerLevel = 11}};
    battle.forgetProps();
    const Strong<VU5UnitLayer> necromancer = battle.placeTower(unit::Necromancer, {4, 2});
    int most = 0;
    for (int foe = 0; foe < 20; ++foe) {
        VU5UnitLayer* bandit =
            battle.standMonster(unit::Cateran, necromancer->getPosition() + Point{100.f + 10 * (foe % 3), 0});
        bandit->firmHpBasic = 100;
        bandit->useFirmHp = true;
        bandit->reset();
        battle.wait(2);
        most = std::max(most, necromancer->getRebornPetCount());
    }
    return most;
}

} // namespace

TEST(RaisedDead, AStoryNecromancerRaisesTheDeadUpToHisLimit) {
    // The skeleton that he is placed with does not keep him from raising the fallen beside it.
    const int most = mostRaised();
    EXPECT_GT(most, 1);
    EXPECT_LE(most, 5);
}
