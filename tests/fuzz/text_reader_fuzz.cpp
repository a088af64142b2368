// Fuzz entry: the first byte picks a layout and a period, the rest is a text quote file read from memory.
#include "fuzz_entry.h"
#include "marketdata/period_bars.h"
#include "marketdata/quote_readers.h"

#include <QByteArrayView>
#include <cstdlib>

QUILLON_FUZZ_ENTRY(TextReaderFuzz) {
    using namespace marketdata;
    if (size == 0)
        return 0;
    const QByteArrayView text(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    static const char* const formats[] = {"CSV", "GET", "METATEXT", "TT2", "csv", "get", "metatext", "tt2"};
    const QString format = QString::fromLatin1(formats[data[0] % 8]);
    const qint16 period = qint16(1 + (data[0] >> 3) % 3);
    for (ProgramVariant v : {ProgramVariant::Quillon, ProgramVariant::Pennick}) {
        BarSeries bars;
        ReadTextBytes(text, period, format, bars, v);
        if (bars.BarCount() > MaxBars)
            std::abort();
        for (int i = 1; i <= bars.BarCount(); ++i)
            if (!isQuoteDate(bars.at(i).DateNum) || !isFiniteBar(bars.at(i)))
                std::abort(); // only real dates and finite values make bars
    }
    return 0;
}
