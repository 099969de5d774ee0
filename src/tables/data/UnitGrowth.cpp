/*
 * Holds how unit kinds grow, once as numbers and once as words for the player, and finds a row of
 * either table by kind. The factor arrays come first because the rows of the number table only
 * view them through spans, so kinds with the same curve share one array and a change to it reaches
 * all of them. Both tables are searched by type and are independent of each other: a kind can have
 * numbers without words, as Fighter and Hedgehog do.
 */
#include "tables/data/UnitGrowth.h"

#include "app/ids/UnitIds.h"
#include "tables/data/Lookup.h"

namespace {

// clang-format off
// Factors by level, each named after the first kind that grows by them.
constexpr float baseAttack[] = {1, 1, 1.1f, 1.2f, 1.3f, 1.4f, 1.5f};
// Seven factors, for levels 0 to 6. Index 0 is only there so that the level can be used as the
// index directly; level 1 is the first real step and also has the factor 1.
constexpr float baseHp[] = {1, 1, 1.2f, 1.34f, 1.51f, 1.66f, 1.8f};
// Twelve factors, for levels 0 to 11. Nearly all class and hero kinds use this array, so a change
// here shifts the attack of all of them at once.
constexpr float classAttack[] = {1, 1, 1.2f, 1.45f, 1.75f, 2.1f, 2.5f, 2.95f, 3.45f, 4, 4.2f, 4.5f};
constexpr float heavySwordmanHp[] = {1, 1, 2, 2.9f, 3.9f, 4.99f, 6.18f, 7.46f, 8.84f, 10.2f, 11.2f, 11.8f};
constexpr float guardHp[] = {1, 1, 2.34f, 3.39f, 4.55f, 5.62f, 7, 8.2f, 9.42f, 10.7f, 11.7f, 12.2f};
constexpr float hammermanHp[] = {1, 1, 2.17f, 3.15f, 4.23f, 5.41f, 6.7f, 8, 9.3f, 10.6f, 11.6f, 12.2f};
constexpr float loyalBowHp[] = {1, 1, 1.84f, 2.66f, 3.58f, 4.58f, 5.67f, 6.86f, 8.16f, 9.47f, 10.47f, 11};
constexpr float trainerHp[] = {1, 1, 1.5f, 2, 3, 4, 5, 6.5f, 7.8f, 9.1f, 10.1f, 10.6f};
constexpr float sniperHp[] = {1, 1, 1.67f, 2.42f, 3.25f, 4.16f, 5.15f, 6.22f, 7.38f, 8.56f, 9.56f, 10.2f};
// Equal to heavySwordmanHp up to level 10; only the last factor differs, 12 instead of 11.8.
constexpr float bishopHp[] = {1, 1, 2, 2.9f, 3.9f, 4.99f, 6.18f, 7.46f, 8.84f, 10.2f, 11.2f, 12};
// The first eight factors of classAttack, so kinds that use it end at level 7 with 2.95. The
// length of the array is what sets the last level that can be read.
constexpr float secondPirateAttack[] = {1, 1, 1.2f, 1.45f, 1.75f, 2.1f, 2.5f, 2.95f};
constexpr float secondPirateHp[] = {1, 1, 1.67f, 2.42f, 3.25f, 4.16f, 5.15f, 6.22f};
constexpr float soulMageHp[] = {1, 1, 1.6f, 2.1f, 3.1f, 4, 6, 6.5f, 7.8f, 9.1f, 10.1f, 10.6f};
// Follows hammermanHp up to level 6 and heavySwordmanHp from level 7 on, which makes the step from
// 6.7 to 7.46 smaller than the ones around it.
constexpr float dragonKnightHp[] = {1, 1, 2.17f, 3.15f, 4.23f, 5.41f, 6.7f, 7.46f, 8.84f, 10.2f, 11.2f, 11.8f};
constexpr float shadowSongHp[] = {1, 1, 2, 2.9f, 3.9f, 4.99f, 6.18f, 7.46f};
// Runs like secondPirateAttack until level 6, then ends higher, with 3.2 instead of 2.95 at level
// 7.
constexpr float petAttack[] = {1, 1, 1.2f, 1.45f, 1.75f, 2.1f, 2.5f, 3.2f};
constexpr float petHp[] = {1, 1, 1.5f, 2, 3, 4, 5, 6};

// In each row both spans have the same length, 7, 8 or 12, so one check of the level against
// either size covers both; a span does not check its index by itself. Values left out at the end
// of a row are 0, as for Fighter. The four kinds with 0 energy per attack, Conjurer, Necromancer,
// Seer and Bard, get 4 to 5 per second instead, where the other kinds that charge get 0.5 to 2.
// What the attack per grade raises depends on the kind: the texts call the 10 of Minister healing
// and the 10 of Bard range.
constexpr UnitGrowth growths[] = {
    // type, attack factors, hit point factors, attack and hit points per grade, energy per attack, second and wound
    {unit::Fighter,       baseAttack,         baseHp},
    {unit::Archer,        baseAttack,         baseHp},
    {unit::Mage,          baseAttack,         baseHp},
    {unit::Priest,        baseAttack,         baseHp},
    {unit::Rogue,         baseAttack,         baseHp},
    {unit::HeavySwordman, classAttack,        heavySwordmanHp,  4, 45, 5.2f, 0.5f, 160},
    {unit::Cavalry,       classAttack,        heavySwordmanHp,  5, 25,   11, 0.5f, 100},
    {unit::Berserker,     classAttack,        heavySwordmanHp,  4, 45,    3, 0.5f, 120},
    {unit::Guard,         classAttack,        guardHp,          1, 60, 7.5f, 0.5f, 250},
    {unit::Hammerman,     classAttack,        hammermanHp,      3, 50, 7.5f, 0.5f, 120},
    {unit::LoyalBow,      classAttack,        loyalBowHp,       3, 35,    7, 0.5f, 100},
    {unit::GundamBow,     classAttack,        heavySwordmanHp,  2, 40,    5, 0.5f, 100},
    {unit::Ranger,        classAttack,        loyalBowHp,       2, 35,    6, 0.5f, 100},
    {unit::Trainer,       classAttack,        trainerHp,        2, 35, 8.5f, 0.5f, 100},
    {unit::Sniper,        classAttack,        sniperHp,         5, 40,   10,    2, 100},
    {unit::Wizard,        classAttack,        sniperHp,         2, 35,    6, 0.5f,  70},
    {unit::Warlock,       classAttack,        sniperHp,         2, 32,    6, 0.5f,  60},
    {unit::Arcanist,      classAttack,        sniperHp,         1, 32, 2.5f, 0.5f,  60},
    {unit::Conjurer,      classAttack,        loyalBowHp,       5, 38,    0,    5,  70},
    {unit::Necromancer,   classAttack,        trainerHp,        4, 32,    0,    5,  70},
    {unit::Minister,      classAttack,        loyalBowHp,      10, 40,    6, 0.7f,  70},
    {unit::Bishop,        classAttack,        bishopHp,         3, 45, 3.5f, 0.7f, 100},
    {unit::Seer,          classAttack,        bishopHp,         3, 40,    0, 4.5f,  70},
    {unit::Druid,         classAttack,        sniperHp,         3, 35, 4.5f, 0.7f,  70},
    {unit::Shaman,        classAttack,        loyalBowHp,      10, 40,   18,    2, 100},
    {unit::Assassin,      classAttack,        bishopHp,         3, 42, 4.5f, 0.6f, 120},
    {unit::Stalker,       classAttack,        loyalBowHp,       2, 40,    7, 0.6f, 100},
    {unit::Pirate,        classAttack,        sniperHp,         3, 35, 2.2f, 0.6f,  70},
    {unit::Shadower,      classAttack,        sniperHp,         3, 35,    6, 0.6f,  90},
    {unit::Bard,          classAttack,        hammermanHp,     10, 80,    0,    4, 180},
    {unit::SecondPirate,  secondPirateAttack, secondPirateHp,   0,  0, 2.2f, 0.5f,  70},
    {unit::LightBlade,    classAttack,        heavySwordmanHp,  4, 40,    4, 0.5f, 150},
    {unit::HolyKnight,    classAttack,        heavySwordmanHp,  4, 25,    8, 0.5f, 100},
    {unit::WindWalker,    classAttack,        loyalBowHp,       2, 35,    5, 0.5f, 100},
    {unit::SoulMage,      classAttack,        soulMageHp,       4, 40,    4, 0.5f, 120},
    {unit::DwarfCreater,  classAttack,        hammermanHp,      4, 60,    3, 0.5f,  70},
    {unit::DragonKnight,  classAttack,        dragonKnightHp,   4, 60,    8, 0.5f, 100},
    {unit::ShadowSong,    secondPirateAttack, shadowSongHp,     4, 60, 4.5f, 0.6f, 120},
    {unit::PhantomBlade,  classAttack,        heavySwordmanHp,  3, 42, 4.5f, 0.6f, 120},
    {unit::Hedgehog,      petAttack,          petHp},
    {unit::HugeHedgehog,  petAttack,          petHp},
};

// The figures are part of the strings, so a change to the numbers above does not reach the
// player's text until it is made here too: the 4 and 45 of HeavySwordman appear again in its grade
// line. SecondPirate has an empty grade line because it gains nothing per grade. Only LightBlade,
// HolyKnight and WindWalker have a level line; for the others it stays empty.
constexpr UnitGrowthTexts growthTexts[] = {
    // type, what a point of strength, agility and intelligence gives, what a grade gives, what a level gives
    {unit::HeavySwordman, "每点+0.5%生命,+1攻击", "每点+0.3%攻速", "每点+0.5%能量回复", "基础攻击+4,基础生命+45"},
    {unit::Cavalry, "每点+0.5%生命和坐骑生命,+1攻击", "每点+0.3%攻速", "每点+0.5%能量回复", "基础攻击+5,基础生命+25,基础坐骑生命+25"},
    {unit::Berserker, "每点+0.5%生命,+1攻击", "每点+0.3%攻速", "每点+0.5%能量回复", "基础攻击+4,基础生命+40"},
    {unit::Guard, "每点+0.5%生命,+1攻击,+0.5防御", "每点+0.3%攻速", "每点+0.5%能量回复", "基础攻击+1,基础生命+60"},
    {unit::Hammerman, "每点+0.5%生命,+1攻击", "每点+0.3%攻速", "每点+0.5%能量回复", "基础攻击+3,基础生命+50"},
    {unit::LoyalBow, "每点+0.5%生命", "每点+0.3%攻速,+1攻击", "每点+0.5%能量回复", "基础攻击+3,基础生命+35"},
    {unit::GundamBow, "每点+0.5%生命", "每点+0.3%攻速,+0.5攻击", "每点+0.5%能量回复", "基础攻击+2,基础生命+40"},
    {unit::Ranger, "每点+0.5%生命", "每点+0.3%攻速,+1攻击,+0.5毒素伤害", "每点+0.5%能量回复", "基础攻击+2,基础生命+35,毒素伤害+2"},
    {unit::Trainer, "每点+0.5%生命", "每点+0.3%攻速,+1攻击,+1%宠物伤害", "每点+0.5%能量回复", "基础攻击+2,基础生命+35,宠物攻击+5%"},
    {unit::Sniper, "每点+0.5%生命", "每点+0.3%攻速,+1攻击,+1%暴击伤害", "每点+0.5%能量回复", "基础攻击+5,基础生命+40"},
    {unit::Wizard, "每点+0.5%生命", "每点+0.3%攻速", "每点+0.5%能量回复,+1攻击", "基础攻击+2,基础生命+35"},
    {unit::Warlock, "每点+0.5%生命", "每点+0.3%攻速", "每点+0.5%能量回复,+1攻击", "基础攻击+2,基础生命+32"},
    {unit::Arcanist, "每点+0.5%生命", "每点+0.3%攻速", "每点+0.5%能量回复,+0.5攻击", "基础攻击+1,基础生命+32"},
    {unit::Conjurer, "每点+0.5%生命", "每点+0.3%攻速", "每点+0.5%能量回复,+1攻击", "基础攻击+5,基础生命+38"},
    {unit::Necromancer, "每点+0.5%生命", "每点+0.3%攻速", "每点+0.5%能量回复,+1攻击", "基础攻击+4,基础生命+35"},
    {unit::Minister, "每点+0.5%生命", "每点+0.3%攻速", "每点+0.5%能量回复,+2治疗量", "基础治疗+10,基础生命+40"},
    {unit::Bishop, "每点+0.5%生命", "每点+0.3%攻速", "每点+0.5%能量回复,+0.5攻击", "基础攻击+3,基础生命+45"},
    {unit::Seer, "每点+0.5%生命", "每点+0.3%攻速", "每点+0.5%能量回复,+1范围,+1治疗量", "基础治疗+3,基础生命+40"},
    {unit::Druid, "每点+0.5%生命", "每点+0.3%攻速", "每点+0.5%能量回复,+1攻击", "基础攻击+3,基础生命+35"},
    {unit::Shaman, "每点+0.5%生命", "每点+0.3%攻速", "每点+0.5%能量回复,+2范围,+3攻击", "基础攻击+10,基础生命+40"},
    {unit::Assassin, "每点+0.5%生命", "每点+0.3%攻速,+1攻击,+0.1%潜行伤害", "每点+0.5%能量回复", "基础攻击+3,基础生命+42"},
    {unit::Stalker, "每点+0.5%生命", "每点+0.3%攻速,+1攻击,+0.1%潜行伤害", "每点+0.5%能量回复", "基础攻击+2,基础生命+40"},
    {unit::Pirate, "每点+0.5%生命", "每点+0.3%攻速,+1攻击,+0.1%潜行伤害", "每点+0.5%能量回复", "基础攻击+3,基础生命+35"},
    {unit::Shadower, "每点+0.5%生命", "每点+0.3%攻速,+1攻击,+0.1%潜行伤害", "每点+0.5%能量回复", "基础攻击+3,基础生命+35"},
    {unit::Bard, "每点+0.5%生命", "每点+0.3%攻速,+0.2%闪避率", "每点+0.5%能量回复,+2范围", "基础范围+10,基础生命+80"},
    {unit::SecondPirate, "每点+0.5%生命", "每点+0.3%攻速,+1攻击", "每点+0.5%能量回复", ""},
    {unit::LightBlade, "每点+0.5%生命,+1攻击", "每点+0.3%攻速", "每点+0.5%能量回复", "基础攻击+4,基础生命+40", "每级+1攻击,+1火焰伤害"},
    {unit::HolyKnight, "每点+0.5%生命和坐骑生命,+1攻击", "每点+0.3%攻速", "每点+0.5%能量回复", "基础攻击+4,基础生命+25,基础坐骑生命+25", "每级+1攻击,+4冲锋距离"},
    {unit::WindWalker, "每点+0.5%生命", "每点+0.3%攻速,+1攻击,+0.5毒素伤害", "每点+0.5%能量回复", "基础攻击+2,基础生命+35,毒素伤害+2", "每级+1攻击,+0.3毒素伤害"},
    {unit::SoulMage, "每点+0.5%生命", "每点+0.3%攻速", "每点+0.5%能量回复,+1攻击", "基础攻击+4,基础生命+40"},
    {unit::DwarfCreater, "每点+0.5%生命,+1攻击", "每点+0.3%攻速", "每点+0.5%能量回复", "基础攻击+4,基础生命+60"},
    {unit::DragonKnight, "每点+0.5%生命,+1攻击", "每点+0.3%攻速", "每点+0.5%能量回复", "基础攻击+4,基础生命+60"},
    {unit::ShadowSong, "每点+0.5%生命", "每点+0.3%攻速，+1攻击，+0.1潜行伤害", "每点+0.5%能量回复", "基础攻击+4,基础生命+60"},
    {unit::PhantomBlade, "每点+0.5%生命", "每点+0.3%攻速,+1攻击,+0.1%潜行伤害", "每点+0.5%能量回复", "基础攻击+3,基础生命+42"},
};
// clang-format on

} // namespace

// Kinds that have base numbers but no growth, such as Warrior and Swordman, give null, so test the
// result before reading the factors.
const UnitGrowth* findUnitGrowth(int type) {
    return findRow(growths, &UnitGrowth::type, type);
}

// Null here does not mean that the kind has no growth: the five basic kinds and the two hedgehogs
// have numbers but no words.
const UnitGrowthTexts* findUnitGrowthTexts(int type) {
    return findRow(growthTexts, &UnitGrowthTexts::type, type);
}
