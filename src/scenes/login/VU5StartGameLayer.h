#pragma once

#include "framework/BaseLayer.h"

/// The title screen. Once its animation is over, a touch anywhere leads to the login.
class VU5StartGameLayer : public BaseLayer {
public:
    bool init(Ref* data) override;
    void onEnter() override;

private:
    void initData();
    void dropTitle(Node* backdrop);
    void addStartPrompt(Node* backdrop);
    bool loadAccountInfo();
    void loadGameMusicEffect();
    void startEvent();

    bool startArmed = false;
};
