/*
 * Holds the table of everything sold for real money and finds a product in it by id. Two small
 * builders fill in the rows that share a pattern, while the rest are written out in full. The
 * table is built once, on the first lookup, and stays constant afterwards, so a pointer handed out
 * by a lookup stays valid until static objects are destroyed at exit.
 */
#include "tables/data/PayProducts.h"

#include "app/ids/ItemIds.h"

#include <algorithm>

namespace {

using namespace item;
using enum PayShelf;

// The title is kept as a view, not a copy, so it must outlive the table; the string literals
// passed here do.
PayProduct diamondPack(int id, int yuan, std::string_view title, int diamonds, int firstDiamonds, int techPoints) {
    // The second list stands in for the first on a first purchase and is not added to it, so the
    // tech points have to appear in both. Pack 4 gives 2588 diamonds and 25 tech points normally,
    // and 5000 diamonds with the same 25 points the first time.
    return {id,
            Diamonds,
            yuan,
            "钻石",
            title,
            {{Diamond, diamonds}, {TechPoint, techPoints}},
            {{Diamond, firstDiamonds}, {TechPoint, techPoints}}};
}

// Builds a unit pack at the fixed price of 25 yuan; only the unit and the class material vary from
// pack to pack.
PayProduct heroPack(int id, std::string_view title, int hero, int classStuff) {
    // The title also serves as the category. The soul stone entry has amount 0, which marks it as
    // the unit itself, so pack 204 grants unit 63 plus 15 FighterStuff, 5 RaptorFur and 15
    // TechPoint. The list for first purchases stays empty, as nothing differs there.
    return {id,    HeroGifts, 25,
            title, title,     {{soulStoneOf(hero), 0}, {classStuff, 15}, {RaptorFur, 5}, {TechPoint, 15}}};
}

// A function-local static, so the vector is built on first use and exactly once, even if several
// threads call at the same time. Rows without any reward list, such as the cards, the skins and
// packs 203 and 205, have their ids in namespace product as well. Renumbering one of them, or
// adding a skin after 308, means changing those constants too.
const std::vector<PayProduct>& payProducts() {
    // clang-format off
    static const std::vector<PayProduct> products = {
        diamondPack(1, 6, "300钻石", 300, 600, 3),
        diamondPack(2, 12, "600钻石", 600, 1200, 6),
        diamondPack(3, 30, "1500钻石", 1500, 3000, 15),
        diamondPack(4, 50, "2500钻石", 2588, 5000, 25),
        diamondPack(5, 128, "6500钻石", 6788, 13000, 68),
        diamondPack(6, 328, "16800钻石", 17688, 33600, 188),
        diamondPack(7, 648, "33800钻石", 35688, 67600, 388),
        {107, Cards, 12, "周卡", "周卡"},
        {130, Cards, 30, "月卡", "月卡"},
        {201, Gifts, 1, "1元礼包", "1元礼包", {{Gold, 3000}, {Food, 30}, {Key, 1}}, {{Gold, 6000}, {Food, 60}, {TechPoint, 3}, {Key, 2}}},
        {202, Gifts, 6, "橙武礼包", "橙武礼包", {{Gold, 10000}, {GhostFire, 1}, {TrainingBook, 3}}},
        {203, HeroGifts, 18, "高级角色礼包", "高级角色礼包"},
        heroPack(204, "灵能法师礼包", 63, FighterStuff),
        {205, Gifts, 6, "素材礼包", "素材礼包"},
        {206, Gifts, 60, "高级素材礼包", "高级素材礼包", {{Gold, 50000}, {TechPoint, 30}, {TreasureMap, 20}, {TrainingBook, 23}}},
        heroPack(207, "圣骑士礼包", 61, FighterStuff),
        heroPack(208, "创造之锤礼包", 64, FighterStuff),
        {209, Gifts, 40, "百宝袋碎片礼包", "百宝袋碎片礼包", {{TechPoint, 25}, {LegendPouchPiece, 5}, {TrainingBook, 10}, {VoidShard, 15}}},
        heroPack(210, "龙骑士礼包", 65, FighterStuff),
        heroPack(211, "炼金游侠礼包", 62, ArcherStuff),
        heroPack(212, "魅影之刃礼包", 67, RogueStuff),
        {299, Gifts, 999, "豪华礼盒", "", {{TechPoint, 2}, {SoulDiamond, 1}}},
        {301, Skins, 18, "光辉剑士幽暗之刃皮肤礼包", "光辉剑士幽暗之刃皮肤礼包"},
        {302, Skins, 18, "皮肤礼包", "皮肤礼包"},
        {303, Skins, 18, "皮肤礼包", "皮肤礼包"},
        {304, Skins, 18, "皮肤礼包", "皮肤礼包"},
        {305, Skins, 25, "皮肤礼包", "皮肤礼包"},
        {306, Skins, 25, "皮肤礼包", "皮肤礼包"},
        {307, Skins, 18, "皮肤礼包", "黑暗游侠皮肤礼包"},
        {308, Skins, 18, "皮肤礼包", "皮肤礼包"},
    };
    // clang-format on
    return products;
}

} // namespace

const PayProduct* findPayProduct(int id) {
    // The ids have gaps, for example from 7 to 107, so they can't serve as positions and the rows
    // are searched in order. If an id were entered twice, the earlier row would win.
    const auto found = std::ranges::find(payProducts(), id, &PayProduct::id);
    // Both calls return the same vector, which is what makes the iterators comparable. The pointer
    // leads into the table itself, so callers share the row and must not delete it.
    return found == payProducts().end() ? nullptr : &*found;
}
