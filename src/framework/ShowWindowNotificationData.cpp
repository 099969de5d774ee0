/*
 * Carries a request to show a panel to the layer of one screen, through a notification whose name
 * depends on the host. openPanel posts the request, and the observer that hostPanels puts on the
 * layer passes it to the shared BasePopupPanel.
 */
#include "framework/ShowWindowNotificationData.h"

#include "app/ids/Notifications.h"
#include "framework/BasePopupPanel.h"
#include "framework/BaseScene.h"

namespace {

std::string_view notificationOf(PanelHost host) {
    // The order follows the enumerators of PanelHost, whose value is the index.
    constexpr std::string_view names[] = {notification::ShowWindowInCamp, notification::ShowWindowInMap,
                                          notification::ShowWindowInBattle};
    return names[static_cast<int>(host)];
}

} // namespace

void openPanel(BasePanel* panel, PanelHost host, PanelOpening how) {
    auto* request = make<ShowWindowNotificationData>();
    request->panel = panel;
    request->queue = how.queue.value_or(panel->getPanelName());
    request->closeShowing = how.closeShowing;
    notifications().post(notificationOf(host), request);
}

void hostPanels(Node* layer, PanelHost host) {
    notifications().addObserver(layer, notificationOf(host), [host](Ref* record) {
        BasePopupPanel::getInstance()->showWindow(record, host == PanelHost::Camp);
    });
}

PanelHost currentPanelHost() {
    // A scene that is neither battle nor world map counts as the camp.
    if (isCurrentScene(SceneTag::Battle))
        return PanelHost::Battle;
    return isCurrentScene(SceneTag::WorldMap) ? PanelHost::Map : PanelHost::Camp;
}
