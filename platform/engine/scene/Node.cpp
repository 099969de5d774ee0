/*
 * Keeps the scene tree and carries entering, leaving, drawing and input order through it. Children
 * live in one list sorted lazily by z-order and arrival; contentNode may send public children to
 * an inner container, and internal children stay out of lookups. Entering has two phases, and
 * attach and detach bring a child into step with its parent. Handlers may change the tree, so the
 * entering and leaving walks use copied lists and check each child's state. Actions and timers
 * belong to the node, and cleanup ends them.
 */
#include "engine/scene/Node.h"

#include "engine/actions/ActionRunner.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Input.h"

namespace engine {

Node::Node() = default;

Node::~Node() {
    // A child with another owner can outlive this node and must not point back to it.
    for (const auto& child : children)
        child->parent = nullptr;
}

// The tree

void Node::addChild(Node* child) {
    if (child)
        contentNode()->attach(child, false);
}

void Node::addChild(Node* child, int childZOrder) {
    if (child)
        child->zOrder = childZOrder;
    addChild(child);
}

void Node::addChild(Node* child, int childZOrder, int childTag) {
    if (child)
        child->tag = childTag;
    addChild(child, childZOrder);
}

void Node::addInternalChild(Node* child, int childZOrder) {
    child->zOrder = childZOrder;
    attach(child, true);
}

void Node::attach(Node* child, bool asInternal) {
    // No cleanup, so a child that changes parents keeps its actions and timers.
    child->removeFromParent(false);
    child->parent = this;
    child->internal = asInternal;
    child->arrival = ++arrivals;
    // The order survives only if the newcomer belongs last: after z-orders 0 and 5, adding 5 keeps
    // it and adding 3 forces a sort.
    childrenSorted = childrenSorted && (children.empty() || children.back()->zOrder <= child->zOrder);
    children.emplace_back(child);
    if (running)
        child->onEnter();
    // The child's onEnter may have moved it elsewhere, hence the check.
    if (entered && child->parent == this)
        child->onEnterTransitionDidFinish();
}

void Node::removeChild(Node* child, bool cleanUp) {
    // Accepts a child held directly or in the content node, so internal children can be removed
    // too.
    if (child && (child->parent == this || child->parent == contentNode()))
        child->parent->detach(child, cleanUp);
}

void Node::detach(Node* child, bool cleanUp) {
    if (child->running)
        child->onExit();
    if (cleanUp)
        child->cleanup();
    if (child->parent != this) // its exit handler has moved it already
        return;
    child->parent = nullptr;
    children.erase(std::ranges::find(children, child, &Strong<Node>::get));
}

void Node::removeAllChildren(bool cleanUp) {
    // The qualified call skips any override in a subclass; getChildren returns a copy, so removal
    // does not disturb the loop.
    for (Node* child : getChildren())
        Node::removeChild(child, cleanUp);
}

void Node::removeFromParent(bool cleanUp) {
    if (!parent)
        return;
    // Tell the node that callers see as the parent, which may keep a list of its own.
    Node* outer = parent->parent;
    (outer && outer->contentNode() == parent ? outer : parent)->removeChild(this, cleanUp);
}

const std::vector<Strong<Node>>& Node::sortedChildren() const {
    // Arrival breaks ties, so of equal z-orders the later one is drawn later, in front.
    if (!std::exchange(childrenSorted, true))
        std::ranges::sort(children, {}, [](const auto& child) { return std::pair{child->zOrder, child->arrival}; });
    return children;
}

std::vector<Node*> Node::allChildren() const {
    return {sortedChildren().begin(), sortedChildren().end()};
}

std::vector<Node*> Node::getChildren() const {
    std::vector<Node*> list = contentNode()->allChildren();
    std::erase_if(list, [](const Node* child) { return child->internal; });
    return list;
}

int Node::getChildrenCount() const {
    return std::ranges::count_if(contentNode()->children, [](const auto& child) { return !child->internal; });
}

Node* Node::getChildByTag(int wanted) const {
    for (const auto& child : contentNode()->sortedChildren())
        if (child->tag == wanted && !child->internal)
            return child;
    return nullptr;
}

Node* Node::getChildByName(std::string_view wanted) const {
    for (const auto& child : contentNode()->sortedChildren())
        if (child->name == wanted && !child->internal)
            return child;
    return nullptr;
}

Node* Node::findDescendant(std::string_view wanted) const {
    if (Node* child = getChildByName(wanted))
        return child;
    // Direct children win over deeper ones; after that each branch is searched to its end before
    // the next.
    for (const auto& child : contentNode()->sortedChildren())
        if (Node* found = child->internal ? nullptr : child->findDescendant(wanted))
            return found;
    return nullptr;
}

void Node::setLocalZOrder(int value) {
    zOrder = value;
    if (parent) {
        // A new arrival number puts the node in front of siblings of equal z-order, even if its
        // value did not change.
        arrival = ++parent->arrivals;
        parent->childrenSorted = false;
    }
}

// Place and look

Transform Node::getNodeToParentTransform() const {
    const Point pivot{anchor.x * contentSize.width, anchor.y * contentSize.height};
    const float cosine = rotation == 0 ? 1 : std::cos(toRadians(rotation));
    const float sine = rotation == 0 ? 0 : std::sin(toRadians(rotation));
    Transform transform{cosine * scale.x, -sine * scale.x, sine * scale.y, cosine * scale.y};
    // Places the pivot on the position. Unrotated, with size 100 by 50, centre anchor, scale 2 and
    // position (200, 100), the pivot (50, 25) maps to (100, 50), so the origin is (100, 50). With
    // the anchor ignored the origin is (150, 75).
    const Point origin = (ignoresAnchor ? position + pivot : position) - transform.apply(pivot);
    transform.tx = origin.x;
    transform.ty = origin.y;
    return transform;
}

Transform Node::getNodeToWorldTransform() const {
    return parent ? parent->getNodeToWorldTransform() * getNodeToParentTransform() : getNodeToParentTransform();
}

void Node::setOpacity(int opacity) {
    color.a = std::clamp(opacity, 0, 255);
}

void Node::visit(Renderer& renderer, const DrawState& inherited) {
    if (visible)
        drawWithChildren(renderer, {inherited.transform * getNodeToParentTransform(), inherited.color * color});
}

void Node::drawWithChildren(Renderer& renderer, const DrawState& state) {
    const Color cascading =
        (cascadesColor ? state.color : Color::White).withAlpha(cascadesOpacity ? state.color.a : 255);
    const auto drawChild = [&](Node& child) {
        // An inner container passes on only what its owner would pass to children of its own.
        const bool isPart = child.internal && &child != contentNode();
        // Parts get the node's own colour whatever the cascade flags say.
        child.visit(renderer, {state.transform, isPart ? state.color : cascading});
    };
    // The iterator stays in use across draw, so drawing must not add, remove or reorder children.
    auto next = sortedChildren().begin();
    for (; next != children.end() && (*next)->zOrder < 0; ++next)
        drawChild(**next);
    draw(renderer, state);
    for (; next != children.end(); ++next)
        drawChild(**next);
}

// On and off stage

void Node::onEnter() {
    // Set first, so children added by the handlers below enter through attach.
    running = true;
    // A child that enters may take this node off stage again.
    for (Node* child : allChildren())
        if (running && child->parent == this && !child->running)
            child->onEnter();
    // Resumes, unless a child took the node off stage meanwhile.
    setPaused(!running);
}

void Node::onEnterTransitionDidFinish() {
    entered = true;
    for (Node* child : allChildren())
        if (child->parent == this && !child->entered)
            child->onEnterTransitionDidFinish();
}

void Node::onExit() {
    pause();
    // Cleared first, so a child added during the exit is not entered.
    running = entered = false;
    for (Node* child : allChildren())
        if (child->running)
            child->onExit();
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    for (Node* child : allChildren())
        child->cleanup();
}

void Node::setPaused(bool value) {
    paused = value;
    if (hasTimers)
        scheduler().setPaused(this, paused);
}

// Actions

Action* Node::runAction(Action* action) {
    if (action)
        actionRunner().run(*this, *action);
    return action;
}

Action* Node::after(float seconds, std::function<void()> callback) {
    return runAction(act::sequence(act::delay(seconds), act::call(std::move(callback))));
}

void Node::stopAction(Action* action) {
    if (action && action->getTarget() == this)
        action->cancel();
}

void Node::stopAllActionsByTag(int wanted) {
    // Ends because getActionByTag passes over actions that are done.
    while (Action* action = getActionByTag(wanted))
        action->cancel();
}

void Node::stopAllActions() {
    for (const auto& action : actions)
        action->cancel();
}

Action* Node::getActionByTag(int wanted) const {
    for (const auto& action : actions)
        if (!action->isDone() && action->getTag() == wanted)
            return action;
    return nullptr;
}

int Node::getNumberOfRunningActions() const {
    return std::ranges::count_if(actions, [](const auto& action) { return !action->isDone(); });
}

// Timers

void Node::addTimer(TimerKey key, TimerCallback callback, float interval, Scheduler::Kind kind) {
    hasTimers = true;
    scheduler().add(this, std::move(key), std::move(callback), interval, kind);
    // The pause state is passed on each time, so a timer added while the node is paused waits with
    // it.
    scheduler().setPaused(this, paused);
}

void Node::schedule(const std::string& timerName, float interval, TimerCallback callback) {
    addTimer(timerName, std::move(callback), interval, Scheduler::Kind::Repeating);
}

void Node::scheduleOnce(const std::string& timerName, float delay, TimerCallback callback) {
    addTimer(timerName, std::move(callback), delay, Scheduler::Kind::Once);
}

void Node::unschedule(const TimerKey& key) {
    if (hasTimers)
        scheduler().unschedule(this, key);
}

void Node::unscheduleAllCallbacks() {
    // The flag lets nodes without timers skip the scheduler.
    if (std::exchange(hasTimers, false))
        scheduler().unscheduleAll(this);
}

bool Node::isScheduled(const TimerKey& key) const {
    return hasTimers && scheduler().isScheduled(this, key);
}

// Input

void Node::addListener(InputListener* listener) {
    // Listeners whose owner is no longer this node are dropped here, since removal only clears the
    // owner.
    std::erase_if(listeners, [&](const auto& known) { return known == listener || known->owner != this; });
    listener->owner = this;
    listeners.emplace_back(listener);
}

void Node::collectListeners(std::vector<InputListener*>& frontToBack) {
    // Mirrors drawWithChildren backwards: with children at -1 and 2, the order is 2, this node's
    // own listeners, newest first, then -1.
    auto next = sortedChildren().rbegin();
    for (; next != children.rend() && (*next)->zOrder >= 0; ++next)
        (*next)->collectListeners(frontToBack);
    frontToBack.insert(frontToBack.end(), listeners.rbegin(), listeners.rend());
    for (; next != children.rend(); ++next)
        (*next)->collectListeners(frontToBack);
}

} // namespace engine
