/*
 * Writes numbers as the decimal text of their encoded form, fetching both session keys anew for
 * each call, so that a changed key takes effect at once.
 */
#include "app/VU5Global.h"
#include "net/wire/CheckFields.h"
#include "util/GameDataUtils.h"

namespace {

CheckFields sessionCheckFields() {
    return {global().getEncryptKey(), global().getRoKey()};
}

} // namespace

std::string GameDataUtils::getEncData(long long value) {
    return std::to_string(sessionCheckFields().encode(value));
}

std::string GameDataUtils::getEncData2(long long value) {
    return std::to_string(sessionCheckFields().encode2(value));
}
