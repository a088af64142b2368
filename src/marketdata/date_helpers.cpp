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

int YearFromDigits(const QString& digits) {
    const int y = digits.toInt();
    // One or two digits are read as the system reads them: 0 to 29 in this century, 30 to 99 in the last.
    if (digits.size() > 2)
        return y;
    return y < 30 ? 2000 + y : 1900 + y;
}

std::optional<QDate> DateFromText(const QString& text) {
    // Three numbers joined by one separator used twice; blanks around each number.
    static const QRegularExpression pattern(
        QStringLiteral(R"(^\s*(\d{1,4})\s*([-/])\s*(\d{1,4})\s*\2\s*(\d{1,4})\s*$)"));
    const auto match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const QString first = match.captured(1);
    const bool yearFirst = first.size() >= 3 || match.captured(2) == QLatin1String("-");
    QDate date;
    if (yearFirst) {
        if (match.captured(3).size() > 2 || match.captured(4).size() > 2)
            return std::nullopt;
        date = QDate(YearFromDigits(first), match.captured(3).toInt(), match.captured(4).toInt());
    } else {
        if (match.captured(3).size() > 2)
            return std::nullopt;
        date = QDate(YearFromDigits(match.captured(4)), first.toInt(), match.captured(3).toInt());
    }
    if (!inDateRange(date))
        return std::nullopt;
    return date;
}

QString MonthDayYearText(const QDate& date) {
    return QStringLiteral(" %1/ %2/ %3").arg(date.month()).arg(date.day()).arg(date.year());
}

QString ShortDateText(const QDate& date) {
    return date.toString(QStringLiteral("yyyy-M-d"));
}

std::optional<QString> AddDays(const QString& dateText, qint32 days) {
    const auto date = DateFromText(dateText);
    if (!date)
        return std::nullopt;
    return AddDays(*date, days);
}

std::optional<QString> AddDays(const QDate& date, qint32 days) {
    if (!inDateRange(date))
        return std::nullopt;
    const QDate result = date.addDays(days);
    if (!inDateRange(result))
        return std::nullopt;
    return ShortDateText(result);
}

} // namespace marketdata
