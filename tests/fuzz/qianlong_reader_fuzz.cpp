// Fuzz entry: bytes as a Qianlong-layout daily, weekly and monthly file, read from memory for every period.
#include "fuzz_entry.h"
#include "marketdata/period_bars.h"
#include "marketdata/quote_readers.h"

#include <QByteArrayView>
#include <cstdlib>

QUILLON_FUZZ_ENTRY(QianlongReaderFuzz) {
    using namespace marketdata;
    const QByteArrayView file(reinterpret_cast<const char*>(data), qsizetype(size));
    // The first half also serves as the daily file, so the partial bar meets a second, different file.
    const QByteArrayView daily = file.first(file.size() / 2);
    for (qint16 period : {1, 2, 3}) {
        BarSeries bars;
        bars.append(KLineRec{7});
        const ReadStatus st = ReadQianlongBytes(period == 1 ? daily : file, daily, period, 0, 0, bars);
        if (bars.BarCount() > MaxBars || (st == ReadStatus::NoFile && bars.BarCount() != 1))
            std::abort();
        for (int i = 1; i <= bars.BarCount(); ++i)
            if (st == ReadStatus::Read && !isFiniteBar(bars.at(i)))
                std::abort();
        const RangeStatsResult r = RangeStats(bars, bars.BarCount(), 0, 180);
        (void)r;
    }
    return 0;
}
