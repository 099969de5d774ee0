/*
 * Answers a request for an unbuilt panel with a defect report and a short notice, and opens
 * nothing.
 */
#include "unbuilt/LaterPanels.h"
#include "unbuilt/Unbuilt.h"

#include "framework/GameNotificationManager.h"

void openUnbuiltPanel(PanelName panel) {
    // The cast turns the enum into a number for the message. Only the report tells one panel from
    // another, since the notice below has fixed text.
    reportDefect("unbuilt panel {}", static_cast<int>(panel));
    // The text is Chinese for "not open yet".
    warn("尚未开放");
}

void showUnbuiltFormationTest() {
    unbuilt();
}
