/*
 * Groups buttons and spreads them along one axis around the menu's origin. The constructor only
 * adds the items; they are not spread until one of the align methods is called, and items added
 * later need another call.
 */
#include "engine/ui/Menu.h"

#include "engine/scene/Director.h"

namespace engine {

namespace {

/// Lines the items up along a unit direction, centred on the origin.
void align(const std::vector<Node*>& items, Point direction, float gap) {
    const auto lengthOf = [direction](const Node* item) {
        const Size size = item->getBoundingBox().size;
        return direction.x != 0 ? size.width : size.height;
    };
    // Two items 40 and 60 wide with a gap of 20 take 120, so the row starts at -60 and their
    // centres lie at -40 and 30. This expects items anchored at their centre.
    float total = -gap;
    for (const Node* item : items)
        total += lengthOf(item) + gap;
    float start = -total / 2;
    for (Node* item : items) {
        item->setPosition(direction * (start + lengthOf(item) / 2));
        start += lengthOf(item) + gap;
    }
}

} // namespace

MenuItem* MenuItem::withText(const std::string& text, const std::string& fontName, float fontSize) {
    auto* item = make<MenuItem>();
    item->setTitleFontName(fontName);
    item->setTitleFontSize(fontSize);
    item->setTitleText(text);
    return item;
}

Menu::Menu(const std::vector<MenuItem*>& items) {
    setPosition(winSize().centre());
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    for (MenuItem* item : items)
        addChild(item);
}

void Menu::alignItemsHorizontally(float gap) {
    align(getChildren(), {1, 0}, gap);
}

void Menu::alignItemsVertically(float gap) {
    // The direction points down, so the first child comes out on top.
    align(getChildren(), {0, -1}, gap);
}

void Menu::setEnabled(bool enabled) {
    for (Node* child : getChildren())
        if (auto* item = dynamic_cast<MenuItem*>(child))
            item->setEnabled(enabled);
}

} // namespace engine
