// Fenxijia records as bars: a record holds the seconds since 1970 and six floats (open, high, low, close,
// volume, amount); a bar takes the day those seconds round to, the prices to the cent and the amount in
// thousands.
#pragma once

#include "marketdata/kline.h"

#include <QtGlobal>
#include <cstddef>

namespace marketdata {

constexpr int FenxijiaRecordBytes = 32;

// What the dates of a store's records carry from block to block: the day of the record before, its date and
// the days of its month after it (none before the first date).
struct DayDates {
    qint32 lastDays = 0;
    qint32 lastDate = 0;
    qint32 left = -1;
};

// The dates a block's bars may carry.
struct DateWindow {
    qint32 from;
    qint32 to;
};

// The bars of the first `count` records of a block, those dated inside the window with every value finite,
// into `out`; the number written. `used` receives the records read: an empty record (no seconds) ends the
// block and counts as read. With `fast` (platform::nearestRoundingHolds()), records whose four prices are
// small take the fast form of the cent rounding, which gives the same bars.
size_t fenxijiaBars(const char* block, qint64 count, DateWindow window, bool fast, DayDates& dates,
                    KLineRec* out, qint64& used);

} // namespace marketdata
