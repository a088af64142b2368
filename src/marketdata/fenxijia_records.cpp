// Fenxijia records as bars: the dates, the plain cent rounding and its fast form, which gives the same bars.
#include "marketdata/fenxijia_records.h"

#include "marketdata/civil_date.h"
#include "marketdata/period_bars.h"
#include "marketdata/record_file.h"
#include "platform/rounding.h"

#include <cstring>

namespace marketdata {

namespace {

// The plain rule: a price to the nearest cent, halves to the even cent, kept as the float of cents / 100.
float toCent(float value) {
    const double cents = platform::roundHalfEven(value * 100.0);
    // Up to 2^24 the cents are exact as a float and one float division rounds as the double one followed
    // by the cast (53 >= 2 * 24 + 2); the float division is the faster.
    if (cents >= -16777216.0 && cents <= 16777216.0)
        return static_cast<float>(cents) / 100.0f;
    return static_cast<float>(cents / 100.0);
}

// The fast form of toCent, for the prices of the usual record: a float's bits below SmallPriceBits, taken as
// an unsigned number, mean a price from +0 up to below 2^17, with no sign and neither infinite nor NaN.
// Its hundredfold is exact as a double and lies below 2^24, so roundHalfEvenSmall gives roundHalfEven's
// cents while platform::nearestRoundingHolds(), with the sign clear there is no -0 to keep, and
// floatOfDecimal gives the cents as toCent's float division does.
constexpr quint32 SmallPriceBits = 0x48000000; // 2^17 as a float

float fastCent(float value) {
    return platform::floatOfDecimal(platform::roundHalfEvenSmall(static_cast<double>(value) * 100.0), 2);
}

quint32 bitsAt(const char* record, int offset) {
    return static_cast<quint32>(int32At(record, offset));
}

bool smallPrices(const char* r) {
    return bitsAt(r, 4) < SmallPriceBits && bitsAt(r, 8) < SmallPriceBits && bitsAt(r, 12) < SmallPriceBits &&
           bitsAt(r, 16) < SmallPriceBits;
}

// Neither infinite nor NaN: the exponent bits are not all set.
bool finiteBits(quint32 bits) {
    return (bits & 0x7F800000u) != 0x7F800000u;
}

// The seconds in whole days, to the nearest with halves to the even day (seconds >= 2 here).
qint32 daysOfSeconds(qint32 seconds) {
    const quint32 s = static_cast<quint32>(seconds);
    const quint32 days = s / 86400;
    const quint32 rest = s - days * 86400;
    return static_cast<qint32>(days + ((rest > 43200) | ((rest == 43200) & days & 1)));
}

// The date of a day past the month of the record before, `ahead` days after it: in the next month when it
// lies within its first 28 days (the usual case), else by the calendar arithmetic (also for the first date).
void startMonth(DayDates& dates, qint32 days, qint32 ahead) {
    const qint32 into = ahead - dates.left; // the day of the next month
    if (dates.left >= 0 && ahead >= 0 && into <= 28) {
        int year = dates.lastDate / 10000;
        int month = dates.lastDate / 100 % 100 + 1;
        if (month > 12) {
            month = 1;
            ++year;
        }
        dates.lastDate = year * 10000 + month * 100 + into;
        dates.left = daysInMonth(year, month) - into;
        return;
    }
    dates.lastDate = dateNumFromDays(days);
    dates.left = daysInMonth(dates.lastDate / 10000, dates.lastDate / 100 % 100) - dates.lastDate % 100;
}

// The date of the day those seconds round to. Records come in ascending days, and most stay in the month of
// the record before: those skip the calendar arithmetic.
inline qint32 dateOf(DayDates& dates, qint32 seconds) {
    const qint32 days = daysOfSeconds(seconds);
    const qint32 ahead = days - dates.lastDays;
    if (ahead >= 0 && ahead <= dates.left) {
        dates.lastDate += ahead;
        dates.left -= ahead;
    } else {
        startMonth(dates, days, ahead);
    }
    dates.lastDays = days;
    return dates.lastDate;
}

// One record as a bar; false for an empty record (no seconds). `keep` tells whether the bar is dated inside
// the window with every value finite. The fast form is for records whose prices are all small; they are
// then finite.
template <bool Fast>
bool takeRecord(const char* r, DayDates& dates, DateWindow window, KLineRec& bar, bool& keep) {
    const qint32 seconds = int32At(r, 0);
    if (seconds < 2)
        return false;
    bar.DateNum = dateOf(dates, seconds);
    const quint32 volume = bitsAt(r, 20), amount = bitsAt(r, 24);
    if constexpr (Fast) {
        // In the order of the bar's fields, in one loop the compiler runs on all four at once.
        const float prices[4] = {floatAt(r, 4), floatAt(r, 16), floatAt(r, 8), floatAt(r, 12)};
        float cents[4];
        for (int i = 0; i < 4; ++i)
            cents[i] = fastCent(prices[i]);
        bar.OpenPrice = cents[0];
        bar.ClosePrice = cents[1];
        bar.HighPrice = cents[2];
        bar.LowPrice = cents[3];
    } else {
        bar.OpenPrice = toCent(floatAt(r, 4));
        bar.HighPrice = toCent(floatAt(r, 8));
        bar.LowPrice = toCent(floatAt(r, 12));
        bar.ClosePrice = toCent(floatAt(r, 16));
    }
    bar.Volume = floatAt(r, 20);
    bar.Amount = static_cast<float>(floatAt(r, 24) / 1000.0);
    const bool finite = Fast ? finiteBits(volume) && finiteBits(amount) : isFiniteBar(bar);
    keep = finite && bar.DateNum >= window.from && bar.DateNum <= window.to;
    return true;
}

} // namespace

size_t fenxijiaBars(const char* block, qint64 count, DateWindow window, bool fast, DayDates& dayDates,
                    KLineRec* out, qint64& used) {
    DayDates dates = dayDates; // a local copy, which the stores into `out` cannot touch
    used = count;
    size_t n = 0;
    bool keep = false;
    qint64 k = 0;
    // The fast form up to the first record with a price that is not small, the plain one from there.
    for (; fast && k < count && smallPrices(block + k * FenxijiaRecordBytes); ++k) {
        if (!takeRecord<true>(block + k * FenxijiaRecordBytes, dates, window, out[n], keep)) {
            used = k + 1;
            dayDates = dates;
            return n;
        }
        n += keep;
    }
    for (; k < count; ++k) {
        if (!takeRecord<false>(block + k * FenxijiaRecordBytes, dates, window, out[n], keep)) {
            used = k + 1;
            break;
        }
        n += keep;
    }
    dayDates = dates;
    return n;
}

} // namespace marketdata
