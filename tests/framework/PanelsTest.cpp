/*
 * Checks how panels are shown, covered, replaced and closed, by means of a probe panel that writes
 * its events to a log. The Panels fixture makes the probes, puts them into the popup queues and
 * lists the names on screen in child order. Most tests compare that log or that list with an
 * expected sequence, so the order of events is itself under test.
 */
#include "framework/BasePanelListView.h"
#include "framework/BasePopupPanel.h"
#include "framework/ShowWindowNotificationData.h"
#include "support/TestScreen.h"

using namespace testing;

namespace {

using Log = std::vector<std::string>;

/// Writes down what happens to it.
class Probe : public BasePanel {
public:
    Probe(PanelName kind, std::string name, Log& log, bool waits) : BasePanel{kind}, log{log}, waits{waits} {
        setName(name);
        // Registered before a test can add its own handlers, at priority 0, so theirs run before
        // or after it by their sign.
        addHideHandler(this, &Probe::closed, 0);
    }
    void closed(BasePanel*) { note("closed"); }
    void early(BasePanel*) { note("early"); }
    void late(BasePanel*) { note("late"); }
    void closeEverything(BasePanel*) { BasePopupPanel::getInstance()->removeAllPopup(); }

    int builds = 0;
    int firstShows = 0;

private:
    void initPanel() override { ++builds; }
    // Returning false holds the panel back, showing but invisible, until time2Show is called.
    bool onBeforeShow() override { return !waits; }
    void onFirstShow() override { ++firstShows; }
    void onShow(BasePanel* removed) override {
        BasePanel::onShow(removed);
        // A panel is also shown without anything having been removed; only uncovering is worth
        // logging.
        if (removed)
            note("uncovered by " + removed->getName());
    }
    void note(const std::string& event) { log.push_back(getName() + " " + event); }

    Log& log;
    bool waits;
};

struct Panels : Test {
    Probe* probe(std::string name, PanelName kind = PanelName::Mail, bool waits = false) {
        return make<Probe>(kind, name, log, waits);
    }
    Probe* popup(std::string name, PanelName queue) {
        Probe* panel = probe(name);
        popups().addPopup(panel, nullptr, queue);
        return panel;
    }
    static BasePopupPanel& popups() { return *BasePopupPanel::getInstance(); }
    static Log onScreen() {
        Log names;
        for (const Node* child : currentLayer()->rootWidget->getChildren())
            names.push_back(child->getName());
        return names;
    }

    // Declared before the screen and so destroyed after it: probes keep a reference to this log.
    Log log;
    TestScreen screen;
};

} // namespace

TEST_F(Panels, StayInvisibleUntilTheirDataArrivesAndAreBuiltOnce) {
    Probe* panel = probe("a", PanelName::Mail, true);
    EXPECT_TRUE(panel->show(screen.scene()));
    EXPECT_TRUE(panel->isShowing() && !panel->isVisible());
    EXPECT_FALSE(panel->show(screen.scene()));

    panel->hide();
    panel->time2Show();
    EXPECT_EQ(panel->firstShows, 0) << "a late reply must not start a closed panel";

    for (int i = 0; i < 2; ++i) {
        panel->show(screen.scene());
        panel->time2Show();
        EXPECT_TRUE(panel->isVisible());
        panel->hide();
    }
    EXPECT_EQ(panel->builds, 1);
    EXPECT_EQ(panel->firstShows, 1);
}

TEST_F(Panels, RunEachHideHandlerOnceByPriority) {
    Probe* panel = probe("a");
    panel->addHideHandler(panel, &Probe::late, -5);
    // Higher priorities run first. The next line adds late again at 9, but the same handler counts
    // once and keeps its first priority of -5; otherwise it would lead the log. The second
    // beforeHide runs nothing.
    panel->addHideHandler(panel, &Probe::early, 5);
    panel->addHideHandler(panel, &Probe::late, 9);
    panel->beforeHide();
    panel->beforeHide();
    EXPECT_THAT(log, ElementsAre("a early", "a closed", "a late"));
}

TEST_F(Panels, CloseThoseAboveThemInTheirQueue) {
    popup("other", PanelName::Shop);
    Probe* bottom = popup("a", PanelName::Hero);
    // With no queue of its own, this one joins the current queue, Hero, between a and c.
    Probe* middle = popup("b", PanelName::None);
    popup("c", PanelName::Hero);

    middle->beforeHide();
    // Closing b takes c with it, and a then hears of b, the panel that was asked to close. The
    // Shop queue is untouched.
    EXPECT_THAT(log, ElementsAre("b closed", "c closed", "a uncovered by b"));
    EXPECT_THAT(onScreen(), ElementsAre("other", "a"));
    EXPECT_EQ(popups().getCurrentQueue(), PanelName::Hero);

    bottom->beforeHide();
    EXPECT_EQ(popups().getCurrentQueue(), PanelName::Shop);
}

TEST_F(Panels, AllCloseNewestQueueFirstEvenWhileOneIsClosing) {
    // No queue is active yet, so this one belongs to none and survives the removal of all popups.
    popup("unqueued", PanelName::None);
    popup("a", PanelName::Shop);
    popup("b", PanelName::Bag);
    Probe* top = popup("c", PanelName::Hero);
    // At priority 1 this runs before c's own closed handler at 0, so b and a are logged while c is
    // still closing, and c is not closed a second time.
    top->addHideHandler(top, &Probe::closeEverything, 1);

    top->beforeHide();
    EXPECT_THAT(log, ElementsAre("b closed", "a closed", "c closed"));
    EXPECT_THAT(onScreen(), ElementsAre("unqueued"));
    EXPECT_FALSE(popups().hasActiveQueue());
}

TEST_F(Panels, OfConflictingQueuesCloseEachOther) {
    // Opening bag closes shop, as both are listed; hero is not listed and stays.
    popups().conflictList = {PanelName::Shop, PanelName::Bag};
    popup("shop", PanelName::Shop);
    popup("hero", PanelName::Hero);
    popup("bag", PanelName::Bag);
    EXPECT_THAT(onScreen(), ElementsAre("hero", "bag"));
}

TEST_F(Panels, OpenedTwiceAreRaisedClosedOrReplaced) {
    // The first and second panels are of the same kind. On Battle the first is raised again; on
    // Map with closeShowing it is closed and nothing opens; on Camp it gives way to the second. A
    // first panel still waiting for its data is replaced in either case shown, never toggled.
    const struct {
        PanelHost host;
        bool closeShowing, firstWaits;
        Log expected;
    } cases[] = {
        {PanelHost::Battle, false, false, {"shop", "first"}}, {PanelHost::Map, true, false, {"shop"}},
        {PanelHost::Camp, true, false, {"shop", "second"}},   {PanelHost::Map, true, true, {"shop", "second"}},
        {PanelHost::Camp, false, true, {"shop", "second"}},
    };
    for (const auto& [host, closeShowing, firstWaits, expected] : cases) {
        hostPanels(screen.switchScreen(), host);
        openPanel(probe("first", PanelName::Mail, firstWaits), host);
        openPanel(probe("shop", PanelName::Shop), host);
        openPanel(probe("second"), host, {.closeShowing = closeShowing});
        EXPECT_EQ(onScreen(), expected);
    }
}

TEST_F(Panels, InAViewStackShowOneAtATime) {
    auto* stack = BasePanelListView::create(screen.add());
    Probe* second = probe("b");
    stack->addView(probe("a"));
    stack->addView(second);
    int changes = 0;
    stack->setChangedHandler([&](BasePanel*) { ++changes; });

    // Selecting 1 again changes nothing, hence two changes for three calls.
    for (const int index : {0, 1, 1})
        stack->setSelectedIndex(index);
    EXPECT_THAT(stack->getChildren(), ElementsAre(second));
    EXPECT_EQ(stack->getSelectedIndex(), 1);
    EXPECT_EQ(changes, 2);

    // There are only two views, so index 2 means no selection, and the view on show is closed.
    stack->setSelectedIndex(2);
    EXPECT_EQ(stack->getSelectedIndex(), -1);
    EXPECT_THAT(log, ElementsAre("a closed", "b closed"));
}
