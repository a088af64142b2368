// The lunar calendar service the chart window, the indicators and the cursor read-out share.
// Table-driven, lunar years 1900 to 2100; dates outside the table have no lunar date.
#pragma once

#include <QtGlobal>
#include <optional>

struct LunarDate {
    int year = 0;  // lunar year (the Gregorian year in which it begins)
    int month = 0; // 1 to 12
    int day = 0;   // 1 to 30
    bool leap = false;
    bool operator==(const LunarDate&) const = default;
};

class LunarCalendar {
public:
    static const LunarCalendar& instance();

    std::optional<LunarDate> fromSolar(int year, int month, int day) const;
    std::optional<LunarDate> fromDateNum(qint32 yyyymmdd) const; // 0 or an impossible date: empty
};
