/*
 * Prepares an advanced player by writing progress into the server's ledger and then loading it
 * into the game through a second sign-in. From there a test can open the camp or put a battle on
 * stage, each with a short wait for the new screen.
 */
#pragma once

#include "battle/VU5BattleLayer.h"
#include "scenes/camp/VU5CampLayer.h"
#include "support/SignedInGame.h"

/// A signed-in player who has cleared the first stages and is through with the tutorial.
class Veteran : public SignedInGame {
public:
    explicit Veteran(int stages, const std::function<void(server::Ledger&)>& prepare = {}) {
        withLedger([&](server::Ledger& ledger) {
            for (int stage = 0; stage < stages; ++stage)
                ledger.progress.recordScore(difficulties::Normal, stage / chapters::StagesEach,
                                            stage % chapters::StagesEach, 10);
            if (prepare)
                prepare(ledger);
        });
        // The base class signed in before the ledger was changed, so the models must be loaded
        // again. The settings below come afterwards, or the reload could overwrite them.
        signIn();
        storeGuideProgress(guideProgress::Finished);
        playerInfo().canPrize = false;
    }

    void enterCamp() {
        showScene<VU5CampLayer>(SceneTag::Camp);
        wait(1);
    }

    /// Shows a new battle, which the function sets up for its mode.
    VU5BattleLayer& fight(const std::function<void(VU5BattleLayer&)>& setUp) {
        VU5BattleLayer* battle = VU5BattleLayer::createInScene();
        // The mode is set up before the battle's scene goes on stage.
        setUp(*battle);
        BaseScene::getInstance()->setCurrentScene(battle->getBattleScene(), SCENE_SET_MODE::Replace);
        wait(0.1);
        return *battle;
    }

    VU5BattleLayer& fightStage(int chapter, int stage, int difficulty = difficulties::Normal) {
        return fight([&](VU5BattleLayer& battle) {
            battle.initModeStage(battleMode::Story, difficulty, chapter, stage, &towerInfo());
        });
    }
};
