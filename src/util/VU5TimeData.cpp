/*
 * Splits a count of seconds since 1970 into calendar fields with std::chrono, and formats those
 * fields as text.
 */
#include "util/VU5TimeData.h"

#include <chrono>

namespace chrono = std::chrono;

// 90061 seconds is one day plus 3661 seconds, so dayCount is 1 and the fields read 1970/01/02
// 01:01:01.
VU5TimeData::VU5TimeData(int seconds) : dayCount{seconds / SecondsPerDay} {
    const chrono::sys_seconds moment{chrono::seconds{seconds}};
    // Rounds down, not toward zero, so the time of day is never negative: -1 second gives 23:59:59
    // on 1969/12/31.
    const auto midnight = chrono::floor<chrono::days>(moment);
    const chrono::year_month_day date{midnight};
    const chrono::hh_mm_ss time{moment - midnight};
    year = static_cast<int>(date.year());
    month = static_cast<int>(static_cast<unsigned>(date.month()));
    day = static_cast<int>(static_cast<unsigned>(date.day()));
    hour = static_cast<int>(time.hours().count());
    minute = static_cast<int>(time.minutes().count());
    second = static_cast<int>(time.seconds().count());
}

std::string VU5TimeData::GetDate() const {
    return fmt::format("{:02}/{:02}/{:02}", year, month, day);
}

std::string VU5TimeData::GetDayTime() const {
    return fmt::format("{:02}:{:02}:{:02}", hour, minute, second);
}

bool VU5TimeData::IsLeapYear(int year) {
    return chrono::year{year}.is_leap();
}

int VU5TimeData::DayInMonth(int month) {
    constexpr int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return 1 <= month && month <= 12 ? lengths[month - 1] : -1;
}
