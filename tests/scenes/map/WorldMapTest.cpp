#include "framework/BasePopupPanel.h"
#include "panels/chapter/VU5ChapterPanel.h"
#include "support/Veteran.h"

namespace {

/// A player who has cleared so many stages, on the world map.
class Traveller : public Veteran {
public:
    explicit Traveller(int stages) : Veteran{stages} {
        // The chapters' opening dialogs have been seen.
        for (int chapter = 0; chapter < VU5ChapterInfo::ChapterCount; ++chapter)
            storedSettings().setBool(playerInfo().settingKey(fmt::format("chapterDialogStart{}", chapter)), true);
        enterCamp();
        EXPECT_TRUE(run("tap fightBtn\n wait 1"));
    }

    /// The chapter whose panel is open, or -1.
    static int openChapter() {
        const auto* panel = BasePopupPanel::getInstance()->getShowingPanel<VU5ChapterPanel>(PanelName::Chapter);
        return panel ? panel->getChapterIndex() : -1;
    }
};

// With one chapter cleared the second one's hit area is at (300, 405).
TEST(WorldMap, OpensTheChapterUnderTheFingerUnlessOneMoveWasLong) {
    const struct {
        const char* script;
        int opened;
    } cases[] = {
        {"tap 300 405", 1},
        {"drag 300 405 200 405", 1}, // ten moves of ten points, with the map following the finger
        {"drag 300 405 190 405", -1},
    };
    for (const auto& [script, opened] : cases) {
        Traveller game{15};
        ASSERT_TRUE(game.run(script + std::string{"\n wait 1"}));
        EXPECT_EQ(Traveller::openChapter(), opened) << script;
    }
}

TEST(WorldMap, TellsAChaptersOpeningStoryOnceBeforeItsPanel) {
    Veteran game{12};
    game.enterCamp();
    ASSERT_TRUE(game.run("tap fightBtn\n wait 1\n tap 300 405\n wait 1"));
    EXPECT_EQ(Traveller::openChapter(), -1);
    ASSERT_TRUE(game.run("tap \"dialog_closeBtn.png\"\n wait 2"));
    EXPECT_EQ(Traveller::openChapter(), 1);

    ASSERT_TRUE(
        game.run("tap backBtn\n wait 1\n tap backCamp\n wait 1\n tap fightBtn\n wait 1\n tap 300 405\n wait 1"));
    EXPECT_EQ(Traveller::openChapter(), 1) << "told once";
}

// With four chapters cleared, the fifth is at (633, 288) and the fourth at (692, 33).
TEST(WorldMap, TheBoatCarriesThePlayerToTheFifthChapterOnlyWhenItIsChosen) {
    Traveller game{48};
    ASSERT_TRUE(game.run("drag 500 288 633 288\n tap 692 33\n wait 1"));
    EXPECT_EQ(Traveller::openChapter(), 3) << "a drag that ended over the fifth chapter sends no boat";

    ASSERT_TRUE(game.run("tap backBtn\n wait 1\n tap 633 288\n wait 5"));
    EXPECT_EQ(Traveller::openChapter(), -1) << "on the way";
    ASSERT_TRUE(game.run("tap backCamp\n wait 2"));
    EXPECT_EQ(Traveller::openChapter(), 4);

    // The map has followed the boat, which took the fifth chapter to (403, 300).
    ASSERT_TRUE(game.run("tap backBtn\n wait 1\n tap 403 300\n wait 1"));
    EXPECT_EQ(Traveller::openChapter(), 4) << "once across, at once";
}

} // namespace
