/*
 * Shows a server in a cell of the list and turns a finished tap into a notification that carries
 * the cell's data.
 */
#include "scenes/login/ServerListItemRender.h"

#include "app/ids/Notifications.h"
#include "scenes/login/ServerItemData.h"

ServerListItemRender::ServerListItemRender() {
    setContentSize(ui.load("serverItem.csb", this)->getContentSize());
    ui.widget("hitArea")->setTouchHandler(this, &ServerListItemRender::accoutEvent);
}

void ServerListItemRender::setData(Ref* object) {
    ListRow::setData(object);
    const auto* server = dataAs<ServerItemData>();
    if (!server)
        return;
    ui.setText("serverName", server->name);
    ui.setText("serverNum", server->numberText());
    server->showState(ui.image("status"));
    // Has to follow showState, so that the closed picture replaces the one for the level.
    if (server->isClosed())
        ui.setImage("status", "server_iconClose.png");
}

void ServerListItemRender::accoutEvent(Widget*, TouchType type) {
    // Moves are skipped so that a drag starts no further actions; a cancelled touch restores the
    // size but posts nothing.
    if (type != TouchType::Moved)
        runAction(act::scaleTo(0.1f, type == TouchType::Began ? 0.96f : 1));
    if (type == TouchType::Ended)
        notifications().post(notification::RefreshServer, getData());
}
