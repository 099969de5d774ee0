#pragma once

#include "app/ids/PanelName.h"
#include "framework/BaseLayer.h"
#include "net/Reply.h"
#include "scenes/guide/VU5GuideComponent.h"

class NetJasonStruct;
struct NumberRecord;
class VU5ResBar;

/// The camp: the player's home between battles. Its buildings and buttons lead to every feature of the game, whose
/// panels are shown on top of it. Each arrival builds a new one.
class VU5CampLayer : public BaseLayer, public VU5GuideComponent {
public:
    VU5CampLayer();

    bool init(Ref* data = nullptr) override;
    void onEnter() override;
    void cleanup() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void guideProcess(const VU5GuideData& step) override;

    /// Shows, hides and places the side buttons by the player's flags.
    void resetBtns();
    /// Offers diamonds for joining the contact group. No control of the camp leads to it.
    void freeDiamondEvent();

    /// The tutorial clears it, so that nothing can be opened before its next step.
    bool buttonsEnabled = true;

private:
    // Life cycle and tutorial: VU5CampLayer.cpp
    void initData();
    void observeNotifications();
    void onFirstEnter() override;
    void pointOut(Node* target, int textRow, Point bubbleOffset, int position);
    void pointOutBuilding(const char* building, Point middle, int textRow, Point bubbleOffset);

    // Buildings and buttons: CampButtons.cpp
    void initMenuButtons();
    void initSideButtons();
    /// Makes a button give way under the finger. While the camp is not ready for input, it does nothing.
    void onPress(std::string_view button, std::function<void()> respond);
    bool takesInput() const;
    /// The number of the building at a point, or -1.
    int isTouchGrid(Point point) const;
    void touchEventID(int building);
    static void openFeature(PanelName panel, bool closeShowing = false);
    void showGameMapPanel();

    // What keeps itself current: CampStatus.cpp
    void initHeadPanel();
    void onRefreshIcon(NumberRecord* avatar);
    void refreshUI();
    void updateToolBar();
    void initFightRedPoint();
    static void noteMapVisit();
    void initNoticeAndBuffs();
    void updateBuff();
    /// Shows one panel of the side layer and hides the others; with none, hides the layer.
    void showSidePanel(std::string_view panel = {});

    // The promotions: CampPromotions.cpp
    void initPromotions();
    /// A reply handler that posts the reply's data as a notification.
    static std::function<void(const Document&, const std::string&)> relayAs(const char* notification);
    void showFloorPanel();
    void onRefreshFloor(NetJasonStruct* payload);
    void updateFloorPanel(int needKeys, int equipId, int drawCount);
    void floorTimeThread();
    void hideFloorPanel();
    void HTTP_SEND_newRebate();
    void onRefreshNewRebate(NetJasonStruct* payload);
    void updateNewRabates(ReplyValue tiers);
    void timeLabelThread();
    void hideNewRebatePanel();
    void showFirstPayPanel();
    void updateFirstPayPanel();
    void showPayPanel();

    // The entry to the cross-server war: CampWarEntry.cpp
    void initServiceWar();
    void getServiceInfo();
    void onRefreshServiceWar(NetJasonStruct* payload);
    void updateServiceWarPanel();
    void CountDownThread();
    void jump2ServiceWarJoinPanel();
    void onRefreshServiceWarSign(NetJasonStruct* payload);
    void jump2ServiceWarWatchPanel();
    void leaveWarEntryFor(PanelName panel);

    Weak<VU5ResBar> resourceBar;
    bool sdkToolBarShown = false;
    int floorRemainSeconds = 0;
    int rebateRemainSeconds = 0;
    int serviceWarRemainSeconds = 0;
    bool serviceWarSignUp = false;
    /// The player is invited to sign up.
    bool serviceWarInv = false;
    bool serviceWarCanWatch = false;
};
