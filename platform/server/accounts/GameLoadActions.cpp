// The game load: the session key, the role and its profile. The other feature areas add their blocks through hooks.

#include "server/Features.h"
#include "server/accounts/Sessions.h"

namespace server {
namespace {

constexpr int StartingHero = 60;
/// Seeds the client's encoding of the check fields in battle results, which this server does not examine.
constexpr char BossKey[] = "137259";

Json chatToken(const Role& role) {
    return {{"token", "chat" + std::to_string(role.id())}};
}

void startProfile(Role& role) {
    role.profile() = {{"nickname", ""}, {"avatar", 0}, {"role", StartingHero}, {"create_time", role.world().now()}};
}

void addProfile(Role& role, Json& data) {
    data.merge(role.profile());
    data.merge({{"roleid", role.id()},
                {"bosskey", BossKey},
                {"opencharge", true},
                {"open_code", true},
                {"open_qq", false},
                {"chat", {{"status", 1}, {"data", chatToken(role)}}}});
}

Json loadGame(Call& call) {
    const Session& session = call.session();
    Role* known = call.world.roleOfAccount(session.account);
    Role& role = known ? *known : call.world.createRole(session.account);
    call.envelope["gt"] = issueSessionKey(call.world.setting.database, session);

    Json data = call.world.setting.actions.gameLoadData(role);
    data["olduser"] = known != nullptr;
    return data;
}

/// Every role starts with the same hero, so a choice only confirms it.
Json chooseRole(Call&) {
    return {{"role", StartingHero}, {"hero", {{"hero_id", StartingHero}, {"lev", 1}}}};
}

} // namespace

void addGameLoadActions(ActionTable& actions) {
    actions.onNewRole(startProfile);
    actions.onGameLoad(addProfile);
    actions.addOpen(api::u_login, loadGame);
    actions.add(api::u_setrole, chooseRole);
    actions.add(api::u_chattoken, [](Call& call) { return chatToken(call.role()); });
    actions.add(api::o_beilingmuyu, [](Call& call) { return Json(call.world.now()); });
}

} // namespace server
