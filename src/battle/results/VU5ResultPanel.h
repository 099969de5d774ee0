#pragma once

#include "battle/results/ResultHeroFrame.h"
#include "framework/BasePanel.h"

class VU5BattleLayer;

/// What the result screen shows.
struct BattleResult {
    bool isWin = true;
    int battleType = 0; ///< a battleMode
    int starCount = 0;  ///< 4 and more show the crown
    int gold = 0;
    int diamond = 0;
    int techPoint = 0;
    int pvpCoin = 0;
    int score = 0;
    std::vector<std::string> lootList; ///< item records, as they are sent to the server
    bool isFirstPass = false;
    int unlockUnitId = -1;
    bool showUnlockCost = false; ///< the unit was owned already, and has been paid out
    int lostPage = 0;
    int worldCoin = 0;
    int keyCount = 0;
    std::string heroExpText; ///< "hero;grade;experience;gain" entries; the battles here gain none
};

/// The screen at the end of a battle: banner, stars or score, rewards, news of what the win has opened, and the ways
/// on. The battle gives it its data when it ends, and shows it once the server has booked the result.
class VU5ResultPanel : public BasePanel {
public:
    VU5ResultPanel() : BasePanel{PanelName::Result} {}

    void setData(BattleResult data) { result = std::move(data); }
    const BattleResult& getData() const { return result; }
    /// The rank reached in a stage challenge; only the first hundred are told.
    void setRankInfo(int rank);
    void setActivityCoin(int amount) { activityCoin = amount; }

    /// The server has paid the technology point of a clear without a loss.
    bool isPerfectPass = false;

private:
    // Banner and buttons: VU5ResultPanel.cpp
    void initPanel() override;
    void initScore(const VU5BattleLayer& battle);
    void initButtons(const VU5BattleLayer& battle);
    void showLoss();
    void showWin();
    std::vector<Action*> starSteps();
    void guideOn(const VU5BattleLayer& battle);
    void pointAtExit(std::optional<int> textRow);
    void restartGameEvent();
    void statisticsEvent();
    void exitBattleEvent();

    // Rewards and notices: ResultRewards.cpp
    void initRewardTiles(const VU5BattleLayer& battle);
    /// Hidden, and not counted up.
    void initHeroFrames();
    NodeIndex addRewardTile(int itemId, const std::string& picture);
    void revealRewardTiles();
    void itemTouchEvent(Widget* icon, TouchType type);
    void setDetailTxt(const std::string& description);
    void updateAchievePanel();
    void updateActivityCoinPanel();

    BattleResult result;
    int rankInfo = 0;
    int activityCoin = 0;
    bool unlockShown = false;
    std::vector<Strong<Widget>> rewardTiles;
    std::vector<Strong<ResultHeroFrame>> heroFrames;
};
