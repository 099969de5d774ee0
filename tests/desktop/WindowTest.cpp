/*
 * Runs the engine's window on a virtual display and drives it with real pointer and key events,
 * and in one test with a touch put in directly. A small application shows a layout whose check box
 * and edit box are found by name, and the tests that use it tick the host themselves, so input
 * takes effect as they run frames. The last test starts the built program as a separate process
 * and judges it by its exit status.
 */
#include "desktop/Paths.h"
#include "support/TestGame.h"
#include "support/VirtualDisplay.h"

namespace {

class Gallery : public Application {
public:
    bool applicationDidFinishLaunching() override {
        Scene* scene = Scene::create();
        scene->addChild(loadLayout("gallery.csb"));
        director().runWithScene(scene);
        return true;
    }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
};

TEST(Window, TakesARealClickAndTypedText) {
    const VirtualDisplay display;
    desktop::Host host{{.resources = desktop::projectFolder() / "tests/resources"}};
    host.launch(std::make_unique<Gallery>());
    const auto* agree = director().getRunningScene()->findDescendant<CheckBox>("agree");
    const auto* account = director().getRunningScene()->findDescendant<EditBox>("account");
    const auto click = [&](const Node& node) {
        const Point middle = node.getWorldBoundingBox().centre();
        // Node positions count up from the bottom and the pointer's down from the top, so y is
        // turned over: in a window 640 high, a middle at y 100 is clicked at 540.
        return display.operate(fmt::format("mousemove {:.0f} {:.0f} click 1", middle.x, winSize().height - middle.y));
    };
    const auto comesTrue = [&](auto condition) {
        // Real events may take some frames to arrive, so the host keeps ticking until the
        // condition holds or 30 seconds of its own clock are over.
        for (const double end = host.seconds() + 30; !condition() && host.seconds() < end;)
            host.tick();
        return condition();
    };
    host.tick();

    ASSERT_TRUE(agree->isSelected());
    ASSERT_TRUE(click(*agree));
    EXPECT_TRUE(comesTrue([&] { return !agree->isSelected(); }));

    ASSERT_TRUE(click(*account));
    // BackSpace takes the last letter away again, so the expected text proves that both characters
    // and editing keys arrive.
    ASSERT_TRUE(display.operate("type knights") && display.operate("key BackSpace"));
    EXPECT_TRUE(comesTrue([&] { return account->getText() == "knight"; })) << account->getText();
}

TEST(Window, APointerPassingOverTheWindowLeavesAHeldTouchWhereItIs) {
    const VirtualDisplay display;
    desktop::Host host{{.resources = desktop::projectFolder() / "tests/resources"}};
    host.launch(std::make_unique<Gallery>());
    const auto* agree = director().getRunningScene()->findDescendant<CheckBox>("agree");
    host.tick();
    ASSERT_TRUE(agree->isSelected());

    // A script's tap, with the real pointer wandering over another corner meanwhile.
    const Point middle = agree->getWorldBoundingBox().centre();
    input().touchBegan(middle);
    ASSERT_TRUE(display.operate("mousemove 5 5 mousemove 40 30"));
    // Ten frames let the pointer's moves arrive while the touch is still down; taken for moves of
    // that touch, they could cost the check box its tap.
    for (int frame = 0; frame < 10; ++frame)
        host.tick();
    input().touchEnded(middle);
    host.tick();
    EXPECT_FALSE(agree->isSelected());
}

TEST(Window, TheGameOpensOneAndEndsWithoutAFault) {
    const VirtualDisplay display;
    const TempFolder folder;
    writeFileAtomically(folder / "script.txt", "wait 0.5\n");
    const auto command =
        fmt::format("'{}/bin/vastmach' --data-dir '{}' --script '{}' >'{}' 2>&1", desktop::buildFolder().string(),
                    (folder / "data").string(), (folder / "script.txt").string(), (folder / "log").string());
    // On a failure the program's output, gathered in the log, becomes the message.
    EXPECT_EQ(std::system(command.c_str()), 0) << readFile(folder / "log").value_or("");
}

} // namespace
