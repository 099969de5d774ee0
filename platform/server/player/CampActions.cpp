// What the camp and the world map ask about events. The local server runs none, and says so.

#include "net/wire/Actions.h"
#include "server/Features.h"

namespace server {
namespace {

constexpr int SignedUp = 10;

Json endedEvent(Call& call) {
    return {{"now_time", call.world.now()}, {"stop_time", call.world.now()}};
}

Json warState(Call& call) {
    return {{"c_rules", "跨服战目前没有赛程。"},
            {"sign_up", call.role().record("war")["sign_up"].toInt()},
            {"inv", 1},
            {"c_watch", false},
            {"remaintime", 0}};
}

} // namespace

void addCampActions(ActionTable& actions) {
    actions.add(api::j_getinfo, [](Call&) -> Json { return {{"boss_id", 0}}; });
    actions.add(api::l_ldrawiteminfo, endedEvent);
    actions.add(api::h_getme, [](Call& call) {
        return endedEvent(call).merge({{"money", 0}, {"info", Json::array()}});
    });
    actions.add(api::i_getmeinfo, warState);
    actions.add(api::i_tosignup, [](Call& call) -> Json {
        return {{"sign_up", call.role().record("war")["sign_up"] = SignedUp}};
    });
}

} // namespace server
