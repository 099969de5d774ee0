#pragma once

#include "app/Engine.h"

/// The face of a dungeon card.
class QDCardLayer : public Layout {
public:
    void setSellBtnVisible(bool shown);
};
