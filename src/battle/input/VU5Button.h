#pragma once

#include "battle/BattleFwd.h"
#include "battle/input/RingEntry.h"

/// One button of the ring round a cell. The first tap chooses it and the second carries it out.
class VU5Button : public Node {
public:
    VU5Button();
    void turnTo(int id, int newKind);
    /// Redraws it from its kind and the state of the battle, and unchooses it.
    void reset();
    /// The price in gold, or NoPrice.
    int getCost();
    void buttonShow();
    void choosen();
    bool isSkillInUse(int skillId) const;
    void showHighLight();
    void hideHighLight();
    void gray();
    void unGray();

    static constexpr int NoPrice = -100;

    int kind = ringKind::Build;
    int typeId = 0;
    Weak<VU5Field> cell;
    bool chosen = false;
    bool locked = false;
    int gearShare = 0; ///< the part of the price that is paid in gears
};
