#pragma once

#include "battle/BattleFwd.h"

/// Releases the monsters of the waves that have started. Besides the called waves it can run one that repeats for ever
/// and extra ones that come once.
class VU5WaveManager : public Node {
public:
    /// Starts a copy of the wave.
    void addWave(const VU5Wave* wave);
    void addForeverWave(int power, int model, int count, int step, int money);
    void addOneWave(int power, int model, int count, int money);
    void addOneWaveMonster(int power, int type, int count, int money);
    void addForeverThread();
    void addOneWaveThread();
    /// Releases the monsters that are due; runs every ReleaseInterval.
    void createThread();
    int getMonsterRemaining() const;
    /// The repeating wave comes no more.
    void stop();

    static constexpr float ReleaseInterval = 0.1f;

    RefList<VU5Wave> activeWaves;
    Strong<VU5Wave> foreverWave;
    int powerStep = 8;
    float foreverCounter = 0;
    int foreverInterval = 20;
    bool callNextWave = false; ///< the next wave starts without a countdown

private:
    void queueExtraWave(VU5Wave* wave);

    RefList<VU5Wave> extraWaves; ///< each comes once, when no other wave is releasing
};
