// Fuzz entry: bytes as a Qianlong-layout daily and weekly file, read for every period and both programs.
#include "fuzz_entry.h"
#include "marketdata/quote_readers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>

namespace {
void put(const QString& path, const uint8_t* data, size_t size) {
    QDir().mkpath(path.left(path.lastIndexOf('/')));
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(reinterpret_cast<const char*>(data), qint64(size));
}
} // namespace

QUILLON_FUZZ_ENTRY(QianlongReaderFuzz) {
    using namespace marketdata;
    static QTemporaryDir dir;
    // The first half also serves as the daily file, so the partial bar meets a second, different file.
    put(dir.path() + "/data/shase/week/600000.wek", data, size);
    put(dir.path() + "/data/shase/month/600000.mnt", data, size);
    put(dir.path() + "/data/shase/day/600000.day", data, size / 2);
    for (qint16 period : {1, 2, 3}) {
        for (ProgramVariant v : {ProgramVariant::Quillon, ProgramVariant::Pennick}) {
            BarSeries bars;
            const ReadStatus st = ReadQianlongQuotes(dir.path(), "600000", period, 0, 0, bars, v);
            if (bars.BarCount() > MaxBars || (st == ReadStatus::NoFile && bars.BarCount() != 0))
                std::abort();
            const RangeStatsResult r = RangeStats(bars, bars.BarCount(), 0, 180);
            (void)r;
        }
    }
    return 0;
}
