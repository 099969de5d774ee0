/*
 * Tests buttons, text input and the tab bar by sending touches at fixed points. Controls are built
 * as the game does it, by taking over a button or placeholder that already stands in the scene.
 * The tab bar test joins the parts: a tap selects a tab, the handler may refuse it, and the bound
 * view stack follows an accepted choice.
 */
#include "framework/BasePanel.h"
#include "framework/BasePanelListView.h"
#include "framework/widgets/BaseButton.h"
#include "framework/widgets/BaseEditBox.h"
#include "framework/widgets/ToggleButtonBar.h"
#include "support/TestEngine.h"

using testing::ElementsAre;

namespace {

Button* addButton(Node* parent, Point position) {
    auto* button = make<Button>("ui_tab.png", "ui_tab_on.png");
    button->setPosition(position);
    parent->addChild(button);
    return button;
}

TEST(BaseButton, TakesOverALayoutButtonAndOneTouchInAStep) {
    TestEngine game;
    Button* original = addButton(game.scene(), {100, 100});
    original->setTitleFontSize(18);
    auto* mark = make<Sprite>();
    original->addChild(mark);

    BaseButton* button = BaseButton::replacing(original);
    // The new button takes the old one's place and its children; the title size becomes 24 instead
    // of staying at 18.
    EXPECT_THAT(game.scene()->getChildren(), ElementsAre(button));
    EXPECT_EQ(mark->getParent(), button);
    EXPECT_EQ(button->getTitleFontSize(), 24);

    int clicks = 0;
    button->onClick([&] { ++clicks; });
    const auto tapTwiceInOneStep = [] {
        for (int tap = 0; tap < 2; ++tap) {
            input().touchBegan({100, 100});
            input().touchEnded({100, 100});
        }
    };
    // Two whole taps without a step between them count as one click. After a step the button
    // accepts another.
    tapTwiceInOneStep();
    EXPECT_EQ(clicks, 1);
    game.step();
    tapTwiceInOneStep();
    EXPECT_EQ(clicks, 2);
    // A paused director must not leave the button waiting after its last click.
    director().pause();
    game.tap({100, 100});
    EXPECT_EQ(clicks, 3);
}

TEST(BaseButton, KeepsItsPressedLookWhileToggled) {
    TestEngine game;
    BaseButton* button = BaseButton::replacing(addButton(game.scene(), {}));
    button->setHighlighted(true);
    button->setToggle(true);
    // Letting go of a toggled button must not bring back its normal picture or colour.
    button->setHighlighted(false);
    EXPECT_EQ(button->getSprite()->pictureName(), "ui_tab_on.png");
    EXPECT_EQ(button->getColor(), Color(200, 200, 200));
    EXPECT_TRUE(cloneOf(button)->getToggle());
    button->setToggle(false);
    EXPECT_EQ(button->getColor(), Color::White);
    EXPECT_TRUE(button->isTouchEnabled());
}

TEST(BaseEditBox, TakesTypingWhereItsPlaceholderStood) {
    TestEngine game;
    auto* placeholder = game.add<ImageView>("ui_input.png");
    placeholder->setContentSize({200, 40});
    placeholder->setPosition({300, 300});
    BaseEditBox* box = BaseEditBox::create(placeholder);
    // The placeholder is 200 by 40 around (300, 300), so the corner is at (300 - 100, 300 - 20).
    EXPECT_EQ(box->getBoundingBox(), Rect(200, 280, 200, 40));

    game.tap({300, 300});
    input().typeText("勇");
    // A second tap inside the box keeps what has been typed, and typing goes on after it.
    game.tap({310, 300});
    input().typeText("者");
    EXPECT_EQ(box->getText(), "勇者");
}

TEST(ToggleButtonBar, TurnsItsViewStackUnlessTheHandlerRefuses) {
    TestEngine game;
    BasePanelListView* stack = BasePanelListView::create(game.add<Layout>());
    auto* container = game.add<Layout>();
    auto* bar = make<ToggleButtonBar>();
    for (int tab = 0; tab < 3; ++tab) {
        // Tabs stand at x = 100, 300 and 500. Each is added along with a view, because the bar and
        // the stack share their index.
        bar->addButton(BaseButton::replacing(addButton(container, {100 + 200 * tab, 100})));
        stack->addView(make<BasePanel>(PanelName::None));
    }
    bar->initByUI(container);
    bar->bindViewStack(stack);
    std::vector<int> asked;
    // Notes each index asked for and refuses only tab 1.
    bar->setSelectedHandler([&](BaseButton*, int index) { return asked.emplace_back(index) != 1; });
    const auto state = [&] { return std::pair{bar->getSelectedIndex(), stack->getSelectedIndex()}; };

    // With false the handler is not asked and the stack does not turn, so only the bar has a
    // selection.
    bar->setSelectedIndex(0, false);
    EXPECT_EQ(state(), std::pair(0, -1));
    game.tap({500, 100});
    // The tab is already selected, so the handler is not asked again.
    game.tap({500, 100});
    game.tap({300, 100});
    EXPECT_EQ(state(), std::pair(2, 2));
    for (int tab = 0; tab < 3; ++tab) {
        EXPECT_EQ(bar->getButtonAt(tab)->isHighlighted(), tab == 2);
        EXPECT_EQ(bar->getButtonAt(tab)->getLocalZOrder(), tab == 2 ? 200 : 0);
    }

    // From here a tap on the selected tab asks the handler too, which adds the second 2.
    bar->setStillRunFunction(true);
    game.tap({500, 100});
    // Index 3 is past the last tab: it is passed on as -1 and clears both the bar and the stack.
    bar->setSelectedIndex(3);
    EXPECT_EQ(state(), std::pair(-1, -1));
    EXPECT_THAT(asked, ElementsAre(2, 1, 2, -1));
}

} // namespace
