#pragma once

#include "engine/io/Digest.h"

namespace wire {

/// The token with which the desktop's channels vouch for a user or an order. The local server has no channel to ask,
/// so it checks a token by working it out again.
inline std::string channelToken(std::string_view subject, std::string_view fixedKey) {
    return engine::toHex(engine::hmacSha256(fixedKey, subject));
}

} // namespace wire
