#pragma once

#include "app/Engine.h"

/// The small bar over a unit, centred on its position: a coloured main bar, a dark red one that trails it, and on top a
/// yellow third bar for the share of armour.
class VU5ProgressTime : public Node {
public:
    enum Kind { Green, Red, Blue };

    VU5ProgressTime(int kind, bool hideTrailing);
    static VU5ProgressTime* createProgress(int kind, bool hideTrailing) {
        return make<VU5ProgressTime>(kind, hideTrailing);
    }

    /// An unknown kind keeps the colour.
    void resetBarColor(int kind);
    /// Sets the main bar.
    void setRedPercentage(float percent) { mainBar->setPercentage(percent); }
    /// Lets the trailing bar follow, after a moment and the longer the further it has to go.
    void setYellowPercentage(float percent);
    /// Sets all three bars, and shows the third.
    void resetBarPercentage(float percent, float third);

    ProgressNode* getRedProgress() const { return mainBar; }
    ProgressNode* getYellowProgress() const { return trailingBar; }
    ProgressNode* getThirdProgress() const { return thirdBar; }
    /// The pictures of the background, the third bar and the main bar.
    void setBgTexture(const std::string& picture) { background->setTexture(picture); }
    void setP1Texture(const std::string& picture) { thirdBar->getSprite()->setTexture(picture); }
    void setP2Texture(const std::string& picture) { mainBar->getSprite()->setTexture(picture); }

    /// The game speed.
    float speedFactor = 1;

private:
    Strong<Sprite> background;
    Strong<ProgressNode> trailingBar;
    Strong<ProgressNode> mainBar;
    Strong<ProgressNode> thirdBar;
};
