/*
 * Builds the parameters of a request in two steps: clientFrame picks the identifying pairs for an
 * action, and requestText writes pairs as JSON with every value as a string.
 */
#include "net/RequestPair.h"

#include "app/VU5Global.h"
#include "model/player/VU5PlayerInfo.h"
#include "net/wire/Protocol.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

RequestPairs clientFrame(std::string_view action) {
    const RequestPair platform{"_c", "android"};
    const RequestPair version{"_v", global().versionNumber};
    const VU5PlayerInfo& player = playerInfo();
    // Tested before the login rule, so these two always carry id and token, under the names "id"
    // and "token" instead of "_i" and "_t".
    if (action == api::bmail || action == api::cpass)
        return {platform, version, {"id", player.playerId}, {"token", player.token}};
    if (wire::isAccountAction(action) && !wire::isChannelAction(action))
        return {platform, version};
    return {platform, {"_vc", global().versionCode}, version, {"_i", player.playerId}, {"_t", player.token}};
}

std::string requestText(const RequestPairs& pairs) {
    rapidjson::StringBuffer text;
    rapidjson::Writer writer{text};
    writer.StartObject();
    writer.Key("data");
    writer.StartObject();
    for (const auto& [key, value] : pairs) {
        writer.String(key);
        writer.String(value);
    }
    writer.EndObject();
    writer.EndObject();
    return text.GetString();
}
