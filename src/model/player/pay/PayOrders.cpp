// A product is paid for outside the game. The server hears of the money from the channel, and grants the goods when the
// game reports the order.

#include "model/player/VU5PlayerInfo.h"

#include "app/VU5Global.h"
#include "framework/GameNotificationManager.h"
#include "model/player/RewardClaim.h"
#include "model/roster/VU5TowerInfo.h"
#include "net/VU5PayNetwork.h"
#include "net/wire/Errors.h"
#include "tables/data/PayProducts.h"
#include "util/GameDataUtils.h"
#include "util/VU5TimeManager.h"

namespace {

// Together these three settings hold a single order, so storing another one replaces the order
// that was waiting.
constexpr char OrderIdSetting[] = "mougegoumaidanhao";
constexpr char PayTypeSetting[] = "mougegoumaichongzhileixing";
constexpr char FirstPurchaseSetting[] = "mougedanhaoshifoudiyicigoumai";

constexpr int OldOrderGrantedText = 3;
constexpr int PurchaseDoneText = 4;
constexpr int PaymentNotReceivedText = 5;
constexpr int OrderInvalidText = 6;

// The first-purchase flag is not tested, since false is a proper value for it.
bool isComplete(const PayOrder& order) {
    return !order.orderId.empty() && !order.payType.empty();
}

void hideBuyLoading() {
    GameNotificationManager::getInstance()->hiddenBuyLoading();
}

} // namespace

// Joins the local date, the time and the player id without separators or leading zeros, the year
// counted from 2000. For player 12 on 5 March 2024 at 07:08:09 the parts 24, 3, 5, 7, 8, 9 and 12
// give 243578912, so the length varies from order to order.
std::string VU5PlayerInfo::getPayOrderId() const {
    const std::tm now = wallClock().localDate();
    return fmt::format("{}{}{}{}{}{}{}", now.tm_year - 100, now.tm_mon + 1, now.tm_mday, now.tm_hour, now.tm_min,
                       now.tm_sec, playerId);
}

PayOrder VU5PlayerInfo::loadPendingOrder() const {
    return {storedSettings().getString(settingKey(OrderIdSetting)),
            storedSettings().getString(settingKey(PayTypeSetting)),
            storedSettings().getBool(settingKey(FirstPurchaseSetting))};
}

// Writes all three fields each time, which is how cleanPay can wipe the pending order by storing
// an empty one.
void VU5PlayerInfo::storePendingOrder(const PayOrder& order) const {
    storedSettings().setString(settingKey(OrderIdSetting), order.orderId);
    storedSettings().setString(settingKey(PayTypeSetting), order.payType);
    storedSettings().setBool(settingKey(FirstPurchaseSetting), order.first);
}

// Forgets the current order in memory and in the settings, and sets both attempt counters back to
// zero. The list in pendingOrders is left alone, so that closeReportedOrder can go on with it.
// Whatever still needs payType or the stored order must run before this.
void VU5PlayerInfo::cleanPay() {
    VU5TimeManager::getInstance()->payRetryCount = 0;
    VU5TimeManager::getInstance()->pollRoundCount = 0;
    payType = "-1";
    payFirst = false;
    sdkOrderId.clear();
    gameOrderId.clear();
    storePendingOrder({});
}

std::string VU5PlayerInfo::subProductOf(int id) const {
    switch (id) {
    case product::WeekCard: return weekCardSubp;
    case product::CharacterPack: return gift203Subp;
    case product::MaterialsPack: return gift205Subp;
    default: return {};
    }
}

// Turns an order into the claim that is sent, and leaves payRewards, payTowerId and payTowerOwned
// behind for announcePurchase to read once the server has agreed. The list is built from resource
// totals, then goods, then units.
RewardClaim VU5PlayerInfo::prepareGrant(const PayOrder& order) {
    const int id = GameDataUtils::string2Int(order.payType);
    const ItemAmounts rewards = productRewards(id, order.first);
    ItemAmounts granted;
    appendTotals(granted, rewards, {item::Diamond, item::Gold, item::Food, item::PvpCoin, item::TechPoint, item::Key});
    std::ranges::copy(getPayRewardGoods(id, order.first), std::back_inserter(granted));
    // Copied before the units are added, so the tips of a gift pack cover resources and goods,
    // while the unit is announced through payTowerId.
    if (const PayProduct* bought = findPayProduct(id); bought && bought->isGiftPack())
        payRewards = granted;
    // A whole unit is written as its soul stone with amount 0, the same mark that
    // getPayRewardTowers looks for in the reward lists.
    for (const ItemAmount& unit : getPayRewardTowers(id, order.first))
        granted.push_back({item::soulStoneOf(unit.id), 0});

    const RewardClaim claim{granted};
    payTowerId = claim.lastUnit;
    payTowerOwned = claim.converted;
    return claim;
}

// The claim itself is dropped here: the call is made for the fields that prepareGrant sets.
// Without a complete stored order the loading display is taken down instead.
void VU5PlayerInfo::VRMStartPay() {
    if (const PayOrder order = loadPendingOrder(); isComplete(order))
        prepareGrant(order);
    else
        hideBuyLoading();
}

// Reports whatever order is stored, be it a repeat from payThread or an old order put there by
// checkNonRechargeOrders. The claim is worked out again on each call, from the reward lists as
// they stand at that moment.
void VU5PlayerInfo::HTTP_SEND_ANYYap() {
    const PayOrder order = loadPendingOrder();
    if (!isComplete(order))
        return;
    const int id = GameDataUtils::string2Int(order.payType);
    const RewardClaim claim = prepareGrant(order);
    RequestPairs pairs = {
        {"product_id", getPayProductId(id)},
        {"order_id", order.orderId},
        {"role_id", roleId},
        {"diamond", claim.total(item::Diamond)},
        {"gold", claim.total(item::Gold)},
        {"food", claim.total(item::Food)},
        {"pcoin", claim.total(item::PvpCoin)},
        {"research", claim.total(item::TechPoint)},
        {"lkey", claim.total(item::Key)},
        {"ress", claim.itemRecords},
        {"heros", claim.heroes},
    };
    // Products without a skin give -1 here, and their request goes out without hero_id and
    // skin_id.
    if (const int skin = getPayRewardSkin(id); skin > 0) {
        const int hero = VU5TowerInfo::getTowerIndexBySkinId(skin);
        pairs.emplace_back("hero_id", hero);
        pairs.emplace_back("skin_id", VU5TowerInfo::getSkinIndexOfTower(hero, skin));
    }
    pairs.emplace_back("subp", subProductOf(id));
    VU5PayNetwork::getInstance()->paySDKMoney(GameDataUtils::serverParameterList(api::a_cvrecharge, pairs), this,
                                              &VU5PlayerInfo::HTTP_RECEIVE_ANYYap);
}

// A reply without a status, or a successful one without data, changes nothing: the order stays
// stored and can be reported again.
void VU5PlayerInfo::HTTP_RECEIVE_ANYYap(const Document& document, const std::string&) {
    const Reply reply{document};
    if (!reply.has("status"))
        return;
    if (!reply.succeeded())
        return handleRefusedReport(reply.errorNumber());
    if (!reply.data())
        return;
    // The grant must come first, because it reads payType and the stored order, and
    // closeReportedOrder wipes both.
    grantPurchase(reply.data());
    hideBuyLoading();
    closeReportedOrder();
}

// An unknown order is reported again after a wait, until the limit is reached. With a limit of 3
// and a count starting at 0 that makes one report and three repeats before the order is dropped.
// Error numbers other than the two tested here leave the order stored.
void VU5PlayerInfo::handleRefusedReport(const std::string& errorNumber) {
    VU5TimeManager& clock = *VU5TimeManager::getInstance();
    const bool notReceivedYet = errorNumber == error::UnknownOrder;
    if (notReceivedYet && clock.payRetryCount < clock.payRetryLimit)
        return clock.startPayThread();
    if (notReceivedYet || errorNumber == error::OrderAlreadyGranted) {
        cleanPay();
        warn(notReceivedYet ? PaymentNotReceivedText : OrderInvalidText);
        hideBuyLoading();
    }
}

// The text is chosen before the list is trimmed, because a list with entries is taken to mean that
// an old order was granted. The id has to be read before cleanPay clears it, and cleanPay has to
// run before checkNonRechargeOrders, which stores the next order.
void VU5PlayerInfo::closeReportedOrder() {
    warn(pendingOrders.empty() ? PurchaseDoneText : OldOrderGrantedText);
    const std::string reported = loadPendingOrder().orderId;
    std::erase_if(pendingOrders, [&](const PayOrder& order) { return order.orderId == reported; });
    cleanPay();
    checkNonRechargeOrders();
}

// Reports one old order at a time, from the end of the list. The entry stays listed until
// closeReportedOrder removes it and calls here again: with A and B waiting, B is granted, then A,
// and the empty list ends the chain.
void VU5PlayerInfo::checkNonRechargeOrders() {
    if (pendingOrders.empty())
        return;
    storePendingOrder(pendingOrders.back());
    HTTP_SEND_ANYYap();
}

// The old list is dropped first, so a reply that is not an array leaves it empty. Entries lacking
// the order id, the product id or the flag are skipped.
void VU5PlayerInfo::readPendingOrders(ReplyValue list) {
    pendingOrders.clear();
    if (!list.isArray())
        return;
    for (const ReplyValue entry : list) {
        const bool complete =
            !entry["order_id"].text().empty() && !entry["product_id"].text().empty() && !entry["f"].text().empty();
        if (complete)
            pendingOrders.push_back(
                {entry["order_id"].text(), getPayProductId(entry["product_id"].toInt()), entry["f"].toBool()});
    }
}

void VU5PlayerInfo::HTTP_SEND_ANYCheckOrder() {
    VU5PayNetwork::getInstance()->checkOrder(GameDataUtils::serverParameterList(api::o_oldorder), this,
                                             &VU5PlayerInfo::HTTP_RECEIVE_ANYCheckOrder);
}

// Old orders are reported at once. Without them the next check is put on the timer, until the
// round limit is reached; the count then returns to 0 so that a later check can start a new
// series.
void VU5PlayerInfo::HTTP_RECEIVE_ANYCheckOrder(const Document& document, const std::string&) {
    const Reply reply{document};
    if (!reply.succeededOrAlert() || !reply.data())
        return;
    readPendingOrders(reply.data());
    VU5TimeManager& clock = *VU5TimeManager::getInstance();
    if (!pendingOrders.empty())
        checkNonRechargeOrders();
    else if (clock.pollRoundCount < clock.pollRoundLimit)
        clock.startPollingThread();
    else
        clock.pollRoundCount = 0;
}
