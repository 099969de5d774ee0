#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <optional>

namespace engine {

/// The device's calendar clock. It reads the system's time and zone unless the host gives it others.
class Clock {
public:
    /// Milliseconds since 1970.
    std::int64_t nowMillis() const;
    /// Seconds since 1970.
    std::int64_t now() const { return nowMillis() / 1000; }
    /// The local date and time of a moment given in seconds since 1970.
    std::tm localDate(std::int64_t seconds) const;
    std::tm localDate() const { return localDate(now()); }
    /// The moment of a local date, in seconds since 1970. Fields out of range carry over.
    std::int64_t toSeconds(std::tm localDate) const;

    void setSource(std::function<std::int64_t()> millis) { source = std::move(millis); }
    void setUtcOffset(int seconds) { utcOffset = seconds; }

private:
    std::function<std::int64_t()> source;
    std::optional<int> utcOffset;
};

Clock& wallClock();

} // namespace engine
