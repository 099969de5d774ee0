#pragma once

#include "app/Engine.h"

class VU5Wave;

/// The button at a path's entrance that calls the next wave, with a ring that counts down to its start.
class VU5WaveTag : public Node {
public:
    VU5WaveTag();
    /// Starts the countdown and the pulse.
    void start();
    void stop();
    void loop();
    /// Whether the countdown has run out.
    bool isStop() const;
    /// The share of the countdown still to run.
    float getRate() const;
    /// Warns when the player has no answer to the wave.
    void showLack();

    /// Shows what kind of wave it calls, and notes what it takes to answer it.
    void describe(const VU5Wave& wave, bool marksBoss);
    /// Takes over what another tag of the same wave knows.
    void copyMarksFrom(const VU5WaveTag& other);
    void showStealthIcon() { typeIcon->setTexture("waveType2.png"); }
    void showBossIcon() { typeIcon->setTexture("waveType1.png"); }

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
