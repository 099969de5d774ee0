/*
 * Keeps an action's clock: start() resets it, and advance() turns elapsed time into progress until
 * the last update at 1. The seconds left over go back to the caller, which can pass them to a
 * following action.
 */
#include "engine/actions/Action.h"

namespace engine {

Action* Action::setTag(int value) {
    tag = value;
    return this;
}

void Action::start(Node* node) {
    target = node;
    elapsed = 0;
    done = false;
    onStart();
}

double Action::advance(double seconds) {
    // Durations are single-precision: 0.1f is a hair more than ten steps, and must still end with the tenth.
    const double rounding = 1e-6 * (1 + duration);
    elapsed += seconds;
    if (elapsed < duration - rounding) {
        update(static_cast<float>(elapsed / duration));
        return 0;
    }
    update(1);
    finish();
    done = true;
    return std::max(elapsed - duration, 0.0);
}

Speed::Speed(Action* inner, float speed) : Action(inner->getDuration()), inner(inner), speed(speed) {}

Action* Speed::clone() const {
    Action* copy = inner->clone();
    return copy ? make<Speed>(copy, speed) : nullptr;
}

double Speed::advance(double seconds) {
    // Read once, as a callback inside may change the speed, and the rest must be divided by the
    // factor that multiplied it.
    const double factor = speed;
    if (!(factor > 0))
        return 0;
    const double rest = inner->advance(seconds * factor);
    done = inner->isDone();
    return rest / factor;
}

void Speed::cancel() {
    Action::cancel();
    inner->cancel();
}

} // namespace engine
