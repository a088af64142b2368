// Loading quotes: one stock of 5,000 daily bars from each layout, and every daily file of a folder of
// 4,000 stocks x 3,000 bars, each beside the floor of reading the same bytes raw.
#include "marketdata/quote_readers.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <memory>
#include <unistd.h>
#include <vector>

using namespace marketdata;

namespace {

// Each one-stock file holds 5,000 records, which is 200,000 bytes in the 40-byte layouts.
constexpr int StockBars = 5000;

// Weekdays only, starting 1990-01-01, a Monday: n = 6 gives 1 to 5 January and then 8 January.
std::vector<QDate> weekdays(int n) {
    std::vector<QDate> out;
    for (QDate d(1990, 1, 1); int(out.size()) < n; d = d.addDays(1))
        if (d.dayOfWeek() <= 5)
            out.push_back(d);
    return out;
}

// YYYYMMDD: 1990-01-08 becomes 19900108.
qint32 dateNum(const QDate& d) {
    return d.year() * 10000 + d.month() * 100 + d.day();
}

// Every field is written little-endian, whatever the host's byte order.
void put32(char* at, qint32 v) {
    qToLittleEndian(v, at);
}

QByteArray records40(int n, bool shenglong) {
    // n zero-filled 40-byte records. Seven fields fill bytes 0 to 27, and the last 12 bytes stay
    // zero.
    QByteArray out(qsizetype(n) * 40, '\0');
    const std::vector<QDate> days = weekdays(n);
    for (int i = 0; i < n; ++i) {
        char* r = out.data() + qsizetype(i) * 40;
        // p runs from 10000 to 14999, so at i = 0 the non-Shenglong record holds 10000, 10200,
        // 9900 and 10050.
        const qint32 p = 10000 + (i * 37) % 5000;
        put32(r, dateNum(days[size_t(i)]));
        put32(r + 4, p);
        // The Shenglong flag writes the same three values, p + 200, p - 100 and p + 50, in a
        // rotated order: p + 50, p + 200, p - 100.
        put32(r + 8, shenglong ? p + 50 : p + 200);
        put32(r + 12, shenglong ? p + 200 : p - 100);
        put32(r + 16, shenglong ? p - 100 : p + 50);
        put32(r + 20, 1000000 + i);
        put32(r + 24, 10000 + i);
    }
    return out;
}

// A Fenxijia store with one stock of n days in consecutive blocks.
QByteArray fenxijiaStore(int n) {
    // 256 records of 32 bytes fill one 8,192-byte block. 5,000 days need 20 blocks, giving a file
    // of 512 + 20 x 8,192 = 164,352 bytes.
    const int blocks = (n + 255) / 256;
    QByteArray out(512 + qsizetype(blocks) * 8192, '\0');
    put32(out.data() + 4, 9); // data area at 512
    put32(out.data() + 12, 0);
    // The stock's entry starts at byte 24: a ten-byte space-padded code, the day count at +10,
    // then 25 two-byte block numbers from +14.
    char* entry = out.data() + 24;
    std::memcpy(entry, "600000    ", 10);
    qToLittleEndian(qint16(n), entry + 10);
    // Used slots list blocks 0, 1, 2 and so on in order, and the rest hold -1. With 25 slots this
    // layout holds at most 6,400 days.
    for (int b = 0; b < 25; ++b)
        qToLittleEndian(qint16(b < blocks ? b : -1), entry + 14 + 2 * b);
    const std::vector<QDate> days = weekdays(n);
    for (int i = 0; i < n; ++i) {
        // Records follow each other without gaps from byte 512, so block b starts at 512 + b x
        // 8,192, matching its slot.
        char* r = out.data() + 512 + qsizetype(i) * 32;
        // Midnight of the day in seconds since 1970-01-01: 1990-01-01 is 7,305 days later, which
        // gives 631,152,000.
        put32(r, qint32(QDate(1970, 1, 1).daysTo(days[size_t(i)]) * 86400));
        // Every record gets the same six floats, stored as their bit patterns.
        const float values[] = {10.0f, 10.5f, 9.8f, 10.2f, 123456.0f, 1.0e6f};
        for (int k = 0; k < 6; ++k) {
            qint32 bits;
            std::memcpy(&bits, &values[k], 4);
            put32(r + 4 + 4 * k, bits);
        }
    }
    return out;
}

// One comma-separated, CRLF-ended line for each weekday, where only the date form differs between
// layouts.
QByteArray textFile(int n, const char* layout) {
    QByteArray out;
    const std::vector<QDate> days = weekdays(n);
    for (int i = 0; i < n; ++i) {
        const QDate& d = days[size_t(i)];
        QByteArray date;
        // CSV writes 1990/01/02, GET writes 01/02/1990, and any other layout writes the bare
        // number 19900102.
        if (qstrcmp(layout, "CSV") == 0)
            date = d.toString("yyyy/MM/dd").toLatin1();
        else if (qstrcmp(layout, "GET") == 0)
            date = d.toString("MM/dd/yyyy").toLatin1();
        else
            date = QByteArray::number(dateNum(d));
        // The second field is 10 + (i % 500) / 100 to two places, so i = 250 gives 12.50.
        out += date + "," + QByteArray::number(10 + (i % 500) / 100.0, 'f', 2) + ",10.50,9.80,10.20," +
               QByteArray::number(100000 + i) + ",0\r\n";
    }
    return out;
}

void writeFile(const QString& path, const QByteArray& bytes) {
    // The parent folders are made first, and a file that cannot be opened is skipped without
    // error.
    QDir().mkpath(path.left(path.lastIndexOf('/')));
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
}

// One temporary folder with the same stock in six layouts, each under the sub-path its reader is
// pointed at.
struct OneStockFolder {
    QTemporaryDir dir;
    OneStockFolder() {
        writeFile(dir.path() + "/data/shase/day/600000.day", records40(StockBars, false));
        writeFile(dir.path() + "/data/sh/day/600000.day", records40(StockBars, true));
        writeFile(dir.path() + "/DATA/SH/day.dat", fenxijiaStore(StockBars));
        writeFile(dir.path() + "/csv/600000.txt", textFile(StockBars, "CSV"));
        writeFile(dir.path() + "/get/600000.txt", textFile(StockBars, "GET"));
        writeFile(dir.path() + "/meta/600000.txt", textFile(StockBars, "METATEXT"));
    }
    QString path() const { return dir.path(); }
};

// Made on first use and kept until the program ends, shared by every one-stock benchmark.
const OneStockFolder& oneStock() {
    static OneStockFolder folder;
    return folder;
}

// The floor: the same file opened and read with plain read() into one reused buffer, then closed.
void rawRead(benchmark::State& state, const QString& file) {
    const QByteArray name = QFile::encodeName(file);
    // The 1 MiB buffer is larger than every file here, so each pass is one read of the whole file
    // and one read that returns 0.
    std::vector<char> buffer(size_t(1) << 20);
    qint64 bytes = 0;
    for (auto _ : state) {
        // Opening and closing sit inside the loop, so their cost counts in the floor too.
        const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            state.SkipWithError("cannot open the file");
            break;
        }
        // The loop stops at end of file (0) or on an error (-1).
        for (ssize_t n; (n = ::read(fd, buffer.data(), buffer.size())) > 0;)
            bytes += n;
        ::close(fd);
        benchmark::DoNotOptimize(buffer.data());
    }
    // bytes adds up the reads of every iteration, the total SetBytesProcessed expects.
    state.SetBytesProcessed(bytes);
}

void BM_RawRead_Qianlong(benchmark::State& state) {
    rawRead(state, oneStock().path() + "/data/shase/day/600000.day");
}
void BM_RawRead_Fenxijia(benchmark::State& state) {
    rawRead(state, oneStock().path() + "/DATA/SH/day.dat");
}
// Each text layout against the raw read of its own file (the METATEXT lines are two bytes shorter).
void BM_RawRead_TextCsv(benchmark::State& state) {
    rawRead(state, oneStock().path() + "/csv/600000.txt");
}
void BM_RawRead_TextGet(benchmark::State& state) {
    rawRead(state, oneStock().path() + "/get/600000.txt");
}
void BM_RawRead_TextMetaText(benchmark::State& state) {
    rawRead(state, oneStock().path() + "/meta/600000.txt");
}

void BM_Load_Qianlong(benchmark::State& state) {
    // bars is reused, and the counter shows the bar count of the last load.
    BarSeries bars;
    for (auto _ : state) {
        ReadQianlongQuotes(oneStock().path(), "600000", PeriodDay, 0, 0, bars);
        benchmark::DoNotOptimize(bars.data());
    }
    state.counters["bars"] = bars.BarCount();
}
void BM_Load_QianlongWeekWithPartial(benchmark::State& state) {
    // The weekly load reads the daily file as if it were weekly, then the partial bar from its end.
    BarSeries bars;
    // Written once, even though the benchmark function runs several times: StockBars - 3 weekly
    // records in the week folder.
    static const bool ready = [] {
        writeFile(oneStock().path() + "/data/shase/week/600000.wek", records40(StockBars - 3, false));
        return true;
    }();
    (void)ready;
    for (auto _ : state) {
        ReadQianlongQuotes(oneStock().path(), "600000", PeriodWeek, 0, 0, bars);
        benchmark::DoNotOptimize(bars.data());
    }
    state.counters["bars"] = bars.BarCount();
}
void BM_Load_QianlongMixedCaseFolders(benchmark::State& state) {
    // Folders copied from Windows in another case: each load matches them in the folder listings.
    static const QTemporaryDir dir;
    static const bool ready = [] {
        writeFile(dir.path() + "/Data/SHASE/Day/600000.day", records40(StockBars, false));
        writeFile(dir.path() + "/Data/SHASE/Week/600000.wek", records40(StockBars - 3, false));
        return true;
    }();
    (void)ready;
    BarSeries bars;
    // range(0) is PeriodDay or PeriodWeek, as registered with Arg.
    const qint16 period = static_cast<qint16>(state.range(0));
    for (auto _ : state) {
        ReadQianlongQuotes(dir.path(), "600000", period, 0, 0, bars);
        benchmark::DoNotOptimize(bars.data());
    }
    state.counters["bars"] = bars.BarCount();
}
void BM_Load_Shenglong(benchmark::State& state) {
    BarSeries bars;
    for (auto _ : state) {
        ReadShenglongQuotes(oneStock().path(), "600000", PeriodDay, 0, 0, bars);
        benchmark::DoNotOptimize(bars.data());
    }
    state.counters["bars"] = bars.BarCount();
}
void BM_Load_Fenxijia(benchmark::State& state) {
    BarSeries bars;
    for (auto _ : state) {
        ReadFenxijiaQuotes(oneStock().path(), "600000", PeriodDay, 0, 0, bars);
        benchmark::DoNotOptimize(bars.data());
    }
    state.counters["bars"] = bars.BarCount();
}
// The reader gets the layout's subfolder as its root along with the layout name. The other
// arguments are the same for every text load.
void textLoad(benchmark::State& state, const char* sub, const char* layout, qint16 period) {
    BarSeries bars;
    for (auto _ : state) {
        ReadTextQuotes(oneStock().path() + sub, "600000", period, 0, 0, layout, 1, bars);
        benchmark::DoNotOptimize(bars.data());
    }
    state.counters["bars"] = bars.BarCount();
}
void BM_Load_TextCsv(benchmark::State& state) {
    textLoad(state, "/csv", "CSV", PeriodDay);
}
void BM_Load_TextGet(benchmark::State& state) {
    textLoad(state, "/get", "GET", PeriodDay);
}
void BM_Load_TextMetaText(benchmark::State& state) {
    textLoad(state, "/meta", "METATEXT", PeriodDay);
}
// The weekly load reads the same GET daily lines.
void BM_Load_TextGetWeekly(benchmark::State& state) {
    textLoad(state, "/get", "GET", PeriodWeek);
}

// Each raw read is registered next to the loads of its file, so the two appear together in the
// output.
BENCHMARK(BM_RawRead_Qianlong);
BENCHMARK(BM_Load_Qianlong);
BENCHMARK(BM_Load_QianlongWeekWithPartial);
BENCHMARK(BM_Load_QianlongMixedCaseFolders)->Arg(PeriodDay)->Arg(PeriodWeek);
BENCHMARK(BM_Load_Shenglong);
BENCHMARK(BM_RawRead_Fenxijia);
BENCHMARK(BM_Load_Fenxijia);
BENCHMARK(BM_RawRead_TextCsv);
BENCHMARK(BM_Load_TextCsv);
BENCHMARK(BM_RawRead_TextGet);
BENCHMARK(BM_Load_TextGet);
BENCHMARK(BM_RawRead_TextMetaText);
BENCHMARK(BM_Load_TextMetaText);
BENCHMARK(BM_Load_TextGetWeekly);

// The whole folder: 4,000 stocks x 3,000 bars x 40 bytes = 480 MB, made once per run.
constexpr int FolderStocks = 4000;
constexpr int FolderBars = 3000;

// Codes run 600000 to 603999: i = 42 is padded to 00042, giving 600042.
struct BigFolder {
    QTemporaryDir dir;
    QStringList codes;
    BigFolder() {
        // One 120,000-byte record array, 3,000 x 40, is written to every file.
        const QByteArray bytes = records40(FolderBars, false);
        for (int i = 0; i < FolderStocks; ++i) {
            const QString code = QStringLiteral("6%1").arg(i, 5, 10, QLatin1Char('0'));
            codes << code;
            writeFile(dir.path() + "/data/shase/day/" + code + ".day", bytes);
        }
    }
};

// Whichever folder benchmark runs first builds it, and the other reuses it.
const BigFolder& bigFolder() {
    static BigFolder folder;
    return folder;
}

void BM_Folder_RawRead(benchmark::State& state) {
    const BigFolder& folder = bigFolder();
    qint64 bytes = 0;
    for (auto _ : state) {
        // Each iteration reads all 4,000 files whole with QFile.
        for (const QString& code : folder.codes) {
            QFile f(folder.dir.path() + "/data/shase/day/" + code + ".day");
            f.open(QIODevice::ReadOnly);
            const QByteArray all = f.readAll();
            benchmark::DoNotOptimize(all.constData());
            bytes += all.size();
        }
    }
    state.SetBytesProcessed(bytes);
}
void BM_Folder_ReadQianlong(benchmark::State& state) {
    const BigFolder& folder = bigFolder();
    BarSeries bars;
    qint64 total = 0;
    for (auto _ : state) {
        for (const QString& code : folder.codes) {
            ReadQianlongQuotes(folder.dir.path(), code, PeriodDay, 0, 0, bars);
            total += bars.BarCount();
        }
    }
    // Bars x 40 gives the bytes the records take, which matches the raw folder read when every
    // file loads in full.
    state.SetBytesProcessed(total * 40);
}
// Both run exactly three iterations, each reading the whole folder.
BENCHMARK(BM_Folder_RawRead)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Folder_ReadQianlong)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
