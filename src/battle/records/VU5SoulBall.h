#pragma once

#include "app/Engine.h"

/// A soul orb that flies with a green trail. Whoever sends it puts all three nodes on the map and moves the soul.
class VU5SoulBall : public Node {
public:
    VU5SoulBall();
    /// From now on the trail follows the soul.
    void logic();
    /// Takes the orb, the soul and the trail off the map.
    void clean();

    Strong<Sprite> soul;
    Strong<MotionStreak> trail;
};
