/*
 * Checks what is settled at startup and kept in the global registry: the design resolution, the
 * order of the resource folders, the version number, the lookups by id and what a logout clears.
 * Most of it is table driven, with rows placed on the edges of the accepted values. The logout
 * test fills fields in several singletons first, so that a field left uncleared shows up.
 */
#include "app/GameApplication.h"
#include "app/SearchPaths.h"
#include "app/VU5Global.h"
#include "framework/BasePopupPanel.h"
#include "model/equip/VU5EquipModel.h"
#include "model/player/VU5PlayerInfo.h"
#include "model/unit/VU5UnitModel.h"
#include "scenes/guide/VU5GuideEngineManager.h"
#include "support/TestScreen.h"
#include "util/GlobalManager.h"
#include "util/VU5TimeManager.h"

using namespace testing;

// The ratio of the frame alone does not decide the row: 2160x1080 and 2000x1000 are both 2:1, yet
// they give widths of 1280 and 1380. The height is 640 in all rows, and the layer is stretched
// from a base width of 1136, so 1280 gives a scale of about 1.127.
TEST(StartUp, ChoosesTheDesignResolutionAndKeepsClearOfANotch) {
    const struct {
        Size frame;
        float width, shift;
    } cases[] = {{{2160, 1080}, 1280, 80},
                 {{2436, 1125}, 1280, 80},
                 {{2960, 1440}, 1280, 80},
                 {{2000, 1000}, 1380, 150},
                 {{1920, 1080}, 1136, 0}};
    for (const auto& [frame, width, shift] : cases) {
        TestEngine engine;
        director().setFrameSize(frame);
        GameApplication::chooseDesignResolution();
        Node* layer = make<Node>();
        global().setIphoneX(layer);
        EXPECT_EQ(winSize(), Size(width, 640)) << frame.width;
        EXPECT_EQ(layer->getPositionX(), shift);
        EXPECT_FLOAT_EQ(layer->getScaleX(), width / 1136);
    }
}

TEST(StartUp, SearchesEveryResourceFolderAfterItsParent) {
    // The empty path is the parent of a top-level folder, so it has to be known from the start. It
    // is also the extra 1 in the final count of distinct paths.
    std::set<std::filesystem::path> known{""};
    for (const std::filesystem::path folder : resourceSearchPaths()) {
        EXPECT_TRUE(known.contains(folder.parent_path())) << folder;
        known.insert(folder);
    }
    EXPECT_EQ(known.size(), 1 + 917u);
}

TEST(Registry, DerivesTheVersionNumber) {
    for (const auto& [version, number] : {std::pair{"1.0.5", 10005}, {"2.10.3.9", 21003}, {"3..2", 30200}, {"", 0}})
        EXPECT_EQ(VU5Global::versionNumberOf(version), number) << version;
}

TEST(Registry, FindsDefinitionsByIdAndNoneOutsideTheTables) {
    TestEngine engine;
    global().initInfo();
    for (const int type : {0, 72, 1000, 1213})
        EXPECT_THAT(global().getModel(type), Pointee(Field(&VU5UnitModel::type, type))) << type;
    for (const int type : {-1, 73, 999, 1214})
        EXPECT_EQ(global().getModel(type), nullptr) << type;
    EXPECT_THAT(global().getEquipMod(200), Pointee(Field(&VU5EquipModel::itemId, 200)));
    EXPECT_EQ(global().getEquipMod(-5), nullptr);
    EXPECT_THAT(global().blockedWords, IsSupersetOf({"管理员", "外挂"}));
}

TEST(Registry, ALogoutForgetsTheAccountAndItsSessionKey) {
    TestScreen screen;
    BasePopupPanel::getInstance()->addPopup(make<BasePanel>(PanelName::Mail), nullptr, PanelName::Mail);
    GlobalManager::getInstance()->setIsLogin(true);
    playerInfo().token = "token";
    global().sessionKey = "key";
    global().guideStepIndex = 7;
    global().savedAccounts = {{"name", "secret"}};
    global().setEncryptKey(17);
    VU5TimeManager::getInstance()->pollRoundCount = 3;
    VU5GuideEngineManager::getInstance()->tipPictureId = 7;

    global().PztCleanInfo();
    screen.wait(1.5);
    EXPECT_FALSE(BasePopupPanel::getInstance()->hasActiveQueue());
    EXPECT_FALSE(GlobalManager::getInstance()->getIsLogin());
    EXPECT_EQ(playerInfo().token + global().sessionKey, "");
    EXPECT_EQ(global().guideStepIndex, 0);
    // The saved accounts and the encryption key must outlive the logout, unlike the session data
    // around them.
    EXPECT_THAT(global().savedAccounts, SizeIs(1));
    EXPECT_EQ(global().getEncryptKey(), 17);
    EXPECT_EQ(VU5TimeManager::getInstance()->pollRoundCount, 0);
    EXPECT_EQ(VU5GuideEngineManager::getInstance()->tipPictureId, -1);
}
