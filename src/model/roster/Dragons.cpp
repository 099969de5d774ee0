// The roster's dragons: their records, what raising them takes, and their moods.

#include "model/item/VU5ItemInfo.h"
#include "model/roster/VU5TowerInfo.h"
#include "tables/data/Lookup.h"

namespace {

struct DragonKind {
    int id;
    std::initializer_list<int> likedStuffs;
};

// Works only while class tokens are numbered in the same order as the units from HeavySwordman on:
// the unit two ids later gets FirstClassToken + 2.
constexpr int classToken(int unitId) {
    return item::FirstClassToken + unitId - unit::HeavySwordman;
}

// The row order is part of the data: getDragonType and getDragonIndexOfList convert between a
// dragon's id and its row, and player-versus-player replies name dragons by row. Moving a row
// would turn one dragon into another, so a new one belongs at the end.
const DragonKind dragonKinds[] = {
    {unit::WhiteDragon, {item::ArcherStuff}},
    {unit::FrostDragon, {item::MageStuff, item::GlassBead, classToken(unit::Wizard)}},
    {unit::ShadowDragon, {item::ArcherStuff, item::ProphecyStone, classToken(unit::HeavySwordman)}},
    {unit::FireDragon, {item::MageStuff, item::GlassBead, classToken(unit::Warlock)}},
    {unit::MagicDragon, {item::MageStuff, item::FaerieEgg, classToken(unit::Arcanist)}},
};

constexpr int expByGrade[] = {3250,  3900,  4550,  5200,  5850,  6500,  7150,  7800,  8450,  9100,
                              9750,  10400, 11050, 11700, 12350, 13000, 13650, 14300, 14950, 15600,
                              18200, 20800, 23400, 26000, 31200, 33800, 39000, 44200, 49400, 52000,
                              57200, 62400, 67600, 67600, 67600, 70200, 72800, 78000, 80600, 85800};
constexpr int ExpOfHighGrades = 91000;
constexpr int HighestGrade = 70;

constexpr IdValue maxGradeByLevel[] = {{1, 20}, {2, 25}, {3, 30}, {4, 35}, {5, HighestGrade}};

struct LevelPrice {
    int gold, books, relicShards, eggs;
};

/// From level 1 on.
constexpr LevelPrice levelPrices[] = {{8000, 5, 3, 1}, {10000, 10, 5, 1}, {15000, 15, 10, 2}, {20000, 20, 15, 2}};

// Indexed by mood type, so the order has to match the dragonMood constants.
constexpr std::string_view moodWords[] = {"愤怒", "愉悦", "温和", "急躁", "懒散", "饥饿", "暴怒", "勇敢", "一般"};

// Derives the mood from the share of each kind of food, testing two pairs before single kinds.
// Amounts of 5, 4 and 1 for Angry, Joyful and Lazy put the first pair at 0.9, above 0.8, and give
// Furious; with 4, 3 and 3 the pair has 0.7, and the largest single amount makes it Angry.
int moodFromDiet(const ItemAmounts& feedings) {
    using namespace dragonMood;
    std::array<float, Ordinary + 1> eaten{};
    float total = 0;
    for (const auto& [stuffId, amount] : feedings) {
        // The food's mood type must lie between 0 and Ordinary, as the array has no other slots.
        eaten[VU5ItemInfo::getStuffMoodType(stuffId)] += static_cast<float>(amount);
        total += static_cast<float>(amount);
    }

    const auto dominate = [&](int a, int b) { return total > 0 && eaten[a] / total + eaten[b] / total > 0.8f; };
    if (dominate(Angry, Joyful))
        return Furious;
    if (dominate(Impatient, Lazy))
        return Brave;
    // The search stops short of Ordinary, so such food counts in the total but cannot win: 9
    // Ordinary against 1 Lazy still gives Lazy. On a tie the lower mood type wins.
    const auto favourite = std::max_element(eaten.begin(), eaten.begin() + Ordinary);
    return *favourite > 0 ? static_cast<int>(favourite - eaten.begin()) : Ordinary;
}

} // namespace

std::vector<int> VU5TowerInfo::getDragonList() {
    std::vector<int> ids;
    for (const DragonKind& kind : dragonKinds)
        ids.push_back(kind.id);
    return ids;
}

int VU5TowerInfo::getDragonIndexOfList(int dragonId) {
    const DragonKind* kind = findRow(dragonKinds, &DragonKind::id, dragonId);
    return kind ? static_cast<int>(kind - dragonKinds) : -1;
}

int VU5TowerInfo::getDragonType(int position) {
    const DragonKind* kind = rowAt(dragonKinds, position);
    return kind ? kind->id : unit::None;
}

VU5DragonStruct* VU5TowerInfo::getDragonStruct(int dragonId) {
    return findRow(dragonList, &VU5DragonStruct::dragonId, dragonId);
}

const VU5DragonStruct* VU5TowerInfo::getDragonStruct(int dragonId) const {
    return findRow(dragonList, &VU5DragonStruct::dragonId, dragonId);
}

// Level 0 stands for a dragon without a record, which getDragonUpgradeStuffs relies on.
int VU5TowerInfo::getDragonLevel(int dragonId) const {
    const VU5DragonStruct* dragon = getDragonStruct(dragonId);
    return dragon ? dragon->getLevel() : 0;
}

void VU5TowerInfo::setDragonLevel(int dragonId, int level) {
    if (VU5DragonStruct* dragon = getDragonStruct(dragonId))
        dragon->setLevel(level);
}

int VU5TowerInfo::getDragonGrade(int dragonId) const {
    const VU5DragonStruct* dragon = getDragonStruct(dragonId);
    return dragon ? dragon->getGrade() : 0;
}

void VU5TowerInfo::setDragonGrade(int dragonId, int grade) {
    if (VU5DragonStruct* dragon = getDragonStruct(dragonId))
        dragon->setGrade(grade);
}

int VU5TowerInfo::getDragonMood(int dragonId) const {
    const VU5DragonStruct* dragon = getDragonStruct(dragonId);
    return dragon ? dragon->getMood() : 0;
}

void VU5TowerInfo::setDragonMood(int dragonId, int mood) {
    if (VU5DragonStruct* dragon = getDragonStruct(dragonId))
        dragon->setMood(mood);
}

int VU5TowerInfo::getDragonExp(int dragonId) const {
    const VU5DragonStruct* dragon = getDragonStruct(dragonId);
    return dragon ? dragon->getExp() : 0;
}

void VU5TowerInfo::setDragonExp(int dragonId, int exp) {
    if (VU5DragonStruct* dragon = getDragonStruct(dragonId))
        dragon->setExp(exp);
}

int VU5TowerInfo::getDragonMaxLevel(int dragonId) {
    return dragonId == unit::WhiteDragon ? 3 : 5;
}

int VU5TowerInfo::getDragonMaxGrade(int dragonId) const {
    // The 40 is for a level outside the table, such as the 0 of a dragon without a record. The
    // white dragon's limit of 30 is also what the table gives at its top level, 3.
    const int maxGrade = valueFor(maxGradeByLevel, getDragonLevel(dragonId), 40);
    return dragonId == unit::WhiteDragon ? std::min(maxGrade, 30) : maxGrade;
}

// The last step starts at grade 69, so grade 70 and negative grades give 0. Grade 39 takes 85800
// from the table's last entry, and grade 40, past its end, takes 91000.
int VU5TowerInfo::getDragonUpgradeExp(int grade) {
    if (!isBetween(grade, 0, HighestGrade - 1))
        return 0;
    return rowAt(expByGrade, grade) ? expByGrade[grade] : ExpOfHighGrades;
}

int VU5TowerInfo::getDragonSize(int dragonId) const {
    return std::max(getDragonLevel(dragonId), 1) - 1;
}

ItemAmounts VU5TowerInfo::getDragonUpgradeStuffs(int dragonId) const {
    const int egg = VU5ItemInfo::getDragonCorrespondeEggType(dragonId);
    const int level = getDragonLevel(dragonId);
    // A dragon without a record costs a single egg.
    if (level <= 0)
        return {{egg, 1}};
    // Row 0 is the price of leaving level 1, so level 2 asks for 10000 gold, 10 books, 5 shards
    // and 1 egg. Level 5 has no row and gives an empty list.
    const LevelPrice* price = rowAt(levelPrices, level - 1);
    if (!price)
        return {};
    return {{item::Gold, price->gold},
            {item::TrainingBook, price->books},
            {item::RelicShard, price->relicShards},
            {egg, price->eggs}};
}

std::vector<int> VU5TowerInfo::getDragonStuffsLike(int dragonId) {
    const DragonKind* kind = findRow(dragonKinds, &DragonKind::id, dragonId);
    return kind ? kind->likedStuffs : std::vector<int>{};
}

int VU5TowerInfo::getDragonMoodType(int dragonId) const {
    const VU5DragonStruct* dragon = getDragonStruct(dragonId);
    if (!dragon)
        return dragonMood::Ordinary;
    // A negative mood value means hunger and overrides whatever the dragon has eaten.
    return dragon->getMood() < 0 ? dragonMood::Hungry : moodFromDiet(dragon->feedings);
}

std::string VU5TowerInfo::getDragonMoodString(int moodType) {
    return rowAt(moodWords, moodType) ? std::string{moodWords[moodType]} : "";
}
