#pragma once

#include "app/Engine.h"

/// The button at a path's entrance that calls the next wave, with a ring that counts down to its start.
class VU5WaveTag : public Node {
public:
    VU5WaveTag();
    void start();
    void stop();
    void loop();
    /// Whether the countdown has run out.
    bool isStop() const;
    /// The share of the countdown still to run.
    float getRate() const;
    /// Warns when the player has no answer to the wave.
    void showLack();

    Weak<Sprite> typeIcon;
    Weak<ProgressNode> ring;
    Weak<Sprite> lackSign;
    bool opening = false; ///< of the first wave, which waits for the player
    int countdownTick = 0;
    int tickMax = 300;
    int waitTicks = 0;
    bool lackStealth = false;
    bool lackCharge = false;
    bool lackArmour = false;
};
