// The Shenglong-layout reader (source 1): Qianlong-like records with another price order, every value
// taken as its absolute value.
#include "marketdata/period_bars.h"
#include "marketdata/quote_paths.h"
#include "marketdata/quote_readers.h"
#include "marketdata/record_file.h"

#include <QFile>
#include <cstdlib>

namespace marketdata {

namespace {

constexpr int RecordSize = 40;

// Absolute values in 64 bits: the 32-bit minimum has no 32-bit absolute value.
qint64 absAt(const char* r, int offset) {
    return std::llabs(static_cast<qint64>(int32At(r, offset)));
}

} // namespace

ReadStatus ReadShenglongQuotes(const QString& Path, const QString& Code, qint16 Period, qint32 DateFrom,
                               qint32 DateTo, BarSeries& Bars) {
    if (DateFrom == 0)
        DateFrom = 1;
    if (DateTo == 0)
        DateTo = 60000000;
    const QString file = shenglongFile(Path, Code, Period);
    if (file.isEmpty())
        return ReadStatus::NoFile;
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return ReadStatus::NoFile;
    const qint64 count = roundedRecordCount(f.size(), RecordSize);
    if (count < 1)
        return ReadStatus::NoFile;

    std::vector<KLineRec> bars = Bars.release();
    LastItems<KLineRec> kept(bars, static_cast<size_t>(count));
    RecordWalker walker(f, RecordSize, count);
    while (const char* r = walker.next()) {
        const qint64 date = absAt(r, 0);
        if (date < DateFrom || date > DateTo)
            continue;
        KLineRec bar;
        bar.DateNum = static_cast<qint32>(date); // inside the window, so within 32 bits
        bar.OpenPrice = static_cast<float>(absAt(r, 4) / 1000.0);
        bar.ClosePrice = static_cast<float>(absAt(r, 8) / 1000.0);
        bar.HighPrice = static_cast<float>(absAt(r, 12) / 1000.0);
        bar.LowPrice = static_cast<float>(absAt(r, 16) / 1000.0);
        bar.Amount = static_cast<float>(absAt(r, 20));
        bar.Volume = static_cast<float>(absAt(r, 24));
        kept.push(bar);
    }
    kept.finish();
    Bars.assign(std::move(bars));
    return ReadStatus::Read;
}

} // namespace marketdata
