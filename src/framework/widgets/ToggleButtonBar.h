#pragma once

#include "app/Engine.h"

class BaseButton;
class BasePanelListView;

/// A row of buttons as tabs. The selected one is highlighted and drawn above its neighbours, and a bound view stack
/// shows the panel of the same index.
class ToggleButtonBar : public Layout {
public:
    /// Answers whether a tab may be selected. A null button with index -1 stands for none.
    using SelectedHandler = std::function<bool(BaseButton* button, int index)>;

    /// Takes the place and the children of a container of a layout. False for null.
    bool initByUI(Widget* container);
    /// Makes a button the next tab, which replaces its touch handler.
    void addButton(BaseButton* button, bool addAsChild = false);
    /// Null for an index outside the tabs.
    BaseButton* getButtonAt(int index) const;
    bool containsObject(const Ref* object) const { return indexOf(object) >= 0; }

    /// -1 when no tab is selected.
    int getSelectedIndex() const;
    /// An index outside the tabs selects none. Without `runChange` neither the handler nor the view stack hears of it.
    void setSelectedIndex(int index, bool runChange = true) { setSelectedButton(getButtonAt(index), runChange); }
    void setSelectedButton(BaseButton* button, bool runChange = true);

    void setSelectedHandler(SelectedHandler handler) { selectedHandler = std::move(handler); }
    void bindViewStack(BasePanelListView* stack);
    /// Whether selecting the selected tab runs the change again.
    void setStillRunFunction(bool run) { runsAgain = run; }

private:
    void onBtnClick(Widget* sender);
    /// Asks the handler and, if it agrees, turns the view stack.
    bool onSelectedButtonChanged(BaseButton* button);
    int indexOf(const Ref* object) const;

    std::vector<Weak<BaseButton>> buttons;
    Weak<BaseButton> selectedButton;
    Weak<BasePanelListView> viewStack;
    SelectedHandler selectedHandler;
    bool runsAgain = false;
};
