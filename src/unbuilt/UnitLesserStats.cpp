/*
 * A row of const float getters, each of which calls unbuilt() and returns 0.0f. A getter and its
 * Basic partner are computed apart: neither calls the other, and no equipment, buff or level
 * enters the result. Changing one of them therefore leaves the rest as they are.
 */
#include "battle/unit/VU5UnitLayer.h"
#include "unbuilt/Unbuilt.h"

// clang-format off
float VU5UnitLayer::getStrBasic() const { unbuilt(); return {}; }
float VU5UnitLayer::getStr() const { unbuilt(); return {}; }
float VU5UnitLayer::getDexBasic() const { unbuilt(); return {}; }
float VU5UnitLayer::getDex() const { unbuilt(); return {}; }
float VU5UnitLayer::getIntBasic() const { unbuilt(); return {}; }
// Takes a bool that getStr() and getDex() do not have; it is ignored, and both values give 0.0f.
float VU5UnitLayer::getInt(bool) const { unbuilt(); return {}; }
float VU5UnitLayer::getCritRateBasic() const { unbuilt(); return {}; }
// As a chance, 0.0f fails a roll < rate test for every roll from 0 up, but a roll <= rate test
// would still succeed on a roll of exactly 0.
float VU5UnitLayer::getCritRate() const { unbuilt(); return {}; }
float VU5UnitLayer::getCritDemageBasic() const { unbuilt(); return {}; }
// Used as a multiplier this gives no damage at all rather than unchanged damage: 40.0f * 0.0f is
// 0.0f, while a neutral factor would be 1.0f.
float VU5UnitLayer::getCritDemage() const { unbuilt(); return {}; }
float VU5UnitLayer::getHealCrit() const { unbuilt(); return {}; }
float VU5UnitLayer::getSneakBasic() const { unbuilt(); return {}; }
float VU5UnitLayer::getSneakRate() const { unbuilt(); return {}; }
float VU5UnitLayer::getCaromRate() const { unbuilt(); return {}; }
float VU5UnitLayer::getCaromDemageBasic() const { unbuilt(); return {}; }
float VU5UnitLayer::getCaromDemage() const { unbuilt(); return {}; }
float VU5UnitLayer::getFireDemage() const { unbuilt(); return {}; }
float VU5UnitLayer::getIceDemage() const { unbuilt(); return {}; }
float VU5UnitLayer::getStealRateBasic() const { unbuilt(); return {}; }
float VU5UnitLayer::getStealRate() const { unbuilt(); return {}; }
float VU5UnitLayer::getTrainBasic() const { unbuilt(); return {}; }
float VU5UnitLayer::getPlayBasic() const { unbuilt(); return {}; }
float VU5UnitLayer::getCurePointBasic() const { unbuilt(); return {}; }
float VU5UnitLayer::getBloodRate() const { unbuilt(); return {}; }
float VU5UnitLayer::getDevoutPoint() const { unbuilt(); return {}; }
