/*
 * Runs unbuilt() first and then lets BaseLayer::init decide the result.
 */
#include "scenes/login/VU5StartGameLayer.h"

#include "unbuilt/Unbuilt.h"

bool VU5StartGameLayer::init(Ref* data) {
    unbuilt();
    return BaseLayer::init(data);
}
