/*
 * Shows a story picture with its text, either page by page with timed fades or with all pages at
 * once. A page fades in, holds, and gives way to the next; after the last one the whole dialog
 * fades and hideDialogEvent carries out the sequel on the map. canAdvance is raised during the
 * hold, and a tap is heeded while it is set. The timing runs as actions of the dialog itself, so
 * it can be stopped or paused as a whole.
 */
#include "model/player/story/StoryDialog.h"

#include "app/VU5Global.h"
#include "framework/BaseScene.h"
#include "framework/Labels.h"
#include "model/player/VU5ChapterInfo.h"
#include "scenes/map/VU5MapLayer.h"
#include "util/GameDataUtils.h"
#include "util/VU5Sound.h"

namespace {

constexpr Point ScreenMiddle{568, 320};
constexpr float PageBottom = 50;
constexpr float LongestLine = 700;
constexpr char Indent[] = "      ";

constexpr float OpeningSeconds = 1;
constexpr float FadeInSeconds = 0.5f;
constexpr float FadeOutSeconds = 0.3f;
constexpr float PageSeconds = 3;
constexpr float EndPageSeconds = 6;

} // namespace

// A text on a stretched backing. Opacity cascades to both, so fading the caption fades them
// together.
class StoryDialog::Caption : public Node {
public:
    Caption() {
        setCascadeOpacityEnabled(true);
        addChild(backing);
        addChild(label);
    }

    /// Centres the text on the caption's position, and returns its height.
    float setText(const std::string& text, float backingHeightFactor) {
        // The limits of the previous page are lifted first, so that the natural width is measured.
        // A text wider than 700 is then wrapped at that width.
        label->setDimensions({});
        label->setString(text);
        if (label->getContentSize().width > LongestLine)
            label->setDimensions({LongestLine, 0});
        const Size size = label->getContentSize();
        // A text of 400 by 40 with a factor of 1.4 gets a backing of 420 by 56. Lower texts are
        // held at a height of 55.
        backing->setContentSize({size.width * 1.05f, std::max(size.height * backingHeightFactor, 55.f)});
        return size.height;
    }

private:
    Strong<NineSliceSprite> backing = make<NineSliceSprite>("dialogLabelBg.png");
    Strong<Label> label = makeLabel("", {.size = GameConfig::FONT_SIZE_XXL, .color = StoryTextColor});
};

// A closing dialog stands there at once, while others fade in over a second. Both captions are
// built here and stay out of sight until needed.
StoryDialog::StoryDialog(const std::string& picture, const std::string& text, Sequel sequel)
    : ImageView{picture}, dialogPages{split(text, "|")}, sequel{sequel}, pageCaption{make<Caption>()},
      allPagesCaption{make<Caption>()} {
    setPosition(ScreenMiddle);
    setTouchEnabled(true);
    setCascadeOpacityEnabled(true);

    closeButton = addButton("dialog_closeBtn.png", {1040, 590});
    showAllButton = addButton("dialog_showBtn.png", {1040, PageBottom});
    showAllButton->setAnchorPoint({0.5f, 0});
    pageCaption->setOpacity(0);
    addChild(pageCaption);
    // The indent is put before the first page and after each line break, so every page starts as a
    // paragraph of its own.
    allPagesCaption->setText(Indent + GameDataUtils::join(dialogPages, std::string{"\n"} + Indent), 1.1f);
    allPagesCaption->setPosition(ScreenMiddle);
    allPagesCaption->setVisible(false);
    addChild(allPagesCaption);

    setOpacity(isEndDialog() ? 255 : 0);
    runAction(act::sequence(act::fadeIn(isEndDialog() ? 0 : OpeningSeconds), [this] { beginReading(); }));
}

Button* StoryDialog::addButton(const std::string& picture, Point position) {
    auto* button = make<Button>(picture);
    button->setPosition(position);
    addChild(button, 10);
    return button;
}

// The handlers are attached after the opening fade, so taps and buttons do nothing before the
// first page starts.
void StoryDialog::beginReading() {
    onClick(this, &StoryDialog::nextDialogTouchEvent);
    showAllButton->onClick(this, &StoryDialog::showAllDialogEvent);
    closeButton->onClick(this, &StoryDialog::hideDialogEvent);
    dialogAnimate(0);
}

// Builds one sequence for the page: fade in, hold, leave. Leaving calls this method again with the
// next page, and a page number past the end does nothing.
void StoryDialog::dialogAnimate(int page) {
    if (page >= std::ssize(dialogPages))
        return;
    const float height = pageCaption->setText(dialogPages[page], 1.4f);
    // The caption is placed by its centre, so half the height is added to keep the lower edge of
    // the text at 50: a height of 60 puts the centre at 80.
    pageCaption->setPosition({ScreenMiddle.x, PageBottom + height / 2});

    // The last page has no fade of its own, because fadeAway takes the whole dialog with it.
    const bool isLast = page + 1 == std::ssize(dialogPages);
    Action* leave = isLast ? act::call([this] { fadeAway(); })
                           : act::sequence(act::targeted(pageCaption, act::fadeOut(FadeOutSeconds)),
                                           [this, page] { dialogAnimate(page + 1); });
    // pageIndex is set together with canAdvance, so a tap that is heeded finds the page now on
    // show.
    const auto beginHold = [this, page] {
        canAdvance = true;
        pageIndex = page;
    };
    runAction(act::sequence(
        act::targeted(pageCaption, act::fadeIn(FadeInSeconds)), beginHold,
        act::delay(isEndDialog() ? EndPageSeconds : PageSeconds), [this] { canAdvance = false; }, leave));
}

// Taking the flag makes a second tap on the same page count for nothing. The running sequence must
// be stopped, or it would later bring up the next page a second time. The caption is cleared by
// hand, as its fade-out is skipped.
void StoryDialog::nextDialogTouchEvent() {
    if (!std::exchange(canAdvance, false))
        return;
    stopAllActions();
    pageCaption->setOpacity(0);
    if (pageIndex + 1 < std::ssize(dialogPages))
        dialogAnimate(pageIndex + 1);
    else
        fadeAway();
}

// Pausing holds the page sequence where it is while all pages are read, and resuming lets it run
// on. canAdvance is cleared, so after the return taps count again from the next page's hold. The
// button swaps both its picture and its handler.
void StoryDialog::showAllPages(bool all) {
    VU5Sound::playOtherEffect(sound::Button);
    canAdvance = false;
    pageCaption->setVisible(!all);
    allPagesCaption->setVisible(all);
    showAllButton->loadTextures(all ? "dialog_hideBtn.png" : "dialog_showBtn.png");
    showAllButton->onClick(this, all ? &StoryDialog::hideAllDialogEvent : &StoryDialog::showAllDialogEvent);
    if (all)
        pause();
    else
        resume();
}

// The buttons go first, and at a chapter's end the map hides the chapter name while the dialog is
// fading. hideDialogEvent brings the name back once the fade is over.
void StoryDialog::fadeAway() {
    closeButton->setVisible(false);
    showAllButton->setVisible(false);
    advanceResponseWhenDialogEnd();
    runAction(act::sequence(act::fadeOut(FadeOutSeconds), [this] { hideDialogEvent(); }));
}

void StoryDialog::advanceResponseWhenDialogEnd() const {
    if (auto* map = currentLayer<VU5MapLayer>(); map && isEndDialog())
        map->hideChapterName(chapterInfo().getChapterPassNum());
}

// Closes the dialog without its sequel, which is what showChapterDialog needs when it finds one
// still open.
void StoryDialog::dismiss() {
    VU5Sound::playOtherEffect(sound::CancelButton);
    removeFromParent();
}

// Reached from the close button and at the end of fadeAway. The sequel is carried out when the map
// is the current layer; on other screens the dialog just closes.
void StoryDialog::hideDialogEvent() {
    dismiss();
    auto* map = currentLayer<VU5MapLayer>();
    if (map && isEndDialog())
        map->fadeInChapterName(chapterInfo().getChapterPassNum());
    else if (map && sequel == Sequel::OpenChapter)
        map->responseChapterEvent(map->dialogChapter);
}
