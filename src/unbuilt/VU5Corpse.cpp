/*
 * Calls unbuilt() and then answers false, whatever the corpse holds.
 */
#include "battle/records/VU5Corpse.h"
#include "unbuilt/Unbuilt.h"

bool VU5Corpse::canBeReborn() const {
    unbuilt();
    return {};
}
