/*
 * Drives a real VU5TalkingLayer on a TestEngine and reads back what it shows. A Box sets the layer
 * up for one stage of chapter 99; a test then starts a dialogue, lets time pass with engine.step
 * and touches the screen. The last test needs no box: it looks up the name and portrait of 主角,
 * which follow playerInfo().role, so the role is set before each lookup.
 */
#include "app/VU5Global.h"
#include "app/ids/UnitIds.h"
#include "model/player/VU5PlayerInfo.h"
#include "scenes/dialogue/VU5ConfigDataManager.h"
#include "scenes/dialogue/VU5TalkingLayer.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// The tests' own dialogue file gives chapter 99 a begin-and-wave dialogue on stage 0 ("一二三四五六七八九十" from the
// village head, then "好" from the hero) and an end dialogue on stage 1.

/// A story box with the dialogues of a stage.
struct Box {
    explicit Box(TestEngine& engine, int stage) : engine(engine) {
        layer = engine.add<VU5TalkingLayer>();
        layer->initDialogueCompent(VU5TalkingLayer::StoryBox);
        layer->setTalkInfo(99, stage);
    }

    std::string text() const { return layer->findDescendant<Text>("text")->getString(); }
    std::string speaker() const { return layer->findDescendant<Text>("name")->getString(); }
    bool pageDone() const { return layer->findDescendant("continue")->isVisible(); }
    // A whole touch with no engine step between its halves, so two calls in a row reach the box
    // before any more text is typed.
    void touch() {
        input().touchBegan({568, 100});
        input().touchEnded({568, 100});
    }

    TestEngine& engine;
    VU5TalkingLayer* layer;
};

// Integer division rounds down to whole steps: 60 steps a second, for example, would give 240 /
// 100 = 2.
constexpr int Tick = StepsPerSecond * 4 / 100; // the text grows by one character every 0.04 s

TEST(DialogueBox, TakesTheDialoguesOfTheFirstChapterEntryOnly) {
    TestEngine engine;
    const Box begin{engine, 0}, end{engine, 1}, shadowed{engine, 2};
    EXPECT_TRUE(begin.layer->hasBeginDialogue);
    EXPECT_FALSE(begin.layer->hasEndDialogue);
    EXPECT_EQ(begin.layer->waveDialogue, 3);
    EXPECT_TRUE(end.layer->hasEndDialogue && !end.layer->hasBeginDialogue);
    EXPECT_EQ(end.layer->waveDialogue, -1);
    EXPECT_FALSE(shadowed.layer->hasEndDialogue) << "the second chapter entry with the same id is never read";
}

TEST(DialogueBox, TypesAPageOutAndATouchCompletesOrTurnsIt) {
    TestEngine engine;
    Box box{engine, 0};
    std::vector<VU5TalkingLayer::DialogueModel> finished;
    box.layer->setDialogueCallback([&](VU5TalkingLayer::DialogueModel model) { finished.push_back(model); });
    box.layer->start(VU5TalkingLayer::Begin);
    EXPECT_EQ(box.speaker(), "村长");
    engine.step(3 * Tick);
    EXPECT_EQ(box.text(), "一二三");
    engine.step(7 * Tick);
    EXPECT_EQ(box.text(), "一二三四五六七八九十");
    // The ten characters took 3 + 7 ticks. The page is done only two ticks after the last one: not
    // yet at tick 11, but at tick 12.
    engine.step(Tick);
    EXPECT_FALSE(box.pageDone());
    engine.step(Tick);
    EXPECT_TRUE(box.pageDone());

    // Two quick touches turn one page; the second completes the new one.
    playerInfo().role = unit::HolyKnight;
    box.touch();
    box.touch();
    EXPECT_EQ(box.speaker(), "圣骑士");
    engine.step(Tick);
    EXPECT_EQ(box.text(), "好");
    engine.step(2 * Tick);
    EXPECT_TRUE(box.pageDone());
    // Completing the last page does not end the dialogue; the callback waits for one more touch.
    EXPECT_TRUE(finished.empty());

    box.touch();
    EXPECT_EQ(finished, std::vector{VU5TalkingLayer::Begin});
    EXPECT_FALSE(box.layer->isVisible());
}

TEST(DialogueBox, NamesAndPortraysTheHeroByThePlayersRole) {
    TestEngine engine;
    const struct {
        int role;
        const char* name;
        int portrait;
    } cases[] = {{unit::LightBlade, "光辉之刃", 0},
                 {unit::HolyKnight, "圣骑士", 2},
                 {unit::WindWalker, "炼金游侠", 1},
                 {-1, "", 0}};
    for (const auto& [role, name, portrait] : cases) {
        playerInfo().role = role;
        EXPECT_EQ(VU5TalkingLayer::resetName("主角"), name) << role;
        EXPECT_EQ(VU5ConfigDataManager::getUnitId("主角"), portrait) << role;
    }
    // Other names ignore the role and come back unchanged; one without a portrait gives -1.
    EXPECT_EQ(VU5TalkingLayer::resetName("村长"), "村长");
    EXPECT_EQ(VU5ConfigDataManager::getUnitId("树精C"), 24);
    EXPECT_EQ(VU5ConfigDataManager::getUnitId("路人"), -1);
}

} // namespace
