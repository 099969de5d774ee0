#pragma once

#include "framework/BaseLayer.h"

/// The title screen, from which the player signs in.
class VU5StartGameLayer : public BaseLayer {
public:
    bool init(Ref* data) override;
};
