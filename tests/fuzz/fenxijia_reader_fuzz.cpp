// Fuzz entry: the first byte picks a code and a period, the rest is a Fenxijia daily store read from memory.
#include "fuzz_entry.h"
#include "marketdata/period_bars.h"
#include "marketdata/quote_readers.h"

#include <QByteArrayView>
#include <cstdlib>

QUILLON_FUZZ_ENTRY(FenxijiaReaderFuzz) {
    using namespace marketdata;
    if (size == 0)
        return 0;
    const QByteArrayView store(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    static const char* const codes[] = {"600000", "600001", "1A0001"};
    const QString code = QString::fromLatin1(codes[data[0] % 3]);
    const qint16 period = qint16(1 + (data[0] / 3) % 3);
    BarSeries bars;
    ReadFenxijiaBytes(store, code, period, 0, 0, bars);
    if (bars.BarCount() > 25 * 256)
        std::abort(); // 25 blocks of 256 records at most
    for (int i = 1; i <= bars.BarCount(); ++i)
        if (bars.at(i).DateNum == 0 || !isFiniteBar(bars.at(i)))
            std::abort();
    return 0;
}
