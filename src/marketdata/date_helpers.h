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

// A year typed as digits: 2000 to 2029 for one or two digits 0 to 29, 1930 to 1999 for 30 to 99; three or
// more digits are the year as it stands.
int YearFromDigits(const QString& digits);
// The one date-text parser: "yyyy-M-d", "yyyy-MM-dd", "yyyy/M/d", and month/day/year " M/ D/ YYYY" as the
// tool windows write it (blanks around each number allowed; the year first when it has three or four
// digits or "-" joins the numbers, else the month). A year of one or two digits is 2000 to 2029 for 0 to
// 29 and 1930 to 1999 for 30 to 99 ("6/21/03" is 21 June 2003). Empty when the text is no real date or
// lies outside the years 100 to 9999.
std::optional<QDate> DateFromText(const QString& text);
// The tool windows' own date form: month, day and year, each after a blank, joined by "/" (" 3/ 20/ 2003").
QString MonthDayYearText(const QDate& date);
// The system's short date: "yyyy-M-d" (2003-6-25).
QString ShortDateText(const QDate& date);

// The date `days` days after the date text (before it when negative), as "yyyy-M-d". Reads what
// DateFromText reads. Empty when the text is no date or either date lies outside the years 100 to 9999.
std::optional<QString> AddDays(const QString& dateText, qint32 days);
// The same from a date value: empty when the date is invalid or either date lies outside the years 100 to
// 9999.
std::optional<QString> AddDays(const QDate& date, qint32 days);

} // namespace marketdata
