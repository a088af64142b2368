// Date helpers on bar dates and date texts: the lunar date text and day arithmetic.
#pragma once

#include <QDate>
#include <QString>
#include <optional>

class LunarCalendar;

namespace marketdata {

// The lunar date of a bar date (YYYYMMDD) as text: year, month and day, each preceded by a blank
// (" 2003 5 22"); a leap month is written by its plain number. Empty for a date that does not exist or lies
// outside the lunar table.
QString SolarToLunarText(qint32 DateNum);
QString SolarToLunarText(const LunarCalendar& calendar, qint32 DateNum);

// The date `days` days after the date text (before it when negative), as "yyyy-M-d". Reads "yyyy-M-d",
// "yyyy-MM-dd" and "yyyy/M/d". Empty when the text is no date or either date lies outside the years
// 100 to 9999.
std::optional<QString> AddDays(const QString& dateText, qint32 days);
// The same from a date value: empty when the date is invalid or either date lies outside the years 100 to
// 9999.
std::optional<QString> AddDays(const QDate& date, qint32 days);

} // namespace marketdata
