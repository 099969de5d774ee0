/*
 * Keeps at most one button of a group selected, in the manner of tabs. A click goes through
 * onBtnClick() to setSelectedButton(), which first asks the handler and turns the view stack, and
 * only then moves the highlight and the raised z-order to the new button. If the handler refuses,
 * the old selection stays.
 */
#include "framework/widgets/ToggleButtonBar.h"

#include "framework/BasePanelListView.h"
#include "framework/widgets/BaseButton.h"
#include "framework/widgets/Placeholder.h"
#include "util/VU5Sound.h"

namespace {

constexpr int SelectedTabZOrder = 200;

} // namespace

bool ToggleButtonBar::initByUI(Widget* container) {
    if (!container)
        return false;
    setPosition(container->getBoundingBox().origin);
    setContentSize(container->getContentSize());
    setLocalZOrder(container->getLocalZOrder());
    for (Node* child : container->getChildren())
        addChild(child);
    // The container leaves the layout here, so its position, size, z-order and children are taken
    // over first.
    replacePlaceholder(*container, *this);
    return true;
}

void ToggleButtonBar::addButton(BaseButton* button, bool addAsChild) {
    if (!button || containsObject(button))
        return;
    buttons.emplace_back(button);
    button->onClick(this, &ToggleButtonBar::onBtnClick);
    if (addAsChild)
        addChild(button);
}

BaseButton* ToggleButtonBar::getButtonAt(int index) const {
    return index >= 0 && index < std::ssize(buttons) ? buttons[index].get() : nullptr;
}

int ToggleButtonBar::getSelectedIndex() const {
    return indexOf(selectedButton);
}

void ToggleButtonBar::setSelectedButton(BaseButton* button, bool runChange) {
    if (button == selectedButton) {
        // The answer of the handler is ignored here, since the selection does not move; it can
        // only refuse the turn of the view stack.
        if (runChange && runsAgain)
            onSelectedButtonChanged(button);
        if (button)
            button->setHighlighted(true);
        return;
    }
    if (runChange && !onSelectedButtonChanged(button))
        return;
    if (selectedButton) {
        selectedButton->setHighlighted(false);
        selectedButton->setLocalZOrder(0);
    }
    selectedButton = button;
    if (button) {
        button->setHighlighted(true);
        button->setLocalZOrder(SelectedTabZOrder);
    }
}

void ToggleButtonBar::bindViewStack(BasePanelListView* stack) {
    viewStack = stack;
}

void ToggleButtonBar::onBtnClick(Widget* sender) {
    VU5Sound::playOtherEffect(sound::Button);
    setSelectedButton(dynamic_cast<BaseButton*>(sender));
}

bool ToggleButtonBar::onSelectedButtonChanged(BaseButton* button) {
    const int index = indexOf(button);
    // Without a handler every change is allowed. Index -1 goes to the handler and the view stack
    // when the button is null or not one of the tabs.
    if (selectedHandler && !selectedHandler(button, index))
        return false;
    if (viewStack)
        viewStack->setSelectedIndex(index);
    return true;
}

int ToggleButtonBar::indexOf(const Ref* object) const {
    const auto found = std::ranges::find_if(buttons, [object](const BaseButton* button) { return button == object; });
    // The test for null keeps a null object at -1 even where an entry of the list compares equal
    // to null.
    return object && found != buttons.end() ? static_cast<int>(found - buttons.begin()) : -1;
}
