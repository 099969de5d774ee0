/*
 * Keeps the action points in step with the server and buys action points and gold with diamonds. A
 * countdown is started by initPlayerInfo and corrected by the replies to HTTP_SEND_AP. Buying
 * takes two round trips: a showBuy call stores who asked and sends a query, and the reply opens
 * the offer through showRewardLayout. The purchase is a separate request, sent by
 * HTTP_SEND_diamond2AP or HTTP_SEND_ChangeGoldEvent. New totals are taken from the replies and
 * never computed here.
 */
#include "model/player/VU5PlayerInfo.h"

#include "app/VU5Global.h"
#include "app/ids/TechIds.h"
#include "framework/GameAlertManager.h"
#include "framework/GameNotificationManager.h"
#include "model/player/Grants.h"
#include "model/tech/VU5TechInfo.h"
#include "net/VU5AdvanceNetwork.h"
#include "net/VU5LoadNetwork.h"
#include "util/GameDataUtils.h"
#include "util/VU5TimeManager.h"

namespace {

// Both amounts only go into the purchase requests; what the player then holds is read from the
// reply.
constexpr int FoodBought = 100;
constexpr int GoldBought = 10000;
/// With more action points than this, none are sold.
constexpr int PlentyOfFood = 900;

// The two offer texts are formatted with the latest "overplus" count, the others are shown as they
// stand.
constexpr int PlentyOfFoodText = 388;
constexpr int FoodBoughtText = 389;
constexpr int PurchaseFailedText = 390;
constexpr int FoodOfferText = 671;
constexpr int FoodNeedsResearchText = 672;
constexpr int GoldOfferText = 673;

} // namespace

void VU5PlayerInfo::initPlayerInfo(int food, int seconds) {
    setFood(food);
    VU5TimeManager& clock = *VU5TimeManager::getInstance();
    // The old countdown goes first, so that a repeated call does not leave two of them running.
    clock.removeTimeout(apTimeoutId);
    apTimeoutId = clock.setTimeout(seconds, this, &VU5PlayerInfo::time2AddAP, true);
}

void VU5PlayerInfo::resetPlayerInfo(int, int seconds) {
    // Changes the running countdown in place, so apTimeoutId stays valid. With no countdown
    // running nothing happens, and the points are not touched here.
    if (TimeoutHolder* countdown = VU5TimeManager::getInstance()->getTimeout(apTimeoutId))
        countdown->secondsLeft = seconds;
}

void VU5PlayerInfo::HTTP_SEND_AP() {
    VU5LoadNetwork::getInstance()->addAP(GameDataUtils::serverParameterList(api::t_naturefood), this,
                                         &VU5PlayerInfo::HTTP_RECEIVE_AP);
}

void VU5PlayerInfo::HTTP_RECEIVE_AP(const Document& document, const std::string&) {
    const Reply reply{document};
    if (!reply.succeededOrAlert())
        return;
    // A reply without "food" keeps the present points, and one without "next_timer" leaves the
    // countdown as it runs.
    setFood(reply.data()["food"].toInt(getFood()));
    if (const ReplyValue seconds = reply.data()["next_timer"])
        resetPlayerInfo(getFood(), seconds.toInt());
}

void VU5PlayerInfo::showBuyFoodAlert(Ref* layer, OfferCallback callback) {
    // Must be stored before the request goes out, because the reply handler opens the dialog from
    // them. Food and gold offers share this one pair, so a later call replaces it.
    offerTarget = layer;
    offerCallback = std::move(callback);
    HTTP_SEND_ChangeAPTime();
}

void VU5PlayerInfo::showBuyGoldAlert(Ref* layer, OfferCallback callback) {
    offerTarget = layer;
    offerCallback = std::move(callback);
    HTTP_SEND_ChangeGoldTime();
}

void VU5PlayerInfo::showRewardLayout(const std::string& text, int fontSize, Offer offer) {
    if (!offerTarget || !offerCallback)
        return;
    // The dialog gets its own copy of the callback, so a later offer that replaces offerCallback
    // does not change what an open dialog calls.
    showAlert({.text = text,
               .fontSize = fontSize,
               .buttons = alertButton::Both,
               .target = offerTarget.get(),
               .onClose = [callback = offerCallback, offer](int button) { callback(button, offer); }});
}

// Serves both the query and the purchase reply, which carry the same fields. A missing "overplus"
// keeps the count already known.
void VU5PlayerInfo::readFoodPurchase(ReplyValue data) {
    setTechBuyAPNum(data["overplus"].toInt(getTechBuyApNum()));
    applyTotals(data, {"food", "diamond"});
}

void VU5PlayerInfo::HTTP_SEND_ChangeAPTime() {
    VU5AdvanceNetwork::getInstance()->changeFoodTimes(GameDataUtils::serverParameterList(api::t_buychk), this,
                                                      &VU5PlayerInfo::HTTP_RECEIVE_ChangeAPTime);
}

void VU5PlayerInfo::HTTP_RECEIVE_ChangeAPTime(const Document& document, const std::string&) {
    const Reply reply{document};
    if (reply.succeeded()) {
        readFoodPurchase(reply.data());
        showRewardLayout(formatText(FoodOfferText, getTechBuyApNum()), GameConfig::FONT_SIZE_M, Offer::Food);
    } else if (!techInfo().isLearnt(tech::BuyStamina1)) {
        showRewardLayout(allText(FoodNeedsResearchText), GameConfig::FONT_SIZE_S, Offer::Food);
    } else {
        warn(PurchaseFailedText);
    }
}

void VU5PlayerInfo::HTTP_SEND_diamond2AP() {
    // Checked before anything is sent: at exactly 900 points the request still goes out, at 901 it
    // does not.
    if (getFood() > PlentyOfFood)
        return warn(PlentyOfFoodText);
    VU5AdvanceNetwork::getInstance()->diamondChangeAPEvent(
        GameDataUtils::serverParameterList(api::t_buyfood, {{"food", FoodBought}, {"diamond", FoodPrice}}), this,
        &VU5PlayerInfo::HTTP_RECEIVE_diamond2AP);
}

void VU5PlayerInfo::HTTP_RECEIVE_diamond2AP(const Document& document, const std::string&) {
    const Reply reply{document};
    if (!reply.succeeded())
        return warn(PurchaseFailedText);
    readFoodPurchase(reply.data());
    warn(FoodBoughtText);
}

void VU5PlayerInfo::HTTP_SEND_ChangeGoldTime() {
    // The same call and endpoint as the purchase in HTTP_SEND_ChangeGoldEvent. Only the parameters
    // tell them apart: "chk" here, price and amount there.
    VU5AdvanceNetwork::getInstance()->diamondChangeGoldEvent(
        GameDataUtils::serverParameterList(api::o_buygold, {{"chk", 1}}), this,
        &VU5PlayerInfo::HTTP_RECEIVE_ChangeGoldTime);
}

void VU5PlayerInfo::HTTP_RECEIVE_ChangeGoldTime(const Document& document, const std::string&) {
    const Reply reply{document};
    if (!reply.succeeded())
        return warn(PurchaseFailedText);
    setTechBuyGoldNum(reply.data()["overplus"].toInt(getTechBuyGoldNum()));
    showRewardLayout(formatText(GoldOfferText, getTechBuyGoldNum()), GameConfig::FONT_SIZE_M, Offer::Gold);
}

void VU5PlayerInfo::HTTP_SEND_ChangeGoldEvent() {
    VU5AdvanceNetwork::getInstance()->diamondChangeGoldEvent(
        GameDataUtils::serverParameterList(api::o_buygold, {{"re_diamond", GoldPrice}, {"gold", GoldBought}}), this,
        &VU5PlayerInfo::HTTP_RECEIVE_ChangeGoldEvent);
}

void VU5PlayerInfo::HTTP_RECEIVE_ChangeGoldEvent(const Document& document, const std::string&) {
    const Reply reply{document};
    if (!reply.succeeded())
        return warn(PurchaseFailedText);
    // Unlike the food reply, the totals lie in "attr". The list of gains is dropped, and the
    // purchase count stays as the last query set it.
    applyTotals(reply.data()["attr"], {"gold", "honor", "diamond", "food"});
}
