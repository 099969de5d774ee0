/*
 * Hands ServicePvp to BasePanel as its name, then calls unbuilt().
 */
#include "panels/pvp/VU5ServicePvpPanel.h"
#include "unbuilt/Unbuilt.h"

VU5ServicePvpPanel::VU5ServicePvpPanel() : BasePanel(PanelName::ServicePvp) {
    unbuilt();
}
