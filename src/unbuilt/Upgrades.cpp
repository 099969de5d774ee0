/*
 * Handles tower upgrades, hero building and forge work for the battle layer by calling unbuilt().
 * The unit and skill pointers are not dereferenced, and no cost or level is changed in these
 * bodies.
 */
#include "battle/VU5BattleLayer.h"
#include "unbuilt/Unbuilt.h"

void VU5BattleLayer::processTowerUpgrade(VU5UnitLayer*, int) {
    unbuilt();
}

void VU5BattleLayer::processTowerJob(VU5UnitLayer*, int) {
    unbuilt();
}

void VU5BattleLayer::processTowerSkin(VU5UnitLayer*) {
    unbuilt();
}

// False reads as "building is allowed", whatever number is passed; processBuildHero does not ask
// this question itself.
bool VU5BattleLayer::cantHeroBuild(int) const {
    unbuilt();
    return {};
}

void VU5BattleLayer::processBuildHero(int) {
    unbuilt();
}

void VU5BattleLayer::processUnbuildHero(int) {
    unbuilt();
}

void VU5BattleLayer::processUnitTypes() {
    unbuilt();
}

void VU5BattleLayer::processLearnForgeLevel(VU5UnitLayer*, VU5Skill*) {
    unbuilt();
}

void VU5BattleLayer::forgeTableUpgrade(VU5UnitLayer*, int) {
    unbuilt();
}

// Separate from forgeTableUpgrade, which does not call it.
void VU5BattleLayer::forgeTableUpgradeAnimate(int, Point, int) {
    unbuilt();
}

void VU5BattleLayer::doCraftsManUltra(VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::setBearProper(VU5UnitLayer*) {
    unbuilt();
}
