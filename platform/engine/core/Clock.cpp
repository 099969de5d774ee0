#include "engine/core/Clock.h"

#include "engine/core/Singletons.h"

#include <chrono>

namespace engine {

std::int64_t Clock::nowMillis() const {
    using namespace std::chrono;
    return source ? source() : duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::tm Clock::localDate(std::int64_t seconds) const {
    // The value may come from a server; the C library has no date for the extremes.
    constexpr std::int64_t EndOfYear9999 = 253'402'300'799;
    const std::time_t moment = std::clamp<std::int64_t>(seconds, 0, EndOfYear9999) + utcOffset.value_or(0);
    std::tm date{};
    if (utcOffset)
        gmtime_r(&moment, &date);
    else
        localtime_r(&moment, &date);
    return date;
}

std::int64_t Clock::toSeconds(std::tm localDate) const {
    localDate.tm_isdst = -1;
    return utcOffset ? timegm(&localDate) - *utcOffset : std::mktime(&localDate);
}

Clock& wallClock() {
    return singleton<Clock>();
}

} // namespace engine
