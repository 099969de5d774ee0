#include "support/Veteran.h"

namespace {

/// A player who has cleared the first stages, and is that far through the tutorial, arrives in the camp.
class Camper : public Veteran {
public:
    explicit Camper(int stages, int progress = guideProgress::Finished) : Veteran{stages} {
        storeGuideProgress(progress);
        enterCamp();
    }
};

TEST(Camp, OpensABuildingOnlyOnceItIsEarned) {
    for (const int stages : {4, 15}) {
        Camper game{stages};
        ASSERT_TRUE(game.run("tap endlessIcon\n wait 1"));
        EXPECT_EQ(game.requests("s_tiinfo").size(), stages > 5 ? 1u : 0u) << stages;
    }
}

TEST(Camp, LeadsToTheMapItsChaptersAndBack) {
    Camper game{15};
    ASSERT_TRUE(game.run(R"(
        tap fightBtn
        wait 1
        expect visible cn2
        expect hidden cn3
        tap rect2
        wait 1
        expect visible stage0
        tap backBtn
        wait 1
        tap backCamp
        wait 1
        expect visible boxIcon)"));
}

TEST(Camp, TheTutorialLetsOnlyItsTargetBeTapped) {
    Camper game{3, guideProgress::UnitUnlocked};
    ASSERT_TRUE(game.run(R"(
        tap boxIcon
        wait 1
        expect visible "finger.png"
        tap fightBtn
        wait 1
        expect visible "finger.png"
        tap rect1
        wait 1
        expect visible stage3)"));
}

} // namespace
