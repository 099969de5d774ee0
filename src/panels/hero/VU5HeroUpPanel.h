#pragma once

#include "framework/BasePanel.h"

class VU5HeroPanel;
class VU5UnitLayer;

/// The celebration of a unit that was unlocked, which ends with a tap, or that has won a star, which ends by itself.
class VU5HeroUpPanel : public BasePanel {
public:
    /// `dragonType` is the dragon whose contract came with the unit, or -1.
    VU5HeroUpPanel(int heroType, int dragonType, VU5HeroPanel* ownerPanel);

private:
    void initPanel() override;
    void createHeroHighLight();
    void playUnlock();
    void playNewStar(int level);
    void removePanel();

    void heroLightIn(bool forward);
    void heroLightInClone();
    void heroLightOut();
    void heroUpEnd();
    /// Fades the figure into its white copy, or back.
    void whiten(bool white, float seconds);
    Sprite* addStar(bool blue, int place, int count);
    void starAnimate(int level);

    int heroType;
    int dragonType;
    Weak<VU5HeroPanel> ownerPanel;
    Strong<VU5UnitLayer> heroUnit;
    Strong<Sprite> whiteCopy;
    std::vector<Strong<Sprite>> stars;
};
