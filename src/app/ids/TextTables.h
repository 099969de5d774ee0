/*
 * Names the text tables and fixes the order in which they are listed for loading. The languages
 * count from 1, so Chinese is 1, TraditionalChinese 2 and English 3, and a zero value matches none
 * of them. Each view points at a string literal, which lives as long as the program, so copies of
 * a view need no owner.
 */
#pragma once

#include <string_view>

/// The column of the text tables that is shown.
enum class VU5LanguageType { Chinese = 1, TraditionalChinese, English };

/// The names of the text tables, which are also the names of their files.
namespace textTable {

inline constexpr std::string_view EquipProper = "equipProperTranslateText";
inline constexpr std::string_view EquipEffect = "equipEffectTranslateText";
inline constexpr std::string_view EquipEffectTitle = "equipEffectTitleTranslateText";
inline constexpr std::string_view EquipName = "equipNameTranslateText";
inline constexpr std::string_view EquipType = "equipTypeTranslateText";
inline constexpr std::string_view EquipDes = "equipDesTranslateText";
inline constexpr std::string_view Goods = "goodsTranslateText";
inline constexpr std::string_view Skill = "skillTranslateText";
inline constexpr std::string_view Gift = "giftTranslateText";
inline constexpr std::string_view GiftDes = "giftDesTranslateText";
inline constexpr std::string_view Tower = "towerTranslateText";
inline constexpr std::string_view TowerPerk = "towerPerkTranslateText";
// The t after "tech" is lower case, unlike in the other TranslateText names; as this is also a
// file name, the case counts on a case-sensitive file system.
inline constexpr std::string_view Tech = "techtranslateText";
inline constexpr std::string_view Monster = "monsterTranslateText";
inline constexpr std::string_view All = "allText";
inline constexpr std::string_view Job = "jobTranslateText";
inline constexpr std::string_view JobPerk = "jobPerkTranslateText";
inline constexpr std::string_view Skin = "skinTranslateText";
inline constexpr std::string_view Card = "cardTranslateText";
inline constexpr std::string_view Event = "eventTranslateText";

// The length comes from the initialiser, now 20 entries in the order of the declarations above. A
// new table has to be added here too, since the compiler does not notice a constant left out.
inline constexpr std::string_view InLoadOrder[] = {
    EquipProper, EquipEffect, EquipEffectTitle, EquipName, EquipType, EquipDes, Goods, Skill, Gift, GiftDes, Tower,
    TowerPerk,   Tech,        Monster,          All,       Job,       JobPerk,  Skin,  Card,  Event};

} // namespace textTable
