#include "app/VU5Global.h"
#include "framework/BaseLayer.h"
#include "framework/BasePopupPanel.h"
#include "framework/BaseScene.h"
#include "support/TestGame.h"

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
