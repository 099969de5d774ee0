/*
 * Resetting the buttons consists of a single call to unbuilt().
 */
#include "scenes/camp/VU5CampLayer.h"

#include "unbuilt/Unbuilt.h"

void VU5CampLayer::resetBtns() {
    unbuilt();
}
