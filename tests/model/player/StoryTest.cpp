/*
 * Runs the prologue and the chapter dialogs on a test screen and checks when pages turn and when
 * the windows go. The tests move time in fractions of a second and tap fixed points, so they
 * depend on the order and length of the waits. What is on show is found among the current layer's
 * children and the screen's texts.
 */
#include "app/VU5Global.h"
#include "model/player/VU5ChapterInfo.h"
#include "model/player/story/OpeningStory.h"
#include "model/player/story/StoryDialog.h"
#include "support/TestScreen.h"

namespace {

class Story : public testing::Test {
protected:
    template <class Kind>
    static Kind* shown() {
        // Looks at direct children of the current layer only, so a dialog on a screen that was
        // left is not found.
        for (Node* child : currentLayer()->getChildren())
            if (auto* found = dynamic_cast<Kind*>(child))
                return found;
        return nullptr;
    }

    void openFirstDialog() { chapterInfo().showChapterDialog(0, 0, nullptr, false, false); }
    bool showsPage(int page) const {
        // Pages are separated by a bar in the dialog text, and the page must be on screen as one
        // whole text.
        return std::ranges::count(screen.texts(), split(VU5ChapterInfo::getChapterDialog(0, 0), "|").at(page)) > 0;
    }

    TestScreen screen;
    const Point picture{300, 400};
    const Point showAllButton{1040, 70};
};

TEST_F(Story, ATapTurnsThePageOnlyWhileItStandsStill) {
    openFirstDialog();
    screen.wait(1.2);
    // At 1.2 seconds the page is not yet at rest and the tap is ignored; half a second later the
    // same tap turns it.
    screen.tap(picture);
    EXPECT_TRUE(showsPage(0));
    screen.wait(0.5);
    screen.tap(picture);
    EXPECT_TRUE(showsPage(1));

    screen.wait(0.6);
    screen.tap(showAllButton);
    // Longer than the dialog would take to close by itself, so the show-all view must hold it
    // open. The picture tap right after the second press comes too early to turn the page.
    screen.wait(20);
    screen.tap(showAllButton);
    screen.tap(picture);
    EXPECT_TRUE(showsPage(1));
}

TEST_F(Story, ThreePagesCloseThemselvesAfterTheirTime) {
    openFirstDialog();
    // One second of opening and three pages of 3.8 seconds make 12.4. The dialog is still there at
    // 12.3 and gone at 12.6.
    screen.wait(1 + 3 * 3.8 - 0.1);
    EXPECT_TRUE(shown<StoryDialog>());
    screen.wait(0.3);
    EXPECT_FALSE(shown<StoryDialog>());
}

TEST_F(Story, ASecondCallClosesTheDialogUnlessItsScreenWasLeft) {
    openFirstDialog();
    openFirstDialog();
    EXPECT_FALSE(shown<StoryDialog>());
    openFirstDialog();
    screen.switchScreen();
    openFirstDialog();
    EXPECT_TRUE(shown<StoryDialog>());
}

TEST_F(Story, ThePrologueLeadsIntoTheFirstDialogAndTapsHurryIt) {
    // Five lines, two seconds apart. The first tap completes a line, and so does the second, which skips a pause.
    const struct {
        // With taps at 0.5 and 1 the second line starts at 1 instead of 2, so the dialog comes one
        // second sooner, at 9.5. A tap at 8.5 falls in the fifth line and also brings it at 9.5.
        std::vector<double> pausesBeforeTaps;
        double untilDialog;
    } cases[] = {{{}, 10.5}, {{0.5, 0.5}, 8.5}, {{8.5}, 1}};
    for (const auto& [pauses, untilDialog] : cases) {
        chapterInfo().showOriginDialog(screen.switchScreen());
        for (const double pause : pauses) {
            screen.wait(pause);
            screen.tap(picture);
        }
        screen.wait(untilDialog - 0.1);
        EXPECT_FALSE(shown<StoryDialog>());
        screen.wait(0.2);
        EXPECT_TRUE(shown<StoryDialog>());
        screen.wait(1.5);
        EXPECT_FALSE(shown<OpeningStory>());
    }
}

TEST_F(Story, EveryStoryHasItsTextsAndItsPicture) {
    for (int chapter = 0; chapter < VU5ChapterInfo::ChapterCount; ++chapter) {
        EXPECT_NE(VU5ChapterInfo::getChapterDialog(chapter, 0), "");
        // Each story gets a new screen, because a second call on the same one would close the
        // dialog instead of opening it.
        for (int stage = 0; stage < VU5ChapterInfo::StageCount; ++stage)
            chapterInfo().showChapterDialog(chapter, stage, screen.switchScreen(), false, false);
        chapterInfo().showChapterDialog(chapter, 11, screen.switchScreen(), false, true);
    }
    EXPECT_THAT(takeDefects(), testing::IsEmpty());
}

} // namespace
