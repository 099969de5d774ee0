/*
 * The PvP result call and its three HTTP receivers just report themselves; no reply document or
 * string is parsed.
 */
#include "battle/VU5BattleLayer.h"
#include "unbuilt/Unbuilt.h"

void VU5BattleLayer::pvpResult(bool) {
    unbuilt();
}

void VU5BattleLayer::HTTP_RECEIVE_pvpResult(const Document&, const std::string&) {
    unbuilt();
}

void VU5BattleLayer::HTTP_RECEIVE_groupPvpResult(const Document&, const std::string&) {
    unbuilt();
}

void VU5BattleLayer::HTTP_RECEIVE_servicePvpResult(const Document&, const std::string&) {
    unbuilt();
}
