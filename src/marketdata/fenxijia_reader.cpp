// The Fenxijia store reader (source 2): one daily store per market with an index of stocks and 8 KB blocks
// of 32-byte records; weeks and months are built from the days.
#include "marketdata/fenxijia_records.h"
#include "marketdata/period_bars.h"
#include "marketdata/quote_paths.h"
#include "marketdata/quote_readers.h"
#include "marketdata/record_file.h"
#include "platform/byte_source.h"
#include "platform/rounding.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <vector>

namespace marketdata {

namespace {

constexpr int HeaderSize = 24;
constexpr int EntrySize = 64;
constexpr int RecordSize = FenxijiaRecordBytes;
constexpr int BlockSize = 8192;
constexpr int BlocksPerEntry = 25;

struct Entry {
    qint16 count = 0;
    std::array<qint16, BlocksPerEntry> blocks{};
    bool found = false;
};

// The store is read in few system calls: the header with the first index entries in one read, then each run
// of blocks in one.
constexpr qint64 HeadEntries = 128;
constexpr qint64 ChunkEntries = 1024;

// The first index entry whose code field begins with `code`; the search is bounded by the entries the
// file really holds, whatever the header claims. `bytes` holds the store's first bytes and is reused for
// the later entries; entry bytes the store no longer holds read as zeros.
Entry findEntry(platform::ByteSource& f, const QByteArray& code, qint32 lastEntry, qint64 size,
                std::vector<char>& bytes) {
    Entry entry;
    if (lastEntry < 0 || code.size() > 10)
        return entry;
    const qint64 held = (size - HeaderSize) / EntrySize;
    const qint64 entries = std::min<qint64>(static_cast<qint64>(lastEntry) + 1, held);
    qint64 from = 0; // the store offset of bytes[0]
    for (qint64 i = 0; i < entries; ++i) {
        const qint64 at = HeaderSize + i * EntrySize;
        if (at + EntrySize > from + static_cast<qint64>(bytes.size())) {
            const qint64 want = std::min(entries - i, ChunkEntries) * EntrySize;
            bytes.resize(static_cast<size_t>(want));
            const qint64 got = f.readAt(at, bytes.data(), want);
            std::fill(bytes.begin() + got, bytes.end(), char(0));
            from = at;
        }
        const char* e = bytes.data() + (at - from);
        if (std::memcmp(e, code.constData(), static_cast<size_t>(code.size())) != 0)
            continue;
        entry.found = true;
        entry.count = int16At(e, 10);
        for (int k = 0; k < BlocksPerEntry; ++k)
            entry.blocks[static_cast<size_t>(k)] = int16At(e, 14 + 2 * k);
        break;
    }
    return entry;
}

// The stock's records in an open store.
void readFenxijia(platform::ByteSource& f, const QString& Code, qint16 Period, qint32 DateFrom, qint32 DateTo,
                  BarSeries& Bars) {
    openDateWindow(DateFrom, DateTo);
    const qint64 size = f.size();

    std::vector<char> head(
        static_cast<size_t>(std::clamp<qint64>(size, 0, HeaderSize + HeadEntries * EntrySize)));
    const qint64 got = f.readAt(0, head.data(), static_cast<qint64>(head.size()));
    head.resize(static_cast<size_t>(got));
    // A store too short for its header reads as empty, as the missing bytes would be zeros.
    char header[HeaderSize] = {};
    if (got >= HeaderSize)
        std::memcpy(header, head.data(), HeaderSize);
    const qint64 dataStart = (static_cast<qint64>(int32At(header, 4)) - 8) * 512;
    const Entry entry = findEntry(f, Code.toLatin1(), int32At(header, 12), size, head);

    const bool daily = Period != PeriodWeek && Period != PeriodMonth;
    std::vector<KLineRec> days = daily ? Bars.release() : std::vector<KLineRec>();
    days.clear();
    const qint64 wanted = entry.found ? std::max<qint16>(entry.count, 0) : 0;
    // No more records than the entry's blocks hold, nor than the store holds.
    days.reserve(static_cast<size_t>(std::min<qint64>({wanted, BlocksPerEntry * 256, size / RecordSize})));
    DayDates dates;
    const bool nearest = platform::nearestRoundingHolds();
    qint64 taken = 0; // records of the entry read, kept or not: the entry's count bounds them
    // Records of one block, read straight into the days; false once the entry's count is reached.
    auto takeBlock = [&](const char* block, qint64 bytes) {
        const qint64 count = std::min(bytes / RecordSize, wanted - taken);
        const size_t held = days.size();
        days.resize(held + static_cast<size_t>(count));
        qint64 used = 0;
        const size_t n =
            fenxijiaBars(block, count, {DateFrom, DateTo}, nearest, dates, days.data() + held, used);
        days.resize(held + n);
        taken += used;
        return taken < wanted;
    };

    // Blocks that follow each other in the store (the usual layout) are read at once.
    std::unique_ptr<char[]> run; // only read into, never cleared
    qint64 runCapacity = 0;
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
        if (bytes > runCapacity) {
            run.reset(new char[static_cast<size_t>(bytes)]);
            runCapacity = bytes;
        }
        if (f.readAt(offset, run.get(), bytes) != bytes) {
            b += blocks;
            continue;
        }
        bool more = true;
        for (int i = 0; i < blocks && more; ++i)
            more = takeBlock(run.get() + static_cast<qint64>(i) * BlockSize,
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
    platform::ByteSource f(store);
    if (!f.isOpen())
        return ReadStatus::NoFile;
    readFenxijia(f, Code, Period, DateFrom, DateTo, Bars);
    return ReadStatus::Read;
}

ReadStatus ReadFenxijiaBytes(QByteArrayView store, const QString& Code, qint16 Period, qint32 DateFrom,
                             qint32 DateTo, BarSeries& Bars) {
    platform::ByteSource f(store);
    readFenxijia(f, Code, Period, DateFrom, DateTo, Bars);
    return ReadStatus::Read;
}

} // namespace marketdata
