#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Something that happens to a node over time. Actions are made by the functions of namespace `act`.
///
/// A subclass overrides update(), which receives the progress from 0 to 1, and onStart() to note where it begins.
/// An action runs on one node at a time; clone() gives another.
class Action : public Ref {
public:
    explicit Action(float seconds = 0) : duration(seconds > 0 ? seconds : 0) {}

    float getDuration() const { return static_cast<float>(duration); }
    float getElapsed() const { return static_cast<float>(elapsed); }
    int getTag() const { return tag; }
    /// Returns the action, so that it can be tagged where it is run.
    Action* setTag(int value);
    Node* getTarget() const { return target; }

    /// A copy that has not started, or null for an action that cannot be copied.
    virtual Action* clone() const { return nullptr; }
    /// The action that undoes this one, or null where there is none.
    virtual Action* reverse() const { return nullptr; }

    // For the node that runs the action and for actions that hold others.

    void start(Node* node);
    /// Moves on by some time, and returns what is left of it when the action ends sooner.
    virtual double advance(double seconds);
    /// Shows the state at a progress, which easing may push a little beyond 0 or 1.
    virtual void update(float /*progress*/) {}
    /// Called once after the last update.
    virtual void finish() {}
    /// Ends the action where it is.
    virtual void cancel() { done = true; }
    bool isDone() const { return done; }

protected:
    virtual void onStart() {}

    Weak<Node> target;
    double duration;
    double elapsed = 0;
    bool done = false;

private:
    friend class ActionRunner;
    int tag = Node::NoTag;
    std::uint64_t startedInStep = 0;
};

/// Runs another action faster or slower. The factor may change while it runs.
class Speed : public Action {
public:
    Speed(Action* inner, float speed);

    float getSpeed() const { return speed; }
    void setSpeed(float value) { speed = value; }
    Action* getInnerAction() const { return inner; }
    void setInnerAction(Action* action) { inner = action; }

    Action* clone() const override;
    double advance(double seconds) override;
    void cancel() override;

private:
    void onStart() override { inner->start(target); }

    Strong<Action> inner;
    float speed;
};

} // namespace engine
