// The Shenglong-layout reader (source 1): Qianlong-like records with another price order, every value
// taken as its absolute value.
#include "marketdata/period_bars.h"
#include "marketdata/quote_paths.h"
#include "marketdata/quote_readers.h"
#include "marketdata/record_file.h"

#include <QFile>
#include <algorithm>
#include <cstdlib>
#include <memory>

namespace marketdata {

namespace {

constexpr int RecordSize = 40;

// Absolute values in 64 bits: the 32-bit minimum has no 32-bit absolute value.
qint64 absAt(const char* r, int offset) {
    return std::llabs(static_cast<qint64>(int32At(r, offset)));
}

} // namespace

namespace {

// The records of an open file holding `count` (at least 1) records.
void readShenglong(QIODevice& f, qint64 count, qint32 DateFrom, qint32 DateTo, BarSeries& Bars) {
    openDateWindow(DateFrom, DateTo);
    // Read whole (a longer file MaxBars records at a time), converted into the caller's storage. Whole
    // numbers in thousandths are always finite: no record has to be passed over for its values.
    std::vector<KLineRec> bars = Bars.release();
    LastItems<KLineRec> kept(bars, static_cast<size_t>(count));
    const qint64 chunk = std::min<qint64>(count, MaxBars);
    const std::unique_ptr<char[]> bytes(new char[static_cast<size_t>(chunk * RecordSize)]);
    for (qint64 first = 0; first < count; first += chunk) {
        const qint64 n = std::min(chunk, count - first);
        readRecords(f, RecordSize, first, n, bytes.get());
        for (qint64 i = 0; i < n; ++i) {
            const char* r = bytes.get() + i * RecordSize;
            const qint64 date = absAt(r, 0);
            if (date < DateFrom || date > DateTo)
                continue;
            float prices[4]; // open, close, high, low
            thousandths4(r + 4, prices, true);
            KLineRec bar;
            bar.DateNum = static_cast<qint32>(date); // inside the window, so within 32 bits
            bar.OpenPrice = prices[0];
            bar.ClosePrice = prices[1];
            bar.HighPrice = prices[2];
            bar.LowPrice = prices[3];
            bar.Amount = static_cast<float>(absAt(r, 20));
            bar.Volume = static_cast<float>(absAt(r, 24));
            kept.push(bar);
        }
    }
    kept.finish();
    Bars.assign(std::move(bars));
}

} // namespace

ReadStatus ReadShenglongQuotes(const QString& Path, const QString& Code, qint16 Period, qint32 DateFrom,
                               qint32 DateTo, BarSeries& Bars) {
    const QString file = shenglongFile(Path, Code, Period);
    if (file.isEmpty())
        return ReadStatus::NoFile;
    QFile f(file);
    const qint64 count = openRecordFile(f, RecordSize);
    if (count < 1)
        return ReadStatus::NoFile;
    readShenglong(f, count, DateFrom, DateTo, Bars);
    return ReadStatus::Read;
}

ReadStatus ReadShenglongBytes(QByteArrayView file, qint32 DateFrom, qint32 DateTo, BarSeries& Bars) {
    MemoryFile f(file);
    const qint64 count = recordCount(f.device(), RecordSize);
    if (count < 1)
        return ReadStatus::NoFile;
    readShenglong(f.device(), count, DateFrom, DateTo, Bars);
    return ReadStatus::Read;
}

} // namespace marketdata
