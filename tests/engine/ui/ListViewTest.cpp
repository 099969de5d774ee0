/*
 * Drives a list view with simulated fingers and wheel and reads its scroll position from where the
 * rows stand. At the top of the list row 0 has its upper edge at 300, the height of the view, and
 * scrolling on raises it, up to 1000 at the end. A click records the selected row, which shows
 * whether a touch counted as a tap or as a drag.
 */
#include "support/TestEngine.h"

using namespace engine;

namespace {

/// A view 300 high on ten rows of 100.
struct Lists : testing::Test {
    Lists() {
        for (int index = 0; index < 10; ++index) {
            auto* row = make<Layout>(Size{200, 100});
            row->onClick([this] { clicked.push_back(list->getCurSelectedIndex()); });
            list->pushBackItem(row);
        }
    }

    float topOf(int index) const { return list->getItem(index)->getWorldBoundingBox().maxY(); }
    /// Holds the finger still before it lets go, unless it flings.
    void drag(float distance, bool flings = false) {
        // With the list at the top, this point is on row 1, which reaches from y = 100 to 200.
        input().touchBegan({50, 150});
        for (int part = 1; part <= 2; ++part) {
            game.step(5);
            input().touchMoved({50, 150 + distance * part / 2});
        }
        // The pause lets the finger's speed die away, so that the list stops where it is released.
        game.wait(flings ? 0 : 0.5);
        input().touchEnded({50, 150 + distance});
    }

    TestEngine game;
    ListView* list = game.add<ListView>(Size{200, 300});
    std::vector<int> clicked;
};

TEST_F(Lists, ADragScrollsAndCancelsThePressButASlipIsATap) {
    drag(6);
    EXPECT_EQ(topOf(0), 300);
    EXPECT_EQ(clicked, std::vector{1});

    // A drag has to scroll whether or not the row under the finger swallows touches, and must not
    // add a click to the one from the slip.
    for (bool swallows : {true, false}) {
        list->scrollToTop();
        list->getItem(1)->setSwallowTouches(swallows);
        drag(40);
        game.wait(1);
        EXPECT_EQ(topOf(0), 340);
        EXPECT_EQ(clicked.size(), 1u);
    }
}

TEST_F(Lists, AFlingGoesOnAndAPullPastTheEndSpringsBack) {
    // Bouncing is off at first, so a pull past the top moves nothing.
    drag(-100);
    EXPECT_EQ(topOf(0), 300);

    list->setBounceEnabled(true);
    drag(-100);
    EXPECT_LT(topOf(0), 300);
    game.wait(1);
    EXPECT_EQ(topOf(0), 300);

    drag(100, true);
    game.wait(1);
    // The finger alone brings the row to 400; the rest comes from its speed.
    EXPECT_GT(topOf(0), 500);
}

TEST_F(Lists, AButtonTakenAwayUnderTheFingerEndsTheDrag) {
    auto* button = make<Button>();
    button->setContentSize({200, 100});
    button->setAnchorPoint({});
    button->onClick([] {});
    list->getItem(1)->addChild(button);
    list->setBounceEnabled(true);
    input().touchBegan({50, 150});
    for (const float finger : {100, 50}) {
        game.step(5);
        input().touchMoved({50, finger});
    }
    ASSERT_LT(topOf(0), 300);
    // The touch began on the button. With the button gone, the list springs back although the
    // finger is still down.
    button->removeFromParent();
    game.wait(1);
    EXPECT_EQ(topOf(0), 300);
    input().touchEnded({50, 50});
}

TEST_F(Lists, JumpsAndTheWheelStayWithinTheContent) {
    list->scrollToPercentVertical(50);
    // The content is 1000 high in a view of 300, so half of the 700 that can be scrolled lifts row
    // 0 from 300 to 650.
    EXPECT_EQ(topOf(0), 650);
    list->jumpToItem(2);
    EXPECT_EQ(topOf(2), 300);
    list->jumpToItem(9);
    // Row 9 cannot reach the top, since the list stops with its last row at the bottom of the
    // view.
    EXPECT_EQ(topOf(9), 100);
    list->reveal(*list->getItem(4));
    // From the end of the list row 4 stood above the view, at 600, and is brought down to its
    // upper edge.
    EXPECT_EQ(topOf(4), 300);
    input().wheel({50, 50}, 100);
    EXPECT_EQ(list->getScrolledPercentVertical(), 0);

    game.add<Layout>()->setModal(true);
    // The modal box keeps the wheel from the list beneath it.
    input().wheel({50, 50}, -1);
    EXPECT_EQ(list->getScrolledPercentVertical(), 0);
}

TEST_F(Lists, RowsCloseUpAndMakeRoomWithoutMovingTheView) {
    list->jumpToItem(2);
    list->getItem(3)->setContentSize({200, 150});
    EXPECT_EQ(topOf(2), 300);
    // Row 2 stays put and the growth goes downward: 300 - 100 - 150 = 50.
    EXPECT_EQ(topOf(4), 50);
    list->getItem(3)->removeFromParent();
    EXPECT_EQ(list->getItemCount(), 9);
    // The former row 4 is now number 3 and moves up directly below row 2.
    EXPECT_EQ(topOf(3), 200);

    list->removeAllItems();
    list->pushBackItem(make<Layout>(Size{200, 100}));
    // Content shorter than the view hangs from the top, and the old scroll position is forgotten.
    EXPECT_EQ(topOf(0), 300);
}

} // namespace
