/*
 * Has the server check the credentials of two login channels and continues the login with the text
 * it returns. Each check sends a request whose reply passes through loginTextOf; VRM then hands
 * the text to the login layer, while Pzt sends one more request, whose reply the login layer
 * receives.
 */
#include "model/player/VU5PlayerInfo.h"

#include "net/VU5LoadNetwork.h"
#include "scenes/login/AccountLoginLayer.h"
#include "util/GameDataUtils.h"

namespace {

/// The text to log in with, when the server has accepted the channel's credentials.
ReplyValue loginTextOf(const Reply& reply) {
    // After a refusal the empty value tests as false, which ends the login in both handlers.
    return reply.succeededOrAlert() ? reply.data()["logintoken"] : ReplyValue{};
}

} // namespace

void VU5PlayerInfo::VRMCheck() {
    // All four values come from the sign-in state, so they must be set before this is called.
    const RequestPairs pairs = {
        {"login_name", loginName}, {"password", password}, {"sessionid", vrmSessionId}, {"uid", vrmUid}};
    VU5LoadNetwork::getInstance()->serverVRMCheck(GameDataUtils::serverParameterList(api::vrmchk, pairs), this,
                                                  &VU5PlayerInfo::HTTP_RECEIVE_VRMCheck);
}

void VU5PlayerInfo::HTTP_RECEIVE_VRMCheck(const Document& document, const std::string&) {
    // The Reply is a temporary and gone once the condition is evaluated; the document outlives the
    // whole handler.
    if (const ReplyValue loginText = loginTextOf(Reply{document}))
        AccountLoginLayer::getInstance()->VRMLogin(loginText.text());
}

void VU5PlayerInfo::PztCheck(const std::string& channelToken, const std::string& userId) {
    VU5LoadNetwork::getInstance()->serverPZTCheck(
        GameDataUtils::serverParameterList(api::pztchk, {{"token", channelToken}, {"userID", userId}}), this,
        &VU5PlayerInfo::HTTP_RECEIVE_PztCheck);
}

void VU5PlayerInfo::HTTP_RECEIVE_PztCheck(const Document& document, const std::string&) {
    if (const ReplyValue loginText = loginTextOf(Reply{document}))
        PztLogin(loginText.text());
}

void VU5PlayerInfo::PztLogin(const std::string& loginText) {
    // The two device fields are sent as fixed text, whatever the device.
    const RequestPairs pairs = {{"loginstr", loginText}, {"udid", "unknow"}, {"devicetype", "unknow"}};
    VU5LoadNetwork::getInstance()->serverPZTLoad(GameDataUtils::serverParameterList(api::pztsdklogin, pairs),
                                                 AccountLoginLayer::getInstance(),
                                                 &AccountLoginLayer::HTTP_RECEIVE_AnyLoad);
}
