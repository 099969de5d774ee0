/*
 * Turns durations and Unix times into the texts that the player reads. Seconds are first taken
 * apart by `Duration` and moments by `Date`, and the functions then choose a format by the largest
 * unit or by the minute. Some formats are written here and others are rows of the text table, so
 * the numbers passed must fit the conversions in both.
 */
#include "util/CsvTools.h"
#include "util/GameDataUtils.h"

#include <chrono>

namespace {

constexpr int DaysHoursMinutesText = 46;
constexpr int HoursMinutesSecondsText = 47;
constexpr int DateAndTimeText = 48;
// The numeral of 0. Those up to 20 must follow without a gap, as the row is found by adding: 20 is
// in row 69.
constexpr int FirstNumeralText = 49;
constexpr int MarkedDaysHoursMinutesText = 1506;
constexpr int MarkedHoursMinutesSecondsText = 1507;

// Each unit is what the larger ones leave over, except the days, which have no limit. 90061
// seconds are 1 day, 1 hour, 1 minute and 1 second.
struct Duration {
    explicit Duration(int total)
        : days{total / 86400}, hours{total / 3600 % 24}, minutes{total / 60 % 60}, seconds{total % 60} {}

    // `threeLargestUnits` unpacks these by position, so a changed order would silently swap the
    // units.
    int days, hours, minutes, seconds;
};

/// A moment in the servers' zone, whatever the device is set to.
struct Date {
    explicit Date(long long unixTime) {
        using namespace std::chrono;
        constexpr hours ServerZone{8};
        // Adding the zone's eight hours lets the rest read the UTC calendar as local time. Time 0
        // becomes 08:00 on 1 January 1970, and 57600, which is 16:00 UTC, falls on 2 January.
        const sys_seconds moment = sys_seconds{seconds{unixTime}} + ServerZone;
        // `floor` rounds to the earlier day even before 1970, which keeps the time of day below
        // from being negative.
        const year_month_day date{floor<days>(moment)};
        const hh_mm_ss time{moment - floor<days>(moment)};
        year = int{date.year()};
        month = unsigned{date.month()};
        day = unsigned{date.day()};
        hour = time.hours().count();
        minute = time.minutes().count();
    }

    // The order matters here too, since `serverTime2DefineGameTime` unpacks a date by position.
    int year, month, day, hour, minute;
};

// The first two formats are rows of the text table, the last is the format itself. With days the
// seconds are dropped; under an hour the hours are still passed, as 0, so that format needs three
// conversions too.
std::string threeLargestUnits(int total, int withDaysText, int withHoursText, std::string_view underAnHour) {
    const auto [days, hours, minutes, seconds] = Duration{total};
    if (days >= 1)
        return formatText(withDaysText, days, hours, minutes);
    if (hours >= 1)
        return formatText(withHoursText, hours, minutes, seconds);
    return formatText(underAnHour, hours, minutes, seconds);
}

} // namespace

std::string GameDataUtils::numbersChange2Chinese(int number) {
    return number >= 0 && number <= 20 ? allText(FirstNumeralText + number) : "";
}

std::string GameDataUtils::serverTime2HSH(int seconds) {
    return formatText("%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

std::string GameDataUtils::serverTime2DSD(int seconds) {
    return threeLargestUnits(seconds, DaysHoursMinutesText, HoursMinutesSecondsText, "%01d小时%02d分%02d秒");
}

std::string GameDataUtils::serverTime2DSDLabel(int seconds) {
    // The marks come in pairs around each number. One too few would shift the colour to the words
    // between them.
    return threeLargestUnits(seconds, MarkedDaysHoursMinutesText, MarkedHoursMinutesSecondsText,
                             "#2C%01d#2C小时#2C%02d#2C分#2C%02d#2C秒");
}

// Rounds down: 172799 seconds, one short of two days, give "1天". Anything under a minute, zero and
// negative durations included, gets the fixed text.
std::string GameDataUtils::serverTime2DSD2(int seconds) {
    const Duration duration{seconds};
    if (duration.days > 0)
        return formatText("%d天", duration.days);
    if (duration.hours > 0)
        return formatText("%d小时", duration.hours);
    return duration.minutes > 0 ? formatText("%d分", duration.minutes) : "小于1分钟";
}

std::string GameDataUtils::chatTime2HSH(long long time) {
    const Date date{time};
    return formatText("[%02d:%02d  %02d-%02d]", date.hour, date.minute, date.month, date.day);
}

std::string GameDataUtils::serverTime2LoginTime(long long time) {
    const Date date{time};
    // Taking off 2000 leaves the two-digit year, 24 for 2024.
    return formatText("%02d年%02d月%02d日", date.year - 2000, date.month, date.day);
}

std::string GameDataUtils::serverTime2GameTime(long long time) {
    const Date date{time};
    return formatText("%04d-%02d-%02d", date.year, date.month, date.day);
}

std::string GameDataUtils::serverTime2DefineGameTime(long long time) {
    const auto [year, month, day, hour, minute] = Date{time};
    if (minute == 0)
        return formatText("%04d年%02d月%02d日%02d时", year, month, day, hour);
    return formatText(DateAndTimeText, year, month, day, hour, minute);
}
