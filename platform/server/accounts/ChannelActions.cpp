// Signing in through a channel, and the list of servers that comes with it.

#include "net/wire/ChannelToken.h"
#include "server/Database.h"
#include "server/Features.h"
#include "server/accounts/Secrets.h"
#include "server/accounts/Sessions.h"

namespace server {
namespace {

Json serverList(Call& call) {
    const Json self = {{"name", "晨曦平原"},
                       {"url", call.world.setting.url},
                       {"id", 1},
                       {"dsp_id", 1},
                       {"chat_name", "s1"},
                       {"lev", 1},
                       {"is_new", true},
                       {"status", 100},
                       {"is_default", true}};
    return Json::array({self});
}

void checkVoucher(const Call& call, const std::string& user, const std::string& token) {
    require(!user.empty() && sameSecret(token, wire::channelToken(user, call.world.setting.fixedKey)),
            error::ChannelCheckFailed);
}

/// The user's account on the channel is made at the first sign-in.
Json signIn(Call& call, const std::string& channel, const std::string& user) {
    Database& database = call.world.setting.database;
    const std::string channelUser = channel + ":" + user;
    database.run("INSERT OR IGNORE INTO accounts (channel_user) VALUES (?)", {channelUser});
    const int account = std::stoi(database.run("SELECT id FROM accounts WHERE channel_user = ?", {channelUser})[0][0]);
    // With "ispro" 0 the client takes the address from this list; one that it remembers may have another port.
    return {{"id", account},
            {"channel", channel},
            {"token", openSession(database, account)},
            {"olduser", call.world.roleOfAccount(account) != nullptr},
            {"ispro", false},
            {"serverls", serverList(call)}};
}

Json quickLogin(Call& call) {
    const std::string user = call.text("uid", "");
    checkVoucher(call, user, call.text("token", ""));
    return signIn(call, std::to_string(call.integer("channel", 0)), user);
}

/// The first step of a two-step login, which answers with the login text "user:token".
ActionTable::Handler checkOf(const char* userKey, const char* tokenKey) {
    return [=](Call& call) -> Json {
        const std::string user = call.text(userKey, "");
        const std::string token = call.text(tokenKey, "");
        checkVoucher(call, user, token);
        return {{"logintoken", user + ":" + token}};
    };
}

ActionTable::Handler loginByTextOn(const char* channel) {
    return [=](Call& call) {
        const std::string loginText = call.text("loginstr", "");
        const auto colon = loginText.rfind(':');
        require(colon != std::string::npos, error::ChannelCheckFailed);
        const std::string user = loginText.substr(0, colon);
        checkVoucher(call, user, loginText.substr(colon + 1));
        return signIn(call, channel, user);
    };
}

} // namespace

void addChannelActions(ActionTable& actions) {
    actions.addOpen(api::servls, serverList);
    actions.addOpen(api::quicksdklogin, quickLogin);
    actions.addOpen(api::vrmchk, checkOf("uid", "sessionid"));
    actions.addOpen(api::pztchk, checkOf("userID", "token"));
    actions.addOpen(api::vrmsdklogin, loginByTextOn("vrm"));
    actions.addOpen(api::pztsdklogin, loginByTextOn("pzt"));
    actions.addOpen(api::anysdklogin, loginByTextOn("any"));
}

} // namespace server
