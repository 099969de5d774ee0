/*
 * Shows the buttons of a built alert, places them and delivers the answer. initWithAlertType must
 * come first, since setAlertInfo does nothing without its background. A press runs the close
 * handler, if there is one, and then removes the alert.
 */
#include "framework/AlertView.h"

#include "framework/GameAlertManager.h"
#include "util/VU5Sound.h"

namespace {

constexpr float ButtonRowY = 55;
constexpr Point CornerClosePosition{405.84f, 367.2f};
constexpr Point ConfirmBesideCornerPosition{175, 50};

/// The types whose close button is a second choice beside the confirm button instead of a cross in the corner.
bool hasChoiceRow(AlertPanelType type) {
    // Goes by the enum's numbers: Reward is 2 and falls below, while a new type numbered 6 or more
    // gets the row.
    return type >= AlertPanelType::BagFull;
}

} // namespace

void AlertView::setAlertInfo(int buttons, const std::string& text) {
    if (!background)
        return;
    if (buttons & alertButton::Confirm)
        generateAlertButton(confirmButton, alertButton::Confirm);
    if (buttons & alertButton::Close)
        generateAlertButton(closeButton, alertButton::Close);
    if (description) {
        description->setString(text);
        description->setVisible(!text.empty());
    }
    // Comes last because the confirm button's place can depend on whether the close button is
    // visible.
    layout();
}

void AlertView::setAlertCloseHandler(Ref* target, std::function<void(int)> handler) {
    closeTarget = target;
    closeHandler = std::move(handler);
}

void AlertView::generateAlertButton(Button* button, int kind) {
    button->setVisible(true);
    button->onClick([this, kind] { onButtonClick(kind); });
}

void AlertView::layout() {
    if (hasChoiceRow(type)) {
        confirmButton->setPosition(type == AlertPanelType::Buy ? Point{275, 48} : Point{260, ButtonRowY});
        closeButton->setPosition({75, ButtonRowY});
        return;
    }
    // With paper 500 wide and a button 140 wide, the left edge goes to (500 - 140) / 2 = 180.
    const float centred = (background->getCustomSize().width - confirmButton->getContentSize().width) / 2;
    confirmButton->setPosition(closeButton->isVisible() ? ConfirmBesideCornerPosition : Point{centred, ButtonRowY});
    closeButton->setPosition(CornerClosePosition);
}

void AlertView::onButtonClick(int kind) {
    VU5Sound::playOtherEffect(kind == alertButton::Confirm ? sound::Button : sound::CancelButton);
    GameAlertManager::getInstance()->setTransportAlert(nullptr);
    // Taken out before the call, so that a second press cannot answer again and a cleanup during
    // the call cannot destroy the running function.
    if (const auto handler = std::exchange(closeHandler, nullptr))
        handler(kind);
    removeFromParent();
}

void AlertView::cleanup() {
    Widget::cleanup();
    // The target is often the alert's own screen, and the two would keep each other alive for good.
    setAlertCloseHandler(nullptr, nullptr);
}
