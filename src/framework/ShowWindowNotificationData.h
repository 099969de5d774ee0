#pragma once

#include "framework/BasePanel.h"

/// A request to the layer of the current screen to show a panel. See openPanel and BasePopupPanel::showWindow.
struct ShowWindowNotificationData : Ref {
    Strong<BasePanel> panel;
    /// The popup queue that the panel joins.
    PanelName queue = PanelName::None;
    /// What becomes of a panel of the same kind that is showing: it is closed, or else brought to the front.
    bool closeShowing = false;
};

/// The layer that is asked to show a panel.
enum class PanelHost { Camp, Map, Battle };

struct PanelOpening {
    /// The panel's own unless given.
    std::optional<PanelName> queue;
    bool closeShowing = false;
};

/// Asks a layer to show a new panel.
void openPanel(BasePanel* panel, PanelHost host, PanelOpening how = {});

/// Makes a panel and asks a layer to show it.
template <class Panel>
Panel* openPanel(PanelHost host, PanelOpening how = {}) {
    Panel* panel = make<Panel>();
    openPanel(panel, host, how);
    return panel;
}

/// Makes a layer show the panels that are opened in `host`, for as long as it lives.
void hostPanels(Node* layer, PanelHost host);

/// The host that the current scene has, for panels that appear on several screens.
PanelHost currentPanelHost();
