/*
 * Construction passes nothing to a base class and only calls unbuilt().
 */
#include "battle/results/VU5ResultPanel.h"
#include "unbuilt/Unbuilt.h"

VU5ResultPanel::VU5ResultPanel() {
    unbuilt();
}
