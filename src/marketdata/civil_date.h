// Proleptic Gregorian calendar arithmetic shared by the lunar calendar and the week and month building.
#pragma once

#include <QtGlobal>
#include <optional>

namespace marketdata {

constexpr bool isLeapYear(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

// Days of month m (1 to 12) of year y.
constexpr int daysInMonth(int y, int m) {
    constexpr int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && isLeapYear(y) ? 29 : days[m - 1];
}

// Days since 1 January 1970 of a valid date (H. Hinnant's days_from_civil).
constexpr qint64 daysFromCivil(qint64 y, int m, int d) {
    y -= m <= 2;
    const qint64 era = (y >= 0 ? y : y - 399) / 400;
    const qint64 yoe = y - era * 400;
    const qint64 doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const qint64 doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

// Days since 1 January 1970 of a bar date YYYYMMDD; empty unless it has exactly 8 digits and names a day of
// the calendar.
constexpr std::optional<qint64> daysOfDateNum(qint32 dateNum) {
    if (dateNum < 10000000 || dateNum > 99999999)
        return std::nullopt;
    const int y = dateNum / 10000, m = dateNum / 100 % 100, d = dateNum % 100;
    if (m < 1 || m > 12 || d < 1 || d > daysInMonth(y, m))
        return std::nullopt;
    return daysFromCivil(y, m, d);
}

} // namespace marketdata
