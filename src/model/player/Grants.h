#pragma once

#include "net/Reply.h"
#include "tables/data/ItemAmount.h"

#include <initializer_list>

// The blocks by which replies change what the player holds. Every value in them is a new total, and a block that is
// absent changes nothing. Those that return a list return what was gained, ready for VU5PlayerInfo::showRewardTips.

/// The usual payload of a reward: the totals in "attr", the technology points in "research" or "tech", the items in
/// "res" and the units in "hero".
ItemAmounts applyGrants(ReplyValue data);

/// Every currency that an object names: "gold", "diamond", "food", "pcoin", "lkey", "research", "ecoin", "chip",
/// "lost_page", "bcoin", "honor", "pexp" and "hexp". The last three are no items and never listed as gains.
ItemAmounts applyTotals(ReplyValue block);
/// Only these of them, in this order.
ItemAmounts applyTotals(ReplyValue block, std::initializer_list<std::string_view> keys);

/// Bag records that are new or changed: an array of item objects, or one.
ItemAmounts applyItems(ReplyValue items);
/// Bag records that were spent, each with the amount that remains: an array of item objects, or one.
void applyItemRemovals(ReplyValue items);

/// Levels and skill levels of units: an array of unit objects, or one.
void applyHeroes(ReplyValue heroes);
/// The "skill" object of a unit at the given level. A skill that it leaves out drops to level 0.
void applySkills(int unitType, int level, ReplyValue skills);
/// The comma-separated skins that a hero owns; an empty text changes nothing.
void applySkins(int unitType, ReplyValue skins);
/// The "whitedragon" object of a unit that brings its dragon. Returns the dragon's type, or -1.
int applyDragonLevel(ReplyValue dragon);
/// Tells the player that the contract of such a dragon came with it.
void announceDragonContract(int dragonType);

/// An array of {"res", "amount"} objects as a reward list.
ItemAmounts readRewardList(ReplyValue list);
/// An array of such arrays.
std::vector<ItemAmounts> readRewardDays(ReplyValue days);

/// What the wallet holds of the currency with this item id; 0 for any other id.
int walletAmountOf(int currencyId);
