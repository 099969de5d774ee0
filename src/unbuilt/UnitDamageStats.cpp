/*
 * Each getter calls unbuilt(), then returns zero in its own type.
 */
#include "battle/unit/VU5UnitLayer.h"
#include "unbuilt/Unbuilt.h"

// clang-format off
int VU5UnitLayer::getFirmDemage() const { unbuilt(); return {}; }
float VU5UnitLayer::getDemageBasic() const { unbuilt(); return {}; }
float VU5UnitLayer::getDemage() const { unbuilt(); return {}; }
