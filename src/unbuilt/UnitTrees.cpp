/*
 * Covers the tree, plant and netted-monster behaviour of a unit by calling unbuilt(). The
 * readiness checks return false and the field lookup returns null, while the animation calls leave
 * no state in these bodies. Begin and end calls are not linked, so treeSkinEnd does not need an
 * earlier treeSkinBegin.
 */
#include "battle/unit/VU5UnitLayer.h"
#include "unbuilt/Unbuilt.h"

// clang-format off
bool VU5UnitLayer::isTreeRedReadytoHeal() const { unbuilt(); return {}; }
bool VU5UnitLayer::isTreeBlueReadytoBind() const { unbuilt(); return {}; }
bool VU5UnitLayer::isTreeYellowReadytoMagic() const { unbuilt(); return {}; }
bool VU5UnitLayer::isTreeElderReadytoMagic() const { unbuilt(); return {}; }
bool VU5UnitLayer::isShadowSeedReadytoMagic() const { unbuilt(); return {}; }
bool VU5UnitLayer::isMushRoomReadytoAttack() const { unbuilt(); return {}; }
bool VU5UnitLayer::isWaterDragonReadytoMove() const { unbuilt(); return {}; }
bool VU5UnitLayer::isTreeAncientReadytoMagic() const { unbuilt(); return {}; }
bool VU5UnitLayer::isTreeVinesReadytoMagic() const { unbuilt(); return {}; }
// Null means no field to change, and transformTree does not call this lookup itself.
VU5Field* VU5UnitLayer::getFieldTreeToTransform() const { unbuilt(); return {}; }
void VU5UnitLayer::transformTree() { unbuilt(); }
void VU5UnitLayer::treeElderAnimate() { unbuilt(); }
// An ordinary function call: no thread or loop is created here.
void VU5UnitLayer::shadowSeedThread() { unbuilt(); }
void VU5UnitLayer::mushRoomMagicAnimate() { unbuilt(); }
void VU5UnitLayer::treeSkinBegin(int) { unbuilt(); }
void VU5UnitLayer::treeSkinEnd() { unbuilt(); }
void VU5UnitLayer::treeGrowUpAnimate() { unbuilt(); }
void VU5UnitLayer::treeGrowThread() { unbuilt(); }
// shapeAnimate(0.5f) returns 0.0f, as does opShapeAnimate(0.5f), so neither echoes its input.
float VU5UnitLayer::shapeAnimate(float) { unbuilt(); return {}; }
float VU5UnitLayer::opShapeAnimate(float) { unbuilt(); return {}; }
void VU5UnitLayer::hideTreeBranch() { unbuilt(); }
void VU5UnitLayer::showTreeBranch(float) { unbuilt(); }
void VU5UnitLayer::treeAncientShowBarchs() { unbuilt(); }
void VU5UnitLayer::treeHeartBomb() { unbuilt(); }
// Does not wait and does not call treeHeartBomb.
void VU5UnitLayer::treeHeartBombAfterTime() { unbuilt(); }
void VU5UnitLayer::treeBossDieWhenForeverStage() { unbuilt(); }
// The float is not kept, so monsterNetThread has no value from here to count down.
void VU5UnitLayer::monsterBeNet(float) { unbuilt(); }
void VU5UnitLayer::monsterNetThread() { unbuilt(); }
void VU5UnitLayer::monsterReadyFly() { unbuilt(); }
