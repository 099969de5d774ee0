/*
 * Lays out a text in a scroll list from the top down.
 */
#include "panels/common/RuleText.h"

#include "framework/Labels.h"

void showRuleText(ScrollView* list, const std::string& text, Color color, float footerHeight) {
    constexpr float Margin = 10;
    list->removeAllChildren();
    Label* label = makeLabel(text, {.color = color, .width = 740, .anchor = {0, 1}}, list);
    const Size room = list->getContentSize();
    // At least the visible height: a text of 500 gives 510, one of 100 in a room of 400 gives 400.
    const float height = std::max(label->getContentSize().height + Margin + footerHeight, room.height);
    list->setInnerContainerSize({room.width, height});
    list->scrollToTop();
    label->setPosition({35, height});
}
