/*
 * Rolls a number up on digit columns behind a clipping window. The scroller hands each column the
 * number without the digits to its right, and the column then counts up to that target by itself
 * in update(), showing the last digit of its counter.
 */
#include "framework/widgets/NumberScroller.h"

#include "app/GameConfig.h"

#include <ranges>

namespace {

constexpr int OutlineWidth = 2;
/// Digits are this much narrower than they are high.
constexpr int ColumnOverlap = 14;

} // namespace

NumberColumn::NumberColumn(int digitSize) : strip(make<Node>()), digitSize(digitSize) {
    addChild(strip);
    // A second 0 stands below the 9, so that the strip can jump back unseen.
    for (int place = 0; place <= 10; ++place) {
        auto* digit = make<Text>(std::to_string(place % 10) + " ", GameConfig::SYSTEM_FONT_NAME, digitSize);
        digit->setAnchorPoint({});
        digit->enableOutline(Color::Black, OutlineWidth);
        digit->setPosition({0, -OutlineWidth - place * digitSize});
        strip->addChild(digit);
    }
    scheduleUpdate();
}

int NumberColumn::stride() const {
    return digitSize + OutlineWidth;
}

void NumberColumn::setNumber(int number) {
    target = number;
    // From 0 to 25 at digit size 30 the strip has 25 * 32 = 800 units to go, spread over the
    // duration.
    const float distance = static_cast<float>(stride()) * static_cast<float>(target - current);
    speed = distance / (duration > 0 ? duration : StepSeconds);
}

void NumberColumn::update(float seconds) {
    if (current >= target)
        return;
    strip->setPositionY(strip->getPositionY() + seconds * speed);
    rolled += seconds * speed;
    if (rolled < static_cast<float>(stride()))
        return;
    ++current;
    // Snaps to the exact place of the digit. After a 9 the counter is 10, and 10 % 10 takes the
    // strip from the second 0 back to the first.
    strip->setPositionY(static_cast<float>(digitSize * (current % 10) - OutlineWidth));
    rolled = 0;
}

NumberScroller::NumberScroller(int columnCount, int digitSize, float duration) {
    auto* window = make<ClippingNode>();
    window->setContentSize({columnCount * digitSize, digitSize});
    addChild(window);
    for (int index = 0; index < columnCount; ++index) {
        auto* column = make<NumberColumn>(digitSize);
        column->setPosition({index * (digitSize - ColumnOverlap), 0});
        column->setTime(duration);
        window->addChild(column);
        columns.emplace_back(column);
    }
}

void NumberScroller::setNumber(int number) {
    if (number <= shownNumber)
        return;
    shownNumber = number;
    // Goes from the right: 357 gives the columns 357, 35 and 3, so each turns once for ten turns
    // of its right neighbour.
    for (NumberColumn* column : columns | std::views::reverse) {
        column->setNumber(number);
        number /= 10;
    }
}
