#pragma once

#include "app/Engine.h"

/// All that a copy of a wave takes over.
struct WaveSettings {
    int power = 1; ///< the strength of every monster of the wave
    int monsterLevel = 1;
    int monsterType = -1; ///< of a wave that is not mixed
    int count = 14;
    int money = 15; ///< gold per kill
    int defence = 0;
    int attack = 50;
    bool attackSet = false;
    int keys = 0;
    int ability = -1; ///< the special ability of an endless wave

    bool mixed = false; ///< draws its monsters from the model
    int modelType = -1;

    bool hasFirst = false;
    int firstType = 0;
    bool hasLast = false;
    int lastType = -1;
    bool hasMiddle = false;
    int middleType = 0;
    bool hasInterval = false;
    int intervalType = 0; ///< every third monster

    bool finalBoss = false;
    bool stunResist = false;
    bool persist = false;
    bool fiveWave = false; ///< reached by a five-wave jump
    bool nian = false;     ///< brings the nian beast instead of its own monsters
    float revive = 0;
    int position = -1; ///< the arena cell

    bool barrel = false;
    int barrelKind = 0;
    int barrelPower = 0;
    int barrelCount = 0;

    float timer = 30; ///< seconds until the wave starts by itself
    float wait = 0;   ///< seconds after its start until the next one may be called

    int remaining = 0; ///< monsters that this copy has still to release
    int tick = 0;
};

/// One wave of monsters: a row of a stage's script, or the running copy of one.
class VU5Wave : public Ref, public WaveSettings {
public:
    void setRemaining(int monsters) { remaining = monsters; }
    int getRemaining() const { return remaining; }
    /// Takes over everything but the candidates.
    void copyFrom(const VU5Wave* other) { static_cast<WaveSettings&>(*this) = *other; }
    /// Appends the monsters of the mixed model to the candidates.
    void initModel();
    /// The type of the monster that is created while so many are still to come.
    int getMonsterType(int stillToCome);
    /// A random monster of the mixed model.
    int drawCandidate();
    /// Whether the wave walks the first path only.
    bool isNoMorePath() const;

    std::vector<int> candidates; ///< a repeated type weighs more in the draw
};
