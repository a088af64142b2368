// The highest high, lowest positive low and largest volume of a window of bars, for the price and volume
// scales.
#include "marketdata/quote_readers.h"

#include <algorithm>
#include <limits>

namespace marketdata {

RangeStatsResult RangeStats(const BarSeries& Bars, int Last, int Offset, int Span) {
    RangeStatsResult r;
    // The lowest low starts above every price: a window of lows all above 10000 (an index) keeps them.
    float minLow = std::numeric_limits<float>::infinity();
    const qint64 first = std::max<qint64>(1, qint64(Last) - Span - Offset);
    const qint64 last = std::min<qint64>(MaxBars, qint64(Last) - Offset);
    for (qint64 i = first; i <= last; ++i) {
        const KLineRec& bar = Bars.at(static_cast<int>(i));
        if (bar.HighPrice >= r.MaxHigh)
            r.MaxHigh = bar.HighPrice;
        if (bar.LowPrice > 0 && bar.LowPrice <= minLow)
            minLow = bar.LowPrice;
        if (bar.Volume >= r.MaxVol)
            r.MaxVol = bar.Volume;
    }
    if (minLow != std::numeric_limits<float>::infinity())
        r.MinLow = minLow;
    return r;
}

} // namespace marketdata
