/*
 * Types into a focused edit box through the engine's input and compares the text and the delegate
 * events that follow.
 */
#include "support/TestEngine.h"

using namespace engine;
using testing::ElementsAre;

namespace {

// The fixture is the box's delegate. The tap in the constructor starts editing, so each test
// begins with a begin event already recorded.
struct EditBoxes : testing::Test, EditBoxDelegate {
    EditBoxes() {
        box->setPosition({100, 100});
        box->setDelegate(this);
        game.tap({100, 100});
    }
    void editBoxEditingDidBegin(EditBox*) override { events.push_back("begin"); }
    void editBoxTextChanged(EditBox*, const std::string& text) override { events.push_back(text); }
    void editBoxEditingDidEnd(EditBox*) override { events.push_back("end"); }
    void editBoxReturn(EditBox*) override { events.push_back("return"); }

    // The order matters: box is created through game, and events outlives both.
    std::vector<std::string> events;
    TestEngine game;
    EditBox* box = game.add<EditBox>(Size{200, 40});
};

TEST_F(EditBoxes, EditsAndLimitsWholeCharacters) {
    box->setMaxLength(3);
    input().composeText("ying");
    // Text still being composed neither enters the box nor raises an event.
    EXPECT_EQ(box->getText(), "");
    // The line break is dropped and the rest is cut to three characters, not bytes, in one event.
    input().typeText("英é\n雄传说");
    input().pressKey(Key::Left);
    // The cursor stands before the last character, so this removes the middle one and the emoji
    // takes its place.
    input().pressKey(Key::Backspace);
    input().typeText("😀");
    input().pressKey(Key::Enter);
    // Enter has ended the editing, so this goes nowhere.
    input().typeText("x");
    EXPECT_THAT(events, ElementsAre("begin", "英é雄", "英雄", "英😀雄", "end", "return"));
}

TEST_F(EditBoxes, KeepsToDigitsAndHidesAPassword) {
    box->setNumeric(true);
    box->setPassword(true);
    input().typeText("-1a二2");
    EXPECT_EQ(box->getText(), "12");
    EXPECT_EQ(box->visibleText(), "••");
}

TEST_F(EditBoxes, EditingEndsAtATouchElsewhereAndOnLeaving) {
    // Still on the box, so editing goes on without a new event.
    game.tap({110, 100});
    game.tap({500, 500});
    game.tap({100, 100});
    box->removeFromParent();
    EXPECT_THAT(events, ElementsAre("begin", "end", "begin", "end"));
    EXPECT_EQ(input().textFocus(), nullptr);
}

} // namespace
