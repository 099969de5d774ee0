/*
 * Moves a panel through waiting, shown and closed. show puts it on the parent and lets
 * onBeforeShow decide whether time2Show follows at once or is left for later. Closing starts in
 * beforeHide, which only runs the handlers; the panel leaves its parent when hide is called.
 */
#include "framework/BasePanel.h"

#include "util/GlobalManager.h"
#include "util/VU5Sound.h"

BasePanel::BasePanel(PanelName name) : panelName{name} {
    setAnchorPoint({0, 0});
}

bool BasePanel::show(Node* parent) {
    if (!canShowPanel() || isShowing())
        return false;
    state = State::Waiting;
    if (!std::exchange(initialized, true))
        initPanel();
    parent->addChild(this);
    // If time2Show has already run inside an onBeforeShow that returns false, the state is Shown
    // and the panel stays visible.
    if (onBeforeShow())
        time2Show();
    else if (isWaitingForData())
        setVisible(false);
    return true;
}

void BasePanel::time2Show() {
    if (state == State::Closed)
        return;
    if (isWaitingForData())
        state = State::Shown;
    setVisible(true);
    onShow(nullptr);
}

void BasePanel::onShow(BasePanel*) {
    if (std::exchange(firstShowPending, false))
        onFirstShow();
}

void BasePanel::beforeHide() {
    // The list is emptied before the first call, so a handler that closes the panel again finds
    // nothing to run. Handlers must be added anew for the next show.
    for (const auto& [target, member, priority] : std::exchange(hideHandlers, {}))
        if (target)
            (target.get()->*member)(this);
}

void BasePanel::hide() {
    if (!isShowing())
        return;
    state = State::Closed;
    removeFromParent();
}

void BasePanel::onCloseBtnClicked(Widget*, TouchType type) {
    if (type != TouchType::Ended)
        return;
    VU5Sound::playOtherEffect(sound::CancelButton);
    beforeHide();
    GlobalManager::getInstance()->HTTP_SEND_Red();
}

Layout* BasePanel::useLayout(const std::string& file) {
    return ui.load(file, this);
}

void BasePanel::closeOnTap(std::string_view path) {
    ui.widget(path)->setTouchHandler(this, &BasePanel::onCloseBtnClicked);
}

void BasePanel::addHideHandler(const BasePanelHideHandlerHolder& holder) {
    if (getHideHanlderHolder(holder.target, holder.member))
        return;
    hideHandlers.push_back(holder);
    // Equal priorities keep the order in which they were added.
    std::ranges::stable_sort(hideHandlers, std::greater{}, &BasePanelHideHandlerHolder::priority);
}

const BasePanelHideHandlerHolder* BasePanel::getHideHanlderHolder(const Ref* target, HideMember member) const {
    for (const BasePanelHideHandlerHolder& holder : hideHandlers)
        if (holder.target == target && holder.member == member)
            return &holder;
    return nullptr;
}
