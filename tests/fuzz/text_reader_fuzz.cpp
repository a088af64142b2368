// Fuzz entry: the first byte picks a layout (bits 0 to 2), a period (bits 3 and 4) and the program (bit 5),
// the rest is a text quote file read from memory.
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
    const QString format = QString::fromLatin1(formats[data[0] & 7]);
    const qint16 period = qint16(1 + ((data[0] >> 3) & 3) % 3);
    const ProgramVariant variant = data[0] & 0x20 ? ProgramVariant::Pennick : ProgramVariant::Quillon;
    BarSeries bars;
    ReadTextBytes(text, period, format, bars, variant);
    if (bars.BarCount() > MaxBars)
        std::abort();
    for (int i = 1; i <= bars.BarCount(); ++i)
        if (!isQuoteDate(bars.at(i).DateNum) || !isFiniteBar(bars.at(i)))
            std::abort(); // only real dates and finite values make bars
    return 0;
}
