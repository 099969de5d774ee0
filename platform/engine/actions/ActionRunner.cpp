/*
 * Moves the actions of busy nodes on by one fixed step at a time, and forgets nodes that are gone
 * or have nothing left to run.
 */
#include "engine/actions/ActionRunner.h"

#include "engine/core/Singletons.h"

namespace engine {

void ActionRunner::run(Node& node, Action& action) {
    // Keeps an action started by a callback from also being advanced in the same step.
    action.startedInStep = scheduler().steps();
    action.start(&node);
    // Running an action that the node already holds restarts it without listing it twice.
    if (std::ranges::count(node.actions, &action, &Strong<Action>::get) == 0)
        node.actions.emplace_back(&action);
    if (!std::exchange(node.knownToActionRunner, true))
        busyNodes.emplace_back(&node);
}

void ActionRunner::advance() {
    const std::uint64_t step = scheduler().steps();
    // Callbacks start further actions, so the lists are walked by index.
    for (std::size_t i = 0; i < busyNodes.size(); ++i)
        if (Node* node = busyNodes[i])
            advanceActionsOf(*node, step);
    std::erase_if(busyNodes, [](const Weak<Node>& node) {
        // The flag must be cleared when the node leaves the list, or run() would not list it
        // again.
        if (node && node->actions.empty())
            node->knownToActionRunner = false;
        return !node || node->actions.empty();
    });
}

void ActionRunner::advanceActionsOf(Node& node, std::uint64_t step) {
    constexpr double Seconds = 1.0 / StepsPerSecond;
    bool anyDone = false;
    for (std::size_t i = 0; i < node.actions.size(); ++i) {
        Action& action = *node.actions[i];
        if (!node.paused && !action.done && action.startedInStep != step)
            action.advance(Seconds);
        anyDone |= action.done;
    }
    if (anyDone)
        std::erase_if(node.actions, [](const auto& action) { return action->done; });
}

ActionRunner& actionRunner() {
    return singleton<ActionRunner>();
}

} // namespace engine
