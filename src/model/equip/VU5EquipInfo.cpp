/*
 * Turns the rows of the equipment tables into VU5EquipModel objects. The list functions append one
 * model for each row through analyse(), which looks up the item id and matches the words of the
 * row against the tables below to find body part, kind, users and effects. Single unit names are
 * resolved through the global model list, which has to be filled before such rows are analysed.
 * Apart from that, an item's picture name and the stages that drop it can be asked for by id.
 */
#include "model/equip/VU5EquipInfo.h"

#include "app/VU5Global.h"
#include "app/ids/BattleIds.h"
#include "model/equip/VU5EquipModel.h"
#include "model/item/VU5ItemInfo.h"
#include "model/loot/VU5LootData.h"
#include "model/player/VU5ChapterInfo.h"
#include "model/unit/VU5UnitModel.h"
#include "tables/data/EquipRecords.h"
#include "tables/data/Lookup.h"
#include "util/CsvTools.h"

using namespace unit;

namespace {

constexpr int DroppedByStageText = 697;
constexpr int FoundElsewhereText = 1528;

// The position of a word is the body id in the model: 武器 gives 0, 防具 1 and 特殊 2. A new order would
// change the ids.
constexpr std::string_view bodyWords[] = {"武器", "防具", "特殊"};

/// In the order of the effect ids.
constexpr std::string_view effectWords[] = {
    "火焰斩",   "双冲锋",   "血怒",     "飞锤",     "近身射击", "法术穿透", "霰弹",     "双魅惑",
    "不懈",     "不屈",     "无视防御", "先知",     "生命连接", "盾击",     "火箭",     "灰鹰",
    "机械治疗", "潜行加钱", "半血复活", "召唤两次", "免疫冰毒", "召唤骷髅", "暴击点燃", "血珠子",
    "暗牧",     "旋风",     "血咒",     "蓝火",     "强毒",     "潜防",     "护命",     "治疗分享",
    "天使",     "满血暴击", "分担",     "圣魂",     "星辰",     "反伤",     "重击",     "毒潭",
    "击杀增强", "黑霜",     "深渊",     "圣兽之威", "辟邪圣赐", "巨兽杀手", "月之祝福", "审判",
    "双之影",   "影奥义",   "希望之光", "誓约之始", "盗神之腕", "月下鸦羽", "注意安全", "龙语",
    "千里疾走", "科技内核", "星辉",     "月耀",     "断罪",     "深海之渊", "制约之命", "千羽之刃"};

// Links a word of the equipment tables to a kind id and the unit types that may use it. The user
// list is only a view of its numbers, which live as long as the static table below, so a Kind must
// not be filled from a list that ends sooner.
struct Kind {
    std::string_view word;
    int id;
    std::initializer_list<int> users;
};

// A unit type may stand in several rows, as Guard does for sword, heavy armour and shield. The
// list for accessories is empty because analyseUsers() takes accessoryUsers() instead; a shrine
// really ends up without users.
const Kind kinds[] = {
    {"剑", equipKind::Sword, {HeavySwordman, Guard, LightBlade}},
    {"矛", equipKind::Spear, {Cavalry, HolyKnight, DragonKnight}},
    {"斧", equipKind::Axe, {Berserker}},
    {"锤", equipKind::Hammer, {Hammerman, DwarfCreater}},
    {"弓", equipKind::Bow, {LoyalBow, Ranger, Trainer, WindWalker}},
    {"法杖",
     equipKind::Staff,
     {Wizard, Warlock, Arcanist, Conjurer, Necromancer, Minister, Bishop, Druid, Shaman, Seer, SoulMage, Lich, Angel}},
    {"匕首", equipKind::Dagger, {Assassin, Stalker, Pirate, Shadower, ShadowSong, PhantomBlade}},
    {"火枪", equipKind::Gun, {Sniper}},
    {"乐器", equipKind::Instrument, {Bard}},
    {"重甲",
     equipKind::HeavyArmour,
     {HeavySwordman, Cavalry, Guard, Hammerman, HolyKnight, LightBlade, DragonKnight, DwarfCreater, HeartSword,
      RoseSword}},
    {"轻甲",
     equipKind::LightArmour,
     {LoyalBow, Ranger, Trainer, Sniper, LionHeart, WindWalker, Assassin, Stalker, Pirate, Shadower, Bard, ShadowSong,
      PhantomBlade}},
    {"法袍",
     equipKind::Robe,
     {Wizard, Warlock, Conjurer, Arcanist, Necromancer, Minister, Bishop, Druid, Shaman, Seer, SoulMage, Lich, Angel}},
    {"盾牌", equipKind::Shield, {Guard}},
    {"坐骑", equipKind::Mount, {Cavalry, HolyKnight}},
    {"硬币", equipKind::Coin, {Stalker}},
    {"手套", equipKind::Glove, {HeavySwordman, LightBlade}},
    {"箭", equipKind::Arrow, {WindWalker, LoyalBow, Ranger, Trainer}},
    {"驯兽", equipKind::BeastGear, {Trainer}},
    {"工具", equipKind::Tool, {Assassin, Stalker, Pirate, Shadower, ShadowSong, PhantomBlade}},
    {"瞄准镜", equipKind::Scope, {Sniper}},
    {"核心", equipKind::Core, {GundamBow}},
    {"魂龛", equipKind::Shrine, {}},
    {"饰品", equipKind::Accessory, {}},
    {"曲谱", equipKind::Score, {Bard}},
    {"法器", equipKind::Relic, {Wizard, Warlock, Arcanist, Conjurer, Necromancer, SoulMage}},
    {"教典", equipKind::Scripture, {Minister, Bishop, Seer, Druid, Shaman}},
    {"契约", equipKind::Contract, {DragonKnight}},
};

/// Everyone with equipment, except the three whose last slots are kept for cores, scores and contracts.
std::vector<int> accessoryUsers() {
    std::vector<int> users;
    // Runs over the numbers of the unit types, TowerCount excluded. A type added inside this range
    // can therefore wear accessories without a change here.
    for (int type = HeavySwordman; type < TowerCount; ++type)
        if (!isOneOf(type, GundamBow, Bard, DragonKnight))
            users.push_back(type);
    return users;
}

// Only a whole word matches. The result for an unknown word is -1, which analyse() stores as the
// body and analyseEffect() skips.
int positionOf(std::span<const std::string_view> words, std::string_view word) {
    const auto found = std::ranges::find(words, word);
    return found == words.end() ? -1 : static_cast<int>(found - words.begin());
}

// Adds to what the vector already holds, so filling the same vector twice gives each model twice.
void appendAll(std::span<const EquipRecord> records, std::vector<VU5EquipModel>& models) {
    for (const EquipRecord& record : records)
        models.push_back(VU5EquipInfo::analyse(record));
}

} // namespace

void VU5EquipInfo::getSetList(std::vector<VU5EquipModel>& models) {
    getWeaponList(models);
    getArmourList(models);
    getRingList(models);
    getOtherList(models);
}

void VU5EquipInfo::getWeaponList(std::vector<VU5EquipModel>& models) {
    appendAll(weaponRecords(), models);
}

void VU5EquipInfo::getArmourList(std::vector<VU5EquipModel>& models) {
    appendAll(armourRecords(), models);
}

void VU5EquipInfo::getRingList(std::vector<VU5EquipModel>& models) {
    appendAll(ringRecords(), models);
}

void VU5EquipInfo::getOtherList(std::vector<VU5EquipModel>& models) {
    appendAll(otherEquipRecords(), models);
}

VU5EquipModel VU5EquipInfo::analyse(const EquipRecord& record) {
    VU5EquipModel model;
    model.name = record.name;
    model.itemId = VU5ItemInfo::getItemIndex(record.name);
    model.body = positionOf(bodyWords, record.body);
    model.level = record.level;
    model.onlyUsers = record.onlyUsers;
    analyseUsers(model, record.kind);

    // The stats are cut at spaces and each cell at its colon. From "A:5 特效:血怒" the property that A
    // names gets the value 5, and effect 2 is set, as 血怒 is the third effect word.
    for (const std::string& cell : split(record.stats, " ")) {
        const std::vector<std::string> pieces = split(cell, ":");
        // A cell without a colon has no second piece to read and is skipped.
        if (pieces.size() < 2)
            continue;
        if (pieces[0] == "特效")
            analyseEffect(model, pieces[1]);
        else
            model.setProperValue(VU5EquipModel::getEquipProperIndex(pieces[0]), removeColon(cell));
    }
    return model;
}

// The text holds either a kind or a list of unit names. If the first word is a kind, such as 剑,
// the model gets its id and users, and further words are ignored. Otherwise the kind keeps its
// default, and the users are added name by name.
void VU5EquipInfo::analyseUsers(VU5EquipModel& model, std::string_view text) {
    const std::vector<std::string> words = split(text, ",");
    // An empty word list has no front(), so it must be ruled out before the lookup.
    if (const Kind* kind = words.empty() ? nullptr : findRow(kinds, &Kind::word, words.front())) {
        model.kind = kind->id;
        model.users = kind->id == equipKind::Accessory ? accessoryUsers() : kind->users;
        return;
    }
    // The users follow the order of the names in the text. A name without a matching unit adds
    // nothing, and one shared by several units adds the type of each.
    for (const std::string& unitName : words)
        for (const VU5UnitModel& unit : global().modelList)
            if (unit.name == unitName)
                model.users.push_back(unit.type);
}

void VU5EquipInfo::analyseEffect(VU5EquipModel& model, std::string_view effectName) {
    // The position in effectWords is the number of the bit, so 不懈, the ninth word, sets bit 8. An
    // unknown effect leaves the model unchanged.
    if (const int effect = positionOf(effectWords, effectName); effect >= 0)
        model.effects.set(effect);
}

void VU5EquipInfo::analyseDepend(VU5EquipModel& model, std::string_view itemName) {
    // The word 无 means that there is no dependency, and is answered without an item lookup.
    model.depend = itemName == "无" ? item::None : VU5ItemInfo::getItemIndex(itemName);
}

// Gives the number after the first colon: "A:12" gives 12, and so does "A:12%", because atoi stops
// at the first character that is no digit. A cell without a colon, or without a number at the
// start of its second piece, gives 0.
int VU5EquipInfo::removeColon(std::string_view cell) {
    const std::vector<std::string> pieces = split(cell, ":");
    return pieces.size() < 2 ? 0 : std::atoi(pieces[1].c_str());
}

std::string VU5EquipInfo::getEquipImage(int id) {
    return formatText("itemPic%d.png", id);
}

// Lists the stages whose normal loot on the normal difficulty contains the item, joined by 、 in
// chapter order. Other difficulties are not searched, so an item that drops only there gets the
// general text. Stages are counted from 0 but shown from 1, so stage 0 appears as 1.
std::string VU5EquipInfo::getEquipSource(int id) {
    std::string stages;
    for (int chapter = 0; chapter < chapters::Count; ++chapter)
        for (int stage = 0; stage < chapters::StagesEach; ++stage)
            if (VU5LootData::getItemNumber(VU5LootData::getNormalLootList(difficulties::Normal, chapter, stage), id) >
                0)
                stages += (stages.empty() ? "" : "、") +
                          formatText(DroppedByStageText, chapterInfo().getChapterName(chapter), stage + 1);
    return stages.empty() ? allText(FoundElsewhereText) : stages;
}
