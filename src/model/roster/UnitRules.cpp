// The fixed rules for unlocking and raising units.

#include "app/ids/BattleIds.h"
#include "model/roster/VU5TowerInfo.h"
#include "tables/data/Lookup.h"

#include <span>

using namespace unit;

namespace {

// The index is the level the unit stands at, so entry 0 is the price of the step from level 0. Ten
// entries cover levels 0 to 9, one fewer than the two tables below.
constexpr int baseTowerStones[] = {5, 1, 5, 10, 20, 40, 35, 40, 45, 50};
constexpr int classStones[] = {5, 8, 15, 25, 40, 70, 100, 130, 160, 160, 190};
constexpr int heroStones[] = {10, 15, 20, 30, 50, 80, 110, 140, 170, 170, 200};

// Picks the price row by id range and returns a view of it. The arrays have static storage, so the
// view stays valid after the return. An id outside the ranges gets an empty span, which
// getStoneNeed turns into 0.
std::span<const int> stonesByLevel(int id) {
    if (isBetween(id, Fighter, Rogue))
        return baseTowerStones;
    if (isBetween(id, HeavySwordman, Bard))
        return classStones;
    if (isBetween(id, Swordman, Scout) || isBetween(id, LightBlade, PhantomBlade))
        return heroStones;
    return {};
}

// One row for each grade, with the row index being the grade the unit goes on from. An amount of 0
// means that part is not asked for, and getTowerUpgradeStuffs drops it.
struct GradePrice {
    int gold;
    int dearGold; ///< What the four dearest heroes pay instead.
    int familyStuffs;
    ItemAmount secondStuff;
    int classTokens;
};

// clang-format off
constexpr GradePrice gradePrices[] = {
    {  500,   500,  2, {item::RaptorFur, 1}, 0},
    { 1000,  1000,  4, {item::RaptorFur, 1}, 0},
    { 1500,  2000,  7, {item::RaptorFur, 2}, 0},
    { 2000,  5000, 12, {item::MagicPea, 2}, 0},
    { 5000, 10000, 17, {item::MagicPea, 3}, 0},
    { 7500, 12000, 22, {item::FaerieEgg, 5}, 0},
    {10000, 15000, 30, {item::GluttonEye, 5}, 0},
    {12000, 20000, 35, {item::TreasureMap, 5}, 1},
    {15000, 50000, 40, {item::ProphecyStone, 5}, 1},
    {20000, 50000, 45, {item::SilkScarf, 5}, 1},
    {20000, 50000, 50, {item::FalconClaw, 5}, 1},
    {30000, 50000, 50, {item::GlassBead, 5}, 1},
    {40000, 50000, 50, {item::Amber, 5}, 1},
    {50000, 50000, 50, {item::GhostBone, 5}, 1},
    {50000, 50000, 50, {}, 2},
};
// clang-format on

constexpr int ClassesPerFamily = 5;

/// A hero is raised with the stuffs of the class it takes after.
constexpr IdValue classOfHero[] = {{LightBlade, HeavySwordman}, {HolyKnight, Cavalry},     {WindWalker, Ranger},
                                   {SoulMage, Necromancer},     {DwarfCreater, Hammerman}, {DragonKnight, Cavalry},
                                   {ShadowSong, Assassin},      {PhantomBlade, Assassin}};

// The text is only a view, which holds because the rows below point at string literals.
// getCharacterDes copies it into a string.
struct DungeonPerk {
    int unitId;
    std::string_view text;
};

constexpr DungeonPerk dungeonPerks[] = {
    {unit::HeavySwordman, "在地下城中，己方近战角色获得连击，每3次攻击发动一次双倍伤害的重击。"},
    {unit::Cavalry, "将坐骑生命的50%赋予全体己方角色"},
    {unit::Berserker, "在地下城中，己方全体攻击附带自身最大生命值5%的额外伤害。"},
    {unit::Guard, "嘲讽的时间延长且没有数量上限"},
    {unit::Hammerman, "在地下城中，己方全体攻击重甲目标时额外增加25%的伤害。"},
    {unit::LoyalBow, "在地下城中，己方角色产生暴击时，提高20%攻速，持续5秒。"},
    {unit::GundamBow, "在地下城中，己方弓系角色的攻击都能反弹一次。"},
    {unit::Ranger, "在地下城中，己方攻击都有15%的概率给予敌人一层毒素。"},
    {unit::Trainer, "在地下城中，熊可看做战士系角色进行强化。"},
    {unit::Sniper, "在地下城中，己方全体角色攻击范围增加50。"},
    {unit::Wizard, "在地下城中，大法师召唤极寒风暴，所有敌人每受到3次攻击，就会被冰冻1秒。"},
    {unit::Warlock, "炎术士的火焰每秒额外灼烧敌人最大生命值2%的伤害"},
    {unit::Arcanist, "在地下城中，每使用一张卡牌，将增加1点幸运值。"},
    {unit::Conjurer, "在地下城中，每次充满能量时占星师会进行一次占卜，根据占卜结果对我方进行辅助。"},
    {unit::Necromancer, "每波战斗开始前能召唤出骷髅王助战"},
    {unit::Minister, "每次治疗能治愈全队的友军"},
    {unit::Bishop, "周期性将两个单位转化成亡灵"},
    {unit::Seer, "在地下城中，光照范围内的敌人将减速50%。"},
    {unit::Druid, "地下城开始时生成五个树人"},
    {unit::Shaman, "闪电链能在每个敌人弹跳一次，且没有伤害衰减"},
    {unit::Assassin, "在地下城中，己方角色获得背刺，攻击背对的敌人造成200%的伤害。"},
    {unit::Stalker, "在地下城时，获得地下城货币数量增加20%。"},
    {unit::Pirate, "每5波战斗能进行一次合体"},
};

} // namespace

// The ranges are tried from top to bottom and the first one holding the id decides, so their order
// matters if ids are ever moved or added.
int VU5TowerInfo::getTowerType(int id) {
    if (isBetween(id, Fighter, Rogue))
        return towerType::Base;
    if (isBetween(id, HeavySwordman, Bard))
        return towerType::Advanced;
    if (isBetween(id, Swordman, Singer))
        return towerType::Middle;
    return isBetween(id, FirstHero, FirstEnemy - 1) ? towerType::Hero : towerType::None;
}

std::vector<int> VU5TowerInfo::canUseInThisVersionArray() {
    return {LightBlade, HolyKnight, WindWalker, SoulMage, DwarfCreater, DragonKnight, PhantomBlade};
}

bool VU5TowerInfo::heroCanUseInThisVersion(int id) {
    return listHas(canUseInThisVersionArray(), id);
}

// Base units pass by tier, classes and middle forms by their id range, and heroes only if
// canUseInThisVersionArray lists them.
bool VU5TowerInfo::canUseInThisVersion(int id) {
    return getTowerType(id) == towerType::Base || towerCanUseInThisVersion(id) || heroCanUseInThisVersion(id);
}

// Only a class other than Pirate can be refused. Its middle form has the id MiddleFormOffset
// higher and must be above level 0. Price and present ownership are not looked at here.
bool VU5TowerInfo::canUnlock(int id) const {
    return getTowerType(id) != towerType::Advanced || id == Pirate || getTowerLevel(id + MiddleFormOffset) > 0;
}

// Ids that are not middle forms also get a price, 10000, so a caller that needs to tell them apart
// must check the tier itself, as showConversion does.
int VU5TowerInfo::getMiddleTowerUnlockCost(int id) {
    return getTowerType(id) == towerType::Middle ? 300 : 10000;
}

// Warrior to Bandit cost a flat 100 whatever the level, so they are answered before the tables are
// read. Otherwise a class at level 2 needs 15 and LightBlade at level 0 needs 10. A level beyond
// the row gives 0.
int VU5TowerInfo::getStoneNeed(int id, int level) {
    if (isBetween(id, Warrior, Bandit))
        return 100;
    const int* need = rowAt(stonesByLevel(id), level);
    return need ? *need : 0;
}

std::vector<ItemAmounts> VU5TowerInfo::getTowerUpgradeStuffs(int id) {
    if (getTowerMaxGrade(id) == 0)
        return {};
    // A hero is replaced by its class and a class stands for itself. The check above has ruled out
    // all other ids, so the index cannot be negative. LightBlade becomes HeavySwordman and gets
    // index 0.
    const int classIndex = valueFor(classOfHero, id, id) - HeavySwordman;
    const bool dear = isOneOf(id, LightBlade, HolyKnight, WindWalker, DragonKnight);

    std::vector<ItemAmounts> prices;
    for (const GradePrice& grade : gradePrices) {
        // Integer division groups the classes by five, so indices 0 to 4 share one family stuff
        // and 5 to 9 the next, while each class has its own token. This needs class, stuff and
        // token ids to run in the same order.
        ItemAmounts price{{item::Gold, dear ? grade.dearGold : grade.gold},
                          {item::FighterStuff + classIndex / ClassesPerFamily, grade.familyStuffs},
                          grade.secondStuff,
                          {item::FirstClassToken + classIndex, grade.classTokens}};
        // Early rows ask for no class token, and that part must not show up as a price of 0.
        // Erasing keeps the order, so gold stays first.
        std::erase_if(price, [](const ItemAmount& part) { return part.amount == 0; });
        prices.push_back(price);
    }
    return prices;
}

// The limit is the number of price rows, now 15, so adding a row raises the highest grade as well.
// A hero counts through its class, and units without grades get 0.
int VU5TowerInfo::getTowerMaxGrade(int id) {
    const bool hasGrades = getTowerType(valueFor(classOfHero, id, id)) == towerType::Advanced;
    return hasGrades ? static_cast<int>(std::size(gradePrices)) : 0;
}

// The steps are 10 up to grade 9, 8 up to 34, 5 up to 44, then 10 again. Grade 9 gives 100, 10
// gives 108, 34 gives 300, 35 gives 305 and 45 gives 360. From grade 97 on it stays at 880.
int VU5TowerInfo::getHeroUpgradeNumber(int grade) {
    if (grade < 0)
        return 10000;
    if (grade < 10)
        return 10 + 10 * grade;
    if (grade < 35)
        return 108 + 8 * (grade - 10);
    if (grade < 45)
        return 305 + 5 * (grade - 35);
    return 360 + 10 * (std::min(grade, 97) - 45);
}

// Gifts open slots on top of a fixed number. DragonKnight has 3 at gift level 2, 4 from level 3
// and 5 from level 7.
int VU5TowerInfo::getEquipGridNumber(int unitId, int giftLevel) {
    const auto slotFromGift = [giftLevel](int gift) { return giftLevel >= gift ? 1 : 0; };
    switch (unitId) {
    case GundamBow: return 1;
    case Bard: return 4 + slotFromGift(3);
    case Cavalry: return 3 + slotFromGift(7);
    case DragonKnight: return 3 + slotFromGift(3) + slotFromGift(7);
    default: return 3;
    }
}

int VU5TowerInfo::getEquipUpGold(int kind) {
    // Kinds 1 to 6 have a price. Kind 0 and any kind outside the table cost 0.
    constexpr int goldByKind[] = {0, 1000, 2500, 5000, 10000, 25000, 50000};
    return rowAt(goldByKind, kind) ? goldByKind[kind] : 0;
}

// Walks the ids from HeavySwordman to Bard, so a class added inside that range is offered unless
// it is excluded here.
std::vector<int> VU5TowerInfo::getDungeonCanUseTowers() {
    std::vector<int> classes;
    for (int id = HeavySwordman; id <= Bard; ++id)
        if (!isOneOf(id, Shaman, Shadower, Bard))
            classes.push_back(id);
    return classes;
}

std::string VU5TowerInfo::getCharacterDes(int unitId) {
    const DungeonPerk* perk = findRow(dungeonPerks, &DungeonPerk::unitId, unitId);
    return perk ? std::string{perk->text} : "";
}

int VU5TowerInfo::getBossType(int kind) {
    constexpr IdValue bosses[] = {
        {worldBoss::Chimera, Chimera}, {worldBoss::Fenrir, Fenrir}, {worldBoss::Leviathan, Leviathan}};
    return valueFor(bosses, kind, None);
}
