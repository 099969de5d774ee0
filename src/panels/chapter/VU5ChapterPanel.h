#pragma once

#include "framework/BasePanel.h"

/// The stages of one chapter.
class VU5ChapterPanel : public BasePanel {
public:
    VU5ChapterPanel();
    void setData(int chapter, int difficulty);
};
