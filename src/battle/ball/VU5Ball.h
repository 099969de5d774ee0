#pragma once

#include "battle/state/BallState.h"

/// Everything that carries a hit: arrows, spells, charging riders, ground fires and the unseen blow of a sword. Its
/// maker fills in the payload and moves its picture; the detection loop finds whom it touches. The node is not in the
/// scene, but it is running, so timers and actions work on it.
class VU5Ball : public Node,
                public BallFlight,
                public BallReach,
                public BallDamage,
                public BallPayload,
                public BallAftermath {
public:
    // Rules (ball/VU5Ball.cpp)

    /// A ball of a kind, with its properties and its picture.
    explicit VU5Ball(int type = ballKind::Blank);
    void initProper();
    void logicBegin();
    void logicThead();
    /// Null is ignored.
    VU5Ball* setHost(VU5UnitLayer* unit);
    /// The unit it belongs to, while that is there.
    VU5UnitLayer* getHost() const { return followsHost ? host.get() : nullptr; }
    /// Pixels per second.
    int getSpeed() const;
    Rect getRect() const;
    bool isHit(const Rect& unitBox, Point unitFeet) const;
    bool needRotate() const;
    bool needFlip() const;
    bool isFly() const;
    void adjustDirection(Point toward);
    void adjustSpeed(float gameSpeed);
    void cleanHitRecords();
    /// Wakes a dormant ball later.
    void validAfterTime(float seconds);
    void invalidThread();
    /// Puts the ball into play later, and keeps it alive until then.
    void addBallAfterTime(float seconds);
    void cantMirrorThread();
    void blackFrostThread();
    void delayExplode(float seconds);
    /// Ends it after so many ticks.
    void setLifetime(float ticks) {
        hasLifetime = true;
        lifetime = ticks;
    }
    /// Lets it fly on through those it hits, and hit them again after so many ticks.
    void keepHitRecords(int period) {
        keepsHitRecords = true;
        hitRecordPeriod = period;
    }
    /// Steps for an action sequence that wake the ball and end it.
    Action* wakeStep();
    Action* endStep();

    // Pictures (ball/BallPictures.cpp)

    void initImage();
    void initEffect();
    void animate(float gameSpeed);
    /// The attack of a rider or soldier.
    void animate2(float gameSpeed);
    void selfEndAnimate();
    void pokerAnimate();
    void chituEffect();
    void setSkyKnightIndex(int index, int skin);
};
