/*
 * Picks the unit kinds on offer by trying the special cases first. The eighth chapter combines a
 * fixed starting list with the units of its cleared stages. Teaching battles get a short list that
 * grows with the lesson, and everything else gets a run of consecutive ids.
 */
#include "model/unit/VU5StaffList.h"

#include "app/VU5Global.h"
#include "app/ids/BattleIds.h"
#include "app/ids/UnitIds.h"
#include "battle/CurrentBattle.h"
#include "battle/VU5BattleLayer.h"
#include "model/player/VU5ChapterInfo.h"
#include "tables/data/Lookup.h"

#include <numeric>

using namespace unit;

namespace {

constexpr int LastTeachingStage = 4;

// The position in the table is the stage number, counted from 0, so rows must not be reordered.
const std::initializer_list<int> freedByStage[] = {
    {Cleric, Minister, ShieldMan, Guard, Ninja, Shadower},
    {Thief, Stalker, MachineBow, GundamBow},
    {Scholar, Arcanist, HolyKnight},
    {Rifleman, Sniper, Pirate},
    {Caster, Conjurer, Swordman, HeavySwordman},
    {Scout, Ranger, Preacher, Bishop},
    {Killer, Assassin, WindWalker, Recluse, Druid},
    {Knight, Cavalry, SoulMage, WitchDoctor, Shaman},
    {Firecaster, Warlock, Barbarian, Berserker, PhantomBlade},
    {DeathEater, Necromancer, Longbow, LoyalBow},
    {Singer, Bard, DwarfCreater, Hunter, Trainer},
};

/// Each lesson puts the units it introduces in front of those already known.
std::vector<int> teachingStaff(int stageKey) {
    // The steps add up: lesson 1 puts nine kinds before Fighter and Archer, and lesson 2 puts
    // ShieldMan, Cleric and Preacher before those eleven.
    std::vector<int> staff{Fighter, Archer};
    if (stageKey >= 1)
        staff.insert(staff.begin(), {Sage, Priest, Longbow, LoyalBow, Mage, Magician, Wizard, Swordman, HeavySwordman});
    if (stageKey >= 2)
        staff.insert(staff.begin(), {ShieldMan, Cleric, Preacher});
    if (stageKey == LastTeachingStage)
        staff.insert(staff.begin(), Sage);
    return staff;
}

} // namespace

std::vector<int> VU5StaffList::getStaffList(int mode, int difficulty, int chapter, int stage) {
    // Tested before anything else, so mode and difficulty make no difference in this chapter.
    if (chapter == chapters::Spiders)
        return getChapter8StaffList();

    const int stageKey = chapters::stageKey(chapter, stage);
    const VU5BattleLayer* battle = currentBattle();
    // Without a current battle, or in one that is not a teaching battle, these early stages offer
    // the full list too.
    if (mode == battleMode::Story && difficulty == difficulties::Normal && stageKey <= LastTeachingStage && battle &&
        battle->isTeachBattle)
        return teachingStaff(stageKey);

    // Fills the slots with ids counting up from Fighter, which relies on the buildable kinds being
    // numbered without gaps.
    std::vector<int> everyone(HolyKnight + 1);
    std::iota(everyone.begin(), everyone.end(), Fighter);
    return everyone;
}

std::vector<int> VU5StaffList::getChapter8StaffList() {
    std::vector<int> staff = getChapter8FreeList();
    // Stages are checked one by one, so a gap in the cleared stages does not block later rows.
    // Passes on normal difficulty are what count.
    for (int stage = 0; stage < std::ssize(freedByStage); ++stage)
        if (chapterInfo().isPass(difficulties::Normal, chapters::Spiders, stage))
            staff.insert(staff.end(), freedByStage[stage]);
    return staff;
}

std::vector<int> VU5StaffList::getChapter8FreeList() {
    return {Fighter, Archer,    Mage,     Priest, Rogue, LightBlade, DragonKnight,
            Dwarf,   Hammerman, Magician, Wizard, Sage,  Seer};
}

std::vector<int> VU5StaffList::getChapter8StallListForStage(int stage) {
    // A stage outside the table frees nothing and yields an empty list.
    const auto* freed = rowAt(freedByStage, stage);
    return freed ? std::vector<int>(*freed) : std::vector<int>{};
}
