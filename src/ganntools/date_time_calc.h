// The date and time calculator's logic: the five differences between two date-times, a date-time plus a
// duration, the wrapping hour and minute spinners, and the twelve-line file. Date-times are plain calendar
// values (day number x 1440 + minutes), never local times, so no clock change shifts them.
#pragma once

#include "platform/picture.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace ganntools {

// A date text (any form the date parser reads) at a whole hour 0 to 23 and minute 0 to 59, as minutes
// since 1 January 1970; empty when any part fails.
std::optional<qint64> CalendarMinutes(const QString& dateText, double hour, double minute);
// The date-time text of calendar minutes: "yyyy-M-d H:mm", the date alone at midnight.
QString CalendarMinutesText(qint64 minutes);

// The boundary counts from the first date-time to the second: minutes, hours, days, calendar weeks
// (weeks from Sundays) and months.
struct DateDifference {
    qint64 minutes = 0, hours = 0, days = 0, weeks = 0, months = 0;
};
DateDifference DateCalc(qint64 first, qint64 second);

// The difference's date-time from its boxes: the date, the hour box's text (a whole number 0 to 23 and
// nothing else, blanks around it aside) and the minute box read as a number (a whole 0 to 59).
std::optional<qint64> DifferenceDateTime(const QString& date, const QString& hourText,
                                         const QString& minuteText);
// The five lines Picture1 shows ("分:  " and the count with a leading blank when not negative, ...); none
// when either date-time fails.
QStringList DifferenceLines(const QString& date1, const QString& hour1, const QString& minute1,
                            const QString& date2, const QString& hour2, const QString& minute2);

// The sum's result text for Text10: the base date at the hour and minute read as numbers, plus days, hours
// and minutes (fractions allowed) rounded to whole minutes; empty when it cannot be computed.
QString SumText(const QString& date, const QString& hour, const QString& minute, const QString& days,
                const QString& hours, const QString& minutes);

// A spinner on its box: the box read as a number rounded to a whole one, the lower arrow adding one (past
// `top` gives 0), the upper subtracting one (below 0 gives `top`); written without blanks. A box that
// reads as no finite number stays.
QString Spin(const QString& box, int top, bool lowerArrow);

// The calculator's boxes: the upper frame's two date-times, whose difference "=" prints, and the lower
// frame's base date-time with the duration added to it. Each date-time is a date text with hour and minute
// boxes; the window's names for each box are noted.
struct TimeCalcBoxes {
    QString firstDate = QStringLiteral(" 1/ 1/ 2002");  // dayText(1)
    QString firstHour = QStringLiteral("0");            // Text2
    QString firstMinute = QStringLiteral("0");          // Text3
    QString secondDate = QStringLiteral(" 1/ 1/ 2002"); // dayText(2)
    QString secondHour = QStringLiteral("0");           // Text5
    QString secondMinute = QStringLiteral("0");         // Text6
    QString baseDate = QStringLiteral(" 1/ 1/ 2002");   // dayText(0)
    QString baseHour = QStringLiteral("0");             // Text4
    QString baseMinute = QStringLiteral("0");           // Text1
    QString addDays = QStringLiteral("0");              // Text7
    QString addHours = QStringLiteral("0");             // Text8
    QString addMinutes = QStringLiteral("0");           // Text9
};
// The boxes in the order of the file's twelve lines: dayText(0) to dayText(2), then Text1 to Text9.
inline constexpr std::array<QString TimeCalcBoxes::*, 12> TimeCalcFileOrder{
    &TimeCalcBoxes::baseDate,   &TimeCalcBoxes::firstDate,  &TimeCalcBoxes::secondDate,
    &TimeCalcBoxes::baseMinute, &TimeCalcBoxes::firstHour,  &TimeCalcBoxes::firstMinute,
    &TimeCalcBoxes::baseHour,   &TimeCalcBoxes::secondHour, &TimeCalcBoxes::secondMinute,
    &TimeCalcBoxes::addDays,    &TimeCalcBoxes::addHours,   &TimeCalcBoxes::addMinutes};
// The difference ("=" of the upper frame) printed on its picture: cleared, then one line each.
void PrintDifference(platform::Picture& picture, const TimeCalcBoxes& boxes);
// The sum ("=" of the lower frame): the text for Text10.
QString SumText(const TimeCalcBoxes& boxes);

bool SaveTimeCalcFile(const QString& path, const TimeCalcBoxes& boxes);
// Changes no box when the file cannot be read.
bool LoadTimeCalcFile(const QString& path, TimeCalcBoxes& boxes);
// The boxes from the file's lines (ToolFileLines); a line missing leaves its box empty.
void LoadTimeCalcLines(const QStringList& lines, TimeCalcBoxes& boxes);
constexpr int TimeCalcFileLines = 12;

} // namespace ganntools
