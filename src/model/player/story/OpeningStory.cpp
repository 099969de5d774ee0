/*
 * Plays the prologue line by line and then hands over to the callback. The count of complete lines
 * is the shared state: each finished fade raises it, and a tap restarts the schedule from that
 * count.
 */
#include "model/player/story/OpeningStory.h"

#include "framework/Labels.h"
#include "model/player/story/StoryDialog.h"

namespace {

constexpr Point FirstLineCorner{205, 530};
constexpr float LineGap = 10;
constexpr float SecondsPerLine = 2;
constexpr float FadeInSeconds = 1.5f;

} // namespace

OpeningStory::OpeningStory(const std::string& text, std::function<void()> onTold)
    : Layout{{GameConfig::BASE_WIDTH, GameConfig::BASE_HEIGHT}}, onTold{std::move(onTold)} {
    setBackgroundColor(Color::Black);
    setModal(true);
    onClick(this, &OpeningStory::nextOriginDialogEvent);

    LabelStyle style{
        .size = GameConfig::FONT_SIZE_XXXL, .color = StoryTextColor, .anchor = {0, 1}, .position = FirstLineCorner};
    for (const std::string& line : split(text, "|")) {
        Label* label = makeLabel(line, style, this);
        label->setOpacity(0);
        originLabels.emplace_back(label);
        style.position.y -= label->getContentSize().height + LineGap;
    }
    play(false);
}

// The fades run as actions of this node, so stopping them also halts a half-shown line. That line
// is not yet counted and comes first in the new schedule. If hurried, it appears at once, the next
// starts after 2 seconds and is complete after 3.5.
void OpeningStory::play(bool hurried) {
    stopAllActions();
    float lastLineComplete = 0;
    for (int turn = 0; originShownCount + turn < std::ssize(originLabels); ++turn) {
        const float start = SecondsPerLine * turn;
        const float fade = hurried && turn == 0 ? 0 : FadeInSeconds;
        Label* line = originLabels[originShownCount + turn];
        lastLineComplete = start + fade;
        // Once the story is hurried, taps count only between two lines.
        const bool blocksTaps = hurried && line != originLabels.back();
        const auto begin = [=, this] { originTapEnabled = !blocksTaps; };
        // Counts the line as complete, and lets taps through as long as another line remains.
        const auto end = [this] { originTapEnabled = ++originShownCount < std::ssize(originLabels); };
        runAction(act::sequence(act::delay(start), begin, act::targeted(line, act::fadeIn(fade)), end));
    }
    after(lastLineComplete + 1, [this] { finish(); });
}

void OpeningStory::nextOriginDialogEvent() {
    if (originTapEnabled)
        play(true);
}

// The callback comes as the lines start to fade. The screen stays for 1.5 seconds, longer than the
// fade of 1 second.
void OpeningStory::finish() {
    originTapEnabled = false;
    for (Label* line : originLabels)
        line->runAction(act::fadeOut(1));
    onTold();
    runAction(act::sequence(act::delay(1.5f), act::removeSelf()));
}
