/*
 * Keeps the registry through which the game reaches the current player's models, the tables of
 * units, equipment, skills and cards, and the screen's measures. Creating it loads the csv files,
 * makes the player models and the SDK handle, and works out the version. The tables are filled
 * separately by initInfo, and until then the getters find them empty. The player models are
 * replaced by each resetAllInfo, while the tables stay for the next player. The getters return
 * null for an index outside their table, so callers have to test the result.
 */
#include "app/VU5Global.h"

#include "app/GameConfig.h"
#include "card/QDCardInfo.h"
#include "card/QDEventModel.h"
#include "model/equip/VU5EquipInfo.h"
#include "model/equip/VU5EquipModel.h"
#include "model/item/VU5ItemInfo.h"
#include "model/loot/VU5LootData.h"
#include "model/player/VU5BagInfo.h"
#include "model/player/VU5ChapterInfo.h"
#include "model/player/VU5PlayerInfo.h"
#include "model/player/task/VU5TaskInfo.h"
#include "model/pvp/VU5PVPInfo.h"
#include "model/roster/VU5TowerInfo.h"
#include "model/skill/VU5SkillModel.h"
#include "model/tech/VU5TechInfo.h"
#include "model/unit/VU5UnitModel.h"
#include "scenes/login/PlatformManager.h"
#include "scenes/login/VU5SdkHandle.h"
#include "tables/waves/VU5MonsterData.h"
#include "util/CsvTools.h"
#include "util/GameDataUtils.h"

#include <tinyxml2.h>

namespace {

// Unit types from this number on lie in enemyList, shifted down by it; smaller ones index
// modelList directly.
constexpr int FirstEnemyType = 1000;

// Gives null for an index out of range, including the -1 of a failed search. The pointer leads
// into the vector itself, so it holds only while the vector is not changed.
template <class Entry>
const Entry* entryAt(const std::vector<Entry>& table, int index) {
    return index >= 0 && index < std::ssize(table) ? &table[index] : nullptr;
}

// The same for tables that hold their entries by Strong: the caller gets a plain pointer, and the
// table keeps the ownership.
template <class Entry>
const Entry* entryAt(const std::vector<Strong<Entry>>& table, int index) {
    return index >= 0 && index < std::ssize(table) ? table[index].get() : nullptr;
}

} // namespace

VU5Global::VU5Global() = default;
VU5Global::~VU5Global() = default;

VU5Global* VU5Global::getInstance() {
    return &singleton<VU5Global>();
}

void VU5Global::onSingletonCreated() {
    CsvTools::loadZBCSVFiles();
    resetAllInfo();
    // Made here and not in resetAllInfo, so that cleaning up after one player leaves the SDK
    // handle in place for the next.
    sdkHandle = make<VU5SdkHandle>();
    sdkHandle->init();
    processVersion();
}

// Gives the registry fresh player models, both at creation and when PztCleanInfo ends a session.
// The old objects are replaced, not emptied, so every kind of player model added to the registry
// needs a line here to keep one player's data from reaching the next.
void VU5Global::resetAllInfo() {
    guideStepIndex = 0;
    mapShowing = false;

    playerInfo = make<VU5PlayerInfo>();
    itemInfo = make<VU5ItemInfo>();
    bagInfo = make<VU5BagInfo>();
    chapterInfo = make<VU5ChapterInfo>();
    towerInfo = make<VU5TowerInfo>();
    pvpInfo = make<VU5PVPInfo>();
    equipInfo = make<VU5EquipInfo>();
    taskInfo = make<VU5TaskInfo>();
    techInfo = make<VU5TechInfo>();
    // A new VU5TechInfo has to be set up here, because initInfo returns early once the tables are
    // loaded and would not do it again.
    techInfo->initTechModels();
    lootData = make<VU5LootData>();
}

void VU5Global::initInfo() {
    // A filled modelList stands for all the tables having been loaded, which makes later calls
    // cheap. Without this test, loadSensitive would append the blocked words a second time.
    if (!modelList.empty())
        return;
    loadSensitive();
    loadMonsterInfo();
    VU5UnitModel::getJobList(jobList);
    language = VU5LanguageType::Chinese;
    QDCardInfo::getCardList(cardList);
    QDEventInfo::getEventList(eventList);
    VU5UnitModel::getEnemyList(enemyList);
    VU5UnitModel::getModelList(modelList);
    VU5EquipInfo::getSetList(equipList);
    techInfo->initTechModels();
    VU5SkillModel::getModelList(skillList);
}

void VU5Global::processVersion() {
    const PlatformManager* platform = PlatformManager::GetCurrentPlatformManager();
    versionNumber = std::to_string(versionNumberOf(platform->getPointVersion()));
    versionCode = platform->getVersionCode();
}

// Packs three pieces into one number that can be compared, two decimal digits for each piece after
// the first. "1.2.3" goes through 1 and 102 to 10203. Those pieces must stay below 100, or the
// order is lost: "1.0.100" and "1.1.0" both give 10100.
long long VU5Global::versionNumberOf(std::string_view pointVersion) {
    std::vector<std::string> pieces = split(pointVersion, ".");
    pieces.resize(3);
    long long number = 0;
    for (const std::string& piece : pieces)
        number = number * 100 + GameDataUtils::string2Int(piece);
    return number;
}

void VU5Global::loadSensitive() {
    tinyxml2::XMLDocument document;
    // Without the file the parser gets an empty text, the list below comes out null, and no words
    // are blocked.
    document.Parse(files().read("mingan.xml").value_or("").c_str());
    // The words are in the "name" attribute of the first element inside the root element.
    // XMLHandle passes a missing element on as null, so only the end of the chain needs a test.
    const auto* list = tinyxml2::XMLHandle{document}.FirstChildElement().FirstChildElement().ToElement();
    if (const char* words = list ? list->Attribute("name") : nullptr)
        std::ranges::copy(split(words, ","), std::back_inserter(blockedWords));
}

void VU5Global::loadMonsterInfo() {
    // The position in stageMonsters is the difficulty, so the size of that container decides how
    // many are loaded.
    for (int difficulty = 0; difficulty < std::ssize(stageMonsters); ++difficulty)
        stageMonsters[difficulty] = VU5MonsterData::getChapterMonsters(difficulty);
}

const VU5UnitModel* VU5Global::getJob(int index) const {
    return entryAt(jobList, index);
}

const VU5UnitModel* VU5Global::getModel(int unitType) const {
    // Type 1003 is enemyList's entry 3 and type 999 is looked up in modelList. A negative type
    // also goes to modelList, where entryAt answers null.
    return unitType >= FirstEnemyType ? entryAt(enemyList, unitType - FirstEnemyType) : entryAt(modelList, unitType);
}

int VU5Global::getEquipIndex(int equipId) const {
    // A linear search by item id that gives the position in equipList, not the id; of two equal
    // ids the first one counts.
    const auto found = std::ranges::find(equipList, equipId, &VU5EquipModel::itemId);
    return found == equipList.end() ? -1 : static_cast<int>(found - equipList.begin());
}

const VU5EquipModel* VU5Global::getEquipMod(int equipId) const {
    // An unknown id becomes -1, which entryAt turns into null.
    return entryAt(equipList, getEquipIndex(equipId));
}

const VU5SkillModel* VU5Global::getSkillModel(int skillId) const {
    return entryAt(skillList, skillId);
}

const QDCardModel* VU5Global::getCardModel(int index) const {
    return entryAt(cardList, index);
}

const QDEventModel* VU5Global::getEventModel(int index) const {
    return entryAt(eventList, index);
}

void VU5Global::setIphoneX(Node* node) const {
    if (!notchScreen)
        return;
    // The shift is added to the current position, so a second call on the same node would move it
    // again, whereas the scale below is set outright. With a design width of 1380 the scale is
    // 1380 / 1136, or about 1.21.
    node->setPosition(node->getPosition() + Point{notchOffsetX, notchOffsetY});
    node->setScaleX(designWidth / GameConfig::BASE_WIDTH);
}

int VU5Global::nextImageTag() {
    constexpr int TagRange = 20'000'000;
    // The remainder keeps the counter from overflowing: after 19,999,999 comes 0, and from then on
    // earlier tags are given out again.
    return imageTagCounter = (imageTagCounter + 1) % TagRange;
}
