/*
 * Gives zero for the health, armour and evasion figures of a unit after calling unbuilt(). The
 * basic and final getters do not call each other, so a change to one does not carry over.
 */
#include "battle/unit/VU5UnitLayer.h"
#include "unbuilt/Unbuilt.h"

// clang-format off
int VU5UnitLayer::getFirmHp() const { unbuilt(); return {}; }
float VU5UnitLayer::getHpMaxBasic() const { unbuilt(); return {}; }
// Dividing a float by this 0.0f yields infinity or NaN under IEEE arithmetic, so check it before
// working out a health ratio.
float VU5UnitLayer::getHpMax() const { unbuilt(); return {}; }
// An int, as getFirmHp is, while getHpMax is a float; mixing them converts the int.
int VU5UnitLayer::getDruidTreeHp() const { unbuilt(); return {}; }
float VU5UnitLayer::getApMaxBasic() const { unbuilt(); return {}; }
float VU5UnitLayer::getApMax() const { unbuilt(); return {}; }
float VU5UnitLayer::getTotalApMax() const { unbuilt(); return {}; }
float VU5UnitLayer::getRemitBasic() const { unbuilt(); return {}; }
float VU5UnitLayer::getRemit() const { unbuilt(); return {}; }
float VU5UnitLayer::getDefenseBasic() const { unbuilt(); return {}; }
float VU5UnitLayer::getDefense() const { unbuilt(); return {}; }
float VU5UnitLayer::getDodgeBasic() const { unbuilt(); return {}; }
float VU5UnitLayer::getDodge() const { unbuilt(); return {}; }
