/*
 * Swaps a layout's placeholder for a stack of panels that shows at most one selected panel.
 * Selection by index ends in selection by pointer, which closes the old panel, shows the new one
 * inside this node and then calls the handler.
 */
#include "framework/BasePanelListView.h"

BasePanelListView* BasePanelListView::create(Node* placeholder) {
    auto* stack = make<BasePanelListView>();
    stack->setContentSize(placeholder->getContentSize());
    stack->setPosition(placeholder->getPosition());
    if (Node* parent = placeholder->getParent())
        parent->addChild(stack, placeholder->getLocalZOrder());
    // Removed last, because its size, position, parent and order are read first.
    placeholder->removeFromParent();
    return stack;
}

void BasePanelListView::setSelectedView(BasePanel* view) {
    // Selecting the same panel again neither restarts it nor calls the handler.
    if (view == selectedView)
        return;
    if (selectedView) {
        selectedView->beforeHide();
        selectedView->hide();
    }
    selectedView = view;
    if (view)
        view->show(this);
    if (changedHandler)
        changedHandler(view);
}

void BasePanelListView::setSelectedIndex(int index) {
    setSelectedView(index >= 0 && index < std::ssize(views) ? views[index].get() : nullptr);
}

int BasePanelListView::getSelectedIndex() const {
    const auto found = std::ranges::find(views, selectedView.get(), &Strong<BasePanel>::get);
    return found == views.end() ? -1 : static_cast<int>(found - views.begin());
}
