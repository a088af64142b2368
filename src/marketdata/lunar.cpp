// The lunar calendar service: a month index built once from the year table, looked up per date.
#include "marketdata/lunar.h"

#include "marketdata/civil_date.h"

#include <algorithm>

LunarCalendar::LunarCalendar() {
    constexpr int years = LunarLastYear - LunarFirstYear + 1;
    months_.reserve(years * 13 + 1);
    for (int i = 0; i < years; ++i) {
        const quint32 word = LunarYearWords[i];
        const int year = LunarFirstYear + i;
        const int leap = static_cast<int>((word >> 13) & 15);
        qint64 start = marketdata::daysFromCivil(year, 1, 1) + static_cast<int>(word >> 17);
        const int count = leap ? 13 : 12;
        for (int k = 0; k < count; ++k) {
            // The leap month takes the place after the ordinary month of its number.
            const bool isLeap = leap != 0 && k == leap;
            const int month = leap != 0 && k >= leap ? k : k + 1;
            months_.push_back(
                {static_cast<qint32>(start), static_cast<qint16>(year), static_cast<qint8>(month), isLeap});
            start += (word >> k) & 1 ? 30 : 29;
        }
        if (i + 1 == years)
            months_.push_back({static_cast<qint32>(start), 0, 0, false}); // end of the table
    }
}

const LunarCalendar& LunarCalendar::instance() {
    static const LunarCalendar calendar;
    return calendar;
}

std::optional<qint64> LunarCalendar::dayNumber(int year, int month, int day) {
    if (month < 1 || month > 12 || day < 1 || day > marketdata::daysInMonth(year, month))
        return std::nullopt;
    return marketdata::daysFromCivil(year, month, day);
}

std::optional<LunarDate> LunarCalendar::fromSolar(int year, int month, int day) const {
    // Years far outside the table are refused before any arithmetic on them.
    if (year < LunarFirstYear || year > LunarLastYear + 1)
        return std::nullopt;
    const auto days = dayNumber(year, month, day);
    if (!days)
        return std::nullopt;
    return fromDayNumber(*days);
}

std::optional<LunarDate> LunarCalendar::fromDateNum(qint32 yyyymmdd) const {
    if (yyyymmdd < 10000101 || yyyymmdd > 99991231)
        return std::nullopt;
    return fromSolar(yyyymmdd / 10000, yyyymmdd / 100 % 100, yyyymmdd % 100);
}

std::optional<LunarDate> LunarCalendar::fromDayNumber(qint64 day) const {
    if (months_.empty() || day < months_.front().start || day >= months_.back().start)
        return std::nullopt;
    // Months are 29 or 30 days, so a guess from the mean length lands on or beside the month; step from it
    // to the last month that starts on or before the day (the end marker bounds the walk).
    const qint64 first = months_.front().start;
    const qint64 span = months_.back().start - first;
    const auto last = static_cast<qint64>(months_.size()) - 2;
    qint64 k = std::clamp<qint64>((day - first) * (last + 1) / span, 0, last);
    while (k > 0 && months_[static_cast<size_t>(k)].start > day)
        --k;
    while (k < last && months_[static_cast<size_t>(k + 1)].start <= day)
        ++k;
    const Month& m = months_[static_cast<size_t>(k)];
    return LunarDate{m.year, m.month, static_cast<int>(day - m.start) + 1, m.leap};
}
