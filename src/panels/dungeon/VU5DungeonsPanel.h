#pragma once

#include "framework/BasePanel.h"
#include "net/Reply.h"

/// The gate of the card dungeon. The player continues the saved run, or starts today's if its prize is not taken yet.
class VU5DungeonsPanel : public BasePanel {
public:
    VU5DungeonsPanel() : BasePanel{PanelName::Dungeons} {}

private:
    void initPanel() override;
    void initResourceBar();
    bool onBeforeShow() override;
    void HTTP_SEND_DungeonInfo();
    void HTTP_RECEIVE_DungeonInfo(const Document& document, const std::string&);
    void updateButtons();
    void updatePrizeLine();

    void battleEvent();
    /// Starts a new run, which always has the first difficulty.
    void battleStart();
    void HTTP_RECEIVE_BattleStart(const Document& document, const std::string&);
    void continueBattle();
    void openLibEvent();
    void showRuleEvent();

    int difficult = 0;
    bool hasSavedRun = false;
};
