// Date helpers: the lunar date text from the shared lunar service, and day arithmetic on date texts.
#include "marketdata/date_helpers.h"

#include "marketdata/lunar.h"

#include <QDate>
#include <QRegularExpression>

namespace marketdata {

namespace {

// One blank before a number that is not negative, a minus sign otherwise; written backwards from `end`.
char* putSigned(char* end, int value) {
    unsigned magnitude = value < 0 ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
    do {
        *--end = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    *--end = value < 0 ? '-' : ' ';
    return end;
}

bool inDateRange(const QDate& date) {
    return date.isValid() && date.year() >= 100 && date.year() <= 9999;
}

} // namespace

QString SolarToLunarText(qint32 DateNum) {
    return SolarToLunarText(LunarCalendar::instance(), DateNum);
}

QString SolarToLunarText(const LunarCalendar& calendar, qint32 DateNum) {
    const auto lunar = calendar.fromDateNum(DateNum);
    if (!lunar)
        return {};
    // Built in a small buffer: a redraw asks for the text of every bar in view.
    char buffer[40];
    char* end = buffer + sizeof buffer;
    char* begin = putSigned(putSigned(putSigned(end, lunar->day), lunar->month), lunar->year);
    return QString::fromLatin1(begin, end - begin);
}

std::optional<QString> AddDays(const QString& dateText, qint32 days) {
    static const QRegularExpression pattern(QStringLiteral(R"(^\s*(\d{1,4})([-/])(\d{1,2})\2(\d{1,2})\s*$)"));
    const auto match = pattern.match(dateText);
    if (!match.hasMatch())
        return std::nullopt;
    return AddDays(QDate(match.captured(1).toInt(), match.captured(3).toInt(), match.captured(4).toInt()),
                   days);
}

std::optional<QString> AddDays(const QDate& date, qint32 days) {
    if (!inDateRange(date))
        return std::nullopt;
    const QDate result = date.addDays(days);
    if (!inDateRange(result))
        return std::nullopt;
    return result.toString(QStringLiteral("yyyy-M-d"));
}

} // namespace marketdata
