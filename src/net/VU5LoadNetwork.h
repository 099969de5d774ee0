/*
 * Groups the requests that take a player from account to running game, along with later profile
 * changes. Some name the fixed key explicitly; the others leave the choice to the default of
 * Request.
 */
#pragma once

#include "net/BaseNetwork.h"

/// Accounts, channel logins, the game load and the player's profile.
class VU5LoadNetwork : public BaseNetwork {
public:
    static VU5LoadNetwork* getInstance() { return &engine::singleton<VU5LoadNetwork>(); }

    const Request playerRegister{*this, api::reg};
    const Request playerQuickRegister{*this, api::regano};
    const Request serverList{*this, api::servls};
    const Request gameLoad{*this, api::u_login, wire::Key::Fixed};
    const Request serverLoad{*this, api::login};
    const Request serverAnyLoad{*this, api::anysdklogin, wire::Key::Fixed};
    const Request serverQuickLoad{*this, api::quicksdklogin, wire::Key::Fixed};
    const Request serverVRMLoad{*this, api::vrmsdklogin, wire::Key::Fixed};
    const Request serverVRMCheck{*this, api::vrmchk, wire::Key::Fixed};
    const Request findPassword{*this, api::fpass};
    // Together with bandMail, one of the two actions for which clientFrame adds the id and token
    // under their long names.
    const Request changePassword{*this, api::cpass};
    const Request serverPZTCheck{*this, api::pztchk, wire::Key::Fixed};
    const Request serverPZTLoad{*this, api::pztsdklogin, wire::Key::Fixed};
    const Request getRYKey{*this, api::u_chattoken};
    // Uses the same action as CommonNetWork::updatePlayerInfo, so a change to t_naturefood
    // concerns both.
    const Request addAP{*this, api::t_naturefood};
    const Request setAvatar{*this, api::u_setavatar};
    const Request setNickName{*this, api::u_setnick};
    const Request bandMail{*this, api::bmail};
    const Request setRoleAvatar{*this, api::u_setrole};
};
