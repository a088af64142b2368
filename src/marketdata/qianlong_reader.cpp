// The Qianlong-layout reader (sources 0 and 3 to 10) and the partial week or month built from its daily
// file.
#include "marketdata/period_bars.h"
#include "marketdata/quote_paths.h"
#include "marketdata/quote_readers.h"
#include "marketdata/record_file.h"

#include <QFile>
#include <algorithm>
#include <limits>
#include <memory>

namespace marketdata {

namespace {

constexpr int RecordSize = 40;

// One 40-byte record: date, open, high, low, close in thousandths, amount, volume.
inline void qianlongBar(const char* r, KLineRec& bar) {
    float prices[4];
    thousandths4(r + 4, prices, false);
    bar.DateNum = int32At(r, 0);
    bar.OpenPrice = prices[0];
    bar.HighPrice = prices[1];
    bar.LowPrice = prices[2];
    bar.ClosePrice = prices[3];
    bar.Amount = static_cast<float>(int32At(r, 20));
    bar.Volume = static_cast<float>(int32At(r, 24));
}
KLineRec qianlongBar(const char* r) {
    KLineRec bar;
    qianlongBar(r, bar);
    return bar;
}

// The partial bar from an open daily file holding `count` records.
bool partialBarOf(QIODevice& daily, qint64 count, qint32 LastDate, KLineRec& Bar) {
    if (count < 1)
        return false;
    KLineRec bar;
    bar.HighPrice = -std::numeric_limits<float>::infinity();
    bar.LowPrice = std::numeric_limits<float>::infinity();
    BackwardRecordWalker walker(daily, RecordSize, count);
    bool first = true;
    while (const char* r = walker.next()) {
        const KLineRec day = qianlongBar(r);
        if (first) {
            bar.DateNum = day.DateNum;
            bar.ClosePrice = day.ClosePrice;
            first = false;
        }
        if (day.DateNum < LastDate)
            break;
        if (day.DateNum == LastDate)
            continue;
        bar.OpenPrice = day.OpenPrice;
        if (day.HighPrice > bar.HighPrice)
            bar.HighPrice = day.HighPrice;
        if (day.LowPrice < bar.LowPrice)
            bar.LowPrice = day.LowPrice;
        bar.Volume += day.Volume;
        bar.Amount += day.Amount;
    }
    if (bar.DateNum <= LastDate)
        return false;
    Bar = bar;
    return true;
}

// The records of an open file holding `count` (at least 1) records; a weekly or monthly series then asks
// `partial` for the bar of the days after its last date.
template <class Partial>
void readQianlong(QIODevice& f, qint64 count, qint16 Period, qint32 DateFrom, qint32 DateTo, BarSeries& Bars,
                  Partial partial) {
    openDateWindow(DateFrom, DateTo);
    // Whole numbers in thousandths are always finite: no record has to be passed over for its values.
    // The file is read whole (a longer one MaxBars records at a time) and converted straight into the
    // caller's storage, refilled in place: a window reloading its series allocates nothing for the bars.
    std::vector<KLineRec> bars = Bars.release();
    const qint64 chunk = std::min<qint64>(count, MaxBars);
    const std::unique_ptr<char[]> bytes(new char[static_cast<size_t>(chunk * RecordSize)]);
    if (count <= MaxBars) {
        readRecords(f, RecordSize, 0, count, bytes.get());
        bars.resize(static_cast<size_t>(count));
        KLineRec* out = bars.data();
        size_t stored = 0;
        for (qint64 i = 0; i < count; ++i) {
            const char* r = bytes.get() + i * RecordSize;
            const qint32 date = int32At(r, 0);
            if (date >= DateFrom && date <= DateTo)
                qianlongBar(r, out[stored++]);
        }
        bars.resize(stored);
    } else {
        LastItems<KLineRec> kept(bars, MaxBars);
        for (qint64 first = 0; first < count; first += chunk) {
            const qint64 n = std::min(chunk, count - first);
            readRecords(f, RecordSize, first, n, bytes.get());
            for (qint64 i = 0; i < n; ++i) {
                const char* r = bytes.get() + i * RecordSize;
                const qint32 date = int32At(r, 0);
                if (date >= DateFrom && date <= DateTo)
                    kept.push(qianlongBar(r));
            }
        }
        kept.finish();
    }

    if ((Period == PeriodWeek || Period == PeriodMonth) && !bars.empty() &&
        bars.size() < static_cast<size_t>(MaxBars)) {
        KLineRec bar;
        if (partial(bars.back().DateNum, bar))
            bars.push_back(bar);
    }
    Bars.assign(std::move(bars));
}

bool partialBarOfFile(const QString& file, qint32 LastDate, KLineRec& Bar) {
    if (file.isEmpty())
        return false;
    QFile f(file);
    const qint64 count = openRecordFile(f, RecordSize);
    return partialBarOf(f, count, LastDate, Bar);
}

} // namespace

ReadStatus ReadQianlongQuotes(const QString& Path, const QString& Code, qint16 Period, qint32 DateFrom,
                              qint32 DateTo, BarSeries& Bars, ProgramVariant variant) {
    const QianlongBook book = qianlongBook(Path, Code, Period, variant);
    if (book.file.isEmpty())
        return ReadStatus::NoFile;
    QFile f(book.file);
    const qint64 count = openRecordFile(f, RecordSize);
    if (count < 1)
        return ReadStatus::NoFile;
    // The days of the partial bar come from the daily file of the same market as the file read.
    readQianlong(f, count, Period, DateFrom, DateTo, Bars, [&](qint32 lastDate, KLineRec& bar) {
        return partialBarOfFile(qianlongDailyOf(Path, book), lastDate, bar);
    });
    return ReadStatus::Read;
}

ReadStatus ReadQianlongBytes(QByteArrayView file, QByteArrayView daily, qint16 Period, qint32 DateFrom,
                             qint32 DateTo, BarSeries& Bars) {
    MemoryFile f(file);
    const qint64 count = recordCount(f.device(), RecordSize);
    if (count < 1)
        return ReadStatus::NoFile;
    readQianlong(f.device(), count, Period, DateFrom, DateTo, Bars, [&](qint32 lastDate, KLineRec& bar) {
        MemoryFile d(daily);
        return partialBarOf(d.device(), recordCount(d.device(), RecordSize), lastDate, bar);
    });
    return ReadStatus::Read;
}

bool BuildPartialBar(const QString& Path, qint32 LastDate, const QString& Code, const QString& Source,
                     KLineRec& Bar, ProgramVariant variant) {
    if (Source != QStringLiteral("钱龙"))
        return false;
    return partialBarOfFile(qianlongFile(Path, Code, PeriodDay, variant), LastDate, Bar);
}

} // namespace marketdata
