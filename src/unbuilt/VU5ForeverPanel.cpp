/*
 * Gives BasePanel the name Forever, then calls unbuilt().
 */
#include "panels/endless/VU5ForeverPanel.h"
#include "unbuilt/Unbuilt.h"

VU5ForeverPanel::VU5ForeverPanel() : BasePanel(PanelName::Forever) {
    unbuilt();
}
