// Calendar-minute arithmetic for the date and time calculator.
#include "ganntools/date_time_calc.h"

#include "ganntools/tool_files.h"
#include "marketdata/date_helpers.h"
#include "platform/number_text.h"
#include "platform/rounding.h"
#include "platform/val.h"

#include <QDate>
#include <cmath>

namespace ganntools {

namespace {

constexpr qint64 MinutesPerDay = 1440;
// 1 January 1970 as a Julian day: calendar minutes count from it.
constexpr qint64 Epoch = 2440588;

// Divides with rounding toward minus infinity, unlike C++'s truncation. floorDiv(-1, 1440) is -1,
// so the last minute before 1970 falls on 31 December 1969 and not on day 0.
qint64 floorDiv(qint64 a, qint64 b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

// True only for a finite whole number from 0 to top; 7.5 and -1 both fail.
bool wholeIn(double v, int top) {
    return std::isfinite(v) && v >= 0 && v <= top && v == std::floor(v);
}

QString signedText(qint64 v) {
    return platform::numText(v, platform::NumberForm::Standard);
}

} // namespace

std::optional<qint64> CalendarMinutes(const QString& dateText, double hour, double minute) {
    if (!wholeIn(hour, 23) || !wholeIn(minute, 59))
        return std::nullopt;
    const auto date = marketdata::DateFromText(dateText);
    if (!date)
        return std::nullopt;
    // Example: 2 January 1970 at 1:30 gives 1 x 1440 + 90 = 1530.
    return (date->toJulianDay() - Epoch) * MinutesPerDay + qint64(hour) * 60 + qint64(minute);
}

QString CalendarMinutesText(qint64 minutes) {
    const qint64 day = floorDiv(minutes, MinutesPerDay);
    // floorDiv keeps this between 0 and 1439, so -1 gives the day before the epoch at 23:59. The
    // hour is not padded; the minutes are padded to two digits.
    const qint64 inDay = minutes - day * MinutesPerDay;
    const QString date = marketdata::ShortDateText(QDate::fromJulianDay(day + Epoch));
    if (inDay == 0)
        return date;
    return date + QStringLiteral(" %1:%2").arg(inDay / 60).arg(inDay % 60, 2, 10, QLatin1Char('0'));
}

DateDifference DateCalc(qint64 first, qint64 second) {
    // Each count is the number of unit boundaries crossed, not the elapsed time divided by the
    // unit. From 23:59 to 0:01 the next day gives 2 minutes, 1 hour and 1 day.
    const auto index = [](qint64 t, qint64 unit) { return floorDiv(t, unit); };
    // Day 3 after the epoch, 4 January 1970, was a Sunday: weeks are counted from it.
    const auto week = [](qint64 t) { return floorDiv(floorDiv(t, MinutesPerDay) - 3, 7); };
    // Example: day 3 gives week 0, and day 2, the Saturday before it, gives week -1.
    const auto month = [](qint64 t) {
        const QDate d = QDate::fromJulianDay(floorDiv(t, MinutesPerDay) + Epoch);
        // The month index is year x 12 + month, so December 2001 to January 2002 counts one month.
        return qint64(d.year()) * 12 + d.month();
    };
    DateDifference d;
    d.minutes = second - first;
    d.hours = index(second, 60) - index(first, 60);
    d.days = index(second, MinutesPerDay) - index(first, MinutesPerDay);
    d.weeks = week(second) - week(first);
    d.months = month(second) - month(first);
    return d;
}

std::optional<qint64> DifferenceDateTime(const QString& date, const QString& hourText,
                                         const QString& minuteText) {
    // The hour stands in the date-time text as typed: digits alone, blanks around them aside.
    const QString hour = hourText.trimmed();
    // More than two characters, a sign or a decimal point fails here. A two-digit hour above 23
    // fails later, in CalendarMinutes.
    if (hour.isEmpty() || hour.size() > 2)
        return std::nullopt;
    for (QChar c : hour) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    }
    // Unlike the hour, the minute box is read as a number, which must still be whole and within 0
    // to 59.
    return CalendarMinutes(date, hour.toInt(), platform::Val(minuteText));
}

QStringList DifferenceLines(const QString& date1, const QString& hour1, const QString& minute1,
                            const QString& date2, const QString& hour2, const QString& minute2) {
    const auto first = DifferenceDateTime(date1, hour1, minute1);
    const auto second = DifferenceDateTime(date2, hour2, minute2);
    // If either date-time fails there are no lines, so PrintDifference leaves its picture cleared.
    if (!first || !second)
        return {};
    const DateDifference d = DateCalc(*first, *second);
    return {QStringLiteral("分:  ") + signedText(d.minutes), QStringLiteral("小时:") + signedText(d.hours),
            QStringLiteral("日:  ") + signedText(d.days), QStringLiteral("星期:") + signedText(d.weeks),
            QStringLiteral("月:  ") + signedText(d.months)};
}

QString SumText(const QString& date, const QString& hour, const QString& minute, const QString& days,
                const QString& hours, const QString& minutes) {
    // Here the hour and the minute are both read as numbers, unlike in the difference, where the
    // hour must be digits only.
    const auto base = CalendarMinutes(date, platform::Val(hour), platform::Val(minute));
    if (!base)
        return {};
    // In double precision: a single loses whole minutes past 2^24 (about 32 years).
    const double duration =
        platform::Val(days) * 24 * 60 + platform::Val(hours) * 60 + platform::Val(minutes);
    // Example: 1.5 days, 2 hours and 0.5 minutes give 2160 + 120 + 0.5 = 2280.5 minutes, rounded
    // half to even to 2280.
    const double whole = platform::roundHalfEven(duration);
    // Beyond ten thousand years no result is a date.
    if (!std::isfinite(whole) || std::abs(whole) > 1.0e10)
        return {};
    const qint64 result = *base + qint64(whole);
    const QDate day = QDate::fromJulianDay(floorDiv(result, MinutesPerDay) + Epoch);
    if (day.year() < 100 || day.year() > 9999)
        return {};
    return CalendarMinutesText(result);
}

QString Spin(const QString& box, int top, bool lowerArrow) {
    // The box is rounded half to even before stepping, so "2.5" steps from 2.
    const double v = platform::roundHalfEven(platform::Val(box));
    if (!std::isfinite(v))
        return box;
    // With top 23, "23" and the lower arrow give 24, past top, so 0; "0" and the upper arrow give
    // -1, so 23. Only crossing an end wraps: "30" and the upper arrow give 29.
    double next = lowerArrow ? v + 1 : v - 1;
    if (lowerArrow && next > top)
        next = 0;
    else if (!lowerArrow && next < 0)
        next = top;
    // Whole numbers with all their digits while a double holds them exactly.
    if (std::abs(next) < 9.0e15)
        return platform::numText(qint64(next), platform::NumberForm::Plain);
    return platform::numText(next, platform::NumberForm::Plain);
}

void PrintDifference(platform::Picture& picture, const TimeCalcBoxes& b) {
    // The lines go on the kept drawing. Cls comes first, so an earlier result never stays under a
    // new one, or under a failed one.
    picture.setAutoRedraw(true);
    picture.Cls();
    for (const QString& line :
         DifferenceLines(b.firstDate, b.firstHour, b.firstMinute, b.secondDate, b.secondHour, b.secondMinute))
        picture.Print(line);
}

QString SumText(const TimeCalcBoxes& b) {
    return SumText(b.baseDate, b.baseHour, b.baseMinute, b.addDays, b.addHours, b.addMinutes);
}

bool SaveTimeCalcFile(const QString& path, const TimeCalcBoxes& boxes) {
    QStringList lines;
    // TimeCalcFileOrder fixes the order of the lines, so saving and LoadTimeCalcLines agree on
    // which box each line holds.
    for (const auto box : TimeCalcFileOrder)
        lines << boxes.*box;
    return SaveToolFile(path, lines);
}

bool LoadTimeCalcFile(const QString& path, TimeCalcBoxes& boxes) {
    const auto lines = LoadToolFile(path, TimeCalcFileLines);
    if (!lines)
        return false;
    LoadTimeCalcLines(*lines, boxes);
    return true;
}

void LoadTimeCalcLines(const QStringList& lines, TimeCalcBoxes& boxes) {
    for (size_t i = 0; i < TimeCalcFileOrder.size(); ++i)
        boxes.*TimeCalcFileOrder[i] = lines.value(qsizetype(i));
}

} // namespace ganntools
