#pragma once

#include "framework/BaseLayer.h"

/// The world map, from which the chapters are entered.
class VU5MapLayer : public BaseLayer {
public:
    /// What a tap on a chapter does.
    void responseChapterEvent(int chapter);
    /// Hides a chapter's name and the arrow, if there is such a chapter, until fadeInChapterName brings them back.
    void hideChapterName(int chapter);
    void fadeInChapterName(int chapter);

    /// The chapter to open when its story dialog closes; -1 for none.
    int dialogChapter = -1;
};
