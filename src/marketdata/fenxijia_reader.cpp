// The Fenxijia store reader (source 2): one daily store per market with an index of stocks and 8 KB blocks
// of 32-byte records; weeks and months are built from the days.
#include "marketdata/period_bars.h"
#include "marketdata/quote_paths.h"
#include "marketdata/quote_readers.h"
#include "marketdata/record_file.h"
#include "platform/rounding.h"

#include <QFile>
#include <algorithm>
#include <array>
#include <cstring>

namespace marketdata {

namespace {

constexpr int HeaderSize = 24;
constexpr int EntrySize = 64;
constexpr int RecordSize = 32;
constexpr int BlockSize = 8192;
constexpr int BlocksPerEntry = 25;

float toCent(float value) {
    const double cents = platform::roundHalfEven(value * 100.0);
    // Up to 2^24 the cents are exact as a float and one float division rounds as the double one followed
    // by the cast (53 >= 2 * 24 + 2); the float division is the faster.
    if (cents >= -16777216.0 && cents <= 16777216.0)
        return static_cast<float>(cents) / 100.0f;
    return static_cast<float>(cents / 100.0);
}

// The seconds in whole days, to the nearest with halves to the even day, in integers (seconds >= 2 here).
qint64 daysOfSeconds(qint32 seconds) {
    qint64 days = seconds / 86400;
    const qint64 twiceRest = 2 * (seconds % 86400);
    if (twiceRest > 86400 || (twiceRest == 86400 && days % 2 == 1))
        ++days;
    return days;
}

// The date of the day those seconds round to. Records come in ascending days, and a day up to the 28th
// plus a few days stays in its month: most records skip the calendar arithmetic.
class DayDates {
public:
    qint32 dateOf(qint32 seconds) {
        const qint64 days = daysOfSeconds(seconds);
        const qint64 ahead = days - lastDays_;
        if (lastDate_ > 0 && ahead >= 0 && lastDate_ % 100 + ahead <= 28) {
            lastDate_ += static_cast<qint32>(ahead);
        } else {
            lastDate_ = dateNumFromDays(days);
        }
        lastDays_ = days;
        return lastDate_;
    }

private:
    qint64 lastDays_ = 0;
    qint32 lastDate_ = 0;
};

struct Entry {
    qint16 count = 0;
    std::array<qint16, BlocksPerEntry> blocks{};
    bool found = false;
};

// The first index entry whose code field begins with `code`; the search is bounded by the entries the
// file really holds, whatever the header claims.
Entry findEntry(QIODevice& f, const QByteArray& code, qint32 lastEntry) {
    Entry entry;
    if (lastEntry < 0 || code.size() > 10)
        return entry;
    const qint64 held = (f.size() - HeaderSize) / EntrySize;
    const qint64 entries = std::min<qint64>(static_cast<qint64>(lastEntry) + 1, held);
    RecordWalker walker(f, EntrySize, entries, HeaderSize);
    while (const char* e = walker.next()) {
        if (std::memcmp(e, code.constData(), static_cast<size_t>(code.size())) != 0)
            continue;
        entry.found = true;
        entry.count = int16At(e, 10);
        for (int i = 0; i < BlocksPerEntry; ++i)
            entry.blocks[static_cast<size_t>(i)] = int16At(e, 14 + 2 * i);
        break;
    }
    return entry;
}

// The stock's records in an open store.
void readFenxijia(QIODevice& f, const QString& Code, qint16 Period, qint32 DateFrom, qint32 DateTo,
                  BarSeries& Bars) {
    openDateWindow(DateFrom, DateTo);
    const qint64 size = f.size();

    // A store too short for its header reads as empty, as the missing bytes would be zeros.
    char header[HeaderSize] = {};
    readExactly(f, 0, header, HeaderSize);
    const qint64 dataStart = (static_cast<qint64>(int32At(header, 4)) - 8) * 512;
    const Entry entry = findEntry(f, Code.toLatin1(), int32At(header, 12));

    const bool daily = Period != PeriodWeek && Period != PeriodMonth;
    std::vector<KLineRec> days = daily ? Bars.release() : std::vector<KLineRec>();
    days.clear();
    const qint64 wanted = entry.found ? std::max<qint16>(entry.count, 0) : 0;
    // No more records than the entry's blocks hold, nor than the store holds.
    days.reserve(static_cast<size_t>(std::min<qint64>({wanted, BlocksPerEntry * 256, size / RecordSize})));
    DayDates dates;
    qint64 taken = 0; // records of the entry read, kept or not: the entry's count bounds them
    // Records of one block; false once the entry's count is reached.
    auto takeBlock = [&](const char* block, qint64 bytes) {
        for (qint64 k = 0; k + RecordSize <= bytes; k += RecordSize) {
            if (taken >= wanted)
                return false;
            ++taken;
            const char* r = block + k;
            const qint32 seconds = int32At(r, 0);
            if (seconds < 2)
                break;
            KLineRec bar;
            bar.DateNum = dates.dateOf(seconds);
            if (bar.DateNum < DateFrom || bar.DateNum > DateTo)
                continue;
            bar.OpenPrice = toCent(floatAt(r, 4));
            bar.HighPrice = toCent(floatAt(r, 8));
            bar.LowPrice = toCent(floatAt(r, 12));
            bar.ClosePrice = toCent(floatAt(r, 16));
            bar.Volume = floatAt(r, 20);
            bar.Amount = static_cast<float>(floatAt(r, 24) / 1000.0);
            if (isFiniteBar(bar))
                days.push_back(bar);
        }
        return taken < wanted;
    };

    // Blocks that follow each other in the store (the usual layout) are read at once.
    std::vector<char> run;
    for (int b = 0; b < BlocksPerEntry && taken < wanted;) {
        const qint16 number = entry.blocks[static_cast<size_t>(b)];
        if (number == -1)
            break;
        const qint64 offset = dataStart + static_cast<qint64>(number) * BlockSize;
        if (offset < 0 || offset >= size) {
            ++b;
            continue; // a block outside the store holds nothing
        }
        int blocks = 1;
        while (b + blocks < BlocksPerEntry && number + blocks != -1 &&
               entry.blocks[static_cast<size_t>(b + blocks)] == number + blocks &&
               offset + static_cast<qint64>(blocks + 1) * BlockSize <= size)
            ++blocks;
        // Only a lone block may be cut short by the end of the store.
        const qint64 bytes = std::min<qint64>(static_cast<qint64>(blocks) * BlockSize, size - offset);
        run.resize(static_cast<size_t>(bytes));
        if (!readExactly(f, offset, run.data(), bytes)) {
            b += blocks;
            continue;
        }
        bool more = true;
        for (int i = 0; i < blocks && more; ++i)
            more = takeBlock(run.data() + static_cast<qint64>(i) * BlockSize,
                             std::min<qint64>(BlockSize, bytes - static_cast<qint64>(i) * BlockSize));
        b += blocks;
    }

    // The count is the bars stored, not the entry's claim: empty records would reach the charts dated 0.
    Bars.assign(daily ? std::move(days) : buildPeriodBars(days, Period));
}

} // namespace

ReadStatus ReadFenxijiaQuotes(const QString& Path, const QString& Code, qint16 Period, qint32 DateFrom,
                              qint32 DateTo, BarSeries& Bars) {
    const QString store = fenxijiaStore(Path, Code);
    if (store.isEmpty())
        return ReadStatus::NoFile;
    QFile f(store);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return ReadStatus::NoFile;
    readFenxijia(f, Code, Period, DateFrom, DateTo, Bars);
    return ReadStatus::Read;
}

ReadStatus ReadFenxijiaBytes(QByteArrayView store, const QString& Code, qint16 Period, qint32 DateFrom,
                             qint32 DateTo, BarSeries& Bars) {
    MemoryFile f(store);
    readFenxijia(f.device(), Code, Period, DateFrom, DateTo, Bars);
    return ReadStatus::Read;
}

} // namespace marketdata
