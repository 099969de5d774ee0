#pragma once

#include "app/Engine.h"

/// Takes its node once round a circle. Angles are degrees from the top of the circle, in the direction of travel.
class RoundByAction : public Action {
public:
    RoundByAction(float seconds, Point centre, float radius, float startAngle, bool counterClockwise)
        : Action{seconds}, centre{centre}, radius{radius}, startAngle{startAngle}, counterClockwise{counterClockwise} {}

    static RoundByAction* create(float seconds, Point centre, float radius, float startAngle, bool counterClockwise) {
        return make<RoundByAction>(seconds, centre, radius, startAngle, counterClockwise);
    }

    void update(float progress) override {
        const float angle = toRadians(startAngle + 360 * progress);
        const float side = counterClockwise ? -1 : 1;
        if (target)
            target->setPosition(centre + Point{side * std::sin(angle), std::cos(angle)} * radius);
    }

private:
    Point centre;
    float radius;
    float startAngle;
    bool counterClockwise;
};
