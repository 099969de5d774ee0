#include "battle/input/VU5Button.h"
#include "desktop/script/Screen.h"
#include "scenes/guide/VU5GuideEngine.h"
#include "scenes/guide/VU5GuideEngineManager.h"
#include "support/TestBattle.h"

namespace {

VU5GuideEngine& lessons() {
    return *VU5GuideEngine::getInstance();
}

TEST(Lessons, AreTaughtOnlyInTheFirstStagesOfTheNormalStory) {
    const struct {
        int mode, difficulty, chapter, stage, lesson;
    } cases[] = {{battleMode::Story, difficulties::Normal, 0, 0, lesson::FirstTower},
                 {battleMode::Story, difficulties::Normal, 0, 3, 114},
                 {battleMode::Story, difficulties::Normal, 0, 7, lesson::TipPicture},
                 {battleMode::Story, difficulties::Normal, 0, 8, -1},
                 {battleMode::Story, difficulties::Elite, 0, 3, -1},
                 {battleMode::Story, difficulties::Normal, 1, 0, -1}};
    for (const auto& [mode, difficulty, chapter, stage, lesson] : cases)
        EXPECT_EQ(VU5GuideEngine::getTeachId(mode, difficulty, chapter, stage), lesson) << chapter << " " << stage;
}

// A boss's first picture is followed at once by a second; any touch turns a page, and the fight waits meanwhile.
TEST(Lessons, ABossTipEndsOnAnyTouchAndItsFirstPictureLeadsToTheNext) {
    constexpr int FirstGhostPicture = 40;
    TestBattle battle;
    battle->holdForLesson(lesson::BossTip, FirstGhostPicture);
    battle.wait(0.1);
    EXPECT_EQ(guide().tipButton, nullptr) << "these pictures have no button";

    battle.game.tap({100, 600});
    battle.wait(0.1);
    EXPECT_EQ(guide().tipPictureId, FirstGhostPicture + 1);
    EXPECT_TRUE(lessons().active);

    battle.game.tap({100, 600});
    battle.wait(0.1);
    EXPECT_EQ(guide().tipPictureId, -1);
    EXPECT_FALSE(lessons().active);
}

// A picture that the player confirms hands over to the lesson that the battle set aside for it.
TEST(Lessons, AConfirmedPictureGoesOnWithTheLessonItWasShownFor) {
    constexpr int SwordPicture = 10;
    TestBattle battle{{.stage = 2, .veteran = false}};
    battle.wait(1);
    lessons().pending111 = true;
    battle->holdForLesson(lesson::TipPicture, SwordPicture);
    battle.wait(0.1);
    battle.tapCell({3, 1});
    EXPECT_EQ(lessons().teachId, lesson::TipPicture) << "a touch beside the button";

    const VU5Button* button = guide().tipButton;
    ASSERT_NE(button, nullptr);
    battle.game.tap(button->getParent()->convertToWorldSpace(button->getPosition()));
    battle.wait(0.1);
    EXPECT_EQ(lessons().teachId, 111);
    EXPECT_TRUE(lessons().active);
    EXPECT_FALSE(lessons().pending111);
    EXPECT_TRUE(battle->teachSprite && battle->teachSprite->isVisible());
}

// The text that names a ring's button stands clear of the ring, so the other buttons stay in sight.
TEST(Lessons, TheTextForARingsButtonHidesNoneOfTheRing) {
    TestBattle battle{{.stage = 0, .veteran = false}};
    ASSERT_TRUE(battle.game.run("until visible teachConfirm\n tap teachConfirm\n wait 1"));
    battle.tapCell({4, 2}); // its ring offers two towers, and the finger goes to the first
    battle.wait(0.5);
    const Node* text = desktop::screen::findByLook("teachBg.png");
    ASSERT_NE(text, nullptr);
    int shown = 0;
    for (const VU5Button* button : battle->ringButtons) {
        if (button->isVisible() && button->kind != ringKind::TeachConfirm) {
            ++shown;
            EXPECT_FALSE(text->getWorldBoundingBox().intersects(button->getWorldBoundingBox())) << "slot " << shown;
        }
    }
    EXPECT_EQ(shown, 2);
}

} // namespace
