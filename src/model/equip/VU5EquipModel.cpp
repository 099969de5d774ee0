/*
 * Answers questions about one equipment definition: its property values, the texts shown for it,
 * who may wear it and which effect it has. Texts come from tables by id, with a fallback where a
 * row is missing. canUse checks the unit list held in the definition, while userLimit works from
 * the item id alone, through a fixed table and then through groups of classes, so a wearer has to
 * be checked against both.
 */
#include "model/equip/VU5EquipModel.h"

#include "app/VU5Global.h"
#include "model/item/VU5ItemInfo.h"
#include "model/unit/VU5UnitModel.h"
#include "tables/data/Lookup.h"
#include "util/CsvTools.h"

namespace {

// Quality texts follow one another from this id, so a quality is added as an offset. Outside White
// to Purple, getQualityString falls back to this first text.
constexpr int FirstQualityText = 39;
constexpr IdValue bodyTexts[] = {{equipBody::Weapon, 21}, {equipBody::Armour, 22}, {equipBody::Special, 24}};
// Bounds the search in getEquipProperIndex; a property with a higher id is not found by name until
// this moves.
constexpr int LastNamedProperty = property::GiantDamage;
constexpr int LastNamedEffect = equipEffect::ThousandFeathers;

struct NamedUsers {
    int itemId;
    std::initializer_list<int> users;
};

// Keyed by the plain item id, since userLimit maps an awakened legend to it before the lookup. An
// item listed here does not reach the group test.
const NamedUsers namedUsers[] = {
    {item::GhostFire, {unit::LightBlade}},
    {item::SwordGuard, {unit::Guard}},
    {item::PrimalBlade, {unit::HeavySwordman, unit::LightBlade}},
    {item::HolySoulStaff, {unit::SoulMage}},
    {item::StarGrip, {unit::Conjurer}},
    {item::HolyBeastStaff, {unit::Seer}},
    {item::HopeLantern, {unit::Seer}},
    {item::JudgementStaff, {unit::Bishop}},
    {item::TwinShadows, {unit::Assassin}},
    {item::DeepFang, {unit::Pirate}},
    {item::RavenFeather, {unit::PhantomBlade}},
    {item::RedHare, {unit::HolyKnight}},
    {item::BambooViper, {unit::Ranger, unit::WindWalker}},
    {item::GoldenGoose, {unit::Stalker}},
    {item::ShadowScroll, {unit::Shadower}},
    {item::Phylactery, {unit::Necromancer}},
    {item::FlameHair, {unit::Warlock}},
    {item::ThunderSeal, {unit::Shaman}},
    {item::NecessaryEvil, {unit::Minister}},
};

bool isInGroupOfUsers(int itemId, const VU5UnitModel& unit) {
    switch (itemId) {
    case item::WindForce:
    case item::ButterflyMirror:
    case item::EternalFire: return VU5UnitModel::isHero(unit.type);
    case item::FangStaff: return unit.isMage();
    case item::AngelsGift:
    case item::MercyRobe: return unit.isPriest();
    case item::ShadowCreed: return unit.isRogue();
    case item::NineLives:
    case item::NetherFruit: return unit.isArcher();
    default: return false;
    }
}

std::string propertyWord(int id, VU5LanguageType language) {
    const ZBCSVFile* table = CsvTools::getCSVData(textTable::EquipProper);
    return table ? std::string{table->getData(id, static_cast<int>(language))} : "";
}

} // namespace

int VU5EquipModel::getCount() const {
    return static_cast<int>(std::ranges::count_if(properties, [](int value) { return value > 0; }));
}

int VU5EquipModel::getProperValue(int id) const {
    const int* value = rowAt(properties, id);
    return value ? *value : 0;
}

void VU5EquipModel::setProperValue(int id, int value) {
    if (rowAt(properties, id))
        properties[id] = value;
}

void VU5EquipModel::unionModels(const VU5EquipModel& a, const VU5EquipModel& b) {
    // Writes the properties alone; name, users and effects stay as they were. Either source may be
    // this object, because each sum is stored at the index it was read from.
    std::ranges::transform(a.properties, b.properties, properties.begin(), std::plus{});
}

void VU5EquipModel::copyModelFrom(const VU5EquipModel& other) {
    name = other.name;
    properties = other.properties;
}

std::string VU5EquipModel::getEquipProperName(int id) {
    const std::string word = propertyWord(id, VU5LanguageType::Chinese);
    return word.empty() ? "未知属性" : word;
}

int VU5EquipModel::getEquipProperIndex(std::string_view name) {
    using enum VU5LanguageType;
    // A missing word also comes back empty, so an empty name would otherwise match the first id
    // without a text.
    if (name.empty())
        return -1;
    for (VU5LanguageType language : {Chinese, TraditionalChinese, English})
        for (int id = 0; id <= LastNamedProperty; ++id)
            if (propertyWord(id, language) == name)
                return id;
    return -1;
}

// Has to agree with how values are rolled: VU5ItemInfo::getBonusPoint multiplies the points by ten
// for these ids, and getEquipProperDescribe divides by ten to show them.
bool VU5EquipModel::isRate(int id) {
    using namespace property;
    return isOneOf(id, Remit, Dodge, AttackSpeed, LifeSteal, EnergyRate, IgnoreDefense, SneakDamage, SneakChance,
                   CaromDamage, PetDamage, CritRate, CritDamage, StealRate, GiantDamage);
}

std::string VU5EquipModel::getEquipProperDescribe(int id, int value) {
    // A value of 55 reads "+5.5%" and 50 reads "+5%", since %g drops trailing zeros.
    if (isRate(id))
        return formatText("%s +%g%%", getEquipProperName(id), value / 10.0);
    return formatText("%s +%d", getEquipProperName(id), value);
}

std::string VU5EquipModel::getQualityString() const {
    return allText(FirstQualityText + (isBetween(quality, quality::White, quality::Purple) ? quality : 0));
}

std::string VU5EquipModel::getTypeString() const {
    return findText(textTable::EquipType, kind).value_or("");
}

std::string VU5EquipModel::getBodyString() const {
    const IdValue* text = findRow(bodyTexts, &IdValue::id, body);
    return text ? allText(text->value) : "";
}

std::string VU5EquipModel::getEquipLevelString() const {
    return formatText("等级 %d级", level);
}

bool VU5EquipModel::canUse(int unitType) const {
    return listHas(users, unitType);
}

std::vector<int> VU5EquipModel::userLimit(int itemId) {
    // An awakened legend has the id right after its plain form, so both share one restriction.
    const int baseId = VU5ItemInfo::isLegendHighEquip(itemId) ? itemId - 1 : itemId;
    if (const NamedUsers* named = findRow(namedUsers, &NamedUsers::itemId, baseId))
        return named->users;

    std::vector<int> group;
    for (const VU5UnitModel& unit : global().modelList)
        if (unit.hasEquip() && isInGroupOfUsers(baseId, unit))
            group.push_back(unit.type);
    return group;
}

bool VU5EquipModel::hasEffect(int id) const {
    return isBetween(id, 0, LastNamedEffect) && effects[id];
}

int VU5EquipModel::getEffectIndex() const {
    // The lowest id wins when several bits are set.
    for (int id = 0; id <= LastNamedEffect; ++id)
        if (effects[id])
            return id;
    return equipEffect::None;
}

std::string VU5EquipModel::getEffectTitle(int id) {
    return findText(textTable::EquipEffectTitle, id).value_or("");
}

std::string VU5EquipModel::getEffectDescribe(int id) {
    return getEffectTitle(id) + ":" + findText(textTable::EquipEffect, id).value_or("");
}

std::string VU5EquipModel::getEffectTitle() const {
    return getEffectTitle(getEffectIndex());
}

std::string VU5EquipModel::getEffectIntroduce() const {
    // None is tested first, as getEffectDescribe returns a lone ":" for an id without texts.
    const int effect = getEffectIndex();
    return effect == equipEffect::None ? "" : getEffectDescribe(effect);
}
