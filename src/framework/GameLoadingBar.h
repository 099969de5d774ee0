#pragma once

#include "app/Engine.h"

/// A turning ring that keeps touches from the screen while the game waits.
class GameLoadingBar : public Widget {
public:
    GameLoadingBar();

    /// Scales the ring and its background.
    void setLoadingScale(float scale);
    void hideLoadingBg() { background->setVisible(false); }

    void onEnter() override;
    void onExit() override;

private:
    Strong<ImageView> ring;
    Strong<ImageView> background;
};
