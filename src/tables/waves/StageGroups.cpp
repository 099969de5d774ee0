/*
 * Finds the script block of a story stage and has it parsed into a group, either for battle or for
 * a preview. A stage key holds chapter and stage in one number: the quotient by StagesEach is the
 * chapter, the remainder the stage. An unknown difficulty or key yields an empty block, which adds
 * no waves.
 */
#include "tables/waves/VU5MonsterData.h"
#include "tables/waves/scripts/ChapterScripts.h"

#include <span>

namespace {

std::string_view blockIn(std::span<const ChapterScript* const> story, int stageKey) {
    const int chapter = stageKey / chapters::StagesEach;
    // The sign needs its own test: -1 divided by StagesEach is 0, which would pass as the first
    // chapter.
    if (stageKey < 0 || chapter >= std::ssize(story))
        return {};
    return (*story[chapter])[stageKey % chapters::StagesEach];
}

/// A stage's lineup is its whole preview, so its waves need not be parsed.
StagePreview previewOf(std::string_view block) {
    VU5Group* group = make<VU5Group>();
    // The search starts at 1 so that a line break opening the block is not taken for the end of
    // the first row.
    VU5MonsterData::analyse(group, block.substr(0, block.find('\n', 1)));
    if (group->lineup.empty() && !group->noLineup) {
        // Without a lineup, the first row was parsed as a wave. It must go before the whole block
        // is read, or it would count twice.
        group->waves.clear();
        VU5MonsterData::analyse(group, block);
    }
    return group->preview();
}

} // namespace

std::string_view scripts::blockOf(int difficulty, int stageKey) {
    switch (difficulty) {
    case difficulties::Normal:
    case difficulties::King: return blockIn(normalChapters, stageKey);
    case difficulties::Elite: return blockIn(eliteChapters, stageKey);
    case difficulties::Hell: return blockIn(hellChapters, stageKey);
    default: return {};
    }
}

void VU5MonsterData::getGroup(VU5Group* group, int difficulty, int stageKey) {
    analyse(group, scripts::blockOf(difficulty, stageKey));
}

void VU5MonsterData::getGroupStage(VU5Group* group, int stageKey) {
    getGroup(group, difficulties::Normal, stageKey);
}

void VU5MonsterData::getGroupStageElite(VU5Group* group, int stageKey) {
    getGroup(group, difficulties::Elite, stageKey);
}

void VU5MonsterData::getGroupStageHell(VU5Group* group, int stageKey) {
    getGroup(group, difficulties::Hell, stageKey);
}

std::vector<StagePreview> VU5MonsterData::getChapterMonsters(int difficulty) {
    std::vector<StagePreview> previews;
    for (int stageKey = 0; stageKey < chapters::Count * chapters::StagesEach; ++stageKey)
        previews.push_back(previewOf(scripts::blockOf(difficulty, stageKey)));
    return previews;
}
