#pragma once

#include "framework/BaseLayer.h"

/// The developers' screen for trying out endless battles.
class VU5EndlessLayer : public BaseLayer {
public:
    bool init(Ref* data = nullptr) override;
};
