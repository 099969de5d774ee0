/*
 * Holds the base numbers of towers and heroes in one table and those of hero jobs in another, and
 * hands out a read-only view of each. Both use the same record type, so a row is read the same way
 * wherever it comes from, but the type of a job row is a job id and not a unit id. Rows are filled
 * by position, which means that a value near the end needs all those before it: Clergy spells out
 * the default appearance of -1 only to reach its heal of 82. The image is no unique key, as Pirate
 * and SecondPirate share one.
 */
#include "tables/data/UnitRecords.h"

#include "app/ids/JobIds.h"
#include "app/ids/UnitIds.h"

namespace {

// clang-format off
constexpr UnitRecord towers[] = {
    // type, image, attack, hit points, interval, range, speed, cost, frames, appearance, heal
    {unit::Fighter,       "fighter",        30,  500, 120, 130, 50,  55, {5, 6, 4, 2, 4}},
    {unit::Archer,        "archer",         18,  300, 120, 240, 50,  65, {5, 6, 4, 2, 4}},
    {unit::Mage,          "mage",            8,  320, 150, 200, 50,  70, {4, 6, 4, 2, 4}},
    {unit::Priest,        "priest",         80,  400, 270, 250, 50,  50, {4, 6, 4, 2, 4}},
    {unit::Rogue,         "rogue",           9,  360,  80, 150, 50,  40, {1, 4, 4, 2, 4}},
    {unit::Warrior,       "warrior",        20,  800, 120, 130, 50, 150, {8, 6, 5, 5, 6}},
    {unit::Maskman,       "maskman",        18,  600, 110, 190, 50, 150, {3, 6, 4, 4, 5}},
    {unit::Sorcerer,      "sorcerer",       13,  540, 110, 220, 50, 150, {8, 6, 5, 4, 6}},
    {unit::Clergy,        "clergy",          0,  600, 180, 300, 50, 120, {8, 6, 5, 5, 6},  -1, 82},
    {unit::Bandit,        "bandit",          8,  600,  90, 350, 50,  50, {1, 5, 5, 4, 5}},
    {unit::HeavySwordman, "heavySwordman",  43,  850, 120, 140, 50, 210, {5, 6, 4, 2, 4}},
    {unit::Cavalry,       "cavalry",        50,  450, 180, 160, 50, 200, {5, 4, 4, 2, 4}},
    {unit::Berserker,     "berserker",      40,  800, 160, 140, 50, 300, {5, 6, 4, 2, 4}},
    {unit::Guard,         "guard",          12, 1200, 165, 120, 50, 100, {5, 6, 4, 2, 4}},
    {unit::Hammerman,     "hammerman",      33, 1100, 150, 220, 50, 155, {6, 6, 4, 2, 4}},
    {unit::LoyalBow,      "loyalbow",       30,  760, 120, 250, 50, 260, {5, 6, 4, 2, 4}},
    {unit::GundamBow,     "gundambow",      25,  900, 130, 240, 50, 220, {3, 6, 4, 2, 4}},
    {unit::Ranger,        "range",          20,  760, 100, 260, 50, 150, {5, 6, 4, 2, 4}},
    {unit::Trainer,       "trainer",        16,  700, 120, 240, 50, 180, {3, 6, 4, 2, 4}},
    {unit::Sniper,        "sniper",         48,  800, 220, 400, 50, 200, {7, 6, 4, 2, 4}},
    {unit::Wizard,        "wizard",         15,  720, 180, 230, 50, 240, {4, 6, 4, 2, 4}},
    {unit::Warlock,       "warlock",        25,  700, 150, 220, 50, 220, {4, 6, 4, 2, 4}},
    {unit::Arcanist,      "arcane",         11,  680,  50, 220, 50, 330, {1, 6, 4, 2, 4}},
    {unit::Conjurer,      "conjure",        47,  750, 140, 220, 50, 200, {0, 6, 4, 2, 4}},
    {unit::Necromancer,   "necromancer",    40,  700, 200, 250, 50, 230, {3, 6, 4, 2, 4}},
    {unit::Minister,      "minister",      170,  800, 270, 300, 50, 150, {4, 6, 4, 2, 4}},
    {unit::Bishop,        "bishop",         28,  900, 155, 140, 50, 190, {4, 6, 4, 2, 4}},
    {unit::Seer,          "seer",           30,  800, 700, 290, 50, 120, {0, 6, 4, 2, 4}},
    {unit::Druid,         "druid",          32,  750, 150, 220, 50, 150, {4, 6, 4, 2, 4}},
    {unit::Shaman,        "shaman",        100,  800, 800, 250, 50, 180, {4, 6, 4, 2, 4}},
    {unit::Assassin,      "assassin",       27,  820, 130, 160, 50, 210, {1, 4, 4, 2, 4}},
    {unit::Stalker,       "stalker",        16,  800, 110, 150, 50, 120, {1, 4, 4, 2, 4}},
    {unit::Pirate,        "pirate",         31,  720, 160, 500, 50, 200, {4, 6, 4, 2, 4}},
    {unit::Shadower,      "shadower",       25,  750, 135, 200, 50, 220, {4, 4, 4, 2, 4}},
    {unit::Bard,          "bard",            0, 1000, 500, 200, 50, 110, {4, 6, 4, 2, 4}},
    {unit::Swordman,      "swordman",       37,  680, 120, 140, 50, 100, {5, 6, 4, 2, 4}},
    {unit::Knight,        "knight",         45,  400, 180, 160, 50, 120, {5, 4, 4, 2, 4}},
    {unit::Barbarian,     "wild",           36,  700, 160, 140, 50, 150, {5, 6, 4, 2, 4}},
    {unit::ShieldMan,     "shieldMan",      10, 1000, 165, 120, 50,  80, {5, 6, 4, 2, 4}},
    {unit::Dwarf,         "dwarf",          29,  960, 150, 220, 50,  90, {6, 6, 4, 2, 4}},
    {unit::Longbow,       "longbow",        30,  600, 100, 250, 50, 100, {5, 6, 4, 2, 4}},
    {unit::MachineBow,    "machinebow",     22,  720, 130, 240, 50, 130, {3, 6, 4, 2, 4}},
    {unit::Scout,         "scout",          18,  600,  90, 240, 50,  90, {5, 6, 4, 2, 4}},
    {unit::Hunter,        "hunter",         14,  550, 120, 240, 50, 120, {3, 6, 4, 2, 4}},
    {unit::Rifleman,      "rifleman",       40,  640, 220, 400, 50,  80, {7, 6, 4, 2, 4}},
    {unit::Magician,      "magician",       13,  570, 200, 220, 50, 120, {4, 6, 4, 2, 4}},
    {unit::Firecaster,    "sorcere",        23,  570, 150, 220, 50, 100, {4, 6, 4, 2, 4}},
    {unit::Scholar,       "scholar",         9,  550,  50, 220, 50,  30, {1, 6, 4, 2, 4}},
    {unit::Caster,        "caster",         40,  600, 180, 220, 50, 100, {0, 6, 4, 2, 4}},
    {unit::DeathEater,    "undead",         34,  680, 300, 220, 50, 150, {3, 6, 4, 2, 4}},
    {unit::Cleric,        "fete",          150,  640, 270, 300, 50,  80, {4, 6, 4, 2, 4}},
    {unit::Preacher,      "preacher",       30,  720, 140, 140, 50,  90, {4, 6, 4, 2, 4}},
    {unit::Sage,          "lighter",        10,  640, 700, 290, 50, 100, {0, 6, 4, 2, 4}},
    {unit::Recluse,       "recluse",        30,  640, 150, 220, 50, 200, {4, 6, 4, 2, 4}},
    {unit::WitchDoctor,   "doctor",         90,  800, 800, 250, 50, 100, {4, 6, 4, 2, 4}},
    {unit::Killer,        "killer",         25,  640, 150, 160, 50, 130, {1, 4, 4, 2, 4}},
    {unit::Thief,         "thief",          14,  630, 110, 150, 50,  80, {1, 4, 4, 2, 4}},
    {unit::SecondPirate,  "pirate",         25,  720, 180, 500, 50, 200, {4, 6, 4, 2, 4}},
    {unit::Ninja,         "ninjia",         24,  600, 130, 200, 50, 120, {4, 4, 4, 2, 4}},
    {unit::Singer,        "singer",          0,  900, 500, 200, 50, 100, {4, 6, 4, 2, 4}},
    {unit::LightBlade,    "lightBlade",     48,  900, 120, 140, 50, 350, {5, 6, 4, 2, 4}},
    {unit::HolyKnight,    "holyKnight",     65,  450, 200, 160, 50, 300, {5, 4, 4, 2, 4}},
    {unit::WindWalker,    "windWalker",     20,  750,  90, 270, 50, 250, {3, 6, 4, 2, 4}},
    {unit::SoulMage,      "soulMage",       40, 1000, 135, 200, 50, 300, {4, 6, 4, 2, 4}},
    {unit::DwarfCreater,  "dwarfCreater",   33, 1100, 150, 220, 50, 300, {6, 6, 4, 2, 4}},
    {unit::DragonKnight,  "dragonKnight",   65,  450, 240, 160, 50, 300, {6, 6, 4, 2, 4}},
    {unit::ShadowSong,    "shadowSong",     30, 1500, 130, 160, 50, 210, {6, 6, 4, 2, 4}},
    {unit::PhantomBlade,  "phantomBlade",   27,  820, 130, 200, 50, 300, {5, 6, 4, 2, 4}},
    {unit::Lich,          "lich",           20,  400, 300, 200, 50, 200, {4, 6, 4, 2, 4}},
    {unit::HeartSword,    "heartSword",     42,  520,  90, 220, 50, 200, {7, 0, 5, 5, 6}},
    {unit::RoseSword,     "roseSword",      65,  480, 120, 150, 50, 200, {12, 5, 5, 2, 6}},
    {unit::Angel,         "angel",         100, 1000, 150, 220, 50, 200, {8, 0, 4, 2, 6}},
    {unit::LionHeart,     "lionHeart",      62,  700, 105, 240, 50, 200, {3, 7, 5, 2, 7}},
};

// Job rows stop at the cost, so their frames are all 0, their appearance is -1 and their heal is
// 0; take no animation lengths from them. The numbers come in blocks. The first six jobs share 30
// attack and 500 hit points, and the next four share 35 and 750. DragonLord repeats the numbers of
// DragonKnight, and ShadowBlade and NightApostle those of PhantomBlade, apart from the cost, which
// is 350 instead of 300. These are copies, so a change to the hero's row does not carry over.
constexpr UnitRecord jobs[] = {
    // type, image, attack, hit points, interval, range, speed, cost
    {job::LightBladeMaster, "lightBladeMaster", 30, 500, 120, 130, 50, 350},
    {job::DarkBlade,        "darkBlade",        30, 500, 120, 130, 50, 400},
    {job::GoldenKnight,     "goldenKnight",     30, 500, 120, 130, 50, 350},
    {job::SkyKnight,        "skyKnight",        30, 500, 120, 130, 50, 350},
    {job::PoisonWalker,     "poisonWalker",     30, 500, 120, 130, 50, 350},
    {job::PlagueWalker,     "plagueWalker",     30, 500, 120, 130, 50, 350},
    {job::SoulMageMaster,   "soulMageMaster",   35, 750, 140, 160, 50, 350},
    {job::EvilMageMaster,   "evilMageMaster",   35, 750, 140, 160, 50, 350},
    {job::TitanCreater,     "titanCreater",     35, 750, 140, 160, 50, 350},
    {job::DwarfDestroyer,   "dwarfDestroyer",   35, 750, 140, 160, 50, 350},
    {job::DragonLord,       "dragonLord",       65, 450, 240, 160, 50, 350},
    {job::ShadowBlade,      "shadowBlade",      27, 820, 130, 200, 50, 350},
    {job::NightApostle,     "nightApostle",     27, 820, 130, 200, 50, 350},
};
// clang-format on

} // namespace

// The position of a row is tied to its id, so a new kind belongs at the place its id demands, and
// a row moved or left out shifts all that follow. Heroes are in the same list as ordinary towers,
// with nothing in the record to tell them apart. An attack of 0 is a regular value, as for Clergy,
// Bard and Singer, so code that divides by the attack has to allow for it.
std::span<const UnitRecord> towerRecords() {
    // The five frame values stand for attack, walk, idle, dying and death in that order, so
    // Fighter has 5, 6, 4, 2 and 4. A 0 is possible: Conjurer, Seer, Caster and Sage have it for
    // attack, HeartSword and Angel for walk.
    return towers;
}

// Only jobs of heroes are listed, two for most heroes but one for DragonKnight, whose skin table
// entry names DragonLord. A new job needs its row at the position that its id demands.
std::span<const UnitRecord> jobRecords() {
    // The view refers to an array that lives as long as the program, so it can be kept without
    // copying the rows.
    return jobs;
}
