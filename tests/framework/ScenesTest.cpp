/*
 * Covers scene changes, node lookup by name and fitting text to a width. Scenes are stacked,
 * replaced and returned to through BaseScene, with steps in between to let the changes take place.
 * Lookups must follow a changing node tree and record a defect only for a node that cannot be
 * supplied as asked.
 */
#include "framework/Labels.h"
#include "support/TestScreen.h"

using namespace testing;

namespace {

struct CountingLayer : BaseLayer {
    void onFirstEnter() override { ++firstEnters; }
    void onFirstEnterTransitionDidFinish() override { ++firstFinishes; }
    void onKeyReleased(engine::Key) override { ++keys; }

    int firstEnters = 0, firstFinishes = 0, keys = 0;
};

} // namespace

TEST(Scenes, AreReplacedPushedAndReturnedTo) {
    TestScreen screen;
    BaseScene& scenes = *BaseScene::getInstance();
    const Weak<CountingLayer> load = showScene<CountingLayer>(SceneTag::GameLoad);
    screen.step();
    input().pressKey(engine::Key::Back);

    const Weak<BaseLayer> camp = showScene<BaseLayer>(SceneTag::Camp, SCENE_SET_MODE::Push);
    screen.step();
    screen.switchScreen(SceneTag::WorldMap);
    // WorldMap has taken Camp's place on top of GameLoad, so there is no Camp to return to and the
    // stack stays as it is.
    scenes.popToScene(SceneTag::Camp);
    EXPECT_FALSE(camp);
    EXPECT_EQ(scenes.indexOf(SceneTag::WorldMap), 1);
    EXPECT_EQ(currentLayer<CountingLayer>(), nullptr);

    scenes.popToScene(SceneTag::GameLoad);
    screen.step();
    input().pressKey(engine::Key::Back);
    EXPECT_EQ(screen.scene(), scenes.getCurrentScene());
    ASSERT_EQ(currentLayer(), load.get());
    // Returning does not count as a first entry or a first finished transition. Back was pressed
    // twice, yet the layer counts one release.
    EXPECT_EQ(std::tuple(load->firstEnters, load->firstFinishes, load->keys), std::tuple(1, 1, 1));
}

TEST(NodeIndex, FindsLoadedNodesWhereverTheyMoveAndTheirReplacements) {
    TestScreen screen;
    NodeIndex ui;
    ui.load("AlertRewardWindow.csb", screen.scene());
    Text* title = ui.text("panel/title");
    screen.scene()->addChild(title);
    EXPECT_EQ(ui.text("title"), title);

    auto* replacement = make<Button>();
    replacement->setName("yesBtn");
    // The lookup has to give the new button with the same name, not the one it was loaded with.
    ui.node("yesBtn")->removeFromParent();
    ui.node("bg")->addChild(replacement);
    EXPECT_EQ(ui.button("yesBtn"), replacement);
    // A plain find may come back empty without recording a defect.
    EXPECT_EQ(ui.in("icon").find("resName"), nullptr);
    EXPECT_THAT(takeDefects(), IsEmpty());
}

TEST(NodeIndex, GivesALastingStandInForAMissingNode) {
    TestScreen screen;
    NodeIndex ui;
    ui.load("alertWindow.csb", screen.scene());
    const Weak<Text> missing = ui.text("absent/name");
    ui.setImage("yesBtn", "");
    screen.step();
    EXPECT_TRUE(missing);
    EXPECT_THAT(takeDefects(), ElementsAre(HasSubstr("absent/name"), HasSubstr("another kind")));
}

TEST(TextFitting, ShrinkOnlyAsFarAsNeededAndStopAtTheFloor) {
    TestEngine engine;
    auto* text = make<Text>();
    // Ten characters at size 20 are 200 wide and at 21 would be 210, over the limit of 205. A
    // height of 0 sets no limit.
    setTextToFit(text, "一二三四五六七八九十", 30, {205, 0});
    EXPECT_EQ(text->getFontSize(), 20);
    shrinkToFit(text, {1, 1});
    EXPECT_EQ(text->getFontSize(), SmallestFontSize);
    // Fitting starts again from the given 30, not from the size left by the last shrinking.
    setTextToFit(text, "一", 30, {205, 0});
    EXPECT_EQ(text->getFontSize(), 30);
}
