/*
 * Action queries and threads on a unit report a defect; the queries then answer false or 0.
 */
#include "battle/unit/VU5UnitLayer.h"
#include "unbuilt/Unbuilt.h"

// clang-format off
void VU5UnitLayer::actionCountAdd(float) { unbuilt(); }
// The false is fixed, so a loop that waits on this answer for readiness would not end.
bool VU5UnitLayer::isReadyToAction() const { unbuilt(); return {}; }
int VU5UnitLayer::actionMode() const { unbuilt(); return {}; }
int VU5UnitLayer::realActionMode() const { unbuilt(); return {}; }
void VU5UnitLayer::castAction() { unbuilt(); }
bool VU5UnitLayer::hasPvPAction() const { unbuilt(); return {}; }
void VU5UnitLayer::doPvPActionThread() { unbuilt(); }
void VU5UnitLayer::actionAfterTime() { unbuilt(); }
void VU5UnitLayer::loseHealthThread() { unbuilt(); }
