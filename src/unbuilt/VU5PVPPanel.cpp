/*
 * Pvp is the name handed to BasePanel; the body only calls unbuilt().
 */
#include "panels/pvp/VU5PVPPanel.h"
#include "unbuilt/Unbuilt.h"

VU5PVPPanel::VU5PVPPanel() : BasePanel(PanelName::Pvp) {
    unbuilt();
}
