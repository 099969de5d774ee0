/*
 * Backs the skill-learning calls with bodies that call unbuilt(); no unit is read or given a skill
 * here.
 */
#include "battle/VU5BattleLayer.h"
#include "unbuilt/Unbuilt.h"

void VU5BattleLayer::processLearnSkill(VU5UnitLayer*, int, int) {
    unbuilt();
}

void VU5BattleLayer::processLearnFreeSkill(VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::processLearnUltraSkill(VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::processLearnSkillAll(VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::learnPiranhas(bool) {
    unbuilt();
}

// Gives a value-initialised list if unbuilt() returns; the unit's position plays no part.
FieldList VU5BattleLayer::getFieldsFront(VU5UnitLayer*) {
    unbuilt();
    return {};
}
