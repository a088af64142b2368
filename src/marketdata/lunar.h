// The lunar calendar service the chart window, the indicators and the cursor read-out share.
// Table-driven, lunar years 1900 to 2100; dates outside the table have no lunar date.
#pragma once

#include <QtGlobal>
#include <optional>
#include <vector>

struct LunarDate {
    int year = 0;  // lunar year (the Gregorian year in which it begins)
    int month = 0; // 1 to 12
    int day = 0;   // 1 to 30
    bool leap = false;
    bool operator==(const LunarDate&) const = default;
};

constexpr int LunarFirstYear = 1900;
constexpr int LunarLastYear = 2100;

// One word per lunar year (generated; see tools/lunar), low bit first:
//   bits 0-12  one bit per month in calendar order, the leap month included: 1 = 30 days, 0 = 29 days
//   bits 13-16 the leap month, which follows the ordinary month of that number; 0 = none
//   bits 17-22 the new year's day as days after 1 January of the same Gregorian year
extern const quint32 LunarYearWords[LunarLastYear - LunarFirstYear + 1];

class LunarCalendar {
public:
    // Builds the month index from the year table; instance() shares one.
    LunarCalendar();

    static const LunarCalendar& instance();

    std::optional<LunarDate> fromSolar(int year, int month, int day) const;
    std::optional<LunarDate> fromDateNum(qint32 yyyymmdd) const; // 0 or an impossible date: empty

    // Days since 1970-01-01 of a Gregorian date; empty when the date does not exist.
    static std::optional<qint64> dayNumber(int year, int month, int day);

private:
    struct Month {
        qint32 start; // day number of its first day
        qint16 year;
        qint8 month;
        bool leap;
    };
    std::optional<LunarDate> fromDayNumber(qint64 day) const;

    std::vector<Month> months_; // every lunar month in order, then an end marker
};
