/*
 * Drives a small scripted screen, and then the built programs, from the outside. Scripts act on
 * the form's buttons, which write to a log string that the tests compare, so both the effect and
 * the order of actions show. The program tests start real processes through the shell and look for
 * a message in their output. Locks on data folders are held by the test itself to play the part of
 * another game.
 */
#include "desktop/Paths.h"
#include "support/TestGame.h"

#include <gmock/gmock.h>

using testing::HasSubstr;

namespace {

/// A screen with one of everything that a script can find.
class Form : public Application {
public:
    bool applicationDidFinishLaunching() override {
        Scene* scene = Scene::create();
        scene->setTag(7);
        // Both buttons are called "ok", so a script has to put the panel's name in front to choose
        // between them.
        for (const auto& [name, x] : {std::pair{"left", 200}, {"right", 800}}) {
            Node* panel = Node::create();
            panel->setName(name);
            panel->setPosition({x, 300});
            scene->addChild(panel);
            auto* button = make<Layout>();
            button->setName("ok");
            button->setContentSize({80, 40});
            button->onClick([this, panel] { events += panel->getName() + " "; });
            panel->addChild(button);
        }
        // Gives a script something to wait for: the left button can be seen until 90 s have
        // passed.
        scene->after(90, [scene] { scene->getChildByName("left")->setVisible(false); });
        director().runWithScene(scene);
        return true;
    }
    void applicationDidEnterBackground() override { events += "away "; }
    void applicationWillEnterForeground() override { events += "back "; }

    std::string events;
};

Form& launchForm(TestGame& game) {
    auto form = std::make_unique<Form>();
    // The reference is taken before ownership moves to the host, so it may be used only while the
    // host keeps the form.
    Form& launched = *form;
    game.host().launch(std::move(form));
    return launched;
}

TEST(Driver, PlaysThroughRealTouchesOnVirtualTime) {
    TestGame game;
    const Form& form = launchForm(game);
    const auto start = wallClock().now();
    ASSERT_TRUE(game.run(R"(
        expect scene 7  # a comment
        tap ok
        tap left/ok
        tap 810 310
        drag left/ok 10 10
        background
        foreground
        until hidden left/ok
    )"));
    // A plain "ok" finds the right button, and the point 810 310 lies on it too. The drag adds
    // nothing, since it is not a click.
    EXPECT_EQ(form.events, "right left right away back ");
    // The clock moves by exactly the 90 s of the timer, so the touches before it cost no time of
    // their own.
    EXPECT_EQ(wallClock().now() - start, 90);
}

TEST(Driver, ReportsTheLineThatFailsAndWhy) {
    const std::pair<const char*, const char*> cases[] = {
        {"jump", "unknown command"},          {"tap nothing", "not visible"},   {"tap 5", "expected Y"},
        {"tap ok twice", "unexpected"},       {"tap \"open", "quote"},          {"expect scene 8", "does not hold"},
        {"until request u_login", "gave up"}, {"type x", "nothing takes text"}, {"include none.txt", "cannot read"},
    };
    TestGame game;
    const Form& form = launchForm(game);
    for (const auto& [line, reason] : cases) {
        const auto result = game.run(fmt::format("wait 0.1\n{}\ntap ok", line));
        EXPECT_THAT(result.message(), testing::AllOf(HasSubstr(":2: "), HasSubstr(reason)));
    }
    EXPECT_EQ(form.events, "");
}

TEST(Driver, AStrictRunFailsOnADefect) {
    TestGame game{{.strict = true}};
    launchForm(game);
    director().getRunningScene()->after(1, [] { loadLayout("noSuchLayout.csb"); });
    EXPECT_THAT(game.run("wait 0.5\nwait 1").message(), testing::AllOf(HasSubstr(":2: "), HasSubstr("noSuchLayout")));
}

TEST(Program, RefusesWhatItCannotRunWithAClearMessage) {
    const TempFolder folder;
    const desktop::FolderLock firstGame{folder / "taken"};
    const std::pair<std::string, const char*> cases[] = {
        {"--size 5x", "WIDTHxHEIGHT"},
        {"--channel any", "none"},
        {"--server ftp://x", "http"},
        {"--headless", "--script"},
        {"--data-dir free", "no display"},
        {"--data-dir free --headless --script absent.txt", "cannot read the script"},
        {"--data-dir taken --headless --script -", "another game"},
    };
    for (const auto& [options, message] : cases) {
        // Runs inside the temporary folder so that the relative names in the options point there.
        // Both display variables are removed, so even on a desktop the program finds no display to
        // open.
        const auto command =
            fmt::format("cd '{}' && env -u DISPLAY -u WAYLAND_DISPLAY '{}/bin/vastmach' {} </dev/null 2>log",
                        folder.path().string(), desktop::buildFolder().string(), options);
        EXPECT_NE(std::system(command.c_str()), 0) << options;
        EXPECT_THAT(readFile(folder / "log").value_or(""), HasSubstr(message));
    }
}

TEST(Program, AServerKeepsOtherServersButNoGameOutOfItsDataFolder) {
    const TestGame game;
    const TempFolder folder;
    const desktop::FolderLock gameWithoutServer{folder / "played"};
    const std::pair<std::filesystem::path, const char*> cases[] = {
        {files().getWritablePath(), "another server"},
        {folder / "played", "listening on"},
    };
    for (const auto& [dataFolder, message] : cases) {
        // A server that starts well would run on, so it is interrupted after 2 s. Port 0 lets the
        // system choose a free one. The exit status is not checked, because timeout reports a
        // failure when it has to stop the server.
        const auto command =
            fmt::format("timeout -s INT 2 '{}/bin/vastmach-server' --port 0 --data-dir '{}' >'{}' 2>&1",
                        desktop::buildFolder().string(), dataFolder.string(), (folder / "log").string());
        std::system(command.c_str());
        EXPECT_THAT(readFile(folder / "log").value_or(""), HasSubstr(message)) << dataFolder;
    }
}

} // namespace
