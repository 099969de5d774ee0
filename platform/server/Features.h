/*
 * Declares the function through which each feature area fills an ActionTable, and allActions(),
 * which calls them. A new area needs both a declaration here and a call in allActions(), since the
 * declaration alone registers nothing.
 */
#pragma once

#include "server/ActionTable.h"

namespace server {

/// The actions of every feature area.
ActionTable allActions();

void addAccountActions(ActionTable& actions);
void addChannelActions(ActionTable& actions);
void addGameLoadActions(ActionTable& actions);
void addHoldingActions(ActionTable& actions);
void addRosterActions(ActionTable& actions);
void addTaskActions(ActionTable& actions);
void addTavernActions(ActionTable& actions);
void addPrizeActions(ActionTable& actions);
void addPaymentActions(ActionTable& actions);
void addChestActions(ActionTable& actions);
void addCampActions(ActionTable& actions);
void addChapterActions(ActionTable& actions);
void addEndlessActions(ActionTable& actions);
void addDungeonActions(ActionTable& actions);
void addResultActions(ActionTable& actions);

} // namespace server
