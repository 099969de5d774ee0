/*
 * Writes the totals, items and units of server replies into the wallet, bag and roster, and works
 * out what was gained. The table of totals ties each reply key to an item id and a pair of Wallet
 * accessors, and both applyTotals and walletAmountOf search it. Since replies carry new totals and
 * not increments, a gain is the difference between the amounts before and after. applyGrants
 * chains the single steps and joins their gains.
 */
#include "model/player/Grants.h"

#include "app/VU5Global.h"
#include "model/item/VU5ItemInfo.h"
#include "model/player/VU5BagInfo.h"
#include "model/player/VU5PlayerInfo.h"
#include "model/roster/VU5TowerInfo.h"
#include "model/unit/VU5Upgrade.h"
#include "util/GameDataUtils.h"

namespace {

// One currency or experience value: its key in replies, its item id for gain lists, and the Wallet
// members that read and write it.
struct Total {
    std::string_view key;
    int itemId;
    int (Wallet::*get)() const;
    void (Wallet::*set)(int);
};

// The order of the rows is the order in which a full applyTotals lists its gains. A row with
// item::None is written to the wallet but never listed.
constexpr Total totals[] = {
    {"gold", item::Gold, &Wallet::getGold, &Wallet::setGold},
    {"diamond", item::Diamond, &Wallet::getDiamond, &Wallet::setDiamond},
    {"food", item::Food, &Wallet::getFood, &Wallet::setFood},
    {"pcoin", item::PvpCoin, &Wallet::getPvpCoin, &Wallet::setPvpCoin},
    {"lkey", item::Key, &Wallet::getKey, &Wallet::setKey},
    {"research", item::TechPoint, &Wallet::getTechPoint, &Wallet::setTechPoint},
    {"ecoin", item::ShopCoin, &Wallet::getShopCoin, &Wallet::setShopCoin},
    {"chip", item::TableCoin, &Wallet::getTableCoin, &Wallet::setTableCoin},
    {"lost_page", item::LostPage, &Wallet::getPage, &Wallet::setPage},
    {"bcoin", item::WorldCoin, &Wallet::getWorldCoin, &Wallet::setWorldCoin},
    {"honor", item::None, &Wallet::getHonor, &Wallet::setHonor},
    {"pexp", item::None, &Wallet::getpExp, &Wallet::setpExp},
    {"hexp", item::None, &Wallet::gethExp, &Wallet::sethExp},
};

constexpr int FirstUltraSkill = 100;

// Only a rise is listed: 100 to 150 gives an entry of 50, while 150 to 100 gives none. A negative
// amount before also gives none, as the difference would overstate the gain.
void noteGain(ItemAmounts& gains, int itemId, int before, int after) {
    if (itemId != item::None && after > before && before >= 0)
        gains.push_back({itemId, after - before});
}

void applyTotal(const Total& total, ReplyValue block, ItemAmounts& gains) {
    Wallet& wallet = playerInfo();
    const int before = (wallet.*total.get)();
    // A missing key falls back to the present amount, so the setter writes back the same value and
    // no gain results.
    const int after = block[total.key].toInt(before);
    (wallet.*total.set)(after);
    noteGain(gains, total.itemId, before, after);
}

void append(ItemAmounts& list, const ItemAmounts& more) {
    list.insert(list.end(), more.begin(), more.end());
}

/// The elements of an array; a lone object counts as a list of one.
std::vector<ReplyValue> entriesOf(ReplyValue value) {
    if (value.isObject())
        return {value};
    std::vector<ReplyValue> entries;
    for (const ReplyValue entry : value)
        entries.push_back(entry);
    return entries;
}

} // namespace

ItemAmounts applyGrants(ReplyValue data) {
    // Technology points may stand in several of these blocks. As each holds a total, a repeated
    // value is not counted twice: with 5 points held, 8 in "attr" gains 3, and another 8 in
    // "research" gains 0.
    ItemAmounts gains = applyTotals(data["attr"]);
    append(gains, applyTotals(data, {"research"}));
    append(gains, applyTotals(data["tech"], {"research"}));
    append(gains, applyItems(data["res"]));
    applyHeroes(data["hero"]);
    return gains;
}

ItemAmounts applyTotals(ReplyValue block) {
    ItemAmounts gains;
    for (const Total& total : totals)
        applyTotal(total, block, gains);
    return gains;
}

ItemAmounts applyTotals(ReplyValue block, std::initializer_list<std::string_view> keys) {
    ItemAmounts gains;
    for (const std::string_view key : keys) {
        // An unknown key is reported and skipped, and the remaining keys are still applied.
        if (const Total* total = std::ranges::find(totals, key, &Total::key); total != std::end(totals))
            applyTotal(*total, block, gains);
        else
            reportDefect("no total is called {}", key);
    }
    return gains;
}

ItemAmounts applyItems(ReplyValue items) {
    VU5BagInfo& bag = bagInfo();
    ItemAmounts gains;
    for (const ReplyValue entry : entriesOf(items)) {
        const int id = entry["res_id"].toInt(item::None);
        const int amount = entry["amount"].toInt(-1);
        // A missing amount reads as -1 and is skipped. The amount 0 must pass, because addItem
        // removes the record for it.
        if (id < 0 || amount < 0) {
            logWarning("skipped item {} with amount {}", id, amount);
            continue;
        }
        const std::string serial = entry["sn_id"].text();
        // Has to be read before addItem changes the record. A stack of 3 with the new amount 5 is
        // noted as a gain of 2.
        const int before = bag.getItemNum(id, serial);
        bag.addItem(id, serial, amount, entry["addition"].text(), entry["quality"].toInt(-1),
                    entry["hero_id"].toInt(-1), entry["equip_index"].toInt(-1), entry["special_effects"].toInt(-1),
                    entry["equiplock"].toBool());
        noteGain(gains, id, before, bag.getItemNum(id, serial));
    }
    return gains;
}

void applyItemRemovals(ReplyValue items) {
    // A missing amount becomes -1, which reduceItem treats like 0, so the record is removed.
    for (const ReplyValue entry : entriesOf(items))
        bagInfo().reduceItem(entry["res_id"].toInt(item::None), entry["sn_id"].text(), entry["amount"].toInt(-1));
}

void applyHeroes(ReplyValue heroes) {
    for (const ReplyValue hero : entriesOf(heroes)) {
        const int unitType = hero["hero_id"].toInt(-1);
        const int level = hero["lev"].toInt(-1);
        if (!VU5TowerInfo::isTower(unitType) || level < 0) {
            logWarning("skipped unit {} with level {}", unitType, level);
            continue;
        }
        // The unit's level is set before its skills, which applySkills looks up for that same
        // level.
        towerInfo().setTowerLevel(unitType, level);
        applySkills(unitType, level, hero["skill"]);
    }
}

void applySkills(int unitType, int level, ReplyValue skills) {
    VU5TowerStruct* record = towerInfo().getTowerStruct(unitType);
    if (!record || !skills)
        return;
    // Only the length of the list counts, not its contents: three normal skills read the keys "1",
    // "2" and "3", and two ultra skills read "100" and "101".
    const auto take = [&](int firstIndex, const std::vector<int>& list) {
        for (int index = firstIndex; index < firstIndex + std::ssize(list); ++index)
            record->setTowerSkills(index, skills[std::to_string(index)].toInt());
    };
    // The skill lists are asked for with a level counted from 0, so levels 0 and 1 both give 0,
    // and level 5 gives 4.
    const int giftLevel = std::max(level, 1) - 1;
    take(1, VU5Upgrade::getNormalSkillList(unitType, giftLevel));
    take(FirstUltraSkill, VU5Upgrade::getUltraSkillList(unitType, giftLevel));
}

void applySkins(int unitType, ReplyValue skins) {
    std::vector<int> skinIds;
    for (const std::string& id : split(skins.text(), ","))
        skinIds.push_back(GameDataUtils::string2Int(id));
    // The ids replace the hero's skins as a whole: "3,5" leaves exactly 3 and 5.
    if (VU5TowerStruct* record = towerInfo().getTowerStruct(unitType); record && !skinIds.empty())
        record->setSkins(std::move(skinIds));
}

int applyDragonLevel(ReplyValue dragon) {
    // The level is stored under the dragon's type, which is looked up from "dragon_id", not under
    // that id itself.
    const int dragonType = VU5TowerInfo::getDragonType(dragon["dragon_id"].toInt(-1));
    towerInfo().setDragonLevel(dragonType, dragon["lev"].toInt());
    return dragonType;
}

ItemAmounts readRewardList(ReplyValue list) {
    ItemAmounts rewards;
    for (const ReplyValue entry : list)
        if (const ItemAmount reward{entry["res"].toInt(-1), entry["amount"].toInt(-1)};
            reward.id != -1 && reward.amount != -1)
            rewards.push_back(reward);
    return rewards;
}

std::vector<ItemAmounts> readRewardDays(ReplyValue days) {
    std::vector<ItemAmounts> lists;
    for (const ReplyValue day : days)
        lists.push_back(readRewardList(day));
    return lists;
}

int walletAmountOf(int currencyId) {
    const Total* total = std::ranges::find(totals, currencyId, &Total::itemId);
    // Several rows carry item::None, so a search for it would find "honor"; the test makes it 0
    // instead.
    return currencyId != item::None && total != std::end(totals) ? (playerInfo().*total->get)() : 0;
}
