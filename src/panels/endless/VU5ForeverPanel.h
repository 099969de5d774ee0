#pragma once

#include "framework/BasePanel.h"
#include "net/Reply.h"
#include "scenes/guide/VU5GuideComponent.h"

/// The gate of the endless mode: the player's score in this round, the box that the next score earns, and the fights
/// left today. The server decides all thresholds and prizes.
class VU5ForeverPanel : public BasePanel, public VU5GuideComponent {
public:
    VU5ForeverPanel() : BasePanel{PanelName::Forever}, VU5GuideComponent{"VU5ForeverPanel"} {}

private:
    void initPanel() override;
    bool onBeforeShow() override;
    void HTTP_SEND_foreverInfo();
    void HTTP_RECEIVE_foreverInfo(const Document& document, const std::string&);
    /// Takes the score and the state of the box.
    void updateBox(ReplyValue state);
    /// Shows what last week's rank has earned.
    void updatePrizeLayout(int diamonds, int pvpCoins);

    void onFirstShow() override;
    void guideProcess(const VU5GuideData& step) override;

    void showPopup(const std::string& title, int bodyText);
    void showRankEvent();
    void battleEvent();
    void HTTP_RECEIVE_foreverBattle(const Document& document, const std::string&);
    void rewardEvent();
    void HTTP_SEND_foreverReward();
    void HTTP_RECEIVE_foreverReward(const Document& document, const std::string&);

    bool canPrize = false;
    /// Sent back with the claim.
    std::string prizeScore;
    int prizeBoxId = 0;
    int fightCount = 0;
    int fightMax = 0;
};
