/*
 * Prepares a battle layer for a stage, a player battle, an endless run or a world boss. Each of
 * the entry points makes the layer the current battle, records the mode, picks the map and fills
 * the player's side before it calls initCommon. Order matters, since getMapId and the gold
 * calculation read the mode, chapter, stage and arenaStage that earlier steps have stored.
 * stageEndless is read here but not set, so it must hold its value before initEndless runs.
 */
#include "battle/VU5BattleLayer.h"

#include "app/ids/EquipIds.h"
#include "app/ids/TechIds.h"
#include "battle/field/VU5Field.h"
#include "model/equip/VU5EquipModel.h"
#include "model/player/VU5ChapterInfo.h"
#include "model/player/VU5PlayerInfo.h"
#include "model/pvp/VU5PVPInfo.h"
#include "model/roster/VU5TowerInfo.h"
#include "model/tech/VU5TechInfo.h"
#include "model/unit/VU5StaffList.h"
#include "scenes/guide/VU5GuideEngine.h"
#include "tables/waves/VU5MonsterData.h"

namespace {

/// The maps of the early chapters, whose stages share some. From then on every stage has the next map.
constexpr int earlyMaps[][chapters::StagesEach] = {
    {0, 46, 2, 1, 4, 2, 3, 5, 0, 1, 6, 7},
    {8, 10, 12, 9, 17, 11, 14, 15, 16, 12, 13, 18},
    {19, 20, 23, 19, 21, 27, 28, 26, 25, 23, 22, 29},
    {30, 31, 34, 32, 33, 30, 31, 32, 36, 34, 35, 37},
    {38, 38, 39, 41, 40, 43, 39, 42, 44, 38, 38, 45},
    {47, 48, 50, 49, 51, 58, 52, 55, 54, 53, 56, 57},
    {59, 60, 61, 67, 68, 69, 70, 63, 64, 65, 62, 66},
};
// Derived from the table, so a row added there moves the start of the late maps. FirstLateMap
// would have to move with it, as it follows 70, the highest number in the table.
constexpr int EarlyChapters = std::size(earlyMaps);
constexpr int FirstLateMap = 71;

// Picked by a number that counts from 1: 4 gives map 31, the fog map, and 7 gives map 55, the
// maze.
constexpr int endlessMaps[] = {1, 15, 19, 31, 12, 40, 55, 63, mapIds::EndlessGarden};
constexpr int EndlessFogMap = 31;
constexpr int EndlessMazeMap = 55;
constexpr int LeviathanMap = 51;

constexpr int FirstProgressReport = 10;

bool isArena(int chapter, int stage) {
    return chapter == chapters::Wolves && stage == 8;
}

// The arena has its own tables for three difficulties. Any other difficulty falls through to the
// general table, even in the arena, which is why initEndless asks for Elite waves and not for
// Challenge.
void loadWaves(VU5Group* group, int difficulty, int chapter, int stage) {
    const bool arena = isArena(chapter, stage);
    if (arena && difficulty == difficulties::Normal)
        VU5MonsterData::getArenaStage(group);
    else if (arena && difficulty == difficulties::Elite)
        VU5MonsterData::getArenaStageElite(group);
    else if (arena && difficulty == difficulties::Hell)
        VU5MonsterData::getArenaStageHell(group);
    else
        VU5MonsterData::getGroup(group, difficulty, chapters::stageKey(chapter, stage));
}

void applyDeveloperSwitches(VU5Group& group, int mode) {
    auto& waves = group.waves;
    // The empty check is needed because end() - 1 is not valid on an empty list. With ten waves
    // the first nine go and the tenth becomes the front.
    if (mode == battleMode::Story && global().lastWaveMode && !waves.empty()) {
        waves.erase(waves.begin(), waves.end() - 1);
        waves.front()->power = 10;
    }
    if (mode == battleMode::Story && global().noMonsterMode)
        waves.clear();
    // Tested after the waves may have been cleared, so with noMonsterMode in the story there is no
    // front wave left to change.
    if (isOneOf(mode, battleMode::Story, battleMode::Endless) && global().damageTest > 0 && !waves.empty()) {
        waves.front()->count = 30;
        waves.front()->monsterType = unit::Cateran;
        waves.front()->mixed = false;
    }
}

int goldOfMode(const VU5BattleLayer& battle) {
    const int stageGold = battle.arenaStage ? 3500 : 1000;
    switch (battle.mode) {
    case battleMode::Story: {
        const int key = chapters::stageKey(battle.chapter, battle.stage);
        // The higher difficulties leave before the reduced amounts, so they start with 1000, or
        // 3500 in the arena. On normal, stage keys 0 to 4 give 500, 5 to 7 give 700, 8 and 9 give
        // 800, and later ones the full amount, except for the one goblin stage that gives 500.
        if (battle.difficulty != difficulties::Normal)
            return stageGold;
        if (isBetween(key, 0, 4) || key == chapters::stageKey(chapters::Goblins, 5))
            return 500;
        if (isBetween(key, 5, 7))
            return 700;
        return isBetween(key, 8, 9) ? 800 : stageGold;
    }
    case battleMode::Pvp: return 0;
    case battleMode::Endless:
        // The challenge of a stage pays like that stage, so the arena gives 3500 here too.
        if (battle.stageEndless)
            return stageGold;
        return global().damageTest > 0 ? 30000 : 1500;
    case battleMode::Dungeon: return towerInfo().getGiftLevel(unit::Stalker) >= 8 ? 2000 : 1700;
    case battleMode::WorldBoss: return 3000;
    default: return 1000;
    }
}

/// Only the best of the pieces that add starting gold counts.
int goldOfEquipment() {
    int best = 0;
    for (const VU5TowerStruct& tower : towerInfo().towerList) {
        for (const VU5ItemStruct* worn : tower.armory.getCurrentEquips()) {
            // Both the worn piece and its model can be null. Without a piece that adds gold the
            // result stays 0.
            if (const VU5EquipModel* model = worn ? global().getEquipMod(worn->getResID()) : nullptr)
                best = std::max(best, model->getProperValue(property::Gold));
        }
    }
    return best;
}

} // namespace

// Stores mode, chapter and stage first, because initDifferentMode loads the waves by the stored
// chapter and stage, and getMapId reads all three. initStageInfo must come before the last check,
// since it sets arenaStage.
void VU5BattleLayer::initModeStage(int mode, int difficulty, int chapter, int stage, VU5TowerInfo* towers) {
    VU5GuideEngine::getInstance()->active = false;
    global().currentBattleLayer = this;
    this->mode = mode;
    this->difficulty = difficulty;
    this->chapter = chapter;
    this->stage = stage;
    ownSide->initWithTowerInfo(towers);
    initDifferentMode(mode, difficulty);
    mapId = getMapId();
    // A stored value of 0 means that the stage has no clear yet. It is read during setup, before
    // this battle can have a result.
    firstClear = chapterInfo().getChapter(difficulty, chapter, stage) == 0;
    initStageInfo();
    initCommon();
    if (arenaStage)
        initPvp();
}

// The switches come after loading because they edit the waves that the tables have just filled in.
void VU5BattleLayer::initDifferentMode(int mode, int difficulty) {
    stageGroup = make<VU5Group>();
    loadWaves(stageGroup, difficulty, chapter, stage);
    applyDeveloperSwitches(*stageGroup, mode);
}

void VU5BattleLayer::initStageInfo() {
    // Set before the early return, so that stages outside the sea chapter get it as well.
    arenaStage = isArena(chapter, stage);
    if (chapter != chapters::Sea)
        return;
    mazeMap = true;
    mazeGateStage = stage == chapters::LastStage;
    statueStage = stage == 5;
    // Anything but normal gives 20, including the challenge, for which initEndless has already set
    // the difficulty to Challenge.
    if (statueStage)
        statueHp = statueHpMax = difficulty == difficulties::Normal ? 50 : 20;
}

// A cross-server battle takes the player's units and dragons from the match data, other kinds take
// them from the roster. The enemy comes from the match data either way. No wave group is made.
void VU5BattleLayer::initModePvp(int kind) {
    global().currentBattleLayer = this;
    mode = battleMode::Pvp;
    pvpKind = kind;
    mapId = getMapId();
    if (kind == pvpKinds::CrossServer) {
        ownSide->initWithArray(pvpInfo().ownUnitData);
        ownSide->initWithDragonArray(pvpInfo().ownDragons);
    } else {
        ownSide->initWithTowerInfo(&towerInfo());
    }
    enemySide->initWithArray(pvpInfo().enemyUnitData);
    enemySide->initWithDragonArray(pvpInfo().enemyDragons);
    initCommon();
    initPvp();
}

void VU5BattleLayer::initEndless(int chapter, int stage, VU5TowerInfo* towers) {
    global().currentBattleLayer = this;
    mode = battleMode::Endless;
    this->chapter = chapter;
    this->stage = stage;
    ownSide->initWithTowerInfo(towers);
    stageGroup = make<VU5Group>();
    // The challenge of a stage takes that stage's map and its Elite waves but then runs as
    // Challenge. The difficulty has to change before initStageInfo, which reads it for the statue.
    // The ordinary endless mode loads no waves here, so its group starts as it was made.
    if (stageEndless) {
        mapId = getMapId();
        loadWaves(stageGroup, difficulties::Elite, chapter, stage);
        difficulty = difficulties::Challenge;
        initStageInfo();
    } else {
        mapId = getEndlessMapId(playerInfo().endlessMap);
    }
    // Needs the map chosen above, and must run before initEndlessScene, which floods the cells
    // according to mazeMap.
    initEndlessInfo();
    initCommon();
    initEndlessScene();
    if (arenaStage)
        initPvp();
    if (!stageEndless)
        submitEndlessInfo(FirstProgressReport);
}

void VU5BattleLayer::initEndlessInfo() {
    if (mode == battleMode::Endless && mapId == EndlessMazeMap)
        mazeMap = true;
}

void VU5BattleLayer::initEndlessScene() {
    if (mode != battleMode::Endless)
        return;
    for (VU5Field* cell : fields) {
        if (mazeMap)
            cell->isFlooded = true;
        // Columns 0 and 1 stay free of fog from row 3 on: cell (1, 3) is clear, while (1, 2) and
        // (2, 3) get fog.
        const bool atEntrance = cell->col <= 1 && cell->row > 2;
        // The challenge of a fog stage on this map has its fog already.
        if (mapId == EndlessFogMap && !atEntrance && !cell->isFogged)
            cell->addFog(this);
    }
}

void VU5BattleLayer::initModeWorld(int type) {
    global().currentBattleLayer = this;
    mode = battleMode::WorldBoss;
    worldBossType = type;
    mapId = worldBossMapId(type);
    ownSide->initWithTowerInfo(&towerInfo());
    stageGroup = make<VU5Group>();
    VU5MonsterData::getWorldBossGroup(stageGroup, type);
    mazeMap = type == worldBoss::Leviathan;
    initCommon();
    initWolrdBoss();
}

// Falls back to map 0 for other modes and for a chapter or stage out of range, which also keeps
// the table index valid. Chapter 2, stage 4 reads 21 from the table; chapter 7, stage 3 is past it
// and gives 71 + 3 = 74.
int VU5BattleLayer::getMapId() const {
    if (mode == battleMode::Pvp)
        return mapIds::Pvp;
    const bool ofStory = mode == battleMode::Story || stageEndless;
    if (!ofStory || !isBetween(chapter, 0, chapters::Count - 1) || !isBetween(stage, 0, chapters::LastStage))
        return 0;
    if (chapter < EarlyChapters)
        return earlyMaps[chapter][stage];
    return FirstLateMap + chapters::stageKey(chapter - EarlyChapters, stage);
}

int VU5BattleLayer::worldBossMapId(int type) {
    switch (type) {
    case worldBoss::Fenrir: return mapIds::Fenrir;
    case worldBoss::Leviathan: return LeviathanMap;
    default: return mapIds::Chimera;
    }
}

int VU5BattleLayer::getEndlessMapId(int index) {
    // An index of 0 or 10 lies outside the nine entries and gives the default map.
    return isBetween(index, 1, std::size(endlessMaps)) ? endlessMaps[index - 1] : mapIds::EndlessDefault;
}

// Adds the mode's gold to the best equipment bonus. The two teaching battles replace that whole
// sum, bonus included, but the technology still applies afterwards: 200 becomes 220. The cast
// drops fractions, so 505 gives 555.
int VU5BattleLayer::stageC() const {
    int gold = goldOfMode(*this) + goldOfEquipment();
    if (isTeachBattle && isStage(0, 0, difficulties::Normal))
        gold = 200;
    else if (isTeachBattle && isStage(0, 1, difficulties::Normal))
        gold = 100;
    return techInfo().isLearnt(tech::OpeningGold) ? static_cast<int>(gold * 1.1) : gold;
}

void VU5BattleLayer::initStaff() {
    staff = VU5StaffList::getStaffList(mode, difficulty, chapter, stage);
    if (mode != battleMode::Story || chapter != chapters::Goblins || stage != 5)
        return;
    // The treasure stage belongs to the thieves.
    staff = {unit::Rogue, unit::Thief, unit::Stalker};
    if (difficulty == difficulties::Hell)
        staff.insert(staff.end(), {unit::Priest, unit::Cleric, unit::Minister});
}
