#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/core/Scheduler.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Action;
class InputListener;
class Renderer;

/// Where and how a node is drawn.
struct DrawState {
    /// From the node's own space to design units.
    Transform transform;
    /// The node's tint and opacity, with those that cascade from above.
    Color color;
};

/// An element of the scene tree: a place, a look, children, and the timers and actions that run while it is on stage.
/// Its own space has the origin at the bottom-left corner of its content.
class Node : public Ref {
public:
    static constexpr int NoTag = -1;

    Node();
    Node(const Node&) = delete;
    ~Node() override;
    static Node* create() { return make<Node>(); }

    // The tree

    /// Adds a child, taking it from its old parent without clean-up. Null is ignored.
    void addChild(Node* child);
    void addChild(Node* child, int zOrder);
    void addChild(Node* child, int zOrder, int tag);
    /// The clean-up ends the timers and actions of the child and of all below it.
    virtual void removeChild(Node* child, bool cleanUp = true);
    void removeChildByTag(int tag, bool cleanUp = true) { removeChild(getChildByTag(tag), cleanUp); }
    void removeChildByName(std::string_view name, bool cleanUp = true) { removeChild(getChildByName(name), cleanUp); }
    virtual void removeAllChildren(bool cleanUp = true);
    void removeFromParent(bool cleanUp = true);

    Node* getParent() const { return parent; }
    /// The children in drawing order. The list is a copy, so the tree may change while it is walked.
    std::vector<Node*> getChildren() const;
    int getChildrenCount() const;
    Node* getChildByTag(int tag) const;
    Node* getChildByName(std::string_view name) const;
    /// The first node of that name at any depth below this one, own children first.
    Node* findDescendant(std::string_view name) const;
    template <class T>
    T* getChildByTag(int tag) const {
        return dynamic_cast<T*>(getChildByTag(tag));
    }
    template <class T>
    T* getChildByName(std::string_view name) const {
        return dynamic_cast<T*>(getChildByName(name));
    }
    template <class T>
    T* findDescendant(std::string_view name) const {
        return dynamic_cast<T*>(findDescendant(name));
    }

    int getTag() const { return tag; }
    void setTag(int value) { tag = value; }
    const std::string& getName() const { return name; }
    void setName(std::string_view value) { name = value; }
    /// Children with a negative z-order are drawn behind their parent. Equal ones are drawn in order of arrival, and
    /// setting the z-order counts as arriving.
    int getLocalZOrder() const { return zOrder; }
    void setLocalZOrder(int value);
    /// Only stored.
    float getGlobalZOrder() const { return globalZOrder; }
    void setGlobalZOrder(float value) { globalZOrder = value; }
    Ref* getUserObject() const { return userObject; }
    void setUserObject(Ref* object) { userObject = object; }

    // Place

    Point getPosition() const { return position; }
    float getPositionX() const { return position.x; }
    float getPositionY() const { return position.y; }
    virtual void setPosition(Point value) { position = value; }
    void setPositionX(float x) { setPosition({x, position.y}); }
    void setPositionY(float y) { setPosition({position.x, y}); }
    /// The point, in fractions of the content size, that stands at the position and about which the node turns and
    /// scales.
    Point getAnchorPoint() const { return anchor; }
    void setAnchorPoint(Point value) { anchor = value; }
    /// When set, the position is that of the bottom-left corner; the node still turns and scales about its anchor.
    bool isIgnoreAnchorPointForPosition() const { return ignoresAnchor; }
    void setIgnoreAnchorPointForPosition(bool ignore) { ignoresAnchor = ignore; }
    Size getContentSize() const { return contentSize; }
    virtual void setContentSize(Size value) { contentSize = value; }
    float getScale() const { return scale.x; }
    float getScaleX() const { return scale.x; }
    float getScaleY() const { return scale.y; }
    void setScale(float both) { scale = {both, both}; }
    void setScale(float x, float y) { scale = {x, y}; }
    void setScaleX(float x) { scale.x = x; }
    void setScaleY(float y) { scale.y = y; }
    /// Degrees, clockwise, never normalised.
    float getRotation() const { return rotation; }
    void setRotation(float degrees) { rotation = degrees; }

    virtual Transform getNodeToParentTransform() const;
    Transform getNodeToWorldTransform() const;
    Point convertToWorldSpace(Point local) const { return getNodeToWorldTransform().apply(local); }
    Point convertToNodeSpace(Point world) const { return getNodeToWorldTransform().inverted().apply(world); }
    /// The upright box around the content, in the parent's space and in the scene's.
    Rect getBoundingBox() const { return getNodeToParentTransform().apply(Rect{{}, contentSize}); }
    Rect getWorldBoundingBox() const { return getNodeToWorldTransform().apply(Rect{{}, contentSize}); }

    // Look

    bool isVisible() const { return visible; }
    virtual void setVisible(bool value) { visible = value; }
    /// Whether this node and all above it are visible.
    bool isShown() const { return visible && (!parent || parent->isShown()); }
    /// The tint, which leaves the opacity alone.
    Color getColor() const { return color.withAlpha(255); }
    void setColor(Color tint) { color = tint.withAlpha(color.a); }
    int getOpacity() const { return color.a; }
    void setOpacity(int opacity);
    /// Whether the children take on this node's opacity and tint. Internal children always do.
    bool isCascadeOpacityEnabled() const { return cascadesOpacity; }
    void setCascadeOpacityEnabled(bool enabled) { cascadesOpacity = enabled; }
    bool isCascadeColorEnabled() const { return cascadesColor; }
    void setCascadeColorEnabled(bool enabled) { cascadesColor = enabled; }

    /// Draws this node and its children, given the state that its parent hands down.
    void visit(Renderer& renderer, const DrawState& inherited);
    /// The text and the picture that a player sees in this node, by which scripts find it.
    virtual std::string visibleText() const { return {}; }
    virtual std::string pictureName() const { return {}; }

    // On and off stage. Overrides call the base.

    bool isRunning() const { return running; }
    /// Puts the node and its children into the running state; may be called by hand for a node outside the tree.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExit();
    /// Ends the timers and actions of the node and of all below it.
    virtual void cleanup();
    /// Holds and releases the node's own timers and actions.
    void pause() { setPaused(true); }
    void resume() { setPaused(false); }

    // Actions

    /// Starts an action, which first advances in the next step. Null is ignored.
    Action* runAction(Action* action);
    /// Calls back after a delay. This is an action, so stopAllActions() cancels it.
    Action* after(float seconds, std::function<void()> callback);
    void stopAction(Action* action);
    void stopActionByTag(int tag) { stopAction(getActionByTag(tag)); }
    void stopAllActionsByTag(int tag);
    void stopAllActions();
    Action* getActionByTag(int tag) const;
    template <class T>
    T* getActionByTag(int tag) const {
        return dynamic_cast<T*>(getActionByTag(tag));
    }
    int getNumberOfRunningActions() const;

    // Timers: see Scheduler. A member function may take the interval or nothing.

    template <class Member>
    void schedule(Member member, float interval) {
        addTimer(member, bindTimer(this, member), interval, Scheduler::Kind::Repeating);
    }
    template <class Member>
    void scheduleOnce(Member member, float delay) {
        addTimer(member, bindTimer(this, member), delay, Scheduler::Kind::Once);
    }
    /// Sixty times per second.
    template <class Member>
    void scheduleEveryFrame(Member member) {
        addTimer(member, bindTimer(this, member), 0, Scheduler::Kind::EveryFrame);
    }
    void schedule(const std::string& name, float interval, TimerCallback callback);
    void scheduleOnce(const std::string& name, float delay, TimerCallback callback);
    void unschedule(const TimerKey& key);
    void unscheduleAllCallbacks();
    bool isScheduled(const TimerKey& key) const;
    void scheduleUpdate() { scheduleEveryFrame(&Node::update); }
    void unscheduleUpdate() { unschedule(&Node::update); }
    /// Called every frame after scheduleUpdate().
    virtual void update(float /*seconds*/) {}

    // Input

    /// Adds a listener that takes its turn at this node's place in the scene, visible or not, while it is running.
    void addListener(InputListener* listener);

protected:
    /// Draws the node's own content.
    virtual void draw(Renderer&, const DrawState&) {}
    /// Draws the children behind, the node's content and the children in front. A clipping node wraps it.
    virtual void drawWithChildren(Renderer& renderer, const DrawState& state);

    /// Adds a part of this node, such as a button's face, that child lists and searches do not show.
    /// It is removed with removeFromParent().
    void addInternalChild(Node* child, int zOrder = 0);
    /// The node that holds what callers see as this node's children, such as the inner container of a scroll view.
    virtual Node* contentNode() const { return const_cast<Node*>(this); }

private:
    friend class ActionRunner;
    friend class Input;

    void attach(Node* child, bool asInternal);
    void detach(Node* child, bool cleanUp);
    const std::vector<Strong<Node>>& sortedChildren() const;
    std::vector<Node*> allChildren() const;
    void setPaused(bool value);
    void addTimer(TimerKey key, TimerCallback callback, float interval, Scheduler::Kind kind);
    void collectListeners(std::vector<InputListener*>& frontToBack);

    Node* parent = nullptr;
    mutable std::vector<Strong<Node>> children;
    std::vector<Strong<Action>> actions;
    std::vector<Strong<InputListener>> listeners;
    Strong<Ref> userObject;
    std::string name;
    int tag = NoTag;
    int zOrder = 0;
    float globalZOrder = 0;
    /// When this node arrived among its siblings, and how many have arrived among its children.
    std::uint64_t arrival = 0;
    std::uint64_t arrivals = 0;

    Point position;
    Point anchor;
    Point scale{1, 1};
    Size contentSize;
    float rotation = 0;
    Color color;

    bool visible = true;
    bool ignoresAnchor = false;
    bool cascadesOpacity = false;
    bool cascadesColor = false;
    bool internal = false;
    bool running = false;
    bool entered = false;
    bool paused = true;
    bool hasTimers = false;
    bool knownToActionRunner = false;
    mutable bool childrenSorted = true;
};

} // namespace engine
