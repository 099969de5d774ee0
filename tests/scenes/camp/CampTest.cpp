/*
 * Checks the camp as a player meets it: which buildings open, how the tutorial restricts and
 * resumes, what the resource bar buys, and how the camp's events react to the server. A Camper has
 * cleared a number of stages and enters with a stored tutorial progress; scripts tap from there,
 * and the checks look at open panels and sent requests. Events are fed in through post(), which
 * takes the place of a server reply. Tests that must prepare something before the camp appears
 * start from a plain Veteran instead.
 */
#include "app/ids/Notifications.h"
#include "framework/AlertView.h"
#include "framework/BasePopupPanel.h"
#include "net/NetJasonStruct.h"
#include "panels/common/VU5ItemGrid.h"
#include "panels/common/VU5ResBar.h"
#include "scenes/guide/VU5GuideEngineManager.h"
#include "support/Veteran.h"

namespace {

/// A player who has cleared the first stages, and is that far through the tutorial, arrives in the camp.
class Camper : public Veteran {
public:
    // The progress must be stored before enterCamp, because the camp decides on entering which
    // tutorial step to resume.
    explicit Camper(int stages, int progress = guideProgress::Finished) : Veteran{stages} {
        storeGuideProgress(progress);
        enterCamp();
    }
};

TEST(Camp, OpensABuildingOnlyOnceItIsEarned) {
    for (const int stages : {4, 15}) {
        Camper game{stages};
        ASSERT_TRUE(game.run("tap endlessIcon\n wait 1"));
        // The 5 merely tells the two cases apart: 4 stages are too few and 15 are enough. The
        // exact limit is not tested here.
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
    // At this progress the tutorial points at fightBtn, so the tap on boxIcon must do nothing and
    // leave the finger in place. Three stages are cleared, 0 to 2, so the map leads on to stage3.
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

/// The panel that is open over the camp, if any.
PanelName openPanel() {
    return BasePopupPanel::getInstance()->getCurrentQueue();
}

TEST(Camp, ABuildingActsWhereTheTouchIsReleased) {
    const struct {
        const char* script;
        PanelName opened;
    } cases[] = {
        {"tap boxIcon", PanelName::Box},
        {"drag boxIcon dragonIcon", PanelName::Dragon},
        {"drag dragonIcon 568 600", PanelName::None},
        {"tap doorIcon", PanelName::None},
    };
    for (const auto& [script, opened] : cases) {
        Camper game{15};
        ASSERT_TRUE(game.run(script + std::string{"\n wait 1"}));
        EXPECT_EQ(openPanel(), opened) << script;
    }
}

TEST(Camp, ResumesTheTutorialWhereTheStoredProgressSays) {
    using namespace guideProgress;
    const struct {
        int progress;
        int stages;
        const char* target; ///< of the first step, or none
    } cases[] = {
        {TeachingBattlesWon, 3, "heroBtn"}, {LeftMap, 3, "heroBtn"},    {HeroOpened, 3, nullptr},
        {HeroTrained, 3, "boxBtnClone"},    {ChestOpened, 3, nullptr},  {ChestDrawn, 4, "fightBtn"},
        {UnitUnlocked, 3, "fightBtn"},      {UnitUnlocked, 4, nullptr}, {SentToMap, 3, nullptr},
    };
    // UnitUnlocked appears twice because the stages count as well: with 3 cleared the tutorial
    // still sends the player to fight, with 4 it has nothing left to point at.
    for (const auto& [progress, stages, target] : cases) {
        Camper game{stages, progress};
        const Node* pointedAt = guide().targetWidget;
        // Compares names, with a word for a missing target, so that a failure prints which button
        // was pointed at.
        EXPECT_EQ(pointedAt ? pointedAt->getName() : "none", target ? target : "none") << progress << " " << stages;
    }
}

/// The map's tutorial hands over to a camp that waits for its own step; with none coming, the camp must not stay shut.
TEST(Camp, AWaitingCampWithoutATutorialStepOpensItsBuildings) {
    Veteran game{15};
    // Closes the buttons by hand right after the camp is shown, before it has had time to run. The
    // second that follows is the camp's chance to find no tutorial step and open them again.
    showScene<VU5CampLayer>(SceneTag::Camp)->buttonsEnabled = false;
    ASSERT_TRUE(game.run("wait 1\n tap boxIcon\n wait 1"));
    EXPECT_EQ(openPanel(), PanelName::Box);
}

TEST(Camp, TheResourceBarBuysGoldAndActionPointsOnlyForEnoughDiamonds) {
    using Offer = VU5PlayerInfo::Offer;
    const struct {
        Offer offer;
        int diamonds;
        int button;
        const char* request;
        std::size_t sent;
    } cases[] = {
        {Offer::Gold, 49, alertButton::Confirm, "o_buygold", 0},
        {Offer::Gold, 50, alertButton::Confirm, "o_buygold", 1},
        {Offer::Food, 99, alertButton::Confirm, "t_buyfood", 0},
        {Offer::Food, 100, alertButton::Confirm, "t_buyfood", 1},
        {Offer::Gold, 500, alertButton::Close, "o_buygold", 0},
    };
    for (const auto& [offer, diamonds, button, request, sent] : cases) {
        Camper game{15};
        // Sets the diamonds in the client alone, so it is the client that has to hold back a
        // purchase it cannot pay for.
        playerInfo().setDiamond(diamonds);
        auto* bar = make<VU5ResBar>();
        currentLayer()->addChild(bar);
        // Hands the bar the answer directly, as if the question had been shown and this button
        // pressed.
        bar->onBuyAPConfirm(button, offer);
        game.wait(1);
        EXPECT_EQ(game.requests(request).size(), sent) << request << " " << diamonds;
    }
}

TEST(Camp, TheNoticeBoardSaysSoWhenThereIsNoNotice) {
    for (const std::string notice : {"", "今晚八点停服维护"}) {
        // Not a Camper, which would enter the camp in its constructor, before the notice could be
        // set.
        Veteran game{15};
        global().campNotice = notice;
        game.enterCamp();
        ASSERT_TRUE(game.run("tap noticeBtn\n wait 0.5"));
        EXPECT_TRUE(game.run(notice.empty() ? "expect visible noNotice"
                                            : "expect visible \"停服维护\"\n expect hidden noNotice"))
            << notice;
    }
}

/// What the server would answer about an event of the camp.
void post(const char* notification, const char* json) {
    Document document;
    document.Parse(json);
    notifications().post(notification, make<NetJasonStruct>(ReplyValue{document}));
}

TEST(Camp, TheRebateShowsEachTierWithItsOwnRewards) {
    Camper game{15};
    // The 60 tier comes without rewards, the 300 tier with two and the 980 tier with one. Rows
    // that mixed up their lists would give other counts than 0, 2, 1.
    post(notification::CampRebateInfo, R"({"money":"128","stop_time":"100","now_time":"0","info":[
        {"money":"60","is_send":"1"},
        {"money":"300","ress":[{"res":"1","amount":"100"},{"res":"40008","amount":"2"}]},
        {"money":"980","ress":[{"res":"2","amount":"300"}]}]})");
    game.wait(0.5);
    const auto* list = currentLayer()->findDescendant("rebatePanel")->findDescendant<ListView>("list");
    std::vector<int> rewards;
    // Counts the item cells that sit directly in each row; its labels and buttons are left out.
    for (const Widget* row : list->getItems())
        rewards.push_back(static_cast<int>(std::ranges::count_if(
            row->getChildren(), [](const Node* child) { return dynamic_cast<const VU5ItemGrid*>(child); })));
    EXPECT_EQ(rewards, (std::vector{0, 2, 1}));
}

TEST(Camp, TheWarEntryCountsDownUnseenAndAsksAgainWhenItRunsOut) {
    Camper game{15};
    post(notification::ServiceWarInfo, R"({"sign_up":"0","inv":"0","c_watch":"0","remaintime":"3"})");
    // Three seconds bring the countdown from 3 to 0, which alone must not ask yet. The request
    // goes out one second later, when the count runs past zero.
    ASSERT_TRUE(game.run("tap serviceWarPanel\n wait 3"));
    EXPECT_TRUE(game.requests("i_getmeinfo").empty()) << "three, two, one, zero";
    game.wait(1);
    EXPECT_EQ(game.requests("i_getmeinfo").size(), 1u);
    // Five more seconds would be enough for another round of three, had the reply started one.
    game.wait(5);
    EXPECT_EQ(game.requests("i_getmeinfo").size(), 1u) << "a reply without a countdown starts none";
}

TEST(Camp, TheWarEntrySignsUpOnlyThoseWhoAreInvited) {
    const struct {
        const char* state;
        std::size_t signUps;
    } cases[] = {{R"({"sign_up":"0","inv":"0"})", 0}, {R"({"sign_up":"0","inv":"2"})", 1}};
    // The two states differ in inv alone, so that is what decides whether the button sends
    // i_tosignup.
    for (const auto& [state, signUps] : cases) {
        Camper game{15};
        game.allowDefects(); // the war's own panels are not there yet
        post(notification::ServiceWarInfo, state);
        ASSERT_TRUE(game.run("tap signBtn\n wait 1"));
        EXPECT_EQ(game.requests("i_tosignup").size(), signUps) << state;
    }
}

} // namespace
