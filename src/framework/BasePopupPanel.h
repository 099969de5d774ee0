#pragma once

#include "framework/BasePanel.h"

/// The popup manager. It shows panels above the current screen and files each in a queue, a stack of panels that belong
/// together: closing one closes those above it and tells the one below that it is on top again.
class BasePopupPanel : public Ref {
public:
    static BasePopupPanel* getInstance();

    /// Carries out a ShowWindowNotificationData; anything else is ignored. When the request closes a panel of the same
    /// kind, the new one takes its place only with `replaceClosed`.
    void showWindow(Ref* record, bool replaceClosed = false);
    /// Shows a panel on `parent`, or else on the current root widget. PanelName::None files it in the current queue, or
    /// nowhere when there is none.
    void addPopup(BasePanel* panel, Node* parent, PanelName queueName);
    /// Closes a panel and those above it. The panel's own hide handlers are not run.
    void removePopup(BasePanel* panel);
    void removeQueue(PanelName queueName);
    void removeCurrentQueue() { removeQueue(getCurrentQueue()); }
    /// Closes every queue, newest first.
    void removeAllPopup();

    /// The first queued panel of a kind, visible or not; null when there is none.
    BasePanel* getShowingPanel(PanelName name) const;
    template <class Panel>
    Panel* getShowingPanel(PanelName name) const {
        return dynamic_cast<Panel*>(getShowingPanel(name));
    }
    bool hasActiveQueue() const { return !activeQueues.empty(); }
    /// The newest queue that holds a panel, or PanelName::None.
    PanelName getCurrentQueue() const { return hasActiveQueue() ? activeQueues.back() : PanelName::None; }
    /// The queue that holds a panel, or PanelName::None.
    PanelName getPanelBelongQueue(const BasePanel* panel) const;
    /// An active queue that cannot be open together with the given one, or PanelName::None.
    PanelName getConflictQueue(PanelName queueName) const;

    /// Queues that exclude one another: opening one closes the others.
    std::set<PanelName> conflictList;

private:
    void onPopupRemoved(BasePanel* panel) { removePopup(panel); }
    void activate(PanelName queueName);
    void dismiss(BasePanel* panel, PanelName queueName);

    /// Each with its oldest panel first.
    Dictionary<PanelName, std::vector<Strong<BasePanel>>> queues;
    std::vector<PanelName> activeQueues;
};
