/*
 * Plays a stage's dialogues page by page, typing out the text. The lines are first sorted into
 * lists for the beginning, the end and a wave; start then plays one of them, once the layout is
 * loaded. A timer types the current page, and a touch either completes it or turns to the next.
 * After the last page the callback runs, the played list is emptied and the layer hides. Timer and
 * touches work together through the typed length, the page index and the finished mark.
 */
#include "scenes/dialogue/VU5TalkingLayer.h"

#include "app/GameConfig.h"
#include "app/VU5Global.h"
#include "app/ids/UnitIds.h"
#include "model/player/VU5PlayerInfo.h"
#include "scenes/dialogue/VU5ConfigDataManager.h"

void VU5TalkingLayer::initDialogueCompent(int type) {
    // The layout is loaded once; a later call changes nothing, whatever its type.
    if (ui.root())
        return;
    ui.load("dialogueLayer.csb", this);
    if (type == GuideBox) {
        ui.setText("name", "炎龙剑士");
        putPortraitOnTheRight(true);
    }
}

void VU5TalkingLayer::putPortraitOnTheRight(bool right) {
    auto* portrait = ui.get<Sprite>("portrait");
    // On the right the portrait ends at the screen's edge, so one 300 wide starts 300 before it.
    // This depends on the current image's width.
    const float x = right ? GameConfig::BASE_WIDTH - portrait->getContentSize().width : 0;
    portrait->setFlippedX(right);
    portrait->setPositionX(x);
    for (const char* text : {"name", "text"})
        ui.node(text)->setPositionX(right ? 147.68f : 318.15f);
    Node* hint = ui.node("continue");
    hint->setPositionX(right ? x - hint->getContentSize().width / 2 : 1044.56f);
}

void VU5TalkingLayer::setGuideImg(int portrait) {
    // Stands for the guide, whose name and portrait are looked up here. Calls from showPage do not
    // come this way, as they pass 0 or more.
    if (portrait == -1) {
        const std::string name = VU5ConfigDataManager::guideName();
        ui.setText("name", name);
        portrait = VU5ConfigDataManager::getUnitId(name);
        putPortraitOnTheRight(true);
    }
    ui.setImage("portrait", fmt::format("dialogueRole{}.png", portrait));
}

void VU5TalkingLayer::setTalkInfo(int chapter, int stage) {
    for (const dialogueInfoData& dialogue : VU5ConfigDataManager::getInstance()->getDialogueInfo(chapter, stage)) {
        const auto addTo = [&](DialogueModel model, bool belongs) {
            for (const contentData& line : belongs ? dialogue.lines : std::vector<contentData>{})
                pages[model].emplace_back(line);
            return belongs;
        };
        // Uses |= and not ||, because addTo must run for every dialogue: a short circuit would
        // drop the lines of the second opening dialogue. One dialogue may go into several lists.
        hasBeginDialogue |= addTo(Begin, dialogue.isBegan);
        hasEndDialogue |= addTo(End, dialogue.isEnd);
        if (addTo(Wave, dialogue.isWave != -1))
            waveDialogue = dialogue.isWave;
    }
}

std::string VU5TalkingLayer::resetName(const std::string& speaker) {
    if (speaker != "主角")
        return speaker;
    switch (playerInfo().role) {
    case unit::LightBlade: return "光辉之刃";
    case unit::HolyKnight: return "圣骑士";
    case unit::WindWalker: return "炼金游侠";
    default: return {};
    }
}

void VU5TalkingLayer::start(DialogueModel model) {
    constexpr int AfterTheScene = 128;
    // With nothing to play, no listener or timer starts and onFinished is not called, so a caller
    // must not wait for it.
    if (pageIndex >= pages[model].size())
        return;
    playing = model;
    // Otherwise a second start would leave two listeners, and one touch would count twice.
    input().removeListener(listener);
    listener = make<InputListener>();
    listener->onTouchBegan = [this](const Touch& touch) { return onTouchBegan(touch); };
    input().addListener(listener, this, AfterTheScene);
    schedule(&VU5TalkingLayer::typeOn, 0.04f);
    showPage();
}

void VU5TalkingLayer::showPage() {
    typed = 0;
    pageFinished = false;
    const contentData& line = page().line;
    // Looked up by the raw name, before resetName: getUnitId knows "主角" for every role, but has no
    // entry for "光辉之刃".
    const int portrait = VU5ConfigDataManager::getUnitId(line.name);
    ui.setText("name", resetName(line.name));
    ui.setVisible("portrait", portrait >= 0);
    if (portrait >= 0)
        setGuideImg(portrait);
    // After the image is set, since the place on the right is computed from its width.
    putPortraitOnTheRight(line.forward);
    ui.setVisible("continue", false);
}

void VU5TalkingLayer::typeOn() {
    // For a length of 5, typed runs up to 6, and the tick after that marks the page as finished.
    if (typed <= page().getContentLength()) {
        setGuideTxt(page().getContentByLength(++typed));
    } else {
        pageFinished = true;
        ui.setVisible("continue", true);
    }
}

bool VU5TalkingLayer::onTouchBegan(const Touch&) {
    // The timer doubles as the sign that a dialogue is playing; without it a touch is taken but
    // has no effect.
    if (!isScheduled(&VU5TalkingLayer::typeOn))
        return true;
    if (!pageFinished) {
        // Typing goes on from the full length, so the next tick shows the whole page. The maximum
        // keeps typed from stepping back if it is already one past the length.
        typed = std::max(typed, page().getContentLength());
    } else if (++pageIndex < pages[playing].size()) {
        showPage();
    } else {
        // Stopping first makes touches during the callback harmless to the page index. The
        // callback is copied because clearDialogueInfo, if called from within it, resets
        // onFinished while it runs.
        stop();
        if (const auto callback = onFinished)
            callback(playing);
        clearDialogueInfo();
        setVisible(false);
    }
    return true;
}

void VU5TalkingLayer::stop() {
    unschedule(&VU5TalkingLayer::typeOn);
}

void VU5TalkingLayer::clearDialogueInfo() {
    stop();
    input().removeListener(listener);
    // Only the list just played is emptied; the others wait for their own start. As onFinished is
    // reset too, it must be set again before each dialogue.
    pages[playing].clear();
    pageIndex = 0;
    onFinished = nullptr;
}
