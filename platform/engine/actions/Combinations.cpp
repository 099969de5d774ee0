// The actions that hold other actions.

#include "engine/actions/Actions.h"

#include <limits>

namespace engine::act {
namespace {

using Members = std::vector<Action*>;

/// Holds actions and hands time on to them, so that none is lost between one and the next.
class Combination : public Action {
public:
    Combination(float seconds, const Members& list) : Action(seconds), members(list.begin(), list.end()) {}

    Action* clone() const override { return rebuildWith(&Action::clone, false); }
    Action* reverse() const override { return rebuildWith(&Action::reverse, true); }
    void cancel() override {
        Action::cancel();
        for (const auto& member : members)
            member->cancel();
    }
    /// Under easing, progress is turned back into time, which only goes forward.
    void update(float progress) override {
        // The sum of the members' durations is rounded, and must not leave the last ones out.
        const double slack = progress >= 1 ? 1e-4 * duration : 0;
        // Here elapsed is the time already handed on. At progress 0.5 of 2 seconds, with 0.8
        // handed on, 0.2 follow; if the curve then falls back to 0.45, nothing does.
        const double time = std::max(progress * duration + slack, elapsed);
        if (!done)
            advance(time - std::exchange(elapsed, time));
    }

protected:
    /// The same kind of combination over other members.
    virtual Action* rebuild(const Members& list) const = 0;

    std::vector<Strong<Action>> members;

private:
    // Derives every member through its own override, and gives null if a single one cannot be
    // derived. For a reverse the order turns as well, so the last change is undone first.
    Action* rebuildWith(Action* (Action::*derive)() const, bool backwards) const {
        Members list;
        for (const auto& member : members)
            list.push_back((member.get()->*derive)());
        if (backwards)
            std::ranges::reverse(list);
        return std::ranges::count(list, nullptr) == 0 ? rebuild(list) : nullptr;
    }
};

class Sequence : public Combination {
public:
    using Combination::Combination;

    double advance(double seconds) override {
        while (current < members.size()) {
            Action& member = *members[current];
            // A member starts only when its turn comes, so it begins from the state in which the
            // earlier ones left the node.
            if (!std::exchange(currentStarted, true)) {
                // Once a member has stopped the sequence, only the immediate ones behind it still happen.
                if (done && member.getDuration() > 0)
                    return 0;
                member.start(target);
            }
            seconds = member.advance(seconds);
            if (!member.isDone())
                return 0;
            ++current;
            currentStarted = false;
        }
        done = true;
        return seconds;
    }

private:
    void onStart() override {
        current = 0;
        currentStarted = false;
    }
    Action* rebuild(const Members& list) const override { return sequenceOf(list); }

    std::size_t current = 0;
    bool currentStarted = false;
};

// The smallest rest is that of the member that ended last: 0.4 seconds given to members of 0.1 and
// 0.3 leave 0.3 and 0.1, so 0.1 is returned. A member still running returns 0.
class Spawn : public Combination {
public:
    using Combination::Combination;

    double advance(double seconds) override {
        double rest = seconds;
        for (const auto& member : members)
            if (!member->isDone())
                rest = std::min(rest, member->advance(seconds));
        // Worked out anew each time. A cancelled spawn stays done because cancel() has marked its
        // members too.
        done = std::ranges::all_of(members, &Action::isDone);
        return rest;
    }

private:
    void onStart() override {
        for (const auto& member : members)
            member->start(target);
    }
    Action* rebuild(const Members& list) const override { return spawnOf(list); }
};

class Repeat : public Combination {
public:
    static constexpr int ForEver = std::numeric_limits<int>::max();

    Repeat(Action* action, int times) : Combination(action->getDuration() * times, {action}), times(times) {}

    // Time left from one round goes into the next: 1 second given to rounds of 0.4 completes two
    // and puts 0.2 into the third.
    double advance(double seconds) override {
        Action& action = *members[0];
        for (;;) {
            seconds = action.advance(seconds);
            // A callback within the round may have cancelled this repeat, which marks the action
            // done as well. Without the test of done, that would count as a finished round and
            // start another.
            if (done || !action.isDone())
                return 0;
            if (++rounds == times) {
                done = true;
                return seconds;
            }
            action.start(target);
            // Endless rounds that take no time are spread out, one to a step.
            if (times == ForEver && action.getDuration() < Instant)
                return 0;
        }
    }

private:
    // A round shorter than this counts as taking no time. An action of no length gives back all
    // the time it gets, so endless rounds of it would never leave the loop in advance().
    static constexpr float Instant = 1e-4f;

    void onStart() override {
        rounds = 0;
        members[0]->start(target);
    }
    Action* rebuild(const Members& list) const override { return make<Repeat>(list[0], times); }

    int times;
    int rounds = 0;
};

class Targeted : public Combination {
public:
    Targeted(Node* node, Action* action) : Combination(action->getDuration(), {action}), node(node) {}

    double advance(double seconds) override {
        // Advanced even while the node lives, so that its clock is right if it has to take over.
        const double timeLeft = standIn->advance(seconds);
        const double rest = node ? members[0]->advance(seconds) : timeLeft;
        // The node is tested again because the action may just have destroyed it. The |= keeps a
        // cancelled action done.
        done |= (node ? members[0] : standIn)->isDone();
        return rest;
    }

private:
    void onStart() override {
        standIn->start(target);
        if (node)
            members[0]->start(node);
    }
    Action* rebuild(const Members& list) const override { return make<Targeted>(node, list[0]); }

    Weak<Node> node;
    /// Keeps the time in case the node dies.
    Strong<Action> standIn = make<Action>(getDuration());
};

// Keeps its own clock through Action::advance() and hands on bent progress, where the other
// combinations hand on time.
class Ease : public Combination {
public:
    using Curve = std::function<float(float)>;

    Ease(Action* action, Curve curve) : Combination(action->getDuration(), {action}), curve(std::move(curve)) {}

    // From 1 on the curve is passed by, so the action ends exactly at 1 whatever rounding the
    // curve has.
    void update(float progress) override { members[0]->update(progress >= 1 ? 1 : curve(progress)); }
    // The inner action's advance() is not called here, so its finish() must be passed on.
    void finish() override { members[0]->finish(); }

private:
    void onStart() override { members[0]->start(target); }
    Action* rebuild(const Members& list) const override { return make<Ease>(list[0], curve); }

    Curve curve;
};

Members withoutNulls(Members list) {
    std::erase(list, nullptr);
    return list;
}

/// Easing goes inside a speed wrapper, which keeps its speed and its tag.
Action* ease(Action* action, Ease::Curve curve) {
    if (auto* wrapper = dynamic_cast<Speed*>(action)) {
        // The new Ease takes hold of the inner action before the wrapper lets go of it. A null
        // action fails the cast and comes back as null below.
        wrapper->setInnerAction(make<Ease>(wrapper->getInnerAction(), std::move(curve)));
        return wrapper;
    }
    return action ? make<Ease>(action, std::move(curve)) : nullptr;
}

/// The curve that ends as `curve` begins.
auto mirrored(auto curve) {
    // With a squared curve, 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
    return [=](float t) { return 1 - curve(1 - t); };
}

/// `curve` in the first half and its mirror image in the second.
auto bothEnds(auto curve) {
    // With a squared curve, 0.25 gives 0.125 and 0.75 gives 0.875. Curves that run from 0 to 1
    // meet at 0.5 in the middle.
    return [=](float t) { return t < 0.5f ? curve(2 * t) / 2 : 1 - curve(2 - 2 * t) / 2; };
}

auto power(float rate) {
    return [=](float t) { return std::pow(t, rate); };
}

float sineIn(float t) {
    // A quarter turn of the cosine: half the time gives about 0.29.
    return 1 - std::cos(toRadians(90 * t));
}

float exponentialIn(float t) {
    // The formula alone gives about 0.001 at 0, so the start is set apart to be exact.
    return t == 0 ? 0 : std::exp2(10 * (t - 1));
}

/// A fall and three rebounds, each a quarter as high as the one before.
float bounceOut(float t) {
    constexpr struct {
        float end, peak, height;
    } arcs[] = {{1, 0, 1}, {2, 1.5f, 1 / 4.0f}, {2.5f, 2.25f, 1 / 16.0f}, {2.75f, 2.625f, 1 / 64.0f}};
    // Time is counted in lengths of the first fall, 2.75 in all. Half way is 1.375, in the second
    // arc: 1 - 0.25 + 0.125 * 0.125, about 0.77. Neighbouring arcs meet at 1.
    const float time = t * std::rbegin(arcs)->end;
    for (const auto& arc : arcs)
        if (time < arc.end)
            return 1 - arc.height + (time - arc.peak) * (time - arc.peak);
    return 1;
}

} // namespace

Action* sequenceOf(const Members& actions) {
    const Members list = withoutNulls(actions);
    float seconds = 0;
    for (const Action* action : list)
        seconds += action->getDuration();
    return make<Sequence>(seconds, list);
}

Action* spawnOf(const Members& actions) {
    const Members list = withoutNulls(actions);
    float seconds = 0;
    for (const Action* action : list)
        seconds = std::max(seconds, action->getDuration());
    return make<Spawn>(seconds, list);
}

Action* repeat(Action* action, int times) {
    // Without an action or with no rounds this is an empty delay rather than null, so the result
    // can still be run.
    return action && times > 0 ? make<Repeat>(action, times) : delay(0);
}

Action* repeatForever(Action* action) {
    return repeat(action, Repeat::ForEver);
}

Action* targeted(Node* node, Action* action) {
    // Null is passed on, and sequenceOf() and spawnOf() leave it out.
    return action ? make<Targeted>(node, action) : nullptr;
}

Speed* speed(Action* action, float factor) {
    // The constructor of Speed reads the inner action's duration, so a null must be replaced
    // first.
    return make<Speed>(action ? action : delay(0), factor);
}

Action* easeIn(Action* action, float rate) {
    return ease(action, power(rate));
}

Action* easeOut(Action* action, float rate) {
    // The inverse power rises fast and then slows: at rate 2, a quarter of the time gives half the
    // way.
    return ease(action, power(1 / rate));
}

Action* easeInOut(Action* action, float rate) {
    return ease(action, bothEnds(power(rate)));
}

Action* easeSineIn(Action* action) {
    return ease(action, sineIn);
}

Action* easeSineOut(Action* action) {
    return ease(action, mirrored(sineIn));
}

Action* easeSineInOut(Action* action) {
    return ease(action, bothEnds(sineIn));
}

Action* easeExponentialIn(Action* action) {
    return ease(action, exponentialIn);
}

Action* easeExponentialOut(Action* action) {
    return ease(action, mirrored(exponentialIn));
}

Action* easeExponentialInOut(Action* action) {
    return ease(action, bothEnds(exponentialIn));
}

Action* easeBounceIn(Action* action) {
    // The bounce is written as an ending, so here the beginning is the mirrored one, the other way
    // round from the sine and exponential curves.
    return ease(action, mirrored(bounceOut));
}

Action* easeBounceOut(Action* action) {
    return ease(action, bounceOut);
}

} // namespace engine::act
