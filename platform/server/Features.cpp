#include "server/Features.h"

namespace server {

ActionTable allActions() {
    ActionTable actions;
    addAccountActions(actions);
    addChannelActions(actions);
    addGameLoadActions(actions);
    return actions;
}

} // namespace server
