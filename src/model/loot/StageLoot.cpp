// What the story's stages drop, and what their first clear pays.

#include "app/VU5Global.h"
#include "app/ids/BattleIds.h"
#include "model/item/VU5ItemInfo.h"
#include "model/loot/LootLists.h"
#include "model/loot/SpearLuck.h"
#include "model/loot/VU5LootData.h"
#include "model/player/VU5ChapterInfo.h"
#include "model/player/VU5PlayerInfo.h"
#include "model/roster/VU5TowerInfo.h"
#include "model/tech/VU5TechInfo.h"
#include "tables/data/Lookup.h"
#include "util/VU5Dice.h"

using namespace item;
using difficulties::Elite;
using difficulties::Hell;
using difficulties::Normal;

namespace {

// Until chapter 0 counts this many passes on Normal, getFinalLootList leaves the equipment, legend
// and soul stone tables empty and only stuff can drop.
constexpr int StagesBeforeEquipDrops = 3;
constexpr int DropBuff = 5;

// Indexed by stage alone, the same in each chapter. getLegendLootList checks only isStageIndex
// before reading it, so there must be a row for each stage index.
const std::initializer_list<int> legendsByStage[] = {{WarFire},
                                                     {MirrorLance},
                                                     {BloodRageAxe, BloodCurseAxe},
                                                     {StormHand},
                                                     {FeatherBow},
                                                     {FangStaff},
                                                     {ButterflyMirror, EternalFire},
                                                     {CloudBreaker},
                                                     {PracticeLute},
                                                     {TirelessArmour},
                                                     {ShadowCreed},
                                                     {ForesightRobe}};

// Added to the first id of an equipment family. The length matters too: rowAt finds no tier past
// the last chapter here, and the normal and elite equipment lists are then empty.
constexpr int tierByChapter[] = {0, 0, 1, 1, 2, 2, 3, 4, 4, 5, 5};
constexpr int hellTierByChapter[] = {4, 4, 4, 4, 4, 4, 5};

constexpr int normalStuffByStage[] = {FighterStuff, FighterStuff, RogueStuff, ArcherStuff, ArcherStuff, RogueStuff,
                                      MageStuff,    MageStuff,    RogueStuff, PriestStuff, PriestStuff, RogueStuff};
constexpr int hellStuffByChapter[] = {FalconClaw, FalconClaw, GlassBead, Amber, Amber, Amber, GhostBone};

/// A chapter's own stuff, the elite stages that do not drop it, and the soul stones of its elite stages.
struct EliteChapter {
    // Dropped on elite stages, and also paid once for a first clear on Normal or Elite.
    int stuff;
    // Each of these stages has a soul stone in unitByStage, so it is not left without a drop of
    // its own.
    std::initializer_list<int> stagesWithoutStuff;
    std::initializer_list<IdValue> unitByStage;
};

const EliteChapter eliteChapters[] = {
    {RaptorFur,
     {8, 11},
     {{1, unit::Fighter},
      {2, unit::Archer},
      {5, unit::Mage},
      {6, unit::Priest},
      {8, unit::HeavySwordman},
      {10, unit::Rogue},
      {11, unit::LoyalBow}}},
    {MagicPea, {2, 5, 8, 11}, {{2, unit::Wizard}, {5, unit::Seer}, {8, unit::Stalker}, {11, unit::Cavalry}}},
    {FaerieEgg, {2, 5, 8, 11}, {{2, unit::Ranger}, {5, unit::Warlock}, {8, unit::Seer}, {11, unit::Assassin}}},
    {GluttonEye, {2, 5, 8, 11}, {{2, unit::Guard}, {5, unit::Trainer}, {8, unit::Conjurer}, {11, unit::Druid}}},
    {TreasureMap, {2, 5, 8, 11}, {{2, unit::Pirate}, {5, unit::Hammerman}, {8, unit::Sniper}, {11, unit::Necromancer}}},
    {ProphecyStone, {2, 5, 8, 11}, {{2, unit::Bishop}, {5, unit::Bard}, {8, unit::Berserker}, {11, unit::GundamBow}}},
    {SilkScarf, {2, 5, 8, 11}, {{2, unit::Arcanist}, {5, unit::Minister}, {8, unit::Shaman}, {11, unit::Shadower}}},
    {FalconClaw,
     {6, 7, 10, 11},
     {{6, unit::HeavySwordman}, {7, unit::Ranger}, {10, unit::Bishop}, {11, unit::Stalker}}},
    {GlassBead, {2, 8, 11}, {{2, unit::Cavalry}, {5, unit::GundamBow}, {8, unit::Warlock}, {11, unit::Assassin}}},
    {Amber, {}, {{2, unit::Berserker}, {5, unit::Ranger}, {8, unit::Druid}, {11, unit::Bard}}},
    {GhostBone, {}, {{2, unit::Sniper}, {5, unit::Shaman}, {8, unit::Pirate}, {11, unit::PhantomBlade}}},
};

// One fixed reward. Here the amount is a real count, not a weight as in the drop tables.
struct StageBox {
    int stage;
    ItemAmount content;
};

constexpr ItemAmount stones(int unitId, int count) {
    return {soulStoneOf(unitId), count};
}

// The zero keeps the stone out of getFirstGoods, which wants a positive amount, and is what
// getTowerUnlock looks for.
constexpr ItemAmount unlock(int unitId) {
    return stones(unitId, 0);
}

// The row is the chapter. Fill all four places of a new row: one left out would be zeroed and so
// match stage 0.
constexpr StageBox normalBoxes[][4] = {
    {{4, {Gold, 10000}}, {6, {Diamond, 500}}, {8, stones(unit::LightBlade, 5)}, {11, unlock(unit::Guard)}},
    {{3, {PvpCoin, 300}}, {5, unlock(unit::Stalker)}, {8, stones(unit::LoyalBow, 5)}, {11, unlock(unit::Ranger)}},
    {{2, unlock(unit::GundamBow)}, {5, unlock(unit::Warlock)}, {9, {Gold, 20000}}, {11, unlock(unit::Seer)}},
    {{3, {Diamond, 500}},
     {6, unlock(unit::Conjurer)},
     {9, stones(unit::HeavySwordman, 5)},
     {11, unlock(unit::Arcanist)}},
    {{1, stones(unit::Pirate, 5)}, {4, {PvpCoin, 400}}, {7, {BlazingSoul, 3}}, {11, unlock(unit::Assassin)}},
    {{3, {Gold, 20000}}, {6, stones(unit::WindWalker, 5)}, {9, {TrainingBook, 5}}, {11, unlock(unit::Necromancer)}},
    {{3, {Diamond, 500}}, {6, stones(unit::HolyKnight, 5)}, {9, {PvpCoin, 400}}, {11, unlock(unit::Sniper)}},
    {{3, {Gold, 20000}}, {6, {Diamond, 500}}, {9, {BlazingSoul, 1}}, {11, stones(unit::LightBlade, 5)}},
    {{3, {PvpCoin, 400}}, {6, {item::Key, 2}}, {9, {WorldCoin, 100}}, {11, stones(unit::SoulMage, 5)}},
    {{3, {Gold, 20000}}, {6, {Diamond, 500}}, {9, {item::Key, 2}}, {11, stones(unit::DragonKnight, 5)}},
    {{3, {PvpCoin, 200}}, {6, {Gold, 50000}}, {9, {Diamond, 500}}, {11, {BlazingSoul, 5}}},
};

/// Every third stage of hell pays a class token.
constexpr int StagesPerHellBox = 3;
// The row is the chapter and the column is the stage divided by StagesPerHellBox, so the four
// columns serve stages 2, 5, 8 and 11.
constexpr int hellBoxes[][4] = {
    {50020, 50031, 50026, 50035}, {50021, 50030, 50040, 50034}, {50022, 50025, 50035, 50042},
    {50028, 50041, 50038, 50043}, {50023, 50027, 50034, 50044}, {50024, 50029, 50036, 50039},
    {50032, 50041, 50043, 50028},
};

struct StageUnlock {
    // Chapter times StagesEach plus stage, the same key that getTowerUnlock splits up again.
    int stageKey;
    std::initializer_list<int> units;
};

// Units unlocked besides those in the boxes. Priest and LoyalBow stand under two keys, so a unit
// may be reported again at a later stage.
const StageUnlock earlyUnlocks[] = {
    {0, {unit::Swordman, unit::HeavySwordman, unit::Magician, unit::Wizard, unit::Longbow, unit::LoyalBow}},
    {1, {unit::Priest, unit::Sage, unit::Preacher}},
    {2, {unit::Priest, unit::Cleric, unit::ShieldMan, unit::LoyalBow}},
    {4, {unit::Dwarf, unit::Hammerman}},
    {5, {unit::Rogue, unit::Thief}},
    {6, {unit::Knight}},
    {9, {unit::Rifleman}},
    {10, {unit::Ninja}},
    {12, {unit::Scout}},
    {14, {unit::Killer}},
    {16, {unit::WitchDoctor}},
    {18, {unit::Caster}},
    {19, {unit::MachineBow}},
};

// Guards the arrays that are indexed directly by stage, without rowAt.
bool isStageIndex(int stage) {
    return isBetween(stage, 0, chapters::StagesEach - 1);
}

// Any difficulty other than Elite and Hell falls through to the normal list.
ItemAmounts stuffList(int difficulty, int chapter, int stage) {
    if (difficulty == Elite)
        return VU5LootData::getEliteStuffLootList(chapter, stage);
    if (difficulty == Hell)
        return VU5LootData::getHellStuffLootList(chapter, stage);
    return VU5LootData::getNoramalStuffLootList(chapter, stage);
}

/// The rolls for one won battle.
struct StageDrops {
    // Tables to draw from, with weights as amounts. One left empty yields nothing when it is drawn
    // from.
    ItemAmounts stuff{}, normal{}, special{}, legend{};
    int draws = 0;
    bool raider = techInfo().isLearnt(tech::TreasureRaider);
    // Grows by appending, so the same id can stand in it more than once.
    ItemAmounts result{};

    // More draws raise the variety, not the count: ten draws from a table of one item give {id,
    // 10}, which processAddLoot adds as a single {id, 1}.
    void addDrawn(const ItemAmounts& table) {
        VU5LootData::processAddLoot(result, VU5LootData::getFinalLoot(table, draws));
    }

    // Gives one piece for each different legend drawn, so a stage with two legends can yield two
    // kinds of piece at once.
    void addLegendPieces() {
        for (const ItemAmount& drawn : VU5LootData::getFinalLoot(legend, draws))
            result.push_back({pieceOf(drawn.id), 1});
    }

    // Stuff and equipment are rolled independently. The second roll has no empty outcome of its
    // own: it gives legend pieces or else ordinary equipment, as far as their tables are filled.
    void rollNormal() {
        if (VU5Dice::dice100(70))
            addDrawn(stuff);
        if (VU5Dice::dice100(raider ? 5 : 3) || global().legendDrops)
            addLegendPieces();
        else
            addDrawn(normal);
    }

    /// Elite and hell: equipment is not certain, but may be a whole legend.
    void rollHard(int legendsPerTenThousand) {
        if (VU5Dice::dice100(50))
            addDrawn(stuff);
        // The stone's table is added whole instead of being drawn from, so neither its weight nor
        // the number of draws matters: success gives exactly one stone.
        if (!special.empty() && VU5Dice::dice100(25))
            VU5LootData::processAddLoot(result, special);

        // A stage with a soul stone has half the base chance of equipment, 40 instead of 80. As
        // special is also empty when the caller asked for no special drops, such a battle uses 80.
        const float equipChance = (special.empty() ? 80.f : 40.f) * (1 + playerInfo().getBuff(DropBuff) / 100);
        // Leaving here keeps the stuff and the stone already added to the result.
        if (!VU5Dice::dice100(static_cast<int>(equipChance)))
            return;
        // One spear among the stage's legends is enough; with an empty legend table this is false.
        const bool lucky = std::ranges::any_of(legend, hasSpearLuck, &ItemAmount::id);
        // Tried from rarest to most common, so a battle gives whole legends, pieces or ordinary
        // equipment, not a mixture. With the raider tech on Elite and a lucky spear the threshold
        // is 3 + 1 = 4 in ten thousand.
        if (VU5Dice::dice10000(legendsPerTenThousand + (lucky ? 1 : 0)) || global().legendDrops)
            addDrawn(legend);
        else if (VU5Dice::dice100(raider ? 7 : 5))
            addLegendPieces();
        else
            addDrawn(normal);
    }
};

// Gives 0 both when the stage has no box and when its box holds something else, so callers can
// treat 0 as "not boxed".
int inNormalBox(int currency, int chapter, int stage, int difficulty) {
    return difficulty == Normal
               ? VU5LootData::getItemNumber(VU5LootData::getFirstShowBox(chapter, stage, Normal), currency)
               : 0;
}

/// Gold and diamonds are paid for every first clear; a box's amount takes the place of the usual one.
int firstClearPay(int currency, int usual, int onElite, int chapter, int stage, int difficulty) {
    // On Normal, chapter 0, stage 4 holds 10000 gold, so that is paid instead of the usual 1000,
    // while its diamonds stay at the usual 50.
    if (const int boxed = inNormalBox(currency, chapter, stage, difficulty))
        return boxed;
    if (difficulty == Elite)
        return onElite;
    return isOneOf(difficulty, Normal, Hell) ? usual : 0;
}

// The order of the checks matters: chapter 0 also has a row in eliteChapters, which would
// otherwise answer for its first two stages too.
ItemAmounts firstClearStuff(int chapter, int stage, int difficulty) {
    // The first two stages pay for the hero's first grade.
    if (difficulty == Normal && chapter == 0 && stage <= 1)
        return {{FighterStuff, 3}};
    if (const EliteChapter* own = rowAt(eliteChapters, chapter); own && isOneOf(difficulty, Normal, Elite))
        return {{own->stuff, 1}};
    if (const int* stuff = rowAt(hellStuffByChapter, chapter); stuff && difficulty == Hell)
        return {{*stuff, 1}};
    return {};
}

} // namespace

// Equal weights split the draw evenly: stage 2 has two legends at 50 each, so either is half of
// the total.
ItemAmounts VU5LootData::getLegendLootList(int difficulty, int stage) {
    return isBetween(difficulty, Normal, Hell) && isStageIndex(stage) ? weighted(legendsByStage[stage], 50)
                                                                      : ItemAmounts{};
}

ItemAmounts VU5LootData::getNormalLootList(int difficulty, int chapter, int stage) {
    // Hell has its own, shorter table, so its equipment ends at an earlier chapter than on the
    // other difficulties.
    const int* tier = difficulty == Hell ? rowAt(hellTierByChapter, chapter) : rowAt(tierByChapter, chapter);
    if (!tier || !isBetween(difficulty, Normal, Hell) || !isStageIndex(stage))
        return {};
    // For example, Normal chapter 6, stage 2 has tier 3, which gives 500 * 2 + 3 = 1003. The
    // weight has no effect on a table of one entry.
    return {{IdsPerEquipFamily * stage + *tier, 100}};
}

// Empty for other difficulties and for elite stages without a unit; rollHard takes that emptiness
// as the sign of a stage without a stone.
ItemAmounts VU5LootData::getSpecialLootList(int difficulty, int chapter, int stage) {
    const EliteChapter* elite = difficulty == Elite ? rowAt(eliteChapters, chapter) : nullptr;
    const int unitId = elite ? valueFor(elite->unitByStage, stage, unit::None) : unit::None;
    return unitId == unit::None ? ItemAmounts{} : weighted({soulStoneOf(unitId)}, 100);
}

// The tier itself is not used; tierByChapter only tells whether the chapter exists.
ItemAmounts VU5LootData::getNoramalStuffLootList(int chapter, int stage) {
    return rowAt(tierByChapter, chapter) && isStageIndex(stage) ? weighted({normalStuffByStage[stage]}, 20)
                                                                : ItemAmounts{};
}

ItemAmounts VU5LootData::getEliteStuffLootList(int chapter, int stage) {
    const EliteChapter* elite = rowAt(eliteChapters, chapter);
    if (!elite || !isStageIndex(stage) || listHas(elite->stagesWithoutStuff, stage))
        return {};
    return {{elite->stuff, 50}};
}

ItemAmounts VU5LootData::getHellStuffLootList(int chapter, int stage) {
    const int* stuff = rowAt(hellStuffByChapter, chapter);
    return stuff && isStageIndex(stage) ? weighted({*stuff}, 50) : ItemAmounts{};
}

// The amounts are still weights, not quantities to display, and legends are not listed.
ItemAmounts VU5LootData::getShowLootList(int difficulty, int chapter, int stage) {
    return getNormalLootList(difficulty, chapter, stage) + getSpecialLootList(difficulty, chapter, stage) +
           stuffList(difficulty, chapter, stage);
}

// Fills the tables first, then rolls by difficulty. Stuff is set before the progress check, so it
// can drop from the very first battle. An unknown difficulty gives an empty result.
ItemAmounts VU5LootData::getFinalLootList(int difficulty, int chapter, int stage, int draws, bool noSpecial) {
    StageDrops drops{.stuff = stuffList(difficulty, chapter, stage), .draws = draws};
    if (chapterInfo().getEachChapterPassNumber(Normal, 0) >= StagesBeforeEquipDrops) {
        drops.normal = getNormalLootList(difficulty, chapter, stage);
        drops.legend = getLegendLootList(difficulty, stage);
        if (!noSpecial)
            drops.special = getSpecialLootList(difficulty, chapter, stage);
    }

    if (difficulty == Normal)
        drops.rollNormal();
    else if (difficulty == Elite)
        drops.rollHard(drops.raider ? 3 : 2);
    else if (difficulty == Hell)
        drops.rollHard(drops.raider ? 7 : 5);
    return drops.result;
}

int VU5LootData::getStageForeverGold() {
    return techInfo().isLearnt(tech::ChallengeReward) ? 900 : 800;
}

int VU5LootData::getStageForeverDiamond() {
    return techInfo().isLearnt(tech::ChallengeReward) ? 5 : 4;
}

int VU5LootData::getStageForeverPvpCoin() {
    return 3;
}

ItemAmounts VU5LootData::getFirstShowBox(int chapter, int stage, int difficulty) {
    if (const auto* boxes = rowAt(normalBoxes, chapter); boxes && difficulty == Normal)
        if (const StageBox* box = findRow(*boxes, &StageBox::stage, stage))
            return {box->content};
    // Stage 8 passes, as 9 is divisible by 3, and takes column 8 / 3 = 2.
    if (const auto* tokens = rowAt(hellBoxes, chapter); tokens && difficulty == Hell)
        if (isStageIndex(stage) && (stage + 1) % StagesPerHellBox == 0)
            return {{(*tokens)[stage / StagesPerHellBox], 1}};
    return {};
}

int VU5LootData::getFirstDiamond(int chapter, int stage, int difficulty) {
    return firstClearPay(Diamond, 50, 80, chapter, stage, difficulty);
}

int VU5LootData::getFirstGold(int chapter, int stage, int difficulty) {
    return firstClearPay(Gold, 1000, 2000, chapter, stage, difficulty);
}

int VU5LootData::getFirstTechPoint(int chapter, int stage, int difficulty) {
    return inNormalBox(TechPoint, chapter, stage, difficulty);
}

int VU5LootData::getFirstPvpCoin(int chapter, int stage, int difficulty) {
    return inNormalBox(PvpCoin, chapter, stage, difficulty);
}

int VU5LootData::getFirstWorldCoin(int chapter, int stage, int difficulty) {
    return inNormalBox(WorldCoin, chapter, stage, difficulty);
}

int VU5LootData::getFirstKey(int chapter, int stage, int difficulty) {
    return inNormalBox(item::Key, chapter, stage, difficulty);
}

// Real quantities, unlike the drop lists. A first clear of Hell chapter 0, stage 2 gives one
// TrainingBook, one FalconClaw and one token 50020.
ItemAmounts VU5LootData::getFirstGoods(int chapter, int stage, int difficulty) {
    ItemAmounts goods = ItemAmounts{{TrainingBook, 1}} + firstClearStuff(chapter, stage, difficulty);
    // processAddLoot turns the stone's weight of 100 into a count of one.
    processAddLoot(goods, getSpecialLootList(difficulty, chapter, stage));
    for (const ItemAmount& boxed : getFirstShowBox(chapter, stage, difficulty))
        if (boxed.id >= 0 && boxed.amount > 0)
            goods.push_back(boxed);
    return goods;
}

// With twelve stages to a chapter, key 17 is chapter 1, stage 5, whose box unlocks Stalker. The
// version check applies to units from boxes; those from earlyUnlocks are returned as they stand.
std::vector<int> VU5LootData::getTowerUnlock(int stageKey) {
    std::vector<int> units;
    if (const StageUnlock* early = findRow(earlyUnlocks, &StageUnlock::stageKey, stageKey))
        units = early->units;
    for (const ItemAmount& boxed :
         getFirstShowBox(stageKey / chapters::StagesEach, stageKey % chapters::StagesEach, Normal))
        if (boxed.amount == 0 && VU5TowerInfo::canUseInThisVersion(boxed.id - SoulStoneBase))
            units.push_back(boxed.id - SoulStoneBase);
    return units;
}
