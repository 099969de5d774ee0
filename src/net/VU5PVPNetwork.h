/*
 * Binds the requests of three kinds of player battle to server actions on one shared instance. The
 * action families keep them apart: "p_" for the arena, "e_" for group fights and "i_" for the
 * cross-server war. Each kind has its own start and end action.
 */
#pragma once

#include "net/BaseNetwork.h"

/// The arena, group fights and the cross-server ("service") war.
class VU5PVPNetwork : public BaseNetwork {
public:
    static VU5PVPNetwork* getInstance() { return &engine::singleton<VU5PVPNetwork>(); }

    const Request setPVPInfo{*this, api::p_test};
    const Request setTeam{*this, api::p_setformation};
    const Request getPVPInfo{*this, api::p_info};
    // The end report that belongs to startPvpFight below.
    const Request resultPvp{*this, api::p_endfight};
    const Request startPvpFight{*this, api::p_startfight};
    const Request pvpNewsList{*this, api::p_fightls};
    const Request pvpReward{*this, api::p_getprize};
    const Request getGroupPVPInfo{*this, api::e_info};
    const Request getGroupPVPReward{*this, api::e_getprize};
    // Despite its name, this is bound to a set action, the counterpart of setTeam in the arena.
    const Request getGroupPVPFormation{*this, api::e_setformation};
    const Request getGroupPVPBattleScore{*this, api::e_fightls};
    // Starts a group fight; getGroupPVPBattleResult is the matching end action, although both
    // names begin with "get".
    const Request getGroupPVPBattle{*this, api::e_startfight};
    const Request getGroupPVPRankInfo{*this, api::e_getteamsort};
    const Request getGroupPVPRankDetail{*this, api::e_teamdetail};
    const Request getGroupPVPBattleResult{*this, api::e_endfight};
    const Request getServiceWarInfo{*this, api::i_getmeinfo};
    // Signs up for the war rather than reading a sign-up state.
    const Request getServiceWarSign{*this, api::i_tosignup};
    const Request sendServiceWarFormation{*this, api::i_uploadsquad};
    const Request getServiceWarDetail{*this, api::i_panelinformation};
    const Request sendServiceWarBattle{*this, api::i_startfighting};
    const Request sendServiceWarEnd{*this, api::i_endfighting};
    const Request getServiceRank{*this, api::i_getsort};
    const Request getServiceSupport{*this, api::i_getmysupport};
    const Request getServicePlayerDetail{*this, api::i_crosslistinfo};
    const Request sendServiceBet{*this, api::i_dobet};
    const Request getServiceHistory{*this, api::i_getfightls};
    const Request getServiceCountDown{*this, api::i_prompttime};
};
