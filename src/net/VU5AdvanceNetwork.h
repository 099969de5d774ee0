/*
 * Binds each request of the activity and progression screens to one server action. The panels
 * reach them through the shared instance and call a member to send it; the class keeps no game
 * state of its own. Names and actions do not always match in wording, so the action constant is
 * what decides which server function is asked.
 */
#pragma once

#include "net/BaseNetwork.h"

/// Activities and progression: sign-in, achievements, research, quests, dragons, lotteries and exchanges.
class VU5AdvanceNetwork : public BaseNetwork {
public:
    static VU5AdvanceNetwork* getInstance() { return &engine::singleton<VU5AdvanceNetwork>(); }

    const Request getFreeBoxEvent{*this, api::l_getme};
    // This and the next two purchases use actions from three different families, so they share
    // nothing but their place here.
    const Request diamondChangeAPEvent{*this, api::t_buyfood};
    const Request diamondChangeChipEvent{*this, api::l_buychip};
    const Request diamondChangeGoldEvent{*this, api::o_buygold};
    const Request changeFoodTimes{*this, api::t_buychk};
    const Request activityGetInFoodEvent{*this, api::t_getint};
    const Request signListEvent{*this, api::o_signinfo};
    const Request rewardSignEvent{*this, api::o_dosign};
    const Request getRankList{*this, api::o_sort};
    // The full list and the limited activities have separate actions, and so do their prizes:
    // r_prize belongs to rewardActivity and o_lmtactprize to getLimitAcitivityPrize.
    const Request getAllAcitivityInfo{*this, api::r_lsall};
    const Request getLimitAcitivityInfo{*this, api::o_lmtactme};
    const Request getLimitAcitivityPrize{*this, api::o_lmtactprize};
    const Request getActivityIntroduce{*this, api::r_con};
    const Request rewardActivity{*this, api::r_prize};
    const Request submitInviteCode{*this, api::o_inviteadd};
    const Request getAllGropUpInfo{*this, api::o_achievels};
    const Request getGropUpReward{*this, api::o_achieveget};
    const Request useActivationCode{*this, api::o_acode};
    const Request addTechReseachEvent{*this, api::o_addresearch};
    const Request buyTechEvent{*this, api::o_buytech};
    const Request clearTechEvent{*this, api::o_cleartech};
    const Request buyResearchEvent{*this, api::o_buyresearch};
    const Request getAllQuestInfo{*this, api::o_questme};
    const Request getQuestPrize{*this, api::o_questprize};
    // The one request here with an action of the "a_" family, which otherwise serves
    // VU5PayNetwork.
    const Request getSevenDayPrize{*this, api::a_dailyprize};
    const Request techbuyResEvent{*this, api::o_researchbuyres};
    const Request getTurnTableInfo{*this, api::n_getrotary};
    const Request turnTableDraw{*this, api::n_getreward};
    // The older rebate pair; getNewRebateInfo below asks h_getme instead, so the two are not
    // interchangeable.
    const Request getRebateInfo{*this, api::r_receiveinfo};
    const Request getRebateRewards{*this, api::r_getprize};
    const Request getWeekSignInfo{*this, api::d_getsigninfo};
    const Request getWeekSignReward{*this, api::d_getsignprize};
    const Request feedDragon{*this, api::g_feedingdragon};
    const Request upLevDragon{*this, api::g_uplev};
    const Request unlockDragon{*this, api::g_unlockdragon};
    const Request getNewRebateInfo{*this, api::h_getme};
    const Request getSlotInfo{*this, api::v_getslotinfo};
    const Request sendSlotRoll{*this, api::v_starttherod};
    // The bet is sent as a change of the slot, apart from the roll itself, which goes through
    // v_starttherod.
    const Request sendSlotBet{*this, api::v_changeslotinto};
    const Request getFloorInfo{*this, api::l_ldrawiteminfo};
};
