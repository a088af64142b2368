// Fuzz entry: bytes as a Fenxijia daily store, read from memory for a few codes and every period.
#include "fuzz_entry.h"
#include "marketdata/period_bars.h"
#include "marketdata/quote_readers.h"

#include <QByteArrayView>
#include <cstdlib>

QUILLON_FUZZ_ENTRY(FenxijiaReaderFuzz) {
    using namespace marketdata;
    const QByteArrayView store(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const char* code : {"600000", "600001", "1A0001"}) {
        for (qint16 period : {1, 2, 3}) {
            BarSeries bars;
            ReadFenxijiaBytes(store, QString::fromLatin1(code), period, 0, 0, bars);
            if (bars.BarCount() > 25 * 256)
                std::abort(); // 25 blocks of 256 records at most
            for (int i = 1; i <= bars.BarCount(); ++i)
                if (bars.at(i).DateNum == 0 || !isFiniteBar(bars.at(i)))
                    std::abort();
        }
    }
    return 0;
}
