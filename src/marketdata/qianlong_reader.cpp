// The Qianlong-layout reader (sources 0 and 3 to 10) and the partial week or month built from its daily
// file.
#include "marketdata/period_bars.h"
#include "marketdata/quote_paths.h"
#include "marketdata/quote_readers.h"
#include "marketdata/record_file.h"

#include <QFile>
#include <limits>

namespace marketdata {

namespace {

constexpr int RecordSize = 40;

KLineRec qianlongBar(const char* r) {
    KLineRec bar;
    bar.DateNum = int32At(r, 0);
    bar.OpenPrice = static_cast<float>(int32At(r, 4) / 1000.0);
    bar.HighPrice = static_cast<float>(int32At(r, 8) / 1000.0);
    bar.LowPrice = static_cast<float>(int32At(r, 12) / 1000.0);
    bar.ClosePrice = static_cast<float>(int32At(r, 16) / 1000.0);
    bar.Amount = static_cast<float>(int32At(r, 20));
    bar.Volume = static_cast<float>(int32At(r, 24));
    return bar;
}

void openWindow(qint32& from, qint32& to) {
    if (from == 0)
        from = 1;
    if (to == 0)
        to = 60000000;
}

} // namespace

ReadStatus ReadQianlongQuotes(const QString& Path, const QString& Code, qint16 Period, qint32 DateFrom,
                              qint32 DateTo, BarSeries& Bars, ProgramVariant variant) {
    openWindow(DateFrom, DateTo);
    const QString file = qianlongFile(Path, Code, Period, variant);
    if (file.isEmpty())
        return ReadStatus::NoFile;
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return ReadStatus::NoFile;
    const qint64 count = roundedRecordCount(f.size(), RecordSize);
    if (count < 1)
        return ReadStatus::NoFile;

    // The caller's storage is refilled in place: a window reloading its series allocates nothing.
    std::vector<KLineRec> bars = Bars.release();
    RecordWalker walker(f, RecordSize, count);
    if (count <= MaxBars) {
        bars.resize(static_cast<size_t>(count));
        size_t stored = 0;
        while (const char* r = walker.next()) {
            const qint32 date = int32At(r, 0);
            if (date >= DateFrom && date <= DateTo)
                bars[stored++] = qianlongBar(r);
        }
        bars.resize(stored);
    } else {
        LastItems<KLineRec> kept(bars, MaxBars);
        while (const char* r = walker.next()) {
            const qint32 date = int32At(r, 0);
            if (date >= DateFrom && date <= DateTo)
                kept.push(qianlongBar(r));
        }
        kept.finish();
    }
    f.close();

    if ((Period == PeriodWeek || Period == PeriodMonth) && !bars.empty() &&
        bars.size() < static_cast<size_t>(MaxBars)) {
        KLineRec partial;
        if (BuildPartialBar(Path, bars.back().DateNum, Code, QStringLiteral("钱龙"), partial, variant))
            bars.push_back(partial);
    }
    Bars.assign(std::move(bars));
    return ReadStatus::Read;
}

bool BuildPartialBar(const QString& Path, qint32 LastDate, const QString& Code, const QString& Source,
                     KLineRec& Bar, ProgramVariant variant) {
    if (Source != QStringLiteral("钱龙"))
        return false;
    const QString file = qianlongFile(Path, Code, PeriodDay, variant);
    if (file.isEmpty())
        return false;
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const qint64 count = roundedRecordCount(f.size(), RecordSize);
    if (count < 1)
        return false;

    KLineRec bar;
    bar.HighPrice = -std::numeric_limits<float>::infinity();
    bar.LowPrice = std::numeric_limits<float>::infinity();
    BackwardRecordWalker walker(f, RecordSize, count);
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

} // namespace marketdata
