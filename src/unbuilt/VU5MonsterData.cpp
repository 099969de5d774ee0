/*
 * The methods that take a group return nothing or a wave, and here the group is neither read nor
 * filled, since the bodies only call unbuilt(). The level, attack and rate lookups then give zero
 * for any arguments.
 */
#include "tables/waves/VU5MonsterData.h"
#include "unbuilt/Unbuilt.h"

void VU5MonsterData::getGroup(VU5Group*, int, int) {
    unbuilt();
}

void VU5MonsterData::getArenaStage(VU5Group*) {
    unbuilt();
}

void VU5MonsterData::getArenaStageElite(VU5Group*) {
    unbuilt();
}

void VU5MonsterData::getArenaStageHell(VU5Group*) {
    unbuilt();
}

void VU5MonsterData::getWorldBossGroup(VU5Group*, int) {
    unbuilt();
}

void VU5MonsterData::getDungeonsGroup(VU5Group*, int, int) {
    unbuilt();
}

int VU5MonsterData::getEndlessLevel(int) {
    unbuilt();
    return {};
}

int VU5MonsterData::getEndlessAttack(int) {
    unbuilt();
    return {};
}

// `{}` makes an empty Strong, so no wave is created and there is nothing to dereference.
Strong<VU5Wave> VU5MonsterData::getEndlessWave(int) {
    unbuilt();
    return {};
}

int VU5MonsterData::getChallengeLevel(int, int, int) {
    unbuilt();
    return {};
}

int VU5MonsterData::getChallengeAttack(int, int, int) {
    unbuilt();
    return {};
}

float VU5MonsterData::getChallengeBossGrowRate(int) {
    unbuilt();
    return {};
}

int VU5MonsterData::getChallengeBossLevel(int, int, int) {
    unbuilt();
    return {};
}

int VU5MonsterData::getChallengeBossAttack(int, int, int) {
    unbuilt();
    return {};
}

// The group stays untouched, and the result is an empty Strong as in getEndlessWave().
Strong<VU5Wave> VU5MonsterData::getChallengeWave(int, VU5Group*, int, int) {
    unbuilt();
    return {};
}
