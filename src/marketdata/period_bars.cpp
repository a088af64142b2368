// Calendar keys of bar dates and the week and month building shared by the Fenxijia and text readers.
#include "marketdata/period_bars.h"

#include "marketdata/civil_date.h"

#include <cmath>
#include <limits>

namespace marketdata {

qint32 dateNumFromDays(qint64 days) {
    const qint64 z = days + 719468;
    const qint64 era = (z >= 0 ? z : z - 146096) / 146097;
    const qint64 doe = z - era * 146097;
    const qint64 yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const qint64 doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const qint64 mp = (5 * doy + 2) / 153;
    const qint64 d = doy - (153 * mp + 2) / 5 + 1;
    const qint64 m = mp < 10 ? mp + 3 : mp - 9;
    const qint64 y = yoe + era * 400 + (m <= 2);
    return static_cast<qint32>(y * 10000 + m * 100 + d);
}

bool isQuoteDate(qint32 dateNum) {
    const int y = dateNum / 10000;
    const int m = (dateNum / 100) % 100;
    const int d = dateNum % 100;
    return y >= 1900 && y <= 2100 && m >= 1 && m <= 12 && d >= 1 && d <= daysInMonth(y, m);
}

bool periodKey(qint32 dateNum, int period, int& year, int& number) {
    if (dateNum <= 0)
        return false;
    const int y = dateNum / 10000;
    const int m = (dateNum / 100) % 100;
    const int d = dateNum % 100;
    if (y < 1 || m < 1 || m > 12 || d < 1 || d > daysInMonth(y, m))
        return false;
    year = y;
    if (period == 2) {
        const qint64 jan1 = daysFromCivil(y, 1, 1);
        const int jan1Weekday =
            static_cast<int>(((jan1 + 4) % 7 + 7) % 7); // 1 Jan 1970 was a Thursday; Sunday 0
        const qint64 dayOfYear = daysFromCivil(y, m, d) - jan1;
        number = static_cast<int>((dayOfYear + jan1Weekday) / 7 + 1);
    } else {
        number = m;
    }
    return true;
}

std::vector<KLineRec> buildPeriodBars(const std::vector<KLineRec>& daily, int period) {
    std::vector<KLineRec> out;
    // Days finite throughout (as the readers keep them) give a bar whose prices are some of theirs, and
    // whose sums, added up in double, are finite but may lie past the float range: the one check a built
    // bar needs, made before the sums become floats, which would turn them infinite.
    KLineRec bar;
    double volume = 0;
    double amount = 0;
    bool open = false;
    const auto finish = [&] {
        constexpr double top = std::numeric_limits<float>::max();
        if (!open || !(std::fabs(volume) <= top) || !(std::fabs(amount) <= top))
            return;
        bar.Volume = static_cast<float>(volume);
        bar.Amount = static_cast<float>(amount);
        out.push_back(bar);
    };
    int refYear = 0;
    int refNumber = 0;
    for (const KLineRec& day : daily) {
        int year = 0;
        int number = 0;
        if (!periodKey(day.DateNum, period, year, number))
            continue;
        if (open && year == refYear && number == refNumber) {
            if (day.LowPrice < bar.LowPrice)
                bar.LowPrice = day.LowPrice;
            if (day.HighPrice > bar.HighPrice)
                bar.HighPrice = day.HighPrice;
            volume += double(day.Volume);
            amount += double(day.Amount);
            bar.ClosePrice = day.ClosePrice;
            bar.DateNum = day.DateNum;
        } else {
            finish();
            bar = day;
            volume = double(day.Volume);
            amount = double(day.Amount);
            open = true;
            refYear = year;
            refNumber = number;
        }
    }
    finish();
    return out;
}

} // namespace marketdata
