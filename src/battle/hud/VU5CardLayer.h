#pragma once

#include "app/Engine.h"
#include "battle/LiveList.h"
#include "tables/data/ItemAmount.h"

class VU5CardModel;

/// What the control panel shows beside the counters.
namespace panelKind {
constexpr int Normal = 0;
constexpr int Timed = 1;
constexpr int CountingUp = 3;
constexpr int WorldBoss = 4;
constexpr int Dungeon = 5;
} // namespace panelKind

/// The control panel over the map: HP, gold and waves, the clock, and the buttons for speed, pause, restart and exit.
class VU5CardLayer : public Layer {
public:
    // Counters and tips (hud/VU5CardLayer.cpp)

    /// Builds the panel for the current battle.
    VU5CardLayer();
    /// Arranges the panel for its panelType.
    void initType();
    /// Adds the temperature display.
    void initChapter9Type();
    void setBehand();
    /// Offers a tip behind the tip button.
    void tipShow(int tip);
    /// Pauses the battle behind the picture of a tip.
    void showTipPicture(int tip);
    /// Digits in the panel's style.
    static CharMapLabel* makeDigits(const std::string& text, const std::string& font = "font2.png");

    // The clock (hud/PanelClock.cpp)

    int getTimeMAX(int type) const;
    void timeStart();
    void timeStop();
    void timeThread();
    void timeThread2();
    void updateTimeLabel();

    // Speed, pause and leaving (hud/PanelButtons.cpp)

    void VU5Shift();
    /// Opens the pause panel, or closes it.
    void VU5Pause();
    void VU5Resume();
    void VU5BattleTeachEnd();
    void VU5End();
    void VU5Exit();
    void VU5Restart();
    /// The restart and exit buttons ask first.
    void restartGameEvent();
    void exitGameEvent();
    /// Hides the ways out of a player's first three battles.
    void keepBeginnerInBattle();

    // Dungeon loot (hud/PanelLoot.cpp)

    void updateLootPanel(const ItemAmounts& loot);
    void hideLootPanel();
    /// Lists what the current block of five waves will add.
    void updateNextLoots();

    // The row of cards (hud/PanelCards.cpp)

    /// Folds the row into a stack, and spreads it again.
    void hideCardEvent();
    void showCardEvent();

    int panelType = panelKind::Normal;
    int seconds = 0; ///< what the clock shows
    int elapsedSeconds = 0;
    bool timeUp = false;
    int tipIndex = -1;

    Weak<Sprite> battleIcon;
    Weak<Sprite> gearIcon;
    Weak<Sprite> keyIcon;
    Weak<Sprite> jobStoneIcon;
    Weak<CharMapLabel> hpLabel;
    Weak<CharMapLabel> goldLabel;
    Weak<CharMapLabel> luckyLabel;
    Weak<CharMapLabel> gearLabel;
    Weak<CharMapLabel> keyLabel;
    Weak<CharMapLabel> jobStoneLabel;
    Weak<Sprite> waveSeparator;
    Weak<CharMapLabel> waveLabel;
    Weak<CharMapLabel> waveTotalLabel;
    Weak<Button> speedButton;
    Weak<Button> pauseButton;
    Weak<Button> restartButton;
    Weak<Button> exitButton;
    Weak<Button> endButton;
    Weak<Button> tipButton;
    Weak<Sprite> clockIcon;
    Weak<CharMapLabel> clockLabel;
    Weak<Sprite> clockSeparator;
    Weak<Text> temperatureText;
    Weak<Text> fireHeatText;
    Weak<LoadingBar> dungeonBar;
    Weak<Sprite> tipPicture;
    Weak<Button> tipConfirmButton;
    Weak<Label> lootHeading;
    WeakList<Node> lootCells;
    Weak<Node> nextLootBox;
    WeakList<Node> nextLootCells;
    Weak<Node> cardRowLayer;
    RefList<VU5CardModel> cards;
    Weak<Button> showCardsButton;
    Weak<Button> hideCardsButton;

private:
    void addCounters();
    void addWaveCounter();
    void addButtons();
    void addClock();
    void adaptToBattle();
    Sprite* addIcon(const std::string& picture, Point place, Point anchor = CentreAnchor);
    CharMapLabel* addCounter(const std::string& text, Point place);
    Button* addButton(const std::string& normal, const std::string& pressed, Point place,
                      void (VU5CardLayer::*event)());
    void placeWaveCounter(Point separatorPlace);
    void showWaveCounter(bool shown);
    void hideStandardHud();
    void useSingleRow(float y);
    void addGoldPlate(Point place);
    void showClock(int startSeconds);
    void initNormalType();
    void initTimeType();
    void initTimeType2();
    void initTimeType3();
    void initDungeonType();
    void tipEvent();
    void battleTeachEndEvent();

    void writeClock();

    void openPausePanel();
    void showPauseTexts(bool shown);
    /// The buttons do nothing meanwhile.
    static bool isLessonPictureUp();

    void initResourceLayout();
    void initDungeonBar();
    void dungeonBoxEvent(Widget* sender, TouchType type);
    void showLootSoFar();

    void cardHideMove();
    void cardShowMove();
};
