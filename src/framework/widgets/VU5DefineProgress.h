#pragma once

#include "app/Engine.h"

/// The wide bar of a boss, with its name at the left: a red part and a darker one that trails it. Its green form shows
/// something that the player protects.
class VU5DefineProgress : public Widget {
public:
    VU5DefineProgress();

    /// The trailing part follows at once, or within a second when animated.
    void setBarPercentage(float value, float max, bool animated);
    /// Switches to the green form.
    void initGreenBar();
    void setGreenBarPercentage(float value, float max);

    Strong<ProgressNode> trailingPart;
    Strong<ProgressNode> mainPart;
    Strong<ProgressNode> greenPart;
    Strong<Text> nameLabel;
    /// In the middle of the bar, and hidden at first.
    Strong<Text> valueLabel;

private:
    Text* addLabel(Point position);
};
