/*
 * Poison, bleed, inflame, death, cureless, fragile and curse calls report a defect and store
 * nothing on the unit. Since no affliction is recorded, the matching removal calls have nothing to
 * undo, and the getters answer from constants and not from what was applied.
 */
#include "battle/unit/VU5UnitLayer.h"
#include "unbuilt/Unbuilt.h"

// clang-format off
int VU5UnitLayer::poisonedBy(int, int, int, float, bool) { unbuilt(); return {}; }
// Chosen over the five-argument form by its ball pointer; it does not unpack the ball and forward
// to that form.
void VU5UnitLayer::poisonedBy(VU5Ball*) { unbuilt(); }
void VU5UnitLayer::poisonedMaxAfter(int, int, int, float) { unbuilt(); }
void VU5UnitLayer::unPoison() { unbuilt(); }
int VU5UnitLayer::getPoisonMax() const { unbuilt(); return {}; }
float VU5UnitLayer::getPoisonDemageBasic() const { unbuilt(); return {}; }
// Not derived from getPoisonDemageBasic() or getPoisonMax(); it gives 0.0 by itself.
float VU5UnitLayer::getPoisonDemage() const { unbuilt(); return {}; }
void VU5UnitLayer::bleedBy(float, float) { unbuilt(); }
void VU5UnitLayer::unBleed() { unbuilt(); }
void VU5UnitLayer::inflameBy(float, float) { unbuilt(); }
void VU5UnitLayer::unInflame() { unbuilt(); }
void VU5UnitLayer::deathBy(float, float) { unbuilt(); }
void VU5UnitLayer::unDeath() { unbuilt(); }
void VU5UnitLayer::curelessBy(float, float) { unbuilt(); }
void VU5UnitLayer::uncureless() { unbuilt(); }
void VU5UnitLayer::fragileBy(float, float) { unbuilt(); }
void VU5UnitLayer::unFragile() { unbuilt(); }
void VU5UnitLayer::goatCurseBegin(float) { unbuilt(); }
void VU5UnitLayer::goatCurseEnd() { unbuilt(); }
void VU5UnitLayer::unAim() { unbuilt(); }
void VU5UnitLayer::clean(VU5UnitLayer*) { unbuilt(); }
// The answer is a fixed false, and clean() does not consult it.
bool VU5UnitLayer::canBeCleaned() const { unbuilt(); return {}; }
bool VU5UnitLayer::isSteal() const { unbuilt(); return {}; }
bool VU5UnitLayer::canBeStolen() const { unbuilt(); return {}; }
