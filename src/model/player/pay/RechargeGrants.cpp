/*
 * Adds the goods of a confirmed purchase to the player and announces them. The amounts come from
 * the server's reply, while the announcement uses payType and the fields that prepareGrant filled
 * when the order was reported. It also records the day on which the one-yuan pack was first
 * bought, for boughtFirstPackToday to compare.
 */
#include "model/player/VU5PlayerInfo.h"

#include "app/VU5Global.h"
#include "app/ids/Notifications.h"
#include "battle/hud/VU5BattleTip.h"
#include "framework/BaseLayer.h"
#include "framework/BaseScene.h"
#include "framework/NumberRecord.h"
#include "model/item/VU5ItemInfo.h"
#include "model/player/Grants.h"
#include "model/roster/VU5TowerInfo.h"
#include "tables/data/PayProducts.h"
#include "util/CsvTools.h"
#include "util/GameDataUtils.h"

namespace {

constexpr char FirstPackDaySetting[] = "mai201haoshangpindeshjian";
constexpr int EquipmentText = 187;
constexpr int ContractReceivedText = 1440;
constexpr int UnlockPopupZOrder = 1000;

// The day of the year counts from 0, so 1 January 2024 gives 20240 and 31 December 2024 gives
// 2024365. The text serves for comparing days for equality.
std::string localDay() {
    const std::tm today = wallClock().localDate();
    return fmt::format("{}{}", today.tm_year + 1900, today.tm_yday);
}

const char* refreshOf(PayShelf shelf) {
    switch (shelf) {
    case PayShelf::Diamonds: return notification::RefreshDiamondPanel;
    case PayShelf::Cards: return notification::RefreshCardPanel;
    case PayShelf::Gifts: return notification::RefreshGiftPanel;
    case PayShelf::HeroGifts: return notification::RefreshHeroGiftPanel;
    case PayShelf::Skins: break;
    }
    return notification::RefreshSkinPanel;
}

} // namespace

void announceDragonContract(int dragonType) {
    const int contract = VU5ItemInfo::getDragonCorrespondeContractType(dragonType);
    const std::string title = fmt::format("{}:{}", allText(EquipmentText), VU5ItemInfo::getItemName(contract));
    VU5BattleTip::create()->show2(title, allText(ContractReceivedText), currentLayer(), {568, 330}, tipLeave::Fade,
                                  true);
}

// Must run while the order is still stored, since the last step reads it to see whether this was
// the first purchase of the one-yuan pack.
void VU5PlayerInfo::grantPurchase(ReplyValue data) {
    applyTotals(data["attr"], {"diamond", "gold", "food", "pcoin", "lkey", "bcoin"});
    applyTotals(data, {"research"});
    applyItems(data["res"]);
    applyHeroes(data["hero"]);
    // A negative result from applyDragonLevel means that there is no contract to announce for this
    // hero.
    for (const ReplyValue hero : data["hero"])
        if (const int dragonType = applyDragonLevel(hero["whitedragon"]); dragonType >= 0)
            announceDragonContract(dragonType);
    applySkins(data["skininfo"]["hero_id"].toInt(-1), data["skininfo"]["skin_id"]);

    announcePurchase();

    const PayOrder order = loadPendingOrder();
    if (order.first && GameDataUtils::string2Int(order.payType) == product::OneYuanPack)
        storedSettings().setString(settingKey(FirstPackDaySetting), localDay());
}

// Reads payType, payRewards, payTowerId and payTowerOwned, so it depends on prepareGrant having
// run for the same order.
void VU5PlayerInfo::announcePurchase() const {
    const int id = GameDataUtils::string2Int(payType);
    if (const PayProduct* bought = findPayProduct(id)) {
        postNumber(refreshOf(bought->shelf), 0);
        if (bought->isGiftPack())
            showRewardTips(payRewards);
    }
    // A week card shows the days left of the running card, if there is one. For other products the
    // unlock panel opens when the unit from the claim is above the base type.
    if (id == product::WeekCard) {
        if (prizeHave)
            showWeekCardSurplusRewardsTip();
    } else if (VU5TowerInfo::getTowerType(payTowerId) > towerType::Base) {
        towerInfo().updateUnlockPanel(payTowerId, payTowerOwned, currentLayer(), UnlockPopupZOrder, true);
    }
}

bool VU5PlayerInfo::boughtFirstPackToday() const {
    return storedSettings().getString(settingKey(FirstPackDaySetting)) == localDay();
}
