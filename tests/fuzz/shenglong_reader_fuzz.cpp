// Fuzz entry: bytes as a Shenglong-layout file, read for every period.
#include "fuzz_entry.h"
#include "marketdata/quote_readers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>

QUILLON_FUZZ_ENTRY(ShenglongReaderFuzz) {
    using namespace marketdata;
    static QTemporaryDir dir;
    for (const char* rel :
         {"/data/sz/day/000001.day", "/data/sz/week/000001.wek", "/data/sz/month/000001.mnt"}) {
        const QString path = dir.path() + rel;
        QDir().mkpath(path.left(path.lastIndexOf('/')));
        QFile f(path);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    for (qint16 period : {1, 2, 3}) {
        BarSeries bars;
        ReadShenglongQuotes(dir.path(), "000001", period, 0, 0, bars);
        if (bars.BarCount() > MaxBars)
            std::abort();
        for (int i = 1; i <= bars.BarCount(); ++i)
            if (bars.at(i).DateNum < 1 || bars.at(i).DateNum > 60000000 || bars.at(i).OpenPrice < 0)
                std::abort(); // absolute values inside the window only
    }
    return 0;
}
