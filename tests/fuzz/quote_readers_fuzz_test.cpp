// Replays built inputs through the quote-reader fuzz entries: empty, cut and garbage files, extreme field
// values, lying Fenxijia headers and long text lines. The entries abort on a broken invariant.
#include <QByteArray>
#include <QtEndian>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

int QianlongReaderFuzz(const uint8_t* data, size_t size);
int ShenglongReaderFuzz(const uint8_t* data, size_t size);
int FenxijiaReaderFuzz(const uint8_t* data, size_t size);
int TextReaderFuzz(const uint8_t* data, size_t size);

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

} // namespace

TEST(QuoteReadersFuzz, RecordLayouts) {
    for (const QByteArray& input : recordInputs()) {
        EXPECT_EQ(run(QianlongReaderFuzz, input), 0) << input.size();
        EXPECT_EQ(run(ShenglongReaderFuzz, input), 0) << input.size();
    }
}

TEST(QuoteReadersFuzz, FenxijiaStores) {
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
    const QByteArray records = randomBytes(3, 8192 * 3);
    const QByteArray inputs[] = {
        QByteArray(),
        header(9, 0),
        header(9, Max) + entry("600000", 32767, {0, 1, 2}),
        header(Min, 0) + entry("600000", 300, {0}),
        header(Max, 0) + entry("600000", 300, {0}),
        header(9, 0) + entry("600000", -5, {0}) + QByteArray(512 - 88, '\0') + records,
        header(9, 0) + entry("600000", 6400, {0, 1, 2, 0, 1, 2, -2, 32767, -32768}) +
            QByteArray(512 - 88, '\0') + records,
        header(8, 1) + entry("60", 10, {0}) + entry("600000", 10, {0}) + records,
        randomBytes(4, 20000),
    };
    for (const QByteArray& input : inputs)
        EXPECT_EQ(run(FenxijiaReaderFuzz, input), 0) << input.size();
}

TEST(QuoteReadersFuzz, TextFiles) {
    const QByteArray inputs[] = {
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
    for (const QByteArray& input : inputs)
        EXPECT_EQ(run(TextReaderFuzz, input), 0) << input.size();
}
