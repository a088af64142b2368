// Fuzz entry: bytes as a Fenxijia daily store, searched for a few codes and read for every period.
#include "fuzz_entry.h"
#include "marketdata/quote_readers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>

QUILLON_FUZZ_ENTRY(FenxijiaReaderFuzz) {
    using namespace marketdata;
    static QTemporaryDir dir;
    const QString path = dir.path() + "/DATA/SH/day.dat";
    QDir().mkpath(dir.path() + "/DATA/SH");
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(reinterpret_cast<const char*>(data), qint64(size));
    f.close();
    for (const char* code : {"600000", "600001", "1A0001"}) {
        for (qint16 period : {1, 2, 3}) {
            BarSeries bars;
            ReadFenxijiaQuotes(dir.path(), code, period, 0, 0, bars);
            if (bars.BarCount() > 25 * 256)
                std::abort(); // 25 blocks of 256 records at most
            for (int i = 1; i <= bars.BarCount(); ++i)
                if (bars.at(i).DateNum == 0)
                    std::abort();
        }
    }
    return 0;
}
