#pragma once

#include "framework/NodeIndex.h"
#include "framework/widgets/ListItemRender.h"

/// A cell of the server list. Its object is a ServerItemData, which a tap posts as the player's choice.
class ServerListItemRender : public ListRow<ServerListItemRender> {
public:
    ServerListItemRender();
    void setData(Ref* object) override;

private:
    void accoutEvent(Widget*, TouchType type);

    NodeIndex ui;
};
