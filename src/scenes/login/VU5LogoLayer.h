#pragma once

#include "framework/BaseLayer.h"

/// The first screen: the logo, and the request for consent.
class VU5LogoLayer : public BaseLayer {
public:
    bool init(Ref* data) override;
};
