// The byte-buffer number text against numText itself, on the values where a shortcut goes wrong: ties at
// the seventh digit, carries into the next power of ten, the edges of the positional form, prices in
// thousandths, whole volumes, and sweeps over random bit patterns and integers.
#include "platform/number_text.h"

#include <QByteArray>
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <random>

using namespace platform;

namespace {

QByteArray fast(float v) {
    char buf[NumCharsMax + 8];
    return QByteArray(buf, appendNumText(buf, v) - buf);
}
QByteArray fast(qint32 v) {
    char buf[NumCharsMax + 8];
    return QByteArray(buf, appendNumText(buf, v) - buf);
}
QByteArray reference(float v) {
    return numText(v).toLatin1();
}

void expectSame(float v) {
    ASSERT_EQ(fast(v), reference(v)) << "value " << double(v);
}

} // namespace

TEST(NumberChars, KnownTexts) {
    const struct {
        float v;
        const char* text;
    } cases[] = {
        {0.0f, " 0"},
        {-0.0f, " 0"},
        {12.5f, " 12.5"},
        {0.5f, " .5"},
        {-0.5f, "-.5"},
        {123456.0f, " 123456"},
        {15500000.0f, " 1.55E+07"},
        {10000000.0f, " 1E+07"},
        {9999999.5f, " 1E+07"},
        {0.001f, " .001"},
        {12345678.0f, " 1.234568E+07"},
        {1234567.5f, " 1234568"},
        {1234568.5f, " 1234568"},
        {-3.25f, "-3.25"},
        {100.0f, " 100"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fast(c.v), QByteArray(c.text)) << double(c.v);
    EXPECT_EQ(fast(qint32(20030616)), QByteArray(" 20030616"));
    EXPECT_EQ(fast(qint32(-7)), QByteArray("-7"));
    EXPECT_EQ(fast(std::numeric_limits<qint32>::min()), QByteArray("-2147483648"));
}

TEST(NumberChars, SameAsNumTextOnHardValues) {
    // Halves and their neighbours across the seven-digit boundary, and carries to the next power of ten.
    for (float base : {999999.5f, 1000000.5f, 1234567.5f, 8388607.5f, 9999998.5f, 9999999.5f}) {
        float v = base;
        for (int i = 0; i < 8; ++i) {
            expectSame(v);
            expectSame(-v);
            v = std::nextafter(v, 2e7f);
        }
    }
    // Every power of ten in the fast range, a step either side.
    for (int p = -8; p <= 20; ++p) {
        const float v = float(std::pow(10.0, p));
        expectSame(v);
        expectSame(std::nextafter(v, 0.0f));
        expectSame(std::nextafter(v, 1e30f));
    }
    // Prices in thousandths, as the 40-byte layouts give them, and whole volumes and amounts.
    // Every price below 1000 in thousandths (where a shorter path applies), then a wider stride.
    for (int k = 1; k < 1000000; ++k)
        expectSame(float(double(k) / 1000.0));
    for (int k = 1000000; k < 20000000; k += 97) {
        expectSame(float(double(k) / 1000.0));
        expectSame(-float(double(k) / 1000.0));
    }
    // Around the top of each decade, where half a float step comes closest to half a seventh-digit unit.
    for (int top : {1000, 10000, 100000, 1000000, 10000000}) {
        for (int k = top - 30000; k < top + 30000; ++k) {
            if (k > 0)
                expectSame(float(double(k) / 1000.0));
        }
    }
    // Neighbours of prices: floats a step off k / 1000 are no price and must not be taken for one.
    for (int k = 1; k < 1000000; k += 13) {
        const float v = float(double(k) / 1000.0);
        expectSame(std::nextafter(v, 0.0f));
        expectSame(std::nextafter(v, 1e9f));
    }
    for (qint64 k = 9990000; k < 10010000; k += 3)
        expectSame(float(k));
    for (qint64 k = 1; k < 4000000000LL; k = k * 3 + 1)
        expectSame(float(k));
    // Large whole floats whose dropped digits are exactly half (ties to even).
    for (float v : {12345675e3f, 12345665e3f, 1.00000005e8f, 2.5e17f, 9.9999995e18f, 1.7e19f, 3.0e38f})
        expectSame(v);
    for (float v : {std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::min(), 1e-7f,
                    std::numeric_limits<float>::max(), std::numeric_limits<float>::infinity(),
                    -std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()})
        expectSame(v);
}

TEST(NumberChars, SameAsNumTextOnRandomBitPatterns) {
    std::mt19937 random(20030616);
    for (int i = 0; i < 400000; ++i) {
        const quint32 bits = random();
        float v;
        std::memcpy(&v, &bits, sizeof v);
        expectSame(v);
    }
    // Concentrated on the magnitudes quote files hold.
    std::uniform_real_distribution<double> magnitude(-4, 12);
    for (int i = 0; i < 400000; ++i)
        expectSame(float(std::pow(10.0, magnitude(random))));
}

TEST(NumberChars, IntegersSameAsNumText) {
    const auto expectSameInt = [](qint32 v) { ASSERT_EQ(fast(v), numText(int(v)).toLatin1()) << v; };
    for (qint32 v : {0, 1, -1, 9, 10, -10, 99, 100, 9999999, 10000000, 99999999, 100000000, -100000000,
                     999999999, 1000000000, 2147483647, -2147483647, std::numeric_limits<qint32>::min()})
        expectSameInt(v);
    std::mt19937 random(19950102);
    for (int i = 0; i < 400000; ++i) {
        const auto v = qint32(random());
        expectSameInt(v);
        expectSameInt(v >> (i % 31)); // every length of digits
    }
}
