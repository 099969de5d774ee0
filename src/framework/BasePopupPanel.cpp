/*
 * Shows panels over the current screen and files them in named queues, while activeQueues keeps
 * the names in the order of opening. A request passes through showWindow to addPopup, which shows
 * the panel, registers a hide handler and files it. That handler leads to removePopup, which
 * closes whatever lies above the panel before the panel itself. Handlers may change the queues at
 * any of these steps, so code that runs after one looks its data up again.
 */
#include "framework/BasePopupPanel.h"

#include "framework/BaseLayer.h"
#include "framework/BaseScene.h"
#include "framework/ShowWindowNotificationData.h"
#include "framework/ZOrders.h"

namespace {

/// Below every other, so that those still find the panel in its queue.
constexpr int ManagerPriority = -1;

} // namespace

BasePopupPanel* BasePopupPanel::getInstance() {
    return &singleton<BasePopupPanel>();
}

void BasePopupPanel::showWindow(Ref* record, bool replaceClosed) {
    const auto* request = dynamic_cast<ShowWindowNotificationData*>(record);
    if (!request || !request->panel)
        return;
    if (BasePanel* showing = getShowingPanel(request->panel->getPanelName())) {
        // One whose request failed, or whose screen is gone, would never be seen and would block its kind for good.
        const bool stuck = showing->isWaitingForData() || !isOnCurrentScreen(showing);
        // A panel that works stays open unless the request asks to close it, and the requested one
        // is then dropped.
        if (!stuck && !request->closeShowing) {
            showing->setLocalZOrder(showing->getLocalZOrder());
            return;
        }
        showing->beforeHide();
        // Without replaceClosed the request acts as a switch: it closes the open panel and opens
        // nothing. A stuck panel is replaced in either case.
        if (!stuck && !replaceClosed)
            return;
    }
    addPopup(request->panel, nullptr, request->queue);
}

void BasePopupPanel::addPopup(BasePanel* panel, Node* parent, PanelName queueName) {
    if (!parent && currentLayer())
        parent = currentLayer()->rootWidget;
    if (panel->isShowing() || !parent)
        return;
    panel->setLocalZOrder(screenZ::Popup);
    // A panel that fails to show gets no handler and enters no queue.
    if (!panel->show(parent))
        return;
    panel->addHideHandler(this, &BasePopupPanel::onPopupRemoved, ManagerPriority);

    if (queueName == PanelName::None)
        queueName = getCurrentQueue();
    // A panel that is still filed somewhere keeps its place, so it never stands in two queues.
    if (queueName == PanelName::None || getPanelBelongQueue(panel) != PanelName::None)
        return;
    activate(queueName);
    queues[queueName].emplace_back(panel);
}

void BasePopupPanel::activate(PanelName queueName) {
    if (std::ranges::count(activeQueues, queueName))
        return;
    activeQueues.push_back(queueName);
    // Asked again after each removal, because that changes activeQueues. With A open and both A
    // and B in conflictList, opening B finds A and closes it.
    for (PanelName other; (other = getConflictQueue(queueName)) != PanelName::None;)
        removeQueue(other);
}

void BasePopupPanel::removePopup(BasePanel* panel) {
    const PanelName queueName = getPanelBelongQueue(panel);
    // The handlers may open and close panels, so the queue is looked up afresh after each.
    const auto stillQueued = [&] { return queueName != PanelName::None && getPanelBelongQueue(panel) == queueName; };
    // Works from the top down: in the queue A, B, C, removing A dismisses C, then B, and leaves A
    // for the end of the method.
    while (stillQueued() && queues[queueName].back() != panel) {
        BasePanel* top = queues[queueName].back();
        // Taken off first, or closing this panel would enter removePopup again for a panel the
        // loop is already dismissing.
        top->removeHideHandler(this, &BasePopupPanel::onPopupRemoved);
        top->beforeHide();
        dismiss(top, queueName);
    }
    if (!stillQueued())
        return;
    // The panel is on top by now, so the second from the end lies directly below it. In the queue
    // A, B, closing B calls onShow on A while B is still filed.
    if (const auto& queue = queues[queueName]; queue.size() > 1)
        queue.end()[-2]->onShow(panel);
    dismiss(panel, queueName);
}

void BasePopupPanel::dismiss(BasePanel* panel, PanelName queueName) {
    std::erase(queues[queueName], panel);
    // A name leaves activeQueues with its last panel, which makes the queue opened before it
    // current again.
    if (queues[queueName].empty())
        std::erase(activeQueues, queueName);
    panel->hide();
}

void BasePopupPanel::removeQueue(PanelName queueName) {
    const auto* queue = queues.find(queueName);
    if (!queue || queue->empty())
        return;
    // Closing the oldest panel takes all those above it along, so this one empties the queue.
    BasePanel* bottom = queue->front();
    bottom->beforeHide();
    // A panel that is in the middle of closing has no handlers left to take it out.
    removePopup(bottom);
}

void BasePopupPanel::removeAllPopup() {
    while (hasActiveQueue())
        removeCurrentQueue();
}

BasePanel* BasePopupPanel::getShowingPanel(PanelName name) const {
    for (const auto& [queueName, queue] : queues)
        for (BasePanel* panel : queue)
            if (panel->getPanelName() == name)
                return panel;
    return nullptr;
}

PanelName BasePopupPanel::getPanelBelongQueue(const BasePanel* panel) const {
    for (const auto& [queueName, queue] : queues)
        if (std::ranges::count(queue, panel, &Strong<BasePanel>::get))
            return queueName;
    return PanelName::None;
}

// Just the queues named in conflictList exclude one another. The queue itself is skipped, since
// activate has already listed it when it asks.
PanelName BasePopupPanel::getConflictQueue(PanelName queueName) const {
    if (conflictList.contains(queueName))
        for (const PanelName active : activeQueues)
            if (active != queueName && conflictList.contains(active))
                return active;
    return PanelName::None;
}
