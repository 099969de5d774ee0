#pragma once

#include "app/Engine.h"

/// The header of an automatic fight: the two players and the clock.
class VU5PvpPlayer : public Layer {
public:
    VU5PvpPlayer();
    void setCallback(std::function<void()> onTimeOut) { timeOutCallback = std::move(onTimeOut); }
    /// Starts the clock.
    void star();
    void stop();
    void pvpTime();
    void setSelfData();
    void setEmeryData();

    Weak<Text> goldText; ///< of the thieves
    Weak<Sprite> goldIcon;
    int timeLeft = 120;
    int timeUsed = 0;
    bool timedOut = false;

private:
    std::function<void()> timeOutCallback;
};
