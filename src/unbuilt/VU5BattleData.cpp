/*
 * Defines members of VU5BattleData whose bodies consist of a call to unbuilt(). The parameters are
 * unnamed because no body reads them, and no member touches a field or calls another, so the
 * members need no particular order among themselves. Where a result is declared, `return {}`
 * follows the call and gives zero for a number and null for a pointer, should unbuilt() return.
 */
#include "battle/field/VU5BattleData.h"
#include "unbuilt/Unbuilt.h"

void VU5BattleData::initWithTowerInfo(VU5TowerInfo*) {
    unbuilt();
}

void VU5BattleData::initWithTowerInfoInDungeon(VU5TowerInfo*) {
    unbuilt();
}

void VU5BattleData::initWithArray(const std::vector<VU5UnitBasicData>&) {
    unbuilt();
}

void VU5BattleData::initWithDragonInfo(VU5TowerInfo*) {
    unbuilt();
}

void VU5BattleData::initWithDragonArray(const std::vector<VU5UnitBasicData>&) {
    unbuilt();
}

void VU5BattleData::initGift() {
    unbuilt();
}

void VU5BattleData::formate(VU5UnitLayer*) const {
    unbuilt();
}

void VU5BattleData::formateDragon(VU5UnitLayer*) const {
    unbuilt();
}

int VU5BattleData::getUnitLevel(int) const {
    unbuilt();
    return {};
}

int VU5BattleData::getUnitPower(int) const {
    unbuilt();
    return {};
}

int VU5BattleData::getGiftLevel(int) const {
    unbuilt();
    return {};
}

int VU5BattleData::getDragonLevel(int) const {
    unbuilt();
    return {};
}

int VU5BattleData::getDragonGrade(int) const {
    unbuilt();
    return {};
}

// Null is the fixed result whatever type is asked for, so the caller has to check it before using
// the unit.
VU5UnitLayer* VU5BattleData::getHeroByType(int) const {
    unbuilt();
    return {};
}

VU5Skill* VU5BattleData::getPublicSkill(int) const {
    unbuilt();
    return {};
}

void VU5BattleData::changeFieldTo(VU5UnitLayer*, VU5Field*, VU5Field*) {
    unbuilt();
}

void VU5BattleData::SpringMansClear() {
    unbuilt();
}

VU5UnitLayer* VU5BattleData::getLeftUnit() const {
    unbuilt();
    return {};
}

VU5UnitLayer* VU5BattleData::getRightUnit() const {
    unbuilt();
    return {};
}

int VU5BattleData::getLeftFrontLine() const {
    unbuilt();
    return {};
}

int VU5BattleData::getRightFrontLine() const {
    unbuilt();
    return {};
}

void VU5BattleData::setFrontField(int) {
    unbuilt();
}

int VU5BattleData::getGearNeed(int) const {
    unbuilt();
    return {};
}

// `{}` is 0.0f here, so a value multiplied by this rate becomes zero.
float VU5BattleData::getSlowCurseRate() const {
    unbuilt();
    return {};
}

float VU5BattleData::getInterestRate() const {
    unbuilt();
    return {};
}

float VU5BattleData::getDungeonProper(int) const {
    unbuilt();
    return {};
}

void VU5BattleData::resetDungeonProper(int, float) {
    unbuilt();
}

void VU5BattleData::addToConnects(VU5Field*) {
    unbuilt();
}

void VU5BattleData::removeFromConnects(VU5Field*) {
    unbuilt();
}

// The result is a pointer to a list, so `{}` means null and not an empty list; check it before
// iterating.
const FieldList* VU5BattleData::getConnects(const VU5Field*) const {
    unbuilt();
    return {};
}

void VU5BattleData::calConnects() {
    unbuilt();
}
