/*
 * The base panel receives the GroupPvp name before unbuilt() is called.
 */
#include "panels/pvp/VU5GroupPvpPanel.h"
#include "unbuilt/Unbuilt.h"

VU5GroupPvpPanel::VU5GroupPvpPanel() : BasePanel(PanelName::GroupPvp) {
    unbuilt();
}
