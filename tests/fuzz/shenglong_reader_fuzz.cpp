// Fuzz entry: bytes as a Shenglong-layout file, read from memory.
#include "fuzz_entry.h"
#include "marketdata/period_bars.h"
#include "marketdata/quote_readers.h"

#include <QByteArrayView>
#include <cstdlib>

QUILLON_FUZZ_ENTRY(ShenglongReaderFuzz) {
    using namespace marketdata;
    const QByteArrayView file(reinterpret_cast<const char*>(data), qsizetype(size));
    BarSeries bars;
    ReadShenglongBytes(file, 0, 0, bars);
    if (bars.BarCount() > MaxBars)
        std::abort();
    for (int i = 1; i <= bars.BarCount(); ++i) {
        const KLineRec& bar = bars.at(i);
        if (bar.DateNum < 1 || bar.DateNum > 60000000 || bar.OpenPrice < 0 || !isFiniteBar(bar))
            std::abort(); // absolute values inside the window only
    }
    return 0;
}
