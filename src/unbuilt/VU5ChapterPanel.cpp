/*
 * The constructor hands BasePanel the Chapter name before it calls unbuilt(); the other two
 * members only make that call.
 */
#include "panels/chapter/VU5ChapterPanel.h"
#include "unbuilt/Unbuilt.h"

VU5ChapterPanel::VU5ChapterPanel() : BasePanel(PanelName::Chapter) {
    unbuilt();
}

void VU5ChapterPanel::setData(int, int) {
    unbuilt();
}

void VU5ChapterPanel::chapterBattleTeachEvent(int, int, int) {
    unbuilt();
}
