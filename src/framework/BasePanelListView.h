#pragma once

#include "framework/BasePanel.h"

/// The pages of a tabbed screen: it holds several panels and shows one of them.
class BasePanelListView : public Layout {
public:
    /// Makes a view stack that takes the place of a node of a layout.
    static BasePanelListView* create(Node* placeholder);

    /// Appends a panel without showing it.
    void addView(BasePanel* view) { views.emplace_back(view); }
    /// Closes the selected panel and shows another, or none.
    void setSelectedView(BasePanel* view);
    /// An index outside the views selects none.
    void setSelectedIndex(int index);
    BasePanel* getSelectedView() const { return selectedView; }
    /// -1 when none of the views is selected.
    int getSelectedIndex() const;
    /// Hears every change of the selected panel.
    void setChangedHandler(std::function<void(BasePanel*)> handler) { changedHandler = std::move(handler); }

private:
    std::vector<Strong<BasePanel>> views;
    Strong<BasePanel> selectedView;
    std::function<void(BasePanel*)> changedHandler;
};
