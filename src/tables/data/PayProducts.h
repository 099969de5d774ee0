#pragma once

#include "tables/data/ItemAmount.h"

#include <string_view>

/// The pay products that have rules of their own.
namespace product {
constexpr int WeekCard = 107;
constexpr int MonthCard = 130;
constexpr int OneYuanPack = 201;
constexpr int CharacterPack = 203;
constexpr int MaterialsPack = 205;
constexpr int FirstSkinPack = 301;
constexpr int LastSkinPack = 308;
} // namespace product

/// The tab of the recharge hub that offers a product.
enum class PayShelf { Diamonds, Cards, Gifts, HeroGifts, Skins };

/// Something sold for real money. A reward entry of amount 0 is a unit, named by its soul stone.
struct PayProduct {
    int id;
    PayShelf shelf;
    int yuan;
    std::string_view category;
    std::string_view title;
    ItemAmounts rewards = {};
    ItemAmounts firstRewards = {}; ///< what a first purchase grants instead, where that differs

    bool isGiftPack() const { return shelf == PayShelf::Gifts || shelf == PayShelf::HeroGifts; }
};

/// The product of that id, or null.
const PayProduct* findPayProduct(int id);
