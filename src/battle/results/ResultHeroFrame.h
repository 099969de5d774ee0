#pragma once

#include "app/Engine.h"
#include "framework/NodeIndex.h"

/// A hero's portrait on the result screen, with its grade and an experience bar that can count the battle's gain up
/// step by step, grade after grade.
class ResultHeroFrame : public Layout {
public:
    ResultHeroFrame();

    /// Loads the frame's layout; false when it is not there.
    bool init();
    /// Shows a hero at a grade with so much experience, and what it is yet to gain.
    void setHero(int heroId, int level, int exp, int gain);
    /// One point of the gain; the count stops once the gain is used up or the top grade is reached.
    void updateProgress(float elapsed);

    int heroId = -1;
    int level = -1; ///< the grade
    int exp = -1;   ///< within the grade
    int gain = -1;  ///< still to be counted

protected:
    Widget* createCloneInstance() const override;
    void copyClonedWidgetChildren(const Widget&) override {}

private:
    void showProgress();

    NodeIndex ui;
};
