/*
 * Drives launch, background and foreground events through the application and checks which of two
 * pauses they set: the director's, which stops the whole game, and the battle's own. The first
 * test scripts the events by name, while the second sets up a fight for each row and calls the
 * application's callbacks itself. A request for t_naturefood must go out after the return and not
 * before it.
 */
#include "app/GameApplication.h"
#include "app/VU5Global.h"
#include "battle/hud/VU5CardLayer.h"
#include "framework/BaseLayer.h"
#include "framework/BasePopupPanel.h"
#include "framework/BaseScene.h"
#include "scenes/guide/VU5GuideEngineManager.h"
#include "support/TestGame.h"
#include "support/Veteran.h"

using namespace testing;

TEST(StartUp, ShowsTheLogoAndOnlyABattleIsPausedInTheBackground) {
    TestGame game;
    game.allowDefects();
    game.launch();
    ASSERT_TRUE(game.run("until scene 212\n background"));
    EXPECT_TRUE(global().launched);
    EXPECT_EQ(BaseScene::getInstance()->indexOf(SceneTag::Logo), 0);
    EXPECT_FALSE(director().isPaused());

    showScene<BaseLayer>(SceneTag::Battle);
    ASSERT_TRUE(game.run("foreground\n background"));
    EXPECT_TRUE(director().isPaused());
    ASSERT_TRUE(game.run("foreground"));
    EXPECT_FALSE(director().isPaused());
}

TEST(StartUp, TheBackgroundPausesABattleAndOnlyAFinishedStageOrPvpResumesOnReturn) {
    const struct {
        int mode;
        bool over, pausedBefore;
        bool pausePanelAfter, directorPausedAfterReturn;
        bool lessonPictureUp = false;
    } cases[] = {
        {battleMode::Story, false, false, true, true},
        {battleMode::Story, true, false, true, false},
        {battleMode::Pvp, false, false, false, false},
        {battleMode::Endless, true, false, true, true},
        {battleMode::Story, false, true, true, true},
        // The lesson keeps the pause panel away, so nothing would be left to resume with.
        {battleMode::Story, false, false, false, false, true},
    };
    for (const auto& [mode, over, pausedBefore, pausePanelAfter, directorPausedAfterReturn, lesson] : cases) {
        Veteran game{3};
        VU5BattleLayer& battle = game.fightStage(0, 3);
        if (pausedBefore)
            battle.controlPanel->VU5Pause();
        if (lesson)
            VU5GuideEngineManager::getInstance()->showTipPic(1, &battle, 0);
        // The mode and the finished flag are overwritten once the stage is up, so the rows start
        // from the same fight and differ in these fields, the earlier pause and the lesson
        // picture.
        battle.mode = mode;
        battle.battleOver = over;
        GameApplication application;

        application.applicationDidEnterBackground();
        game.wait(0.1);
        EXPECT_THAT(game.requests(api::t_naturefood), IsEmpty());
        EXPECT_TRUE(director().isPaused());
        EXPECT_EQ(battle.paused, pausePanelAfter) << mode << over << pausedBefore;
        application.applicationWillEnterForeground();
        // The two pauses part ways here. In the finished Story row the battle stays paused while
        // the director runs again; in the unfinished one both stay paused until the player
        // resumes.
        EXPECT_EQ(director().isPaused(), directorPausedAfterReturn) << mode << over << pausedBefore;
        EXPECT_EQ(battle.paused, pausePanelAfter);
        game.wait(0.1);
        EXPECT_THAT(game.requests(api::t_naturefood), SizeIs(1));
    }
}
