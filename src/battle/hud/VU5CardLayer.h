#pragma once

#include "app/Engine.h"
#include "tables/data/ItemAmount.h"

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

    // Dungeon loot (hud/PanelLoot.cpp)

    void updateLootPanel(const ItemAmounts& loot);
    void hideLootPanel();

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
};
