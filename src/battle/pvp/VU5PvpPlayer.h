#pragma once

#include "framework/NodeIndex.h"

/// The header of an automatic fight: the two players and the clock. On the arena stage it holds only the gold of the
/// thieves.
class VU5PvpPlayer : public Layer {
public:
    /// For the current battle. Between players, the clock starts at once.
    VU5PvpPlayer();
    void setCallback(std::function<void()> onTimeOut) { timeOutCallback = std::move(onTimeOut); }
    /// Starts the clock.
    void star();
    void stop();

    Weak<Text> goldText; ///< of the thieves
    Weak<Sprite> goldIcon;

private:
    void pvpTime();
    void setSelfData();
    void setEmeryData();

    NodeIndex ui;
    int timeLeft = 0;
    std::function<void()> timeOutCallback;
};
