#include "unbuilt/LaterPanels.h"

#include "framework/GameNotificationManager.h"

void openUnbuiltPanel(PanelName panel) {
    reportDefect("unbuilt panel {}", static_cast<int>(panel));
    warn("尚未开放");
}
