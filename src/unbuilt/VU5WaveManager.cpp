/*
 * Adding waves, creating threads and stopping each come down to one call to unbuilt(). Nothing is
 * queued or counted here, so the remaining number is zero whatever was added before.
 */
#include "battle/waves/VU5WaveManager.h"
#include "unbuilt/Unbuilt.h"

void VU5WaveManager::addWave(const VU5Wave*) {
    unbuilt();
}

void VU5WaveManager::addForeverWave(int, int, int, int, int) {
    unbuilt();
}

void VU5WaveManager::addOneWave(int, int, int, int) {
    unbuilt();
}

void VU5WaveManager::addOneWaveMonster(int, int, int, int) {
    unbuilt();
}

void VU5WaveManager::addForeverThread() {
    unbuilt();
}

void VU5WaveManager::addOneWaveThread() {
    unbuilt();
}

void VU5WaveManager::createThread() {
    unbuilt();
}

int VU5WaveManager::getMonsterRemaining() const {
    unbuilt();
    return {};
}

void VU5WaveManager::stop() {
    unbuilt();
}
