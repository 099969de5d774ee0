/*
 * Finds the story text that belongs to a stage and opens it as a dialog. Texts are kept as row
 * numbers, and a story of several rows is joined with a bar, at which StoryDialog splits it into
 * pages again. For a new game the prologue plays first and then leads into the story of the first
 * stage.
 */
#include "model/player/VU5ChapterInfo.h"

#include "app/ids/IdTests.h"
#include "framework/BaseLayer.h"
#include "framework/BaseScene.h"
#include "model/player/story/OpeningStory.h"
#include "model/player/story/StoryDialog.h"
#include "util/CsvTools.h"
#include "util/GameDataUtils.h"

namespace {

// The rows of a story follow one another: first row 1356 with 3 rows means 1356, 1357 and 1358.
// Entries that give no number of rows have one page.
struct StageStory {
    int chapter;
    int stage;
    int firstRow;
    int rows = 1;
};

// clang-format off
constexpr StageStory stageStories[] = {
    {0, 0, 930}, {0, 2, 931}, {0, 5, 932}, {0, 9, 933}, {0, 11, 934},
    {1, 0, 935}, {1, 5, 936}, {1, 11, 937},
    {2, 0, 938}, {2, 5, 939}, {2, 8, 940}, {2, 11, 941},
    {3, 0, 942}, {3, 3, 943}, {3, 7, 944}, {3, 11, 945},
    {4, 0, 946}, {4, 5, 947}, {4, 8, 948}, {4, 11, 949},
    {5, 0, 1356, 3}, {5, 5, 1359, 4}, {5, 11, 1363, 5},
    {6, 0, 1469}, {6, 5, 1470}, {6, 11, 1471},
    {7, 0, 1472}, {7, 6, 1473}, {7, 10, 1474}, {7, 11, 1475},
    {8, 0, 1476}, {8, 8, 1477}, {8, 11, 1478},
    {9, 0, 1684}, {9, 5, 1685}, {9, 8, 1686}, {9, 11, 1687},
    {10, 0, 1720},
};
// clang-format on

constexpr int chapterEndRows[VU5ChapterInfo::ChapterCount] = {950,  951,  952,  953,  954, 1368,
                                                              1480, 1481, 1479, 1684, 1721};
constexpr int PrologueText = 955;

constexpr int PrologueZOrder = 100;
constexpr int DialogZOrder = 500;

// The result can still be null when there is no current layer, so callers have to test it.
Node* orCurrentLayer(Node* parent) {
    return parent ? parent : currentLayer();
}

} // namespace

// Chapter 5, stage 5 gives the four rows 1359 to 1362 as four pages. A stage without an entry
// gives an empty text.
std::string VU5ChapterInfo::getChapterDialog(int chapter, int stage) {
    std::vector<std::string> pages;
    for (const StageStory& story : stageStories)
        if (story.chapter == chapter && story.stage == stage)
            for (int row = story.firstRow; row < story.firstRow + story.rows; ++row)
                pages.push_back(allText(row));
    return GameDataUtils::join(pages, "|");
}

// Chapters and stages count from 0, and the closing text belongs to the last stage of a chapter.
// The range test comes before the table is indexed.
std::string VU5ChapterInfo::getChapterEndDialog(int chapter, int stage) {
    return stage == StageCount - 1 && isBetween(chapter, 0, ChapterCount - 1) ? allText(chapterEndRows[chapter]) : "";
}

// While a dialog is still on the screen, a call closes it and opens nothing, so the caller has to
// call again for the new one.
void VU5ChapterInfo::showChapterDialog(int chapter, int stage, Node* parent, bool respondToChapter, bool isEndDialog) {
    if (storyDialog && isOnCurrentScreen(storyDialog))
        return storyDialog->dismiss();
    parent = orCurrentLayer(parent);
    if (!parent)
        return;

    using enum StoryDialog::Sequel;
    // File names count from 1: chapter 0, stage 4 gives dialogIcon1_5.jpg, and
    // dialogEndIcon1_5.jpg at the end of a chapter.
    const std::string picture = fmt::format("dialog{}Icon{}_{}.jpg", isEndDialog ? "End" : "", chapter + 1, stage + 1);
    // For a closing dialog respondToChapter has no effect, since its sequel is fixed.
    storyDialog = isEndDialog ? make<StoryDialog>(picture, getChapterEndDialog(chapter, stage), RevealNextChapter)
                              : make<StoryDialog>(picture, getChapterDialog(chapter, stage),
                                                  respondToChapter ? OpenChapter : None);
    parent->addChild(storyDialog, DialogZOrder);
}

void VU5ChapterInfo::showOriginDialog(Node* parent) {
    parent = orCurrentLayer(parent);
    if (!parent)
        return;
    // The callback runs long after this call, so the chapter object is held weakly and tested
    // before use.
    const auto goOn = [chapters = Weak{this}, parent] {
        if (chapters)
            chapters->showChapterDialog(0, 0, parent, false, false);
    };
    parent->addChild(make<OpeningStory>("   " + allText(PrologueText), goOn), PrologueZOrder);
}
