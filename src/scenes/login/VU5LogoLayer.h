#pragma once

#include "framework/BaseLayer.h"

struct LegalText;

/// The first screen. It loads the tables behind the logo and, until consent has been recorded, asks for it; refusing
/// ends the game.
class VU5LogoLayer : public BaseLayer {
public:
    bool init(Ref* data) override;

private:
    void ShowYinsiAgree();
    void ShowUserAgree();
    void askToAgree(const LegalText& text, void (VU5LogoLayer::*onConfirm)());
    void AgreeConfirm() { ShowUserAgree(); }
    void UserAgreeConfirm();
    void AgreeCancel() { director().end(); }
    /// Has the channel SDK loaded, and goes on.
    void launch();
    void videoPlayOverCallback();

    Weak<Node> agreementLayer;
};
