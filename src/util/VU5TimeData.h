#pragma once

#include <string>

/// A moment broken down into date and time of day, with no time zone applied.
struct VU5TimeData {
    static constexpr int SecondsPerDay = 24 * 60 * 60;

    VU5TimeData() = default;
    /// From seconds since 1970-01-01 00:00.
    explicit VU5TimeData(int seconds);

    /// 2024/05/07
    std::string GetDate() const;
    /// 09:30:00
    std::string GetDayTime() const;
    std::string GetDateTime() const { return GetDate() + " " + GetDayTime(); }

    static bool IsLeapYear(int year);
    /// The length of a month in a common year; -1 for a number that is no month.
    static int DayInMonth(int month);

    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    /// Whole days since 1970-01-01.
    int dayCount = 0;
};
