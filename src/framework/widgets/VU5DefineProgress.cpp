/*
 * Builds a wide boss bar from a background, three progress parts and two labels. Callers pass a
 * value and its maximum, which become a percentage for the red pair or for the green part. The
 * constructor leaves the red pair on show, and initGreenBar() swaps it for the green part.
 */
#include "framework/widgets/VU5DefineProgress.h"

#include "app/GameConfig.h"
#include "framework/NodeIndex.h"
#include "framework/widgets/BarPart.h"
#include "util/CsvTools.h"

namespace {

constexpr int BossText = 20;
constexpr int LabelZOrder = 100;
constexpr float TrailSeconds = 1;

// 30 of 120 gives 25, and 150 of 120 is cut to 100. A maximum of 0 or less gives 0, which avoids a
// division by zero.
float percentOf(float value, float max) {
    return max > 0 ? std::clamp(value / max * 100, 0.0f, 100.0f) : 0;
}

} // namespace

VU5DefineProgress::VU5DefineProgress() {
    auto* background = make<Sprite>("define_progressBg.png");
    setContentSize(background->getContentSize());
    const Point centre = getContentSize().centre();
    background->setPosition(centre);
    addChild(background);
    trailingPart = addBarPart(*this, "define_progressDeepRed.png", centre);
    mainPart = addBarPart(*this, "define_progressRed.png", centre);
    greenPart = addBarPart(*this, "define_progressGreen.png", centre);
    greenPart->setVisible(false);
    nameLabel = addLabel({-50, centre.y});
    valueLabel = addLabel(centre);
    valueLabel->setVisible(false);
}

Text* VU5DefineProgress::addLabel(Point position) {
    NodeIndex ui;
    Layout* holder = ui.load("outLine.csb", this);
    holder->setAnchorPoint(CentreAnchor);
    holder->setPosition(position);
    holder->setLocalZOrder(LabelZOrder);
    // The text is looked up in the layout just loaded, so load() has to come first.
    Text* label = ui.text("text");
    label->setAnchorPoint(CentreAnchor);
    label->setPosition(holder->getContentSize().centre());
    label->setFontSize(GameConfig::FONT_SIZE_XS);
    label->setHorizontalAlignment(TextHAlignment::Right);
    label->setString(allText(BossText));
    return label;
}

void VU5DefineProgress::setBarPercentage(float value, float max, bool animated) {
    const float percent = percentOf(value, max);
    mainPart->setPercentage(percent);
    // When the value falls from 100 to 40 percent, the main part is at 40 already, while the
    // trailing part takes TrailSeconds to get there.
    if (animated)
        trailingPart->runAction(act::progressTo(TrailSeconds, percent));
    else
        trailingPart->setPercentage(percent);
}

void VU5DefineProgress::initGreenBar() {
    mainPart->setVisible(false);
    trailingPart->setVisible(false);
    greenPart->setVisible(true);
}

void VU5DefineProgress::setGreenBarPercentage(float value, float max) {
    greenPart->setPercentage(percentOf(value, max));
}
