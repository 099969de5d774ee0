/*
 * Handles the daily prizes of the seven-day cycle and the reward of the month card. The count of
 * claimed days drives the cycle: it picks the rewards to claim, moves on when the server agrees,
 * and returns to 0 after the seventh day. The week card shares this cycle and its reward list with
 * the sign-in, and prizeType tells the two apart.
 */
#include "model/player/VU5PlayerInfo.h"

#include "app/VU5Global.h"
#include "app/ids/Notifications.h"
#include "framework/BaseScene.h"
#include "framework/NumberRecord.h"
#include "model/player/Grants.h"
#include "model/player/RewardClaim.h"
#include "model/roster/VU5TowerInfo.h"
#include "net/VU5AdvanceNetwork.h"
#include "net/VU5PayNetwork.h"
#include "scenes/camp/VU5CampLayer.h"
#include "tables/data/PayProducts.h"
#include "util/GameDataUtils.h"
#include "util/VU5Sound.h"

namespace {

constexpr int CycleDays = 7;
constexpr float SecondsBetweenTips = 0.3f;
constexpr int UnlockPopupZOrder = 700;

void refreshCardRows() {
    postNumber(notification::RefreshCardPanel, 0);
    postNumber(notification::RefreshActivity, -1);
}

} // namespace

void VU5PlayerInfo::readDailyPrize(ReplyValue block) {
    if (!block)
        return;
    block["canprize"].readInto(canPrize);
    block["have"].readInto(prizeHave);
    block["canbuy"].readInto(prizeCanBuy);
    block["prize_type"].readInto(prizeType);
    // The count is kept from 0 to 7, where 7 means that the whole cycle is claimed: a 9 from the
    // server becomes 7, and a -1 becomes 0.
    set7DaysSign(std::clamp(block["prize_index"].toInt(get7DaysSign()), 0, CycleDays));
    sevenDayRewards = readRewardDays(block["prize_data"]);
}

// A day outside the list gives no rewards, so callers may pass the day before the first or the one
// after the last.
ItemAmounts VU5PlayerInfo::rewardsOfDay(int day) const {
    return day >= 0 && day < std::ssize(sevenDayRewards) ? sevenDayRewards[day] : ItemAmounts{};
}

// With 2 days claimed this sends the rewards at index 2 and a prizeindex of 3, the number of the
// day being claimed. Whether a unit was converted is kept for announcePrize, which runs after the
// reply.
void VU5PlayerInfo::send7DaysSignNetwork() {
    const RewardClaim claim{rewardsOfDay(get7DaysSign())};
    duplicateUnitConverted = claim.converted;
    const RequestPairs pairs = {
        {"add_diamond", claim.total(item::Diamond)},
        {"add_research", claim.total(item::TechPoint)},
        {"add_gold", claim.total(item::Gold)},
        {"add_food", claim.total(item::Food)},
        {"add_pcoin", claim.total(item::PvpCoin)},
        {"add_lkey", claim.total(item::Key)},
        {"add_heros", claim.heroes},
        {"add_ress", claim.itemRecords},
        {"prizeindex", get7DaysSign() + 1},
    };
    VU5AdvanceNetwork::getInstance()->getSevenDayPrize(GameDataUtils::serverParameterList(api::a_dailyprize, pairs),
                                                       this, &VU5PlayerInfo::HTTP_RECEIVE_sevenDayReward);
}

// A refused claim leaves the count as it was, so the same day can be claimed again.
void VU5PlayerInfo::HTTP_RECEIVE_sevenDayReward(const Document& document, const std::string&) {
    const Reply reply{document};
    if (!reply.succeededOrAlert())
        return;
    applyGrants(reply.data());
    refreshCardRows();
    // The count must rise before the tips, which look up the day before it. The cycle must end
    // after them, because its reset to 0 would make them look up day -1 and the panel show no
    // claimed days.
    set7DaysSign(get7DaysSign() + 1);
    show7DaysRewardTips();
    if (prizeType == SevenDaySignIn)
        update7DaysPanel(sevenDayRewards, get7DaysSign());
    if (get7DaysSign() >= CycleDays)
        endPrizeCycle();
}

void VU5PlayerInfo::endPrizeCycle() {
    prizeCanBuy = true;
    prizeType = 0;
    set7DaysSign(0);
    if (auto* camp = currentLayer<VU5CampLayer>())
        camp->resetBtns();
}

// The delay applies to the tip of an ordinary reward. The unlock panel of a unit opens at once, in
// front of the current layer if there is one.
void VU5PlayerInfo::announcePrize(ItemAmount reward, float delay) const {
    if (const int unitType = unitOfReward(reward); unitType < 0)
        showRewardTip(reward, delay);
    else if (Node* layer = currentLayer())
        towerInfo().updateUnlockPanel(unitType, duplicateUnitConverted, layer, UnlockPopupZOrder, true);
}

void VU5PlayerInfo::show7DaysRewardTips() const {
    VU5Sound::playOtherEffect(sound::SignReward);
    int index = 0;
    for (const ItemAmount& reward : rewardsOfDay(get7DaysSign() - 1))
        announcePrize(reward, SecondsBetweenTips * index++);
}

// The delay follows the day number and not the number of tips: with 5 days claimed, the rewards of
// index 5 come after 1.5 seconds and those of index 6 after 1.8. Rewards of one day appear
// together.
void VU5PlayerInfo::showWeekCardSurplusRewardsTip() const {
    VU5Sound::playOtherEffect(sound::SignReward);
    for (int day = get7DaysSign(); day < std::ssize(sevenDayRewards); ++day)
        for (const ItemAmount& reward : rewardsOfDay(day))
            announcePrize(reward, SecondsBetweenTips * day);
}

void VU5PlayerInfo::HTTP_SEND_monthCardReward() {
    VU5PayNetwork::getInstance()->rewardCard(
        GameDataUtils::serverParameterList(api::a_longprize, {{"product_id", product::MonthCard}}), this,
        &VU5PlayerInfo::HTTP_RECEIVE_monthCardReward);
}

void VU5PlayerInfo::HTTP_RECEIVE_monthCardReward(const Document& document, const std::string&) {
    const Reply reply{document};
    if (!reply.succeededOrAlert())
        return;
    const ReplyValue data = reply.data();
    applyTotals(data, {"gold", "diamond", "food", "pcoin", "lkey", "research"});
    // The item has to join the list before showRewardTips reads it at the end. It is entered with
    // an amount of 1.
    if (const ReplyValue itemId = data["res"]["res_id"])
        monthCardRewards.push_back({itemId.toInt(), 1});
    applyItems(data["res"]);
    applyHeroes(data["hero"]);
    refreshCardRows();
    showRewardTips(monthCardRewards);
}
