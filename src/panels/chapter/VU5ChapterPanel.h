#pragma once

#include "framework/BasePanel.h"

/// The stages of one chapter.
class VU5ChapterPanel : public BasePanel {
public:
    VU5ChapterPanel();
    void setData(int chapter, int difficulty);
    /// Starts a teaching battle; the panel need not be showing.
    void chapterBattleTeachEvent(int chapter, int stage, int difficulty);
};
