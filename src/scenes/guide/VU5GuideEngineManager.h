#pragma once

#include "app/Engine.h"

/// The tutorial's pictures and speech bubbles.
class VU5GuideEngineManager : public Ref {
public:
    static VU5GuideEngineManager* getInstance() { return &singleton<VU5GuideEngineManager>(); }
    /// The delay passes at the game speed.
    void showTipPic(int picture, Node* parent, float delay);
    void hideTipPic();
    void showGuideTipTalk(const std::string& text, Point point, Node* parent, int placement, int zOrder);
    void hideGuideTipTalk();
};
