#pragma once

#include "engine/actions/Action.h"

namespace engine {

/// Advances the actions of all nodes, node by node in the order in which they became busy.
class ActionRunner {
public:
    void run(Node& node, Action& action);
    /// One step.
    void advance();

private:
    void advanceActionsOf(Node& node, std::uint64_t step);

    std::vector<Weak<Node>> busyNodes;
};

ActionRunner& actionRunner();

} // namespace engine
