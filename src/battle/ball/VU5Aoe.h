#pragma once

#include "app/ids/BallIds.h"
#include "battle/BattleFwd.h"

/// An area of effect. The detection loop applies it once, to the enemies inside, and drops it. Its side, damage and
/// status payload are those of the blank projectile it carries.
class VU5Aoe : public Ref {
public:
    /// Comes with its carried ball.
    VU5Aoe();

    /// Whether a rectangular area touches a box; a circle never does.
    bool isHit(const Rect& box) const;
    bool isHit(Point point) const;

    Strong<VU5Ball> carriedBall;
    int hitMode = areaMode::Everyone;
    int blastKind = areaBlast::None;
    int shape = areaShape::Circle;
    Point centre;
    int radius = 0;
    int width = 0;
    int height = 0;
    int targetLimit = 0; ///< of a slowing area
    int poisonLimit = 0;
    Weak<VU5UnitLayer> spareUnit; ///< left out by slowing and poisoning areas
    float perExtraTarget = 0;     ///< share by which the damage grows for every enemy beyond the first
    float caughtCount = 0;
    bool addsToStatistics = false;
};
