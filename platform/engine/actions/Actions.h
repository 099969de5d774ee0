#pragma once

#include "engine/actions/Action.h"

/// The stock actions. Durations are seconds and may be zero.
///
///     node->runAction(act::sequence(act::moveBy(0.3f, {0, 40}), [this] { land(); }, act::removeSelf()));
namespace engine::act {

// At once

Action* call(std::function<void()> callback);
/// The callback receives the node that runs the action.
Action* callWithNode(std::function<void(Node*)> callback);
Action* show();
Action* hide();
Action* place(Point position);
/// Calls placed right after it in a sequence are still made.
Action* removeSelf(bool cleanUp = true);

// Over time

Action* delay(float seconds);
/// Moves add to whatever else moves the node meanwhile.
Action* moveBy(float seconds, Point offset);
Action* moveTo(float seconds, Point position);
/// A cubic curve; the three points count from the node's position.
Action* bezierBy(float seconds, Point control1, Point control2, Point end);
Action* bezierTo(float seconds, Point control1, Point control2, Point end);
/// Parabolic hops of the given height on the way.
Action* jumpBy(float seconds, Point offset, float height, int jumps);
Action* jumpTo(float seconds, Point position, float height, int jumps);
Action* scaleTo(float seconds, float scale);
Action* scaleTo(float seconds, float x, float y);
Action* scaleBy(float seconds, float factor);
Action* scaleBy(float seconds, float x, float y);
/// Turns the shorter way round.
Action* rotateTo(float seconds, float degrees);
Action* rotateBy(float seconds, float degrees);
/// From the opacity that the node has when the action starts.
Action* fadeTo(float seconds, int opacity);
Action* fadeIn(float seconds);
Action* fadeOut(float seconds);
Action* tintTo(float seconds, Color tint);
/// Leaves the node as visible as it found it.
Action* blink(float seconds, int times);
/// Calls back in every step with the node and the progress from 0 to 1.
Action* tween(float seconds, std::function<void(Node&, float)> apply);

// Combinations. Null members are left out, and a plain function stands for call().

inline Action* asAction(Action* action) {
    return action;
}

template <std::invocable Callback>
Action* asAction(Callback callback) {
    return call(std::move(callback));
}

Action* sequenceOf(const std::vector<Action*>& actions);
Action* spawnOf(const std::vector<Action*>& actions);

/// One after the other.
template <class... Members>
Action* sequence(Members... members) {
    return sequenceOf({asAction(std::move(members))...});
}

/// All together, for as long as the longest.
template <class... Members>
Action* spawn(Members... members) {
    return spawnOf({asAction(std::move(members))...});
}

Action* repeat(Action* action, int times);
Action* repeatForever(Action* action);
/// Applies an action to another node than the one that runs it. The time still passes if that node is gone.
Action* targeted(Node* node, Action* action);
Speed* speed(Action* action, float factor);

// Easing

Action* easeIn(Action* action, float rate);
Action* easeOut(Action* action, float rate);
Action* easeInOut(Action* action, float rate);
Action* easeSineIn(Action* action);
Action* easeSineOut(Action* action);
Action* easeSineInOut(Action* action);
Action* easeExponentialIn(Action* action);
Action* easeExponentialOut(Action* action);
Action* easeExponentialInOut(Action* action);
Action* easeBounceIn(Action* action);
Action* easeBounceOut(Action* action);

} // namespace engine::act
