/*
 * Turns the error numbers of failed requests into warnings for the player. Two constant tables,
 * one for the login phase and one for the game, pair each number with the text row that is handed
 * to `warn`. The alert functions choose a table and leave the search to one shared helper, so a
 * number is looked up only in the table of its own phase. Where the server sends its own message,
 * the tables are bypassed. Nothing here changes state, so calls may come in any order.
 */
#include "framework/GameNotificationManager.h"
#include "net/wire/Errors.h"
#include "util/GameDataUtils.h"

namespace {

// One table entry. The number is a view, so it must refer to a constant that lives as long as the
// table.
struct ErrorText {
    std::string_view number;
    int row;
};

// The table for `networkAlert`. WrongCredentials has no entry because that function answers it
// with a fixed text before it searches here.
constexpr ErrorText accountErrors[] = {
    {error::account::NameTaken, 71},        {error::account::BadName, 72},     {error::account::BadPassword, 73},
    {error::account::NoSuchAccount, 74},    {error::account::BadMail, 75},     {error::account::MailTaken, 76},
    {error::account::MailAlreadyBound, 77}, {error::account::NoMailBound, 78}, {error::account::WrongPassword, 79},
    {error::account::SamePassword, 80},
};

// The table for `networkGameAlert`. The position of an entry says nothing about its row:
// RoleAlreadyChosen has row 84, the next three have 1399 to 1401, and StageLocked goes on with 86.
// A new entry therefore needs its row written out.
constexpr ErrorText gameErrors[] = {
    {error::NoSuchPlayer, 81},
    {error::NicknameTaken, 82},
    {error::BadNickname, 83},
    {error::RoleAlreadyChosen, 84},
    {error::AvatarLocked, 1399},
    {error::VipLevelTooLow, 1400},
    {error::ScoreNotRecorded, 1401},
    {error::StageLocked, 86},
    {error::NoFightsLeft, 87},
    {error::NoSuchMail, 88},
    {error::NoSuchTask, 89},
    {error::TaskNotFinished, 90},
    {error::BadCode, 91},
    {error::CodeAlreadyUsed, 92},
    {error::AlreadyInvited, 93},
    {error::NoSuchOpponent, 94},
    {error::RankChanged, 95},
    {error::CoolingDown, 96},
    {error::NoFightRunning, 97},
    {error::BadFormation, 98},
    {error::EmptyFormation, 710},
    {error::UnitUsedTwice, 1521},
    {error::BossNotOpen, 1398},
    {error::NoBossFightsLeft, 1420},
    {error::BossOver, 1421},
    {error::WarNotOpen, 1702},
    {error::WarAlreadySignedUp, 1712},
    {error::WarNotSignedUp, 1713},
    {error::WarWrongPhase, 1715},
    {error::WarCannotSignUp, 1701},
    {error::WarBetsClosed, 1716},
    {error::WarAlreadyBet, 1717},
    {error::WarBetLimit, 1718},
    {error::AlreadyClaimed, 99},
    {error::NotClaimable, 100},
    {error::NoSuchReward, 101},
    {error::AlreadySignedIn, 102},
    {error::NotEnoughGold, 103},
    {error::NotEnoughDiamonds, 15},
    {error::NotEnoughHonor, 107},
    {error::NotEnoughFood, 105},
    {error::NotEnoughPvpCoins, 106},
    {error::NotEnoughShopCoins, 108},
    {error::NotEnoughTechPoints, 109},
    {error::NotEnoughKeys, 1402},
    {error::NotEnoughPages, 1403},
    {error::NotEnoughChips, 1404},
    {error::NotEnoughBossCoins, 1405},
    {error::NotEnoughExperience, 1406},
    {error::WheelClosed, 1407},
    {error::PurchaseLimit, 1408},
    {error::DailyLimit, 1409},
    {error::FoodFull, 1410},
    {error::NotFreeYet, 1411},
    {error::NoRollsLeft, 1509},
    {error::HeroNotOwned, 110},
    {error::HeroAlreadyOwned, 111},
    {error::MaxLevel, 112},
    {error::LevelTooLow, 1412},
    {error::NoSuchSkill, 113},
    {error::NothingToReset, 114},
    {error::SkinNotOwned, 1413},
    {error::DragonLocked, 1707},
    {error::AlreadyFriends, 115},
    {error::FriendListFull, 116},
    {error::FriendRequestPending, 117},
    {error::CannotAddSelf, 118},
    {error::NotFriends, 1414},
    {error::FoodAlreadySent, 1415},
    {error::NoFoodToCollect, 1416},
    {error::FoodCollectLimit, 1417},
    {error::NoSuchItem, 119},
    {error::NotEnoughItems, 120},
    {error::BagAtLargest, 121},
    {error::BagFull, 795},
    {error::SoldOut, 122},
    {error::NoSuchGoods, 123},
    {error::RefreshLimit, 1418},
    {error::ShopClosed, 1419},
    {error::NoSuchEquipment, 124},
    {error::EquipmentWorn, 125},
    {error::WrongEquipment, 126},
    {error::NotEnoughMaterials, 127},
    {error::EquipmentAtMaxLevel, 128},
    {error::CannotResolve, 129},
    {error::CannotEnchant, 130},
    {error::CannotCompose, 131},
    {error::CannotAwaken, 132},
    {error::EquipmentLocked, 1467},
    {error::AwakeningLimit, 1483},
    {error::ChannelCheckFailed, 133},
    {error::UnknownOrder, 134},
    {error::OrderAlreadyGranted, 135},
    {error::ActivityOver, 136},
    {error::ActivityChanged, 1488},
};

// Searches from the front and compares the number alone, so of two entries with the same number
// the first would win. For example, StageLocked in the game table leads to `warn(86)`. The result
// may be read only after the test against the end, which is also what keeps an unlisted number
// silent.
void warnIfListed(std::span<const ErrorText> table, std::string_view errorNumber) {
    if (const auto found = std::ranges::find(table, errorNumber, &ErrorText::number); found != table.end())
        warn(found->row);
}

} // namespace

void GameDataUtils::networkGameAlert(const std::string& errorNumber) {
    warnIfListed(gameErrors, errorNumber);
}

void GameDataUtils::networkAlert(const std::string& errorNumber) {
    // This case has to come before the search: without it the number would be looked up, not
    // found, and the player would see nothing.
    if (errorNumber == error::account::WrongCredentials)
        warn("账号或者密码不正确");
    else
        warnIfListed(accountErrors, errorNumber);
}

// The error number is ignored, so the message is shown even for a number that has a row in the
// tables above.
void GameDataUtils::networkGameErrorAlert(const std::string&, const std::string& message) {
    warn(message);
}
