// The actions that change one node.

#include "engine/actions/Actions.h"

namespace engine::act {
namespace {

/// Reads a value when it starts, and then applies it together with the progress.
template <class Read, class Apply>
class Change : public Action {
public:
    using Undo = std::function<Action*()>;

    Change(float seconds, Read read, Apply apply, Undo undo)
        : Action(seconds), read(std::move(read)), apply(std::move(apply)), undo(std::move(undo)) {}
    // The copy takes the functions but not `initial`, so it reads a value of its own when it
    // starts.
    Action* clone() const override { return make<Change>(getDuration(), read, apply, undo); }
    // Null when no undo was given, as for `moveTo` and `place`.
    Action* reverse() const override { return undo ? undo() : nullptr; }
    // Hands over `initial` by reference, so `travel` can keep its running state there from one
    // update to the next.
    void update(float progress) override { apply(*target, initial, progress); }

private:
    // Read as late as this so that the change begins from what earlier actions have left, not from
    // the node as it was when the action was made.
    void onStart() override { initial = read(*target); }

    Read read;
    Apply apply;
    Undo undo;
    std::invoke_result_t<Read, Node&> initial{};
};

template <class Read, class Apply>
Action* change(float seconds, Read read, Apply apply, std::function<Action*()> undo = {}) {
    return make<Change<Read, Apply>>(seconds, std::move(read), std::move(apply), std::move(undo));
}

template <class Apply>
Action* simple(float seconds, Apply apply, std::function<Action*()> undo = {}) {
    return change(
        seconds, [](Node&) { return false; },
        [apply = std::move(apply)](Node& node, bool, float progress) mutable { apply(node, progress); },
        std::move(undo));
}

/// Moves along `path(start, progress)`, an offset from the start, on top of whatever else moves the node.
template <class Path>
Action* travel(float seconds, Path path, std::function<Action*()> undo = {}) {
    struct Trip {
        Point start;
        /// Where the path begins now that others have moved the node, and where this action last put it.
        Point base;
        Point last;
    };
    const auto read = [](Node& node) { return Trip{node.getPosition(), node.getPosition(), node.getPosition()}; };
    const auto apply = [path](Node& node, Trip& trip, float progress) {
        // Any difference from `last` is the work of other movers and shifts the base. If a move by
        // (10, 0) from (0, 0) has put the node at (5, 0) and something lifts it to (5, 3), the
        // base becomes (0, 3) and the move ends at (10, 3).
        trip.base += node.getPosition() - trip.last;
        trip.last = trip.base + path(trip.start, progress);
        node.setPosition(trip.last);
    };
    return change(seconds, read, apply, std::move(undo));
}

// A cubic curve whose first point is zero, so the term for that point is left out. It gives zero
// at t = 0 and `end` at t = 1.
Point bezier(Point control1, Point control2, Point end, float t) {
    const float rest = 1 - t;
    return control1 * (3 * t * rest * rest) + control2 * (3 * t * t * rest) + end * (t * t * t);
}

// The parabola 4h(1 - h) is 0 at both ends of a hop and 1 in its middle. With 2 jumps, progress
// 0.25 gives h = 0.5: full height, a quarter of the way. At progress 1 the remainder is 0, so the
// node lands on `offset`.
Point hops(Point offset, float height, int jumps, float progress) {
    const float inHop = std::fmod(progress * jumps, 1.0f);
    return offset * progress + Point{0, height * 4 * inHop * (1 - inHop)};
}

// Fractions are cut off, so halfway from 0 to 255 is 127. The clamp keeps a channel valid when
// progress runs below 0 or above 1.
int mixChannel(int from, int to, float progress) {
    return std::clamp(static_cast<int>(std::lerp(from, to, progress)), 0, 255);
}

Point scaleOf(Node& node) {
    return {node.getScaleX(), node.getScaleY()};
}

void mixScale(Node& node, Point from, Point to, float progress) {
    node.setScale(std::lerp(from.x, to.x, progress), std::lerp(from.y, to.y, progress));
}

float rotationOf(Node& node) {
    return node.getRotation();
}

Action* fade(float seconds, int opacity, std::function<Action*()> undo) {
    return change(
        seconds, [](Node& node) { return node.getOpacity(); },
        [=](Node& node, int from, float progress) { node.setOpacity(mixChannel(from, opacity, progress)); },
        std::move(undo));
}

} // namespace

Action* call(std::function<void()> callback) {
    return simple(0, [callback = std::move(callback)](Node&, float) { callback(); });
}

Action* callWithNode(std::function<void(Node*)> callback) {
    return simple(0, [callback = std::move(callback)](Node& node, float) { callback(&node); });
}

// The reverse hides the node whatever its visibility was before, since nothing is read at the
// start.
Action* show() {
    return simple(
        0, [](Node& node, float) { node.setVisible(true); }, hide);
}

Action* hide() {
    return simple(
        0, [](Node& node, float) { node.setVisible(false); }, show);
}

Action* place(Point position) {
    return simple(0, [=](Node& node, float) { node.setPosition(position); });
}

Action* removeSelf(bool cleanUp) {
    return simple(0, [=](Node& node, float) { node.removeFromParent(cleanUp); });
}

Action* delay(float seconds) {
    return simple(
        seconds, [](Node&, float) {}, [=] { return delay(seconds); });
}

Action* moveBy(float seconds, Point offset) {
    return travel(
        seconds, [=](Point, float progress) { return offset * progress; }, [=] { return moveBy(seconds, -offset); });
}

// The offset is worked out from the start alone, so a shift by another mover is added to the end
// point.
Action* moveTo(float seconds, Point position) {
    return travel(seconds, [=](Point start, float progress) { return (position - start) * progress; });
}

// Backwards the curve starts at `end`, so the control points swap and are measured from there: (0,
// 50), (100, 50), (100, 0) becomes (0, 50), (-100, 50), (-100, 0).
Action* bezierBy(float seconds, Point control1, Point control2, Point end) {
    return travel(
        seconds, [=](Point, float progress) { return bezier(control1, control2, end, progress); },
        [=] { return bezierBy(seconds, control2 - end, control1 - end, -end); });
}

Action* bezierTo(float seconds, Point control1, Point control2, Point end) {
    return travel(seconds, [=](Point start, float progress) {
        return bezier(control1 - start, control2 - start, end - start, progress);
    });
}

Action* jumpBy(float seconds, Point offset, float height, int jumps) {
    return travel(
        seconds, [=](Point, float progress) { return hops(offset, height, jumps, progress); },
        [=] { return jumpBy(seconds, -offset, height, jumps); });
}

Action* jumpTo(float seconds, Point position, float height, int jumps) {
    return travel(seconds,
                  [=](Point start, float progress) { return hops(position - start, height, jumps, progress); });
}

Action* scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Action* scaleTo(float seconds, float x, float y) {
    return change(seconds, scaleOf, [=](Node& node, Point from, float progress) {
        mixScale(node, from, {x, y}, progress);
    });
}

Action* scaleBy(float seconds, float factor) {
    return scaleBy(seconds, factor, factor);
}

Action* scaleBy(float seconds, float x, float y) {
    return change(
        seconds, scaleOf,
        [=](Node& node, Point from, float progress) {
            // From scale 2 a factor of 3 ends at 6, and the undo's factor of 1/3 leads back to 2.
            mixScale(node, from, {from.x * x, from.y * y}, progress);
        },
        [=] { return scaleBy(seconds, 1 / x, 1 / y); });
}

Action* rotateTo(float seconds, float degrees) {
    // The remainder lies between -180 and 180, so the node takes the shorter way. From 350 to 10
    // it is 20: the turn begins at -10, which looks the same as 350, and ends at 10.
    return change(seconds, rotationOf, [=](Node& node, float from, float progress) {
        // Ends on the very angle asked for, whatever whole turns the node has gathered.
        node.setRotation(degrees - std::remainder(degrees - from, 360.0f) * (1 - progress));
    });
}

Action* rotateBy(float seconds, float degrees) {
    return change(
        seconds, rotationOf,
        [=](Node& node, float from, float progress) { node.setRotation(from + degrees * progress); },
        [=] { return rotateBy(seconds, -degrees); });
}

Action* fadeTo(float seconds, int opacity) {
    return fade(seconds, opacity, {});
}

Action* fadeIn(float seconds) {
    return fade(seconds, 255, [=] { return fadeOut(seconds); });
}

Action* fadeOut(float seconds) {
    return fade(seconds, 0, [=] { return fadeIn(seconds); });
}

Action* tintTo(float seconds, Color tint) {
    return change(
        seconds, [](Node& node) { return node.getColor(); },
        [=](Node& node, Color from, float progress) {
            node.setColor({mixChannel(from.r, tint.r, progress), mixChannel(from.g, tint.g, progress),
                           mixChannel(from.b, tint.b, progress)});
        });
}

Action* blink(float seconds, int times) {
    return change(
        seconds, [](Node& node) { return node.isVisible(); },
        [=](Node& node, bool wasVisible, float progress) {
            // Each blink is hidden for its first half and visible for its second. The end needs a
            // case of its own, since the remainder at progress 1 is 0 and would leave the node
            // hidden.
            node.setVisible(progress >= 1 ? wasVisible : std::fmod(progress * times, 1.0f) > 0.5f);
        });
}

Action* tween(float seconds, std::function<void(Node&, float)> apply) {
    return simple(seconds, std::move(apply));
}

} // namespace engine::act
