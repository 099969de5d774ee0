/*
 * Gives each message between screens one compile-time text, grouped by the part of the game it
 * concerns. The poster and the observer have to use the same constant, because the text is all
 * that links them. The texts differ from one another, and many differ from their constant's name,
 * so a search for the name will not find a literal use of the text. An inline constexpr array is a
 * single object across all the sources that include it, so a text changes everywhere at once when
 * those sources are rebuilt.
 */
#pragma once

/// The names under which screens post to one another through the notification centre.
namespace notification {

// Requests to show a panel, carrying a ShowWindowNotificationData
inline constexpr char ShowWindowInCamp[] = "showWindowInMainLayerNotification";
// The three requests share a payload type and differ only in the layer named in the text, so the
// poster has to pick the one for the layer that is to show the panel.
inline constexpr char ShowWindowInMap[] = "showWindowInMapLayerNotification";
inline constexpr char ShowWindowInBattle[] = "showWindowInBattleLayerNotification";

// Login
inline constexpr char RefreshAccount[] = "refreshAccount";
inline constexpr char RefreshServer[] = "refreshServer";

// Camp and world map
inline constexpr char RefreshCampRedPoint[] = "refreshCampRedPoint";
inline constexpr char RefreshIcon[] = "refreshIcon";
// Kept apart from RebateInfo, whose text lacks the "xinde" part, so a post under one name is not a
// post under the other.
inline constexpr char CampRebateInfo[] = "refreshxinderebatehtpptreturn";
inline constexpr char BoxFloorInfo[] = "getboxfloorinfo";
inline constexpr char ServiceWarInfo[] = "getServiceWarInfo";
inline constexpr char ServiceWarSignUp[] = "getServiceWarSigh";
inline constexpr char ServiceWarWatch[] = "getServiceWarWatch";
inline constexpr char MapWorldBossInfo[] = "refreshmaplayerworldboss";

// Chapters and battles
inline constexpr char ChapterInfo[] = "refreshchapterpanel";
inline constexpr char ExitChapterPanelAfterJump[] = "exitChapterPanelWhenIsJumpNotification";
inline constexpr char ExitBattle[] = "exitBattleLayerNotification";
// Starts with the whole text of ExitBattle and adds "2Pvp", so only a comparison of full texts
// tells the two apart; a prefix test for ExitBattle would match this one as well.
inline constexpr char ExitBattleToPvp[] = "exitBattleLayerNotification2Pvp";

// Heroes, bag and technology
inline constexpr char RefreshHeroPanel[] = "refreshHeroPanelNotification";
inline constexpr char RefreshBagPanel[] = "refreshBagPanel";
inline constexpr char RefreshTechPoints[] = "refreshtechjiemianpoit";

// Recharge
inline constexpr char RefreshDiamondPanel[] = "refreshDiamondPanel";
inline constexpr char RefreshDiamondList[] = "refreshDiamondlistliebiao";
inline constexpr char RefreshCardPanel[] = "refreshCardPanel";
inline constexpr char RefreshGiftPanel[] = "refreshGiftPanel";
// The h after "refresh" is lower case here but upper case in RefreshHeroPanel, so a text put
// together from parts by one pattern would miss one of them.
inline constexpr char RefreshHeroGiftPanel[] = "refreshheroGiftPanel";
inline constexpr char RefreshSkinPanel[] = "refreshSkinPanel";
inline constexpr char RefreshVip[] = "refreshVIP";

// Tasks, mail and friends
inline constexpr char PubTaskInfo[] = "refreshpubtaskhtpptreturn";
inline constexpr char RefreshTask[] = "refreshTask";
inline constexpr char RefreshQuest[] = "refreshQuest";
inline constexpr char MailList[] = "refreshmailpanel";
inline constexpr char FriendList[] = "refreshfriendhpptreturn";
inline constexpr char ChangeFoodStatus[] = "changeFoodStatus";

// Activities
inline constexpr char ActivityInfo[] = "refreshactivityhtpptreturn";
inline constexpr char RefreshActivity[] = "refreshActivity";
inline constexpr char RefreshLimitActivity[] = "refreshLimitActivity";
inline constexpr char RebateInfo[] = "refreshrebatehtpptreturn";
inline constexpr char GroupupInfo[] = "refreshgrophtpptreturn";
// Not a shorter form of GroupupInfo: that text has a small g and a longer ending, so the two stay
// separate even under a prefix test.
inline constexpr char RefreshGroupup[] = "refreshGrop";
inline constexpr char SendBets[] = "sendBets";
inline constexpr char RollSlots[] = "slotpanelRollSlots";

// Group arena
inline constexpr char RefreshTeamInfo[] = "refreshTeamInfo";
// The "notification_" prefix starts here and runs to the end of the list, but RefreshTeamInfo in
// this same group lacks it, so the prefix does not mark out the group.
inline constexpr char GroupPvpInfo[] = "notification_grouppvpinfo";
inline constexpr char GroupPvpRewards[] = "notification_grouppvprewards";
inline constexpr char GroupPvpFormation[] = "notification_grouppvpformation";
inline constexpr char GroupPvpBattleScore[] = "notification_grouppvpbattlescore";
inline constexpr char GroupPvpRankInfo[] = "notification_grouppvprankinfo";
inline constexpr char GroupPvpRankDetail[] = "notification_grouppvprankdetail";
inline constexpr char GroupPvpRankTeamButton[] = "notification_grouppvprankteambuttonEvent";

// Cross-server war
inline constexpr char ServicePvpInfo[] = "notification_servicepvpinfo";
inline constexpr char ServiceHistory[] = "notification_servicehistory";
inline constexpr char ServiceCountdown[] = "notification_servicecountdown";
inline constexpr char ServiceSubmitFormation[] = "notification_servicesubmitformation";
inline constexpr char ServicePvpRankInfo[] = "notification_servicepvprankinfo";
inline constexpr char ServicePvpSupport[] = "notification_servicepvpsipport";
inline constexpr char ServicePvpCheckCountdown[] = "notification_servicepvpcheckcountdown";
inline constexpr char ServicePvpCheckBet[] = "notification_servicepvpcheckbet";
inline constexpr char ServicePvpReceiveBet[] = "notification_servicepvpreceivebet";
inline constexpr char ServicePvpCheckEquipDetail[] = "notification_servicepvpcheckequipdetail";
inline constexpr char ServicePvpEquipDetail[] = "notification_servicepvpequipdetail";

} // namespace notification
