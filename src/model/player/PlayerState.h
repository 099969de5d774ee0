#pragma once

#include "engine/core/Ref.h"
#include "tables/data/ItemAmount.h"

#include <string>
#include <vector>

class ServerItemData;

/// Who is signed in, and where. Requests and per-player settings read these values here; there is no other copy.
struct SignInState {
    std::string loginName;
    std::string password;
    std::string token;
    std::string playerId;
    std::string roleId; ///< the player's role on the chosen server
    std::string chatToken;
    std::string mail;
    std::string mailStatus;
    std::string createTime = "-1";

    std::string serverNumId = "1";
    std::string serverAddress;
    std::string serverName;
    std::string chatName;
    std::vector<engine::Strong<ServerItemData>> serverList;
    std::vector<engine::Strong<ServerItemData>> oldServers; ///< those played on; the last is preselected

    std::string channel;
    std::string vrmUid;
    std::string vrmSessionId;
    bool isPro = true;
    bool oldUser = false; ///< the channel SDK is told of a newly created role while this is false
};

/// How the player appears to others, and what single features remember between their screens.
struct ProfileState {
    static constexpr int CardCount = 101;

    std::string nickname;
    int avatar = 0;
    bool avatarPaid = false;
    int role = -1; ///< unit type of the protagonist
    std::string inviteCode;
    std::string coinName; ///< name of the running festival's coin
    bool questEnd = false;
    int friendListIndex = -1; ///< the row to scroll back to after a gift
    int shop1 = 0, shop2 = 0, shop3 = 0;
    std::vector<std::vector<bool>> rebateSelections; ///< per tier, which rewards are ticked

    std::vector<int> cardLevels = std::vector<int>(CardCount, 1);
    std::string dungeonStartDay; ///< sent back with dungeon saves and results
    bool dungeonPrize = false;   ///< today's dungeon prize is taken
    int dungeonNianWave = 0;     ///< the wave of the nian beast, counted from 1; below 1 it stays away
    int dungeonNianLoot = -1;    ///< the item it leaves; -1 for the usual one

    int endlessMap = 10;
    int endlessRoundId = 0;
};

/// What the server wants the camp to point out, and which of its features are switched on.
struct RedDotState {
    // Something waits behind the button.
    bool shopFlag = false;
    bool task2Flag = false; ///< tavern commissions
    bool mailFlag = false;
    bool lottFlag = false; ///< a free chest
    bool signFlag = false;
    bool actionFlag = false; ///< activities
    bool achieveFlag = false;
    bool friendFlag = false; ///< friend requests
    bool ffoodFlag = false;  ///< action points from friends
    bool questFlag = false;
    bool lmtActFlag = false; ///< the limited-time activity
    bool bossAppearFlag = false;

    // The feature is running.
    bool festInTime = false;
    bool rotaryStart = false; ///< lucky wheel
    bool cumuStart = false;   ///< cumulative recharge
    bool signStart = false;   ///< weekly sign-in
    bool lmtInTime = false;   ///< limited-time activity
    bool newTimeFlag = false; ///< new rebate
    bool promptFlag = false;  ///< first purchase
    bool slotFlag = false;
    bool isOpenPvp = false; ///< arena
    bool isOpenTeamPvp = true;
    bool infiniteStatus = true; ///< endless mode
    bool ldrawmindFlag = false; ///< floor challenge
    bool crossBattleFlag = false;
};

/// A payment that the server has yet to grant.
struct PayOrder {
    std::string orderId;
    std::string payType; ///< the product id in decimal
    bool first = false;  ///< the first purchase of its product

    bool operator==(const PayOrder&) const = default;
};

/// The purchase in progress, and the packs whose contents the server decides.
struct PaymentState {
    std::string payType = "-1"; ///< the product being bought
    bool payFirst = false;
    std::string gameOrderId;
    std::string sdkOrderId;
    std::vector<PayOrder> pendingOrders; ///< reported from the last one backwards
    ItemAmounts payRewards;              ///< announced when a gift pack is granted
    int payTowerId = -1;                 ///< the unit that the pack grants
    bool payTowerOwned = false;

    std::vector<int> skinRewards; ///< the skin of each skin product, or -1
    bool gift203Have = false;
    std::string gift203Subp;
    ItemAmounts gift203List;
    bool gift205Have = false;
    std::string gift205Subp;
    ItemAmounts gift205List;
};

/// One reward list per day. An entry of amount 0 is a unit, named by its soul stone.
using RewardDays = std::vector<ItemAmounts>;

/// The daily-prize cycle, which is first the seven-day sign-in and afterwards the week card, and the month card.
struct PrizeState {
    static constexpr int SevenDaySignIn = 10;

    int prizeType = 0;        ///< SevenDaySignIn, or anything else for the week card
    bool canPrize = false;    ///< today's prize can be claimed
    bool prizeHave = false;   ///< a week card is held
    bool prizeCanBuy = false; ///< a week card can be bought
    bool duplicateUnitConverted = false;
    RewardDays sevenDayRewards; ///< the running cycle
    RewardDays weekCardRewards; ///< the week card on offer
    std::string weekCardSubp;

    bool cardCanBuy = false; ///< the month card
    bool cardCanPrize = false;
    ItemAmounts monthCardRewards;
};
