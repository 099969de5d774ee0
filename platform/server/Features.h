#pragma once

#include "server/ActionTable.h"

namespace server {

/// The actions of every feature area.
ActionTable allActions();

void addAccountActions(ActionTable& actions);
void addChannelActions(ActionTable& actions);
void addGameLoadActions(ActionTable& actions);

} // namespace server
