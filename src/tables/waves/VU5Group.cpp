/*
 * Answers questions about a group's waves: which one comes at an index, which monster types are
 * frequent, and what a preview shows. A preview has three sources in order of rank: noLineup gives
 * nothing, a lineup is shown as listed, and otherwise the monsters are summed up from the waves.
 */
#include "tables/waves/VU5Group.h"

#include "app/ids/UnitIds.h"
#include "battle/VU5BattleLayer.h"

namespace {

StagePreview previewOfWaves(const std::vector<Strong<VU5Wave>>& waves) {
    std::map<int, PreviewMonster> byType;
    const auto add = [&](int type, int count, bool isBoss = false) {
        // Negative types and the joker are left out; repeated types add up their counts.
        if (type >= 0 && type != unit::Joker)
            byType[type] = {type, byType[type].count + count, isBoss};
    };
    for (const auto& wave : waves) {
        add(wave->monsterType, wave->count, wave->finalBoss);
        if (wave->hasFirst)
            add(wave->firstType, 1);
        if (wave->hasLast)
            add(wave->lastType, 1);
        if (wave->hasMiddle)
            add(wave->middleType, 1);
        if (wave->hasInterval)
            add(wave->intervalType, wave->count / 3);
        for (int candidate : wave->candidates)
            add(candidate, 1);
    }
    StagePreview preview;
    for (const auto& [type, monster] : byType)
        if (monster.count > 0)
            preview.push_back(monster);
    return preview;
}

} // namespace

VU5Wave* VU5Group::getWave(int index) const {
    if (index < 0 || waves.empty())
        return nullptr;
    if (index < waveCount())
        return waves[index].get();
    const VU5BattleLayer* battle = currentBattle();
    // Past the end, the last wave is returned again only on a forever stage of a running battle.
    return battle && battle->isForeverStage() ? waves.back().get() : nullptr;
}

std::vector<int> VU5Group::getMonsterList() const {
    std::map<int, int> wavesOfType;
    for (const auto& wave : waves)
        if (wave->monsterType >= 0)
            ++wavesOfType[wave->monsterType];
    std::vector<int> types;
    for (const auto& [type, count] : wavesOfType)
        types.push_back(type);
    // Counts waves, not monsters. The map yields types in ascending order and the sort is stable,
    // so ties keep the lower number first: waves of types 7, 3, 3, 5 give 3, 5, 7.
    std::ranges::stable_sort(types, std::greater{}, [&](int type) { return wavesOfType[type]; });
    return types;
}

StagePreview VU5Group::preview() const {
    if (noLineup)
        return {};
    if (lineup.empty())
        return previewOfWaves(waves);
    StagePreview monsters;
    for (int type : lineup)
        monsters.push_back({type, 1});
    // The lineup is not empty here, so there is a last monster to mark.
    monsters.back().isBoss = lineupBoss;
    return monsters;
}
