#pragma once

#include "framework/BasePanel.h"
#include "net/Reply.h"
#include "panels/chapter/DailyFights.h"
#include "scenes/guide/VU5GuideComponent.h"
#include "tables/waves/StagePreview.h"

class NetJasonStruct;
class NormalList;
class VU5ResBar;

/// One chapter of the campaign: the road of its twelve stages on a difficulty, and for a chosen stage the page from
/// which it is fought or swept. The fourth difficulty is the challenge, in which boss stages are fought for a score.
class VU5ChapterPanel : public BasePanel, public VU5GuideComponent {
public:
    VU5ChapterPanel() : BasePanel{PanelName::Chapter}, VU5GuideComponent{"VU5ChapterPanel"} {}

    /// Call it before the panel is shown.
    void setData(int chapter, int difficulty);
    /// Makes the panel open straight on a stage.
    void setJumpData(bool jump, int difficulty, int stage);
    /// Selects a stage and opens its page.
    void showStagePanel(int stage);
    /// Starts a teaching battle; the panel need not be showing.
    void chapterBattleTeachEvent(int chapter, int stage, int difficulty);

    int getChapterIndex() const { return chapterIndex; }
    int getStageIndex() const { return stageIndex; }
    int getDifiicult() const { return difficult; }

    /// The first stages of the first chapter teach the game.
    static constexpr int TeachingStages = 3;

private:
    struct Jump {
        int difficulty;
        int stage;
    };

    // Life cycle: VU5ChapterPanel.cpp
    void initPanel() override;
    void initResourceBar();
    void initDetailPage();
    bool onBeforeShow() override;
    void HTTP_SEND_ChapterInfo();
    void HTTP_RECEIVE_ChapterInfo(const Document& document, const std::string&);
    void onRefreshPanel(NetJasonStruct* information);
    void readFightCounters(ReplyValue block);
    void refreshUI();
    void processDifficultWhenJump();
    void processStageWhenJump();
    void clickBackBtn();
    void showQuestPanelEvent();
    /// The counters and the daily limit of the shown difficulty, if that is elite or hell.
    const DailyFights& dailyFights() const;
    int dailyLimit() const;
    bool hasDailyLimit() const;
    bool hasFightLeft(int stage) const { return !hasDailyLimit() || dailyFights().left(stage, dailyLimit()) > 0; }

    // ChapterTutorial.cpp
    void onFirstShow() override;
    void guideProcess(const VU5GuideData& step) override;

    // The road: ChapterRoad.cpp
    void initChapterRoad();
    void initDifficultyTabs();
    void chapterModelEvent(int difficulty);
    void highlightTab();
    void updateRoad();
    void addStageNode(int stage);
    void dressNode(Button& node, int stage) const;
    void showRating(Button& node, Node& mark, int stage) const;
    Button* getNodeButton(int stage) const;
    void nodeEvent(int stage);
    void readBadges(ReplyValue leaders, ReplyValue ownRanks);
    Widget* addBadge(std::string_view prototype, int stage, float side);

    // The stage's page: StageDetail.cpp
    void updateDetailPanel();
    void updateDifficulty();
    void updateFightCount();
    void updateDetailStars();
    void updateDetailButtons();
    bool isStageOpen() const;
    void backEvent();
    void showChapterDialogEvent();

    // Its rows of loot, monsters and units: StageRows.cpp
    void updateRolesAndItems();
    void updateLootList();
    void updateFirstLootList();
    void updateForeverLootList();
    void updateMonsterList();
    void updateUnlockList();

    // The challenge: ChallengeRanking.cpp
    void HTTP_SEND_ChapterRankInfo();
    void HTTP_RECEIVE_ChapterRankInfo(const Document& document, const std::string&);
    void updateForeverScore(float score, int rank);
    void showRankEvent();
    void HTTP_RECEIVE_StageForeverList(const Document& document, const std::string&);
    std::string rankingRequest(int type) const;

    // Starting the fight: StageFight.cpp
    void battleEvent();
    /// Each warns when the answer is no.
    bool checkFood() const;
    bool checkFightLeft() const;
    /// Goes on at once, or after asking when the bag is nearly full.
    void checkBag(void (VU5ChapterPanel::*goOn)());
    void HTTP_SEND_BEFORE_BATTLE();
    void HTTP_RECEIVE_BEFORE_BATTLE(const Document& document, const std::string&);
    void startTeachingBattle();

    // Buying fights: FightPurchase.cpp
    void showBuyTimeEvent();
    void hideBuyTimeEvent();
    void buyFightTime(int fights);
    void HTTP_RECEIVE_buyFightTime(const Document& document, const std::string&);

    // Sweeping: Sweep.cpp
    void quickBattleEvent();
    void HTTP_SEND_QuickBattle();
    void HTTP_RECEIVE_QuickBattle(const Document& document, const std::string&);
    void freshWipePanel(int gold, int jobExp, int heroExp);

    int chapterIndex = -1;
    int stageIndex = -1;
    int difficult = 0;
    /// Never cleared: every refresh opens that stage again.
    std::optional<Jump> jump;
    DailyFights eliteFights;
    DailyFights hellFights;
    /// The item records of the last sweep.
    std::string quickLootText;

    Weak<VU5ResBar> resourceBar;
    Weak<NormalList> rankList;
    std::vector<Weak<Button>> nodeButtons;
};

/// The at most five monsters shown before a stage: the most numerous first, and the boss last.
StagePreview getMonsterEachStage(int chapter, int stage, int difficulty);
