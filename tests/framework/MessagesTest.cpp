/*
 * Exercises alerts and timed notifications on a simulated screen, driving them through taps, steps
 * and waits. Each test first makes a TestScreen, then checks recorded answers, the texts on show,
 * or weak references that must have gone empty. Order matters throughout: a step or a wait stands
 * between closing or expiring something and checking that it has gone.
 */
#include "framework/FloatingViews.h"
#include "framework/GameAlertManager.h"
#include "framework/GameNotificationManager.h"
#include "support/TestScreen.h"

using namespace testing;

TEST(Alerts, ReportThePressedButtonAndGo) {
    TestScreen screen;
    for (const auto& [name, expected] : {std::pair{"yesBtn", 1}, {"noButton", 2}}) {
        std::vector<int> answers;
        // Held weakly so that the test itself does not keep the alert alive; the last check needs
        // to see it released.
        const Weak<AlertView> alert =
            showAlert({.text = "继续？", .buttons = alertButton::Both, .onClose = [&](int button) {
                           answers.push_back(button);
                       }});
        // A tap away from both buttons must not answer: it would put an extra number in front of
        // the expected one.
        screen.tap(Point{5, 5});
        screen.tap(name);
        screen.step();
        EXPECT_THAT(answers, ElementsAre(expected));
        EXPECT_FALSE(alert);
    }
}

// The low bits of buttons ask for confirm (1) and close (2), so 3 shows both and 4 shows neither.
// The type decides the places, and type 5 shows no button even with 3.
TEST(Alerts, PlaceTheirButtonsByTypeAndFlags) {
    TestScreen screen;
    const Point corner{405.84f, 367.2f};
    const struct {
        AlertPanelType type;
        int buttons;
        std::optional<Point> confirm, close;
    } cases[] = {
        {AlertPanelType::Message, 3, Point{175, 50}, corner},
        {AlertPanelType::Note, 2, {}, corner},
        {AlertPanelType::Reward, 1, Point{175, 55}, {}},
        {AlertPanelType::Network, 4, {}, {}},
        {AlertPanelType::BagFull, 3, Point{260, 55}, Point{75, 55}},
        {AlertPanelType::Buy, 3, Point{275, 48}, Point{75, 55}},
        {AlertPanelType{5}, 3, {}, {}},
    };
    for (const auto& [type, buttons, confirm, close] : cases) {
        const NodeIndex alert{showAlert({.type = type, .buttons = buttons})};
        // Gives nothing both for an absent button and for a hidden one, as the player sees no
        // difference.
        const auto placeOf = [&](const char* name) {
            const Node* button = alert.find(name);
            return button && button->isVisible() ? std::optional{button->getPosition()} : std::nullopt;
        };
        EXPECT_EQ(placeOf("yesBtn"), confirm) << static_cast<int>(type);
        EXPECT_EQ(placeOf("noButton"), close) << static_cast<int>(type);
    }
}

TEST(Alerts, ShowTheirCosts) {
    TestScreen screen;
    showAlert({.type = AlertPanelType::ClearSkills});
    showAlert({.type = AlertPanelType::ArtisanKey});
    EXPECT_THAT(screen.texts(), IsSupersetOf({"100", "50"}));
}

TEST(Alerts, KeepTheirTargetUntilTheirScreenGoesUnanswered) {
    TestScreen screen;
    GameAlertManager& manager = *GameAlertManager::getInstance();
    const Weak<Node> target = make<Node>();
    const Weak<BaseLayer> layer = currentLayer();
    manager.setTransportAlert(confirm({}, target, [] { FAIL(); }));
    // This alert's target is the very layer that is about to go. If the alert held it beyond the
    // screen change, the layer would never be released. The handlers fail the test because leaving
    // the screen is not a confirmation.
    confirm({}, layer, [] { FAIL(); });
    screen.step();
    EXPECT_TRUE(target && manager.isTransportAlertOpen());

    screen.switchScreen();
    EXPECT_FALSE(target || layer || manager.isTransportAlertOpen());
}

TEST(Notifications, ALaterOneReplacesTheTextButNotTheTime) {
    TestScreen screen;
    warn("甲");
    screen.wait(0.5);
    GameNotificationManager::getInstance()->errorWarning("错误", 12);
    // Now 2.1 s after the first warning and 1.6 s after the second. The text goes by 2.25 s,
    // counted from the first; had the second restarted the time, it would still be on show then.
    screen.wait(1.6);
    EXPECT_THAT(screen.texts(), ElementsAre("错误12"));
    screen.wait(0.15);
    EXPECT_THAT(screen.texts(), IsEmpty());
}

TEST(Notifications, GoWithTheirScreenAndTheNextIsShownInFull) {
    TestScreen screen;
    warn("旧");
    screen.wait(2);
    screen.switchScreen();
    EXPECT_THAT(screen.texts(), IsEmpty());

    warn("旧");
    showScene<BaseLayer>(SceneTag::WorldMap);
    warn("新");
    // The text lasts a little over 2 s, so it is still there only if the earlier warnings used up
    // none of its time.
    screen.wait(2);
    EXPECT_THAT(screen.texts(), ElementsAre("新"));
}

TEST(Notifications, TheLoadingIndicatorBlocksTouchesUntilHidden) {
    TestScreen screen;
    GameNotificationManager& manager = *GameNotificationManager::getInstance();
    bool confirmed = false;
    confirm({}, nullptr, [&] { confirmed = true; });
    manager.showLoading();
    // Showing twice and hiding once must unblock touches, so the calls are not counted.
    manager.showLoading();
    screen.tap("yesBtn");
    EXPECT_FALSE(confirmed);

    manager.hiddenLoading();
    screen.tap("yesBtn");
    EXPECT_TRUE(confirmed);
}

TEST(Notifications, ARewardLineRisesAndGoes) {
    TestScreen screen;
    // The strong reference lets the parent and the final height be read after the line has removed
    // itself.
    const Strong<ShowRewardView> line = screen.add<ShowRewardView>();
    line->setData(ShowRewardView::Stamina, 5);
    line->enableAutoRemove();
    screen.wait(1.6);
    EXPECT_THAT(screen.texts(), UnorderedElementsAre("体力", "5"));
    screen.wait(0.15);
    EXPECT_EQ(line->getParent(), nullptr);
    EXPECT_NEAR(line->getPositionY(), 150, 0.01);
}
