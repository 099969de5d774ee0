/*
 * Calls unbuilt() first, then returns the result of BaseLayer::init for the same data.
 */
#include "devtools/VU5EndlessLayer.h"
#include "unbuilt/Unbuilt.h"

bool VU5EndlessLayer::init(Ref* data) {
    unbuilt();
    return BaseLayer::init(data);
}
