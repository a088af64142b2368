// Fuzz entry: the first byte picks a layout and a period, the rest is a text quote file.
#include "fuzz_entry.h"
#include "marketdata/quote_readers.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>

QUILLON_FUZZ_ENTRY(TextReaderFuzz) {
    using namespace marketdata;
    if (size == 0)
        return 0;
    static QTemporaryDir dir;
    QFile f(dir.path() + "/600000.txt");
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(reinterpret_cast<const char*>(data + 1), qint64(size - 1));
    f.close();
    static const char* const formats[] = {"CSV", "GET", "METATEXT", "TT2", "csv", "get", "metatext", "tt2"};
    const QString format = QString::fromLatin1(formats[data[0] % 8]);
    const qint16 period = qint16(1 + (data[0] >> 3) % 3);
    for (ProgramVariant v : {ProgramVariant::Quillon, ProgramVariant::Pennick}) {
        BarSeries bars;
        ReadTextQuotes(dir.path(), "600000", period, 0, 0, format, 1, bars, v);
        if (bars.BarCount() > MaxBars)
            std::abort();
        for (int i = 1; i <= bars.BarCount(); ++i)
            if (bars.at(i).DateNum == 0)
                std::abort(); // a line dated 0 is no bar
    }
    return 0;
}
