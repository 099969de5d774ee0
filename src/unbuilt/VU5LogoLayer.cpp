/*
 * Calls unbuilt() before BaseLayer::init, whose result it returns unchanged.
 */
#include "scenes/login/VU5LogoLayer.h"

#include "unbuilt/Unbuilt.h"

bool VU5LogoLayer::init(Ref* data) {
    unbuilt();
    return BaseLayer::init(data);
}
