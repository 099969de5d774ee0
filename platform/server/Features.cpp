/*
 * Builds the full table by handing one object to each feature area in turn. Hooks run in the order
 * they were added, so the order of these calls matters, and a name used by two areas throws here.
 */
#include "server/Features.h"

namespace server {

ActionTable allActions() {
    ActionTable actions;
    addAccountActions(actions);
    addChannelActions(actions);
    addGameLoadActions(actions);
    addHoldingActions(actions);
    addRosterActions(actions);
    addTaskActions(actions);
    addTavernActions(actions);
    addPrizeActions(actions);
    addPaymentActions(actions);
    addChestActions(actions);
    addCampActions(actions);
    addChapterActions(actions);
    addEndlessActions(actions);
    addResultActions(actions);
    addDungeonActions(actions);
    return actions;
}

} // namespace server
