/*
 * Exercises the tutorial engine with small stand-alone screens, then the file that describes its
 * steps, then the mask that takes the touches. A list of steps goes to guide().setup, screens
 * register under their instance names, and start or resumeGuideAfter hands the current step to the
 * screen it names through guideProcess. From there nextStep moves on, or pauses while the named
 * screen is not registered. The guide is shared by all screens, so each test, and each case that
 * needs a clean guide, makes its own TestEngine or uninstalls the steps.
 */
#include "framework/BaseLayer.h"
#include "framework/BaseScene.h"
#include "scenes/dialogue/VU5ConfigDataManager.h"
#include "scenes/guide/VU5GuideComponent.h"
#include "scenes/guide/VU5GuideEngineManager.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <cctype>

namespace {

/// A screen that takes part in the tutorial and notes the steps it is given.
class Screen : public VU5GuideComponent {
public:
    explicit Screen(std::string name) : VU5GuideComponent{std::move(name)} {}
    // Leaving takes the screen out of the guide before it is destroyed. If it had registered, this
    // also ends the tutorial, which EndsWithTheScreenThatTakesPartOnly relies on.
    ~Screen() { leaveGuide(); }

    void guideProcess(const VU5GuideData& step) override { carriedOut.push_back(step.sequence); }
    // Kept apart from the constructor so that a test decides when the screen turns up; until then
    // its steps have to wait.
    void take() { guide().registerComponent(this); }
    using VU5GuideComponent::resumeGuideAfter;

    std::vector<int> carriedOut;
};

/// Steps in order, each for the screen that its letter names, "A" or "B"; a number after the letter is its section
/// mark, and a "*" says that the step is skipped on resuming.
std::vector<VU5GuideData> steps(std::initializer_list<std::string_view> codes) {
    std::vector<VU5GuideData> list;
    for (const std::string_view code : codes) {
        VU5GuideData& step = list.emplace_back();
        // The new step is already in the list, so the first one gets sequence 0.
        step.sequence = static_cast<int>(list.size()) - 1;
        step.instanceName = std::string{code.substr(0, 1)};
        step.skip = code.ends_with('*');
        // Only a digit right after the letter is a mark: "A3" gives section 3, while "A*" keeps
        // the default section. The cast is needed because isdigit is undefined for negative char
        // values.
        if (code.size() > 1 && std::isdigit(static_cast<unsigned char>(code[1])))
            step.section = code[1] - '0';
    }
    return list;
}

// In the first case the mark 3 sits on step 1, steps 2 and 3 are skipped, and step 4 is carried
// out. With two marks the earlier one, on step 0, counts, so step 1 follows. An unknown mark
// starts at step 0. If only skipped steps are left, nothing is carried out and the tutorial
// finishes.
TEST(GuideEngine, ResumesAfterTheFirstStepWithTheMarkPastTheSkippedOnes) {
    const struct {
        const char* name;
        std::initializer_list<std::string_view> codes;
        std::vector<int> carriedOut;
        bool running;
    } cases[] = {
        {"after the mark", {"A", "A3", "A*", "A*", "A"}, {4}, true},
        {"the first of two marks", {"A3", "A", "A3", "A"}, {1}, true},
        {"without the mark from the start", {"A", "A1"}, {0}, true},
        {"skipped up to the end", {"A", "A3", "A*"}, {}, false},
    };
    for (const auto& [name, codes, carriedOut, running] : cases) {
        TestEngine engine;
        Screen screen{"A"};
        int finished = 0;
        guide().setup(steps(codes));
        guide().setGuideFinishHandler([&] { ++finished; });
        // The screen never calls take() here: resuming alone is enough for it to receive its step.
        // The call also returns true when no step is left to carry out.
        ASSERT_TRUE(screen.resumeGuideAfter(3));
        EXPECT_EQ(screen.carriedOut, carriedOut) << name;
        EXPECT_EQ(guide().isSetup(), running) << name;
        EXPECT_EQ(finished, running ? 0 : 1) << name;
    }
}

TEST(GuideEngine, WaitsForTheScreenOfTheNextStepAndReportsEachFinishedStepOnce) {
    TestEngine engine;
    Screen camp{"A"};
    Screen panel{"B"};
    std::vector<int> reported;
    guide().setup(steps({"A", "B", "A"}));
    guide().setStepFinishHandler([&](const VU5GuideData& step) { reported.push_back(step.sequence); });
    camp.take();
    guide().start(0);
    // Step 0 is finished and reported at once, although step 1 cannot begin because no screen "B"
    // is registered yet.
    guide().nextStep();
    EXPECT_EQ(guide().getPauseTag(), guidePause::ScreenMissing);
    EXPECT_EQ(reported, std::vector{0});

    // Registering the awaited screen lifts the pause and hands it step 1 without another call to
    // nextStep.
    panel.take();
    EXPECT_FALSE(guide().isPaused());
    EXPECT_EQ(panel.carriedOut, std::vector{1});
    guide().nextStep();
    EXPECT_EQ(reported, (std::vector{0, 1}));
    EXPECT_EQ(camp.carriedOut, (std::vector{0, 2}));
    // Going back to a step that is done waits for its screen to come anew, and reports nothing twice.
    guide().nextStep(1);
    EXPECT_EQ(guide().getPauseTag(), guidePause::ScreenMissing);
    EXPECT_EQ(reported, (std::vector{0, 1, 2}));
}

// While paused, nextStep carries nothing out. The second pause leaves the data of the first in
// place, and a single resume ends both and lets the held step 1 through.
TEST(GuideEngine, APauseOfTheScreensOwnHoldsTheNextStepUntilItResumes) {
    TestEngine engine;
    Screen screen{"A"};
    guide().setup(steps({"A", "A", "A"}));
    screen.take();
    guide().start(0);
    guide().pause(guidePause::Chest, "reveal");
    guide().pause(guidePause::Hero);
    guide().nextStep();
    EXPECT_EQ(screen.carriedOut, std::vector{0});
    EXPECT_EQ(guide().getPauseData(), "reveal");

    guide().resume();
    EXPECT_EQ(screen.carriedOut, (std::vector{0, 1}));
}

TEST(GuideEngine, EndsWithTheScreenThatTakesPartOnly) {
    TestEngine engine;
    {
        Screen screen{"A"};
        guide().setup(steps({"A", "A"}));
        screen.take();
        guide().start(0);
        { Screen other{"B"}; }
        EXPECT_TRUE(guide().isSetup()) << "a screen that never registered";
    }
    EXPECT_FALSE(guide().isSetup());
    EXPECT_EQ(guide().getCrtStepGuideData(), nullptr);
}

TEST(GuideEngine, FindsStepsByPlaceFromEitherEnd) {
    TestEngine engine;
    guide().setup(steps({"A", "A5", "B5"}));
    // Places from 0 count from the front and negative ones from the back: with three steps, -1 is
    // step 2 and -3 is step 0. Anything outside, such as 3 or -4, ends up as -1.
    const struct {
        int index;
        int expected;
    } cases[] = {{0, 0}, {2, 2}, {-1, 2}, {-3, 0}, {3, -1}, {-4, -1}};
    for (const auto& [index, expected] : cases)
        EXPECT_EQ(guide().getGuideIndex(guide().getGuideData(index)), expected) << index;
    // Steps 1 and 2 both carry the mark 5, and the earlier one is found.
    EXPECT_EQ(guide().getGuideIndex(guide().getGuideDataBySection(5)), 1);
    EXPECT_EQ(guide().getGuideDataBySection(4), nullptr);
}

TEST(GuideFile, FillsWhatAStepLacksAndSortsBySequence) {
    const std::vector<VU5GuideData> read = VU5ConfigDataManager::readGuideInfo(R"(
        <guide>
          <step sequence="7" instanceName="VU5CampLayer" subSeq="2x" section="3" text="t" extraData="e"
                finishImmediately="true" skip="true"/>
          <any/>
          <step sequence="2" finishImmediately="True" skip="1"><nested sequence="0"/></step>
        </guide>)");
    // Every direct child of the root counts as a step whatever its tag, so the any element is one,
    // but the nested element inside a step is not.
    ASSERT_EQ(read.size(), 3u);
    // The bare element sorts first because a missing sequence is read as -1, ahead of 2 and 7. The
    // names are references into the list, not copies.
    const auto& [empty, second, last] = std::tie(read[0], read[1], read[2]);
    EXPECT_EQ(std::tie(empty.sequence, empty.subSeq, empty.section), std::tuple(-1, -1, -1));
    EXPECT_EQ(empty.instanceName + empty.text + empty.extraData, "");
    EXPECT_FALSE(empty.finishImmediately || empty.skip);
    EXPECT_EQ(second.sequence, 2);
    EXPECT_FALSE(second.finishImmediately || second.skip) << "only \"true\" is true";
    // The subSeq "2x" is read as 2: the digits count up to the first other character.
    EXPECT_EQ(std::tie(last.sequence, last.subSeq, last.section), std::tuple(7, 2, 3));
    EXPECT_EQ(last.instanceName + last.text + last.extraData, "VU5CampLayerte");
    EXPECT_TRUE(last.finishImmediately && last.skip);

    // Broken or empty text yields an empty list instead of an error.
    EXPECT_TRUE(VU5ConfigDataManager::readGuideInfo("<guide").empty());
    EXPECT_TRUE(VU5ConfigDataManager::readGuideInfo("").empty());
}

/// A screen whose steps all point at one button that covers the screen.
class GuidedScreen : public BaseLayer, public VU5GuideComponent {
public:
    GuidedScreen() : VU5GuideComponent{"GuidedScreen"} {}

    bool init(Ref* data = nullptr) override {
        // The root widget is used only once the base class has been set up successfully.
        if (!BaseLayer::init(data))
            return false;
        button = make<Widget>();
        button->setContentSize({1136, 640});
        rootWidget->addChild(button);
        return true;
    }
    void guideProcess(const VU5GuideData&) override { guide().pointAt(button); }
    void take() { guide().registerComponent(this); }

    Weak<Widget> button;
};

// The button covers the screen, so it is the target of every step. When a step ends as the touch
// begins, the next step already points at the same button while the finger is still down. The end
// of that touch must not finish the next step too: after the first tap the index has to be 1, not
// 2.
TEST(GuideMask, OneTouchEndsOneStep) {
    const struct {
        const char* name;
        std::initializer_list<bool> finishImmediately;
    } cases[] = {{"ended on the target", {false, false, false}},
                 {"ended as it began", {true, false, false}},
                 {"ended as it began, then on the target", {true, true, false}}};
    for (const auto& [name, finishImmediately] : cases) {
        TestEngine engine;
        GuidedScreen* screen = showScene<GuidedScreen>(SceneTag::Camp);
        engine.step();
        std::vector<VU5GuideData> list;
        for (const bool atOnce : finishImmediately)
            list.push_back({.sequence = static_cast<int>(list.size()),
                            .instanceName = "GuidedScreen",
                            .finishImmediately = atOnce});
        guide().setup(list);
        screen->take();
        guide().start(0);
        for (int expected : {1, 2}) {
            engine.tap({568, 320});
            engine.step();
            EXPECT_EQ(guide().getGuideIndex(guide().getCrtStepGuideData()), expected) << name;
        }
        // Takes the guide down before the next case sets up its own steps on a new engine.
        guide().uninstall();
    }
}

} // namespace
