/*
 * Shows a title and a text side by side as one centred line, then lets it leave in the chosen way.
 * The show variants differ in background, size and speed; they all go through show, which attaches
 * and arranges the tip, and then goAway, which starts the actions. The size must be final before
 * show, since the line is centred on it.
 */
#include "battle/hud/VU5BattleTip.h"

#include "framework/Labels.h"

namespace {

constexpr int TipZOrder = 50000;
constexpr Size StripSize{750, 80};
constexpr Size CompactSize{287, 103};
constexpr Color TitleColor{255, 206, 68};

} // namespace

VU5BattleTip::VU5BattleTip()
    : background{make<Sprite>("battleTipBg.png")}, textLabel{makeLabel("", {})}, titleLabel{makeLabel(
                                                                                     "", {.color = TitleColor})} {
    setContentSize(StripSize);
    setAnchorPoint(CentreAnchor);
    // The fade runs on the tip itself; cascading carries it to the background and labels.
    setCascadeOpacityEnabled(true);
    addChild(background);
    addChild(textLabel, 2);
    addChild(titleLabel, 2);
}

void VU5BattleTip::show2(const std::string& title, const std::string& text, Node* owner, Point place, int leave,
                         bool titleFirst) {
    show(title, text, owner, place, titleFirst);
    goAway(leave, {.height = 180, .seconds = 1});
}

void VU5BattleTip::show3(const std::string& title, const std::string& text, Node* owner, Point place, int leave,
                         bool titleFirst) {
    // The strip is hidden only for tips that fade or rise; one that stays keeps it.
    background->setVisible(leave != tipLeave::Fade && leave != tipLeave::Rise);
    show(title, text, owner, place, titleFirst);
    goAway(leave, {.height = 120, .seconds = 1.2f});
}

void VU5BattleTip::show4(const std::string& title, const std::string& text, Node* owner, Point place, int leave,
                         bool titleFirst) {
    // Set before show2, because the middle of the line is taken from this size.
    setContentSize(CompactSize);
    background->setTexture("resolveCritBg.png");
    background->setScale(1.2f);
    textLabel->enableOutline(Color::Black, 2);
    titleLabel->enableOutline(Color::Black, 2);
    show2(title, text, owner, place, leave, titleFirst);
}

void VU5BattleTip::show(const std::string& title, const std::string& text, Node* owner, Point place, bool titleFirst) {
    // Without an owner the tip is arranged but attached to nothing.
    setPosition(place);
    if (owner)
        owner->addChild(this, TipZOrder);
    titleLabel->setString(title);
    textLabel->setString(text);

    const Point middle{getContentSize().width / 2, getContentSize().height / 2};
    Label* left = titleFirst ? titleLabel : textLabel;
    Label* right = titleFirst ? textLabel : titleLabel;
    // Moves the seam between the labels so that the whole line is centred. With 100 on the left
    // and 60 on the right the shift is -20, which puts the seam 20 right of the middle: the line
    // reaches 80 to either side. The strings must be set first, as the widths depend on them.
    const int shift = static_cast<int>((right->getContentSize().width - left->getContentSize().width) / 2);
    const Point seam{middle.x - shift, middle.y};
    background->setPosition(middle);
    left->setAnchorPoint({1, 0.5f});
    left->setPosition(seam);
    right->setAnchorPoint({0, 0.5f});
    right->setPosition(seam);
}

void VU5BattleTip::goAway(int leave, Rise rise) {
    // A tip with Stay gets no action and remains until it is removed from outside.
    if (leave == tipLeave::Fade) {
        runAction(act::sequence(act::delay(3), act::fadeOut(0.8f), act::removeSelf()));
    } else if (leave == tipLeave::Rise) {
        // Runs alongside the move below and ends with it: for 1 s, a wait of 0.8 s and a fade of
        // 0.2 s.
        runAction(act::sequence(act::delay(rise.seconds * 0.8f), act::fadeOut(rise.seconds * 0.2f)));
        runAction(act::sequence(act::moveBy(rise.seconds, {0, rise.height}), act::removeSelf()));
    }
}
