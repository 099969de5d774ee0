#pragma once

#include "framework/BaseLayer.h"

/// The screen between a battle and the rest of the game: a tip and a bar. Before a battle it then waits for a touch;
/// after one it goes on to where the player came from. Player-versus-player battles do without it.
///
///     showScene<VU5LoadingLayer>(SceneTag::Loading)->initWith(battleMode::Story, difficulty, chapter, stage, true);
class VU5LoadingLayer : public BaseLayer {
public:
    bool init(Ref* data = nullptr) override;
    /// Which battle it is about; what does not apply to the mode is -1. Call it in the same step as init().
    void initWith(int mode, int difficulty, int chapter, int stage, bool before);
    void initWithWorld(int mode, int worldType, bool before);

    void onEnter() override;
    bool onTouchBegan(const Touch& touch) override;

private:
    void initData();
    /// Does the next piece of work and moves the bar on.
    void loadNext();
    void loadingImage();
    void loadingMusic();
    void loadingDone();
    void showLabel();
    void startBattle();
    void goBack();
    void returnToChapter();

    int loadMode = 0;
    int loadDifficulty = 0;
    int loadChapter = 0;
    int loadStage = 0;
    int loadWorldType = -1;
    bool beforeBattle = false;
    bool waitingForTouch = false;
    std::size_t stepsDone = 0;
    Strong<ProgressNode> progressBar;
};
