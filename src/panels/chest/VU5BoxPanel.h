#pragma once

#include "app/ids/UnitIds.h"
#include "framework/BasePanel.h"
#include "net/Reply.h"
#include "panels/chest/ChestRoll.h"
#include "scenes/guide/VU5GuideComponent.h"

#include <array>

/// The camp's three chests, each drawn once or ten times for gold or keys, and now and then for free. The game rolls a
/// draw itself; the server books it and names the cards, which then fly out of the opening chest.
class VU5BoxPanel : public BasePanel, public VU5GuideComponent {
public:
    VU5BoxPanel() : BasePanel{PanelName::Box}, VU5GuideComponent{"VU5BoxPanel"} {}

    /// In gold, or in keys for the gold chest.
    static int getBoxCost(ChestDraw draw) { return chestTerms[draw.chest].priceOf(draw.count); }

    void guideProcess(const VU5GuideData& step) override;

private:
    /// The class that the tutorial's draw always yields.
    static constexpr int GuidedUnit = unit::Bishop;

    /// A chest's free single draw.
    struct FreeDraw {
        bool ready = true;
        int cdSec = 0;
        int dayLimit = 0;
        int todayCount = 0;

        void read(ReplyValue state);
    };

    struct WonItem {
        int id;
        int quality;
    };

    // The chests, their free draws and the tutorial: VU5BoxPanel.cpp

    void initPanel() override;
    bool onBeforeShow() override;
    void onFirstShow() override;
    void initChest(chest::Kind kind);
    NodeIndex chestNodes(chest::Kind kind) const;

    void HTTP_SEND_check();
    void HTTP_RECEIVE_check(const Document& document, const std::string&);
    /// Shows the free draws as a reply has left them, and starts the countdown if there is one to wait for.
    void showFreeDraws();
    void showFreeDraw(chest::Kind kind);
    bool isUsedUpToday(chest::Kind kind) const;
    /// Start, end and one second of the countdown.
    void star();
    void stop();
    void refresh();
    /// Keeps the red dots of the chests and of the camp's building.
    void checkShowFreePoint();

    void showGoldTenAsFree(bool free);
    void resumeGuideAfterReveal();

    // Drawing: ChestDrawing.cpp

    /// A draw button.
    void boxEvent(ChestDraw draw);
    /// Draws `drawKind`, once keys and bag allow it.
    void repeatBoxEvent();
    bool isDrawFree() const { return !drawKind.isTen() && freeDraws[drawKind.chest].ready; }
    void askAboutBagSpace();
    void HTTP_SEND_Box();
    void HTTP_RECEIVE_Box(const Document& document, const std::string&);
    void readWonItems(ReplyValue show);
    SureLoot getLootSures() const;

    // The reveal: ChestReveal.cpp

    /// Covers the chests and reveals `wonItems`.
    void openBoxLogic();
    /// Makes the cards, and returns the action that deals them to the points that a text of the layout lists.
    Action* createItemModeAction2Data(std::string_view locationNode);
    void fillCard(const NodeIndex& card, WonItem won) const;
    void fillUnitCard(const NodeIndex& card, int unitType) const;
    void showLegendLight(Point position);
    void showRevealButtons(bool visible);
    void clearOpenBoxTexture();
    void hideOpenBoxPanel();

    /// By chest::Kind.
    std::array<FreeDraw, std::size(chest::All)> freeDraws;
    /// The draw chosen last, even if an alert stopped it.
    ChestDraw drawKind;
    /// "{item,slot}", or empty.
    std::string sureLoot;
    std::vector<WonItem> wonItems;
    /// The unit among them was owned already, and came as its soul stones.
    bool wonTowerAsStones = false;
    bool guidedDraw = false;

    NodeIndex reveal;
    std::vector<Strong<Widget>> revealCards;
    Weak<Button> backButton;
};
