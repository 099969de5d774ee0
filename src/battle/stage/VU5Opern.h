#pragma once

#include "app/Engine.h"

/// A tune that wins a prize when it is played on the three clocks.
class VU5Opern : public Ref {
public:
    static constexpr int Count = 7;

    enum class Match { Wrong, SoFar, Complete };

    /// The tune of that number, from 0.
    explicit VU5Opern(int type) : opernType(type) {}
    int getSecretIndex() const;
    /// The item that it wins.
    int getSoulStoneIndex() const;
    /// What comes of playing a note at that place of the tune.
    Match isRight(int index, int note) const;

    const int opernType;
};
