#pragma once

#include "battle/BattleFwd.h"

/// The gem that a crab leaves on a cell for other monsters to pick up.
class VU5Gem : public Node {
public:
    VU5Gem();
    void addGem(int kind, Point place, VU5Field* cell);
    void cleanGem();
    Rect getRect() const;
    void imgAnimate();

    int gemType = -1; ///< red, green, yellow, blue
    float remainTime = 300;
    Weak<VU5Field> gemCell;

private:
    void logicThread();

    Weak<Sprite> gemTop; ///< blinks when the gem is taken
    Weak<Sprite> gemBase;
    bool isBlinking = false;
    UnitLinks takers; ///< each monster has its effect once
};
