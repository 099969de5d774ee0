/*
 * Sends touches through the engine's input and checks which widgets hear them, in which phases,
 * and what happens when widgets move, leave or are copied in between. Most tests use buttons whose
 * touch handler appends each phase to one shared list, so the order of phases and the absence of a
 * touch can both be read from it. The last few tests look at sizes, check boxes and menu rows
 * instead.
 */
#include "support/TestEngine.h"

using namespace engine;
using testing::ElementsAre;
using enum TouchType;

namespace {

struct Widgets : testing::Test {
    /// A 100 x 100 button from the parent's origin, whose phases are recorded.
    Button* addButton(Node* parent) {
        auto* button = make<Button>();
        button->setContentSize({100, 100});
        button->setAnchorPoint({});
        button->setTouchHandler([this](Widget*, TouchType type) { heard.push_back(type); });
        parent->addChild(button);
        return button;
    }

    TestEngine game;
    std::vector<TouchType> heard;
};

TEST_F(Widgets, APressEndsOnlyIfItIsReleasedOnTheWidget) {
    Button* button = addButton(game.scene());
    input().touchBegan({50, 50});
    EXPECT_TRUE(button->isHighlighted());
    // The button ends at x = 100. It goes on hearing moves outside, and where the finger is let go
    // decides between Cancelled and Ended.
    input().touchMoved({150, 50});
    EXPECT_FALSE(button->isHighlighted());
    input().touchEnded({150, 50});
    EXPECT_THAT(heard, ElementsAre(Began, Moved, Cancelled));

    heard.clear();
    input().touchBegan({50, 50});
    input().touchMoved({150, 50});
    input().touchMoved({60, 50});
    input().touchEnded({60, 50});
    EXPECT_THAT(heard, ElementsAre(Began, Moved, Moved, Ended));
}

TEST_F(Widgets, OnlySomeStatesKeepATouchAway) {
    const struct {
        const char* state;
        // The lambdas capture nothing, so they fit a plain function pointer.
        void (*apply)(Layout& parent, Button& button);
        bool takesTouch;
    } cases[] = {
        {"dimmed", [](Layout&, Button& button) { button.setBright(false); }, true},
        {"highlighted", [](Layout&, Button& button) { button.setHighlighted(true); }, true},
        {"outside its parent", [](Layout&, Button&) {}, true},
        {"disabled", [](Layout&, Button& button) { button.setEnabled(false); }, false},
        {"untouchable", [](Layout&, Button& button) { button.setTouchEnabled(false); }, false},
        {"parent hidden", [](Layout& parent, Button&) { parent.setVisible(false); }, false},
        {"parent disabled", [](Layout& parent, Button&) { parent.setEnabled(false); }, false},
        {"clipped away", [](Layout& parent, Button&) { parent.setClippingEnabled(true); }, false},
    };
    for (const auto& [state, apply, takesTouch] : cases) {
        // The 100 x 100 button sticks out of this 20 x 20 parent, and the tap at (50, 50) hits
        // only the part outside. That part takes touches unless the parent clips.
        auto* parent = game.add<Layout>(Size{20, 20});
        apply(*parent, *addButton(parent));
        heard.clear();
        game.tap({50, 50});
        EXPECT_EQ(!heard.empty(), takesTouch) << state;
        // Clears the stage so that no earlier button can get or block the next tap.
        parent->removeFromParent();
    }
}

TEST_F(Widgets, TheFrontWidgetSwallowsAndAModalBoxBlocksEverywhere) {
    addButton(game.scene());
    // Added after the button and therefore in front of it.
    auto* cover = game.add<Layout>(Size{100, 100});
    cover->onClick([] {});
    game.tap({50, 50});
    EXPECT_TRUE(heard.empty());

    cover->setSwallowTouches(false);
    game.tap({50, 50});
    // A cover that does not swallow lets the touch through to the button behind.
    EXPECT_THAT(heard, ElementsAre(Began, Ended));

    // Made without a size, it still blocks the tap at (50, 50), so the count below stays at two.
    game.add<Layout>()->setModal(true);
    game.tap({50, 50});
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(Widgets, APressSurvivesAChangeOfParent) {
    Button* button = addButton(game.add());
    input().touchBegan({50, 50});
    // Moves the button to a new parent in the middle of the press, which must neither cancel nor
    // restart it.
    game.scene()->addChild(button);
    game.step();
    EXPECT_TRUE(button->isHighlighted());
    input().touchEnded({50, 50});
    EXPECT_THAT(heard, ElementsAre(Began, Ended));
}

TEST_F(Widgets, AWidgetThatLeavesTheStageUnderTheFingerLetsGoOfThePress) {
    // The strong reference keeps the button alive while it has no parent.
    const Strong<Button> button = addButton(game.add());
    input().touchBegan({50, 50});
    button->removeFromParent(false);
    game.step();
    EXPECT_FALSE(button->isHighlighted());
    // The button is off the stage and hears nothing of this, which is why the first Began in the
    // list has no end.
    input().touchEnded({50, 50});

    game.scene()->addChild(button);
    EXPECT_FALSE(button->isHighlighted());
    game.tap({50, 50});
    EXPECT_THAT(heard, ElementsAre(Began, Began, Ended));
}

TEST_F(Widgets, AMemberHandlerEndsWithItsTarget) {
    struct Counter : Ref {
        // Holds the count by reference, so it can be read after the counter itself is gone.
        explicit Counter(int& clicks) : clicks(clicks) {}
        void click() { ++clicks; }
        int& clicks;
    };
    int clicks = 0;
    Strong<Counter> counter = make<Counter>(clicks);
    addButton(game.scene())->onClick(counter.get(), &Counter::click);
    game.tap({50, 50});
    // Drops the test's reference, and the step lets the object go. The next tap must then find no
    // target and leave the count at 1.
    counter = nullptr;
    game.step();
    game.tap({50, 50});
    EXPECT_EQ(clicks, 1);
    // The click handler has taken the place of the recording one, so not even the first tap was
    // noted.
    EXPECT_TRUE(heard.empty());
}

TEST_F(Widgets, ACustomSizeOutlastsThePictureAndANaturalOneFollowsIt) {
    const Size panel = make<Sprite>("ui_panel.png")->getContentSize();
    auto* image = make<ImageView>("ui_dot.png");
    image->loadTexture("ui_panel.png");
    // No size was set on the image, so it takes that of the new picture.
    EXPECT_EQ(image->getContentSize(), panel);

    auto* button = make<Button>("ui_dot.png");
    button->setContentSize({166, 84});
    button->loadTextures("ui_panel.png", "ui_dot.png");
    button->setHighlighted(true);
    // The highlighted button shows its second picture, stretched to the custom size.
    EXPECT_EQ(button->getSprite()->pictureName(), "ui_dot.png");
    EXPECT_EQ(button->getSprite()->getContentSize(), Size(166, 84));
    button->useNaturalSize();
    // The natural size is that of the normal picture, even while the highlighted one shows. The
    // custom size is still remembered afterwards.
    EXPECT_EQ(button->getContentSize(), panel);
    EXPECT_EQ(button->getCustomSize(), Size(166, 84));
}

TEST_F(Widgets, ACloneIsDeepAndKeepsTheHandlers) {
    auto* row = make<Layout>(Size{200, 100});
    auto* text = make<Text>("金币");
    text->setName("name");
    addButton(row)->addChild(text);

    Layout* copy = cloneOf(row);
    // Changed only after the copy was made; the copy has a text of its own and keeps the old
    // string.
    text->setString("钻石");
    // Only the copy enters the scene, so whatever is heard comes through its copied handler.
    game.scene()->addChild(copy);
    game.tap({50, 50});
    EXPECT_EQ(copy->getContentSize(), Size(200, 100));
    EXPECT_EQ(copy->findDescendant<Text>("name")->getString(), "金币");
    EXPECT_THAT(heard, ElementsAre(Began, Ended));
}

TEST_F(Widgets, ACheckBoxReportsOnlyThePlayersChanges) {
    std::vector<bool> changes;
    auto* box = game.add<CheckBox>("ui_check.png", "ui_check_on.png");
    box->setPosition({50, 50});
    box->setChangeHandler([&](CheckBox*, bool selected) { changes.push_back(selected); });
    // Set by code, so the handler stays silent. The first tap then reports false, because it
    // clears the box.
    box->setSelected(true);
    game.tap({50, 50});
    game.tap({50, 50});
    EXPECT_THAT(changes, ElementsAre(false, true));
}

TEST_F(Widgets, AMenuCentresItsRowOnItsPosition) {
    std::vector<MenuItem*> items{make<MenuItem>(), make<MenuItem>()};
    for (MenuItem* item : items)
        item->setContentSize({100, 50});
    // Half size counts in the row: 100 + 80 + 50 = 230 wide. Centred on 250 it starts at 135, and
    // the second item at 135 + 100 + 80 = 315.
    items[1]->setScale(0.5f);
    auto* menu = game.add<Menu>(items);
    menu->setPosition({250, 90});
    menu->alignItemsHorizontally(80);
    EXPECT_EQ(items[0]->getWorldBoundingBox(), Rect(135, 65, 100, 50));
    EXPECT_EQ(items[1]->getWorldBoundingBox().minX(), 315);
}

} // namespace
