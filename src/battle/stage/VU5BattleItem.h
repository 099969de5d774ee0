#pragma once

#include "app/Engine.h"

/// The framed icon of an item that is being picked up.
class VU5BattleItem : public Node {
public:
    VU5BattleItem();
    void setItem(int id, bool flag);

    int itemId = 0;
    bool itemFlag = true;
};
