#pragma once

#include "engine/core/Ref.h"
#include "model/player/PlayerState.h"
#include "model/player/Wallet.h"
#include "net/Reply.h"

#include <array>
#include <bitset>
#include <functional>

namespace engine {
class Node;
}

class RewardClaim;

/// Everything the game knows about the signed-in player: wallet, sign-in values, profile, VIP rank, red dots, daily
/// prizes and the purchase in progress. The game-load reply fills it, later replies keep it current, and panels write
/// the fields of their own feature directly. Logging out replaces it with a fresh one.
class VU5PlayerInfo : public engine::Ref,
                      public Wallet,
                      public SignInState,
                      public ProfileState,
                      public RedDotState,
                      public PaymentState,
                      public PrizeState {
public:
    // Profile

    /// The stored-settings key of something that belongs to this player on this server.
    std::string settingKey(std::string_view suffix) const;
    /// Takes the currency totals of a reply's "attr" object.
    void resetAttr(ReplyValue attributes);
    /// Takes the flags of a "remind" object; those it leaves out stay as they are.
    void resetRedPointStates(ReplyValue remind);
    /// Marks a hidden map secret as found.
    void setSecret(int number);
    /// Marks every secret of a comma-separated list.
    void setSecrets(std::string_view numbers);
    bool getSecret(int number) const;
    /// The diamond price of a new nickname.
    static int getSetNickNameCost() { return 20; }

    // Task buffs: the drinks won at the tavern, by index 0 to 5

    static constexpr int BuffCount = 6;
    /// Sets how many stacks of a buff the player has.
    void setBuff(int index, float stacks);
    /// Takes the members "buff_0" to "buff_5" of an object.
    void setBuffs(ReplyValue block);
    /// The strength of a buff in percent.
    float getBuff(int index) const;
    /// The stacks of a buff.
    int getBuffTimes(int index) const;

    // VIP

    int vipLevel = 0;
    int getRechargeNum() const { return rechargeNum; }
    /// Replaces the recharge total, and with it the level.
    void addRechargeNum(int total);
    void addVipLv(int level) { vipLevel = level; }
    /// The level of the given total or of the player's own; it also becomes vipLevel.
    int getVipLv(bool useGiven = false, int total = 0);
    int getBagSize();
    /// The progress within the current level, out of getNextDiamond().
    int getNowDimond();
    int getNextDiamond();
    static std::string getVipName(int level);
    /// The privileges that a level adds.
    static std::vector<std::string> getVipDescribe(int level);

    // Nicknames

    static std::string getRandomName();
    static std::string getPrefix();
    static std::string getMiddle();
    static std::string getSuffix();

    // Action points and gold for diamonds

    enum class Offer { Gold = 1, Food = 2 };
    /// Hears which button closed an offer.
    using OfferCallback = std::function<void(int button, Offer offer)>;
    static constexpr int FoodPrice = 100;
    static constexpr int GoldPrice = 50;

    /// Sets the action points and starts the countdown to the next one.
    void initPlayerInfo(int food, int seconds);
    /// Sets what is left of that countdown.
    void resetPlayerInfo(int food, int seconds);
    /// Asks the server how many purchases are left and shows the offer, unless the layer is gone by then.
    void showBuyFoodAlert(engine::Ref* layer, OfferCallback callback);
    void showBuyGoldAlert(engine::Ref* layer, OfferCallback callback);
    /// Asks for the current action points.
    void HTTP_SEND_AP();
    /// Buys 100 action points.
    void HTTP_SEND_diamond2AP();
    /// Buys 10000 gold.
    void HTTP_SEND_ChangeGoldEvent();

    // Daily prizes

    RewardDays& get7DaysRewards() { return sevenDayRewards; }
    /// Takes the state of the cycle from a "dailyprize" block.
    void readDailyPrize(ReplyValue block);
    /// Claims the next day of the seven-day sign-in.
    void send7DaysSignNetwork();
    /// Claims the next day of the week card.
    void sendWeekCardRewardNetwork() { send7DaysSignNetwork(); }
    /// Claims today's reward of the month card.
    void sendMonthCardRewards() { HTTP_SEND_monthCardReward(); }
    /// Shows the days, the first claimedCount of them greyed. With no title picture it takes that of the cycle.
    void update7DaysPanel(const RewardDays& days, int claimedCount, const std::string& titlePicture = {});
    /// Announces the rewards of the day just claimed.
    void show7DaysRewardTips() const;
    /// Announces the rewards of the week card's remaining days.
    void showWeekCardSurplusRewardsTip() const;
    /// Announces rewards one after the other; doubled, each at twice its amount with a burst.
    static void showRewardTips(const ItemAmounts& rewards, bool doubled = false);

    // Pay products

    static int getPayPrice(int id);
    static std::string getPayProductId(int id, bool first = false);
    /// The product's category.
    static std::string getPayType(int id);
    static std::string getPayTitle(int id);
    static std::string getPayDescribe(int id);
    int getPayRewardDiamond(int id, bool first) const;
    int getPayRewardGold(int id, bool first) const;
    int getPayRewardFood(int id, bool first) const;
    int getPayRewardTechPoint(int id, bool first) const;
    int getPayRewardKey(int id, bool first) const;
    int getPayRewardPvpCoin(int id, bool first) const;
    ItemAmounts getPayRewardGoods(int id, bool first) const;
    /// Entries of unit type and 1.
    ItemAmounts getPayRewardTowers(int id, bool first) const;
    /// The skin id, or -1.
    int getPayRewardSkin(int id, bool first = false) const;
    /// All that a product grants, in the order its row shows it.
    ItemAmounts getPresentGifts(int id, bool first) const;
    ItemAmounts& get203Gifts() { return gift203List; }
    ItemAmounts& get205Gifts() { return gift205List; }
    /// The ids of the skin products.
    static std::vector<int> getSkinIaps();

    // The store listings of the vrm and pzt channels

    static std::string getVRMProductId(int id);
    static std::string getVRMPriceTWD(int id);
    static std::string getVRMPriceUSD(int id);
    static std::string getPZTProductId(int id);
    /// In hundredths of the currency.
    static int getPZTPriceUSD(int id);
    static int getPZTPriceTWD(int id);
    static std::string getPZTProductName(int id);

    // Payment orders

    /// A new order id, from the local time and the player id.
    std::string getPayOrderId() const;
    /// The order that is paid and not confirmed yet. It is kept in the stored settings.
    PayOrder loadPendingOrder() const;
    void storePendingOrder(const PayOrder& order) const;
    /// Replaces pendingOrders with the complete entries of a reply's list.
    void readPendingOrders(ReplyValue list);
    void processWhenPaySuccess() { HTTP_SEND_ANYYap(); }
    /// Prepares the grant of the pending order without reporting it.
    void VRMStartPay();
    /// Reports the pending order, with what it grants.
    void HTTP_SEND_ANYYap();
    /// Asks the server for orders that are paid and not granted.
    void HTTP_SEND_ANYCheckOrder();
    /// Reports the last of pendingOrders.
    void checkNonRechargeOrders();
    /// Ends the purchase in progress.
    void cleanPay();
    /// Whether the first one-yuan pack was bought on this local day.
    bool boughtFirstPackToday() const;

    // Logins of the vrm and pzt channels

    /// Has the server check the vrm credentials; the channel login follows.
    void VRMCheck();
    void PztCheck(const std::string& channelToken, const std::string& userId);
    void PztLogin(const std::string& loginText);

private:
    static constexpr int SecretCount = 1007;

    void time2AddAP() { HTTP_SEND_AP(); }
    void HTTP_RECEIVE_AP(const Document& document, const std::string&);
    void HTTP_SEND_ChangeAPTime();
    void HTTP_RECEIVE_ChangeAPTime(const Document& document, const std::string&);
    void HTTP_RECEIVE_diamond2AP(const Document& document, const std::string&);
    void HTTP_SEND_ChangeGoldTime();
    void HTTP_RECEIVE_ChangeGoldTime(const Document& document, const std::string&);
    void HTTP_RECEIVE_ChangeGoldEvent(const Document& document, const std::string&);
    void readFoodPurchase(ReplyValue data);
    void showRewardLayout(const std::string& text, int fontSize, Offer offer);

    ItemAmounts rewardsOfDay(int day) const;
    void HTTP_RECEIVE_sevenDayReward(const Document& document, const std::string&);
    void endPrizeCycle();
    void announcePrize(ItemAmount reward, float delay) const;
    void hide7DaysPanelEvent();
    void HTTP_SEND_monthCardReward();
    void HTTP_RECEIVE_monthCardReward(const Document& document, const std::string&);

    static void showRewardTip(ItemAmount reward, float delay, bool burst = false);

    ItemAmounts productRewards(int id, bool first) const;
    std::string subProductOf(int id) const;
    RewardClaim prepareGrant(const PayOrder& order);
    void HTTP_RECEIVE_ANYYap(const Document& document, const std::string&);
    void handleRefusedReport(const std::string& errorNumber);
    void grantPurchase(ReplyValue data);
    void announcePurchase() const;
    void closeReportedOrder();
    void HTTP_RECEIVE_ANYCheckOrder(const Document& document, const std::string&);

    void HTTP_RECEIVE_VRMCheck(const Document& document, const std::string&);
    void HTTP_RECEIVE_PztCheck(const Document& document, const std::string&);

    std::bitset<SecretCount> secrets;
    std::array<float, BuffCount> buffs{};
    int rechargeNum = 0;
    unsigned apTimeoutId = 0;
    engine::Weak<engine::Ref> offerTarget;
    OfferCallback offerCallback;
    engine::Weak<engine::Node> sevenDaysPanel;
};
