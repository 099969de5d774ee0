/*
 * Names the failure numbers so that code can compare a reply's "errno" without bare digits. They
 * are texts, not integers, and leading zeros are part of them. The ranges follow the features,
 * with gaps between them. A number alone does not settle the meaning, because the nested account
 * namespace reuses some of the game's numbers. Whoever reads a failure must therefore know whether
 * an account action or a game action was sent.
 */
#pragma once

/// The numbers that a failed reply carries in "errno".
namespace error {

// Rejections: the request layer shows an alert and the caller never sees the reply.
inline constexpr char UnknownAction[] = "00001";
// Reading these as integers would lose the zeros: "00002" becomes 2 and no longer matches when
// written back. The constants are char arrays, so compare through std::string_view or std::string;
// == between two arrays compares addresses.
inline constexpr char BadRequest[] = "00002";
inline constexpr char SignedInElsewhere[] = "00003";
inline constexpr char WrongToken[] = "00004";
inline constexpr char NoRole[] = "00005";
inline constexpr char Explained[] = "00006";
inline constexpr char OutdatedVersion[] = "00007";
// Three digits, unlike the five of the other numbers. Test for the whole text: a check for the
// prefix "500" would also catch account::BadMail, "50001".
inline constexpr char ServerFault[] = "500";

// Profile.
inline constexpr char NoSuchPlayer[] = "11001";
inline constexpr char NicknameTaken[] = "11002";
inline constexpr char BadNickname[] = "11003";
inline constexpr char RoleAlreadyChosen[] = "11004";
// The numbers need not be consecutive; this one jumps from 11004 to 11010.
inline constexpr char AvatarLocked[] = "11010";
inline constexpr char VipLevelTooLow[] = "11011";

// Stages, mail, tasks and gift codes.
inline constexpr char ScoreNotRecorded[] = "12001";
inline constexpr char StageLocked[] = "13001";
inline constexpr char NoFightsLeft[] = "13003";
inline constexpr char NoSuchMail[] = "14001";
inline constexpr char NoSuchTask[] = "15001";
inline constexpr char TaskNotFinished[] = "15002";
inline constexpr char BadCode[] = "16001";
inline constexpr char CodeAlreadyUsed[] = "16002";
inline constexpr char AlreadyInvited[] = "16003";

// Arena, group fights and world boss.
inline constexpr char NoSuchOpponent[] = "17001";
inline constexpr char RankChanged[] = "17002";
inline constexpr char CoolingDown[] = "17003";
inline constexpr char NoFightRunning[] = "17004";
// The three formation failures sit apart from the fight failures, at 17050 to 17052.
inline constexpr char BadFormation[] = "17050";
inline constexpr char EmptyFormation[] = "17051";
inline constexpr char UnitUsedTwice[] = "17052";
// The boss and war groups count from zero, 18000 and 19000, where the arena starts at 17001.
inline constexpr char BossNotOpen[] = "18000";
inline constexpr char NoBossFightsLeft[] = "18001";
inline constexpr char BossOver[] = "18002";

// Cross-server war.
inline constexpr char WarNotOpen[] = "19000";
inline constexpr char WarAlreadySignedUp[] = "19001";
inline constexpr char WarNotSignedUp[] = "19002";
inline constexpr char WarWrongPhase[] = "19003";
inline constexpr char WarCannotSignUp[] = "19004";
inline constexpr char WarBetsClosed[] = "19005";
inline constexpr char WarAlreadyBet[] = "19006";
inline constexpr char WarBetLimit[] = "19007";

// Rewards, funds and limits.
inline constexpr char AlreadyClaimed[] = "20001";
inline constexpr char NotClaimable[] = "20002";
inline constexpr char NoSuchReward[] = "20003";
inline constexpr char AlreadySignedIn[] = "20020";
// The shortages run from 20101 to 20115, but 20103, 20108 and 20109 have no name here. Code that
// treats the whole range as a shortage must cope with a number it cannot name.
inline constexpr char NotEnoughGold[] = "20101";
inline constexpr char NotEnoughDiamonds[] = "20102";
inline constexpr char NotEnoughHonor[] = "20104";
inline constexpr char NotEnoughFood[] = "20105";
inline constexpr char NotEnoughPvpCoins[] = "20106";
inline constexpr char NotEnoughShopCoins[] = "20107";
inline constexpr char NotEnoughTechPoints[] = "20110";
inline constexpr char NotEnoughKeys[] = "20111";
inline constexpr char NotEnoughPages[] = "20112";
inline constexpr char NotEnoughChips[] = "20113";
inline constexpr char NotEnoughBossCoins[] = "20114";
inline constexpr char NotEnoughExperience[] = "20115";
// From here to 20121 the numbers no longer mean that something is too scarce to pay with, so a
// range test for shortages has to end at 20115.
inline constexpr char WheelClosed[] = "20116";
inline constexpr char PurchaseLimit[] = "20117";
inline constexpr char DailyLimit[] = "20118";
inline constexpr char FoodFull[] = "20119";
inline constexpr char NotFreeYet[] = "20120";
inline constexpr char NoRollsLeft[] = "20121";

// Heroes, dragons and technology.
inline constexpr char HeroNotOwned[] = "30001";
inline constexpr char HeroAlreadyOwned[] = "30002";
inline constexpr char MaxLevel[] = "30003";
inline constexpr char LevelTooLow[] = "30004";
inline constexpr char NoSuchSkill[] = "30010";
inline constexpr char NothingToReset[] = "30011";
inline constexpr char SkinNotOwned[] = "30021";
inline constexpr char DragonLocked[] = "30022";

// Friends.
inline constexpr char AlreadyFriends[] = "35601";
inline constexpr char FriendListFull[] = "35602";
inline constexpr char FriendRequestPending[] = "35603";
inline constexpr char CannotAddSelf[] = "35604";
// The 357xx numbers concern food between friends, the 356xx ones above the friendship itself.
inline constexpr char NotFriends[] = "35701";
inline constexpr char FoodAlreadySent[] = "35702";
inline constexpr char NoFoodToCollect[] = "35703";
inline constexpr char FoodCollectLimit[] = "35704";

// Bag, shop and equipment.
inline constexpr char NoSuchItem[] = "40001";
inline constexpr char NotEnoughItems[] = "40002";
inline constexpr char BagAtLargest[] = "40003";
inline constexpr char BagFull[] = "40010";
// The same text as account::WrongPassword.
inline constexpr char SoldOut[] = "60001";
inline constexpr char NoSuchGoods[] = "60003";
inline constexpr char RefreshLimit[] = "60004";
inline constexpr char ShopClosed[] = "60005";
inline constexpr char NoSuchEquipment[] = "70001";
inline constexpr char EquipmentWorn[] = "70002";
inline constexpr char WrongEquipment[] = "70003";
inline constexpr char NotEnoughMaterials[] = "70004";
inline constexpr char EquipmentAtMaxLevel[] = "70005";
inline constexpr char CannotResolve[] = "70006";
inline constexpr char CannotEnchant[] = "70007";
inline constexpr char CannotCompose[] = "70008";
inline constexpr char CannotAwaken[] = "70009";
inline constexpr char EquipmentLocked[] = "70010";
inline constexpr char AwakeningLimit[] = "70011";

// Sign-in through a channel, payments and activities.
inline constexpr char ChannelCheckFailed[] = "80001";
inline constexpr char UnknownOrder[] = "90001";
inline constexpr char OrderAlreadyGranted[] = "90002";
inline constexpr char ActivityOver[] = "90003";
inline constexpr char ActivityChanged[] = "90004";

/// The account actions have numbers of their own, some of which mean something else in the game.
namespace account {
inline constexpr char WrongCredentials[] = "10001";
// Numbers shared with the game: 20001 is also AlreadyClaimed, 20002 NotClaimable and 20003
// NoSuchReward.
inline constexpr char NameTaken[] = "20001";
inline constexpr char BadName[] = "20002";
inline constexpr char BadPassword[] = "20003";
// In the game "30001" means HeroNotOwned.
inline constexpr char NoSuchAccount[] = "30001";
inline constexpr char BadMail[] = "50001";
inline constexpr char MailTaken[] = "50002";
inline constexpr char MailAlreadyBound[] = "50003";
inline constexpr char NoMailBound[] = "50011";
inline constexpr char WrongPassword[] = "60001";
inline constexpr char SamePassword[] = "60002";
} // namespace account

/// A failure with no "errno" at all.
inline constexpr char None[] = "";

} // namespace error
