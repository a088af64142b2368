// Replays built inputs through the quote-reader fuzz entries: empty, cut and garbage files, extreme field
// values, lying Fenxijia headers and long text lines. The entries abort on a broken invariant. The same
// inputs read from files and from memory give the same bars.
#include "marketdata/quote_readers.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

int QianlongReaderFuzz(const uint8_t* data, size_t size);
int ShenglongReaderFuzz(const uint8_t* data, size_t size);
int FenxijiaReaderFuzz(const uint8_t* data, size_t size);
int TextReaderFuzz(const uint8_t* data, size_t size);

using namespace marketdata;

namespace {

using Entry = int (*)(const uint8_t*, size_t);

int run(Entry entry, const QByteArray& bytes) {
    return entry(reinterpret_cast<const uint8_t*>(bytes.constData()), static_cast<size_t>(bytes.size()));
}

QByteArray randomBytes(uint64_t seed, int n) {
    QByteArray out;
    for (int i = 0; i < n; ++i) {
        seed = seed * 6364136223846793005ull + 1442695040888963407ull;
        out.append(static_cast<char>(seed >> 56));
    }
    return out;
}

QByteArray ints(std::initializer_list<qint32> values) {
    QByteArray out;
    for (qint32 v : values) {
        char b[4];
        qToLittleEndian(v, b);
        out.append(b, 4);
    }
    return out;
}

QByteArray rec40(std::initializer_list<qint32> seven) {
    return ints(seven) + QByteArray(12, '\0');
}

constexpr qint32 Min = std::numeric_limits<qint32>::min();
constexpr qint32 Max = std::numeric_limits<qint32>::max();

std::vector<QByteArray> recordInputs() {
    const QByteArray good =
        rec40({20030613, 1000, 1100, 900, 1050, 5, 6}) + rec40({20030616, 1000, 1100, 900, 1050, 5, 6});
    return {
        QByteArray(),
        QByteArray(1, '\0'),
        QByteArray(20, '\xff'),
        QByteArray(21, '\xff'),
        good,
        good.left(59),
        good + good.left(21),
        rec40({Min, Min, Min, Min, Min, Min, Min}) + rec40({Max, Max, Max, Max, Max, Max, Max}),
        rec40({-20030616, -1, -1, -1, -1, -1, -1}),
        randomBytes(1, 4000),
        randomBytes(2, 40 * 20003 + 7), // more records than the series holds
    };
}

std::vector<QByteArray> fenxijiaInputs() {
    auto header = [](qint32 b, qint32 e) { return ints({0, b, 0, e}) + QByteArray(8, '\0'); };
    auto entry = [](const char* code, qint16 count, std::initializer_list<qint16> blocks) {
        QByteArray e = QByteArray(code).leftJustified(10, ' ');
        char b[2];
        qToLittleEndian(count, b);
        e.append(b, 2).append(2, '\0');
        int n = 0;
        for (qint16 block : blocks) {
            qToLittleEndian(block, b);
            e.append(b, 2);
            ++n;
        }
        for (; n < 25; ++n)
            e.append("\xff\xff", 2);
        return e;
    };
    // A record: seconds since 1970, open, high, low, close, volume, amount (thousandths of a yuan), 4 unused.
    auto day = [](qint32 seconds, float volume) {
        QByteArray r = ints({seconds});
        for (float v : {10.0f, 11.0f, 9.0f, 10.5f, volume, 1000.0f}) {
            char b[4];
            qToLittleEndian(v, b);
            r.append(b, 4);
        }
        return r + QByteArray(4, '\0');
    };
    const QByteArray records = randomBytes(3, 8192 * 3);
    return {
        QByteArray(),
        header(9, 0),
        header(9, Max) + entry("600000", 32767, {0, 1, 2}),
        header(Min, 0) + entry("600000", 300, {0}),
        header(Max, 0) + entry("600000", 300, {0}),
        header(9, 0) + entry("600000", -5, {0}) + QByteArray(512 - 88, '\0') + records,
        header(9, 0) + entry("600000", 6400, {0, 1, 2, 0, 1, 2, -2, 32767, -32768}) +
            QByteArray(512 - 88, '\0') + records,
        header(8, 1) + entry("60", 10, {0}) + entry("600000", 10, {0}) + records,
        // Two days of one week whose volumes sum past the float range: no week may hold the infinity.
        header(9, 0) + entry("600000", 2, {0}) + QByteArray(512 - 88, '\0') + day(1055721600, 3e38f) +
            day(1055808000, 3e38f),
        randomBytes(4, 20000),
    };
}

// The first byte picks the layout and the period, as the text entry reads it.
std::vector<QByteArray> textInputs() {
    return {
        QByteArray(),
        QByteArray(1, '\0'),
        QByteArray("\x02") + "20030616,1,2,3,4,5,6\r\n",
        QByteArray("\x01") + "06/16/2003 1 2 3 4 5 6\n02/30/2003 1 1 1 1 1 1\n",
        QByteArray("\x0a") + "2003/06/16" + QByteArray(100000, ',') + "\r\n",
        QByteArray("\x12") + QByteArray(300000, '9'),
        QByteArray("\x03") + QByteArray(30000, '\n'),
        QByteArray("\x02") + "1e999999,-1e999999,nan,inf,0x10,1d5,--,++\r\n",
        QByteArray("\x00", 1) + randomBytes(5, 50000),
    };
}

} // namespace

TEST(QuoteReadersFuzz, RecordLayouts) {
    for (const QByteArray& input : recordInputs()) {
        EXPECT_EQ(run(QianlongReaderFuzz, input), 0) << input.size();
        EXPECT_EQ(run(ShenglongReaderFuzz, input), 0) << input.size();
    }
}

// The entry's first byte picks one of three codes and one of three periods: every store is read all nine
// ways.
TEST(QuoteReadersFuzz, FenxijiaStores) {
    for (const QByteArray& input : fenxijiaInputs())
        for (char way = 0; way < 9; ++way)
            EXPECT_EQ(run(FenxijiaReaderFuzz, way + input), 0) << input.size() << ' ' << int(way);
}

// Each text input is read as both programs read it (bit 5 of the first byte).
TEST(QuoteReadersFuzz, TextFiles) {
    for (QByteArray input : textInputs()) {
        EXPECT_EQ(run(TextReaderFuzz, input), 0) << input.size();
        if (!input.isEmpty()) {
            input[0] = char(input[0] ^ 0x20);
            EXPECT_EQ(run(TextReaderFuzz, input), 0) << input.size();
        }
    }
}

namespace {

void expectSameBars(const BarSeries& fromFile, const BarSeries& fromMemory, const std::string& what) {
    ASSERT_EQ(fromMemory.BarCount(), fromFile.BarCount()) << what;
    // An empty series may hold no storage, and memcmp must not see its null pointer even for no bytes.
    if (fromFile.BarCount() > 0) {
        ASSERT_EQ(
            std::memcmp(fromMemory.data(), fromFile.data(), sizeof(KLineRec) * size_t(fromFile.BarCount())),
            0)
            << what;
    }
}

void put(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(path.left(path.lastIndexOf('/')));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

} // namespace

// The fuzz programs read from memory; the windows read files. Both go through one parser, and give the
// same bars to the bit on every fuzz input.
TEST(QuoteReadersFuzz, MemoryReadsGiveTheBarsOfFileReads) {
    QTemporaryDir dir;
    const QString root = dir.path();
    for (const QByteArray& input : recordInputs()) {
        const QByteArray daily = input.left(input.size() / 2);
        put(root + "/data/shase/day/600000.day", daily);
        put(root + "/data/shase/week/600000.wek", input);
        put(root + "/data/sz/day/000001.day", input);
        for (qint16 period : {1, 2}) {
            BarSeries fromFile;
            BarSeries fromMemory;
            const ReadStatus a = ReadQianlongQuotes(root, "600000", period, 0, 0, fromFile);
            const ReadStatus b =
                ReadQianlongBytes(period == 1 ? daily : input, daily, period, 0, 0, fromMemory);
            EXPECT_EQ(a, b);
            expectSameBars(fromFile, fromMemory, "qianlong " + std::to_string(input.size()));
        }
        BarSeries fromFile;
        BarSeries fromMemory;
        EXPECT_EQ(ReadShenglongQuotes(root, "000001", 1, 20000101, 0, fromFile),
                  ReadShenglongBytes(input, 20000101, 0, fromMemory));
        expectSameBars(fromFile, fromMemory, "shenglong " + std::to_string(input.size()));
    }
    for (const QByteArray& input : fenxijiaInputs()) {
        put(root + "/DATA/SH/day.dat", input);
        for (qint16 period : {1, 3}) {
            BarSeries fromFile;
            BarSeries fromMemory;
            EXPECT_EQ(ReadFenxijiaQuotes(root, "600000", period, 0, 0, fromFile),
                      ReadFenxijiaBytes(input, "600000", period, 0, 0, fromMemory));
            expectSameBars(fromFile, fromMemory, "fenxijia " + std::to_string(input.size()));
        }
    }
    std::vector<QByteArray> texts = textInputs();
    texts.push_back(QByteArray("\x02") + "\xEF\xBB\xBF" +
                    "20030616,1,2,3,4\r20030617,1,2,3,4\r\n20030618,1,2");
    for (const QByteArray& input : texts) {
        if (input.isEmpty())
            continue;
        const QByteArray text = input.mid(1);
        put(root + "/600000.txt", text);
        for (const char* format : {"CSV", "GET", "METATEXT"}) {
            for (ProgramVariant v : {ProgramVariant::Quillon, ProgramVariant::Pennick}) {
                BarSeries fromFile;
                BarSeries fromMemory;
                ASSERT_EQ(ReadTextQuotes(root, "600000", 2, 0, 0, format, 1, fromFile, v), ReadStatus::Read);
                ASSERT_EQ(ReadTextBytes(text, 2, format, fromMemory, v), ReadStatus::Read);
                expectSameBars(fromFile, fromMemory, std::string("text ") + format);
            }
        }
    }
}
