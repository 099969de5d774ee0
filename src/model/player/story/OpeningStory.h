#pragma once

#include "app/Engine.h"

/// The prologue: a black screen on which lines of text fade in one after the other. A tap brings the next line at once.
class OpeningStory : public Layout {
public:
    /// The text holds the lines, joined by "|". The callback comes when they begin to fade, and the screen goes a
    /// moment later.
    OpeningStory(const std::string& text, std::function<void()> onTold);

private:
    /// Plays the lines that are not complete yet.
    void play(bool hurried);
    void nextOriginDialogEvent();
    void finish();

    std::function<void()> onTold;
    std::vector<Strong<Label>> originLabels;
    int originShownCount = 0;
    bool originTapEnabled = true;
};
