#pragma once

#include "framework/NodeIndex.h"
#include "framework/widgets/VU5DialogueFrame.h"

/// The speech box at the bottom of the screen: a portrait, a name and a text. Lessons set its text themselves. It can
/// also play a stage's dialogue, page by page: the text types itself out, a touch completes the page, and the next
/// touch turns it.
class VU5TalkingLayer : public Layer {
public:
    enum DialogueModel { Begin, End, Wave };
    /// A story box has its portrait on the left, a guide box on the right.
    enum DialogueType { StoryBox, GuideBox };

    /// Builds the box, once.
    void initDialogueCompent(int type);
    /// -1 for the guide.
    void setGuideImg(int portrait);
    void setGuideTxt(const std::string& text) { ui.setText("text", text); }

    /// Loads the dialogues of a stage.
    void setTalkInfo(int chapter, int stage);
    void setDialogueCallback(std::function<void(DialogueModel)> callback) { onFinished = std::move(callback); }
    /// Plays one of them, if the stage has it.
    void start(DialogueModel model);
    void stop();
    /// Forgets the dialogue that was played last.
    void clearDialogueInfo();
    /// The name that is shown for a speaker.
    static std::string resetName(const std::string& speaker);

    bool onTouchBegan(const Touch&) override;

    bool hasBeginDialogue = false;
    bool hasEndDialogue = false;
    /// The wave at which a dialogue plays, or -1.
    int waveDialogue = -1;

private:
    void putPortraitOnTheRight(bool right);
    void showPage();
    void typeOn();
    const VU5DialogueFrame& page() const { return pages[playing][pageIndex]; }

    NodeIndex ui;
    std::array<std::vector<VU5DialogueFrame>, 3> pages;
    DialogueModel playing = Begin;
    std::size_t pageIndex = 0;
    int typed = 0;
    bool pageFinished = false;
    std::function<void(DialogueModel)> onFinished;
    Weak<InputListener> listener;
};
