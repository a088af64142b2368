// The number series at their boundaries.
#include "marketdata/number_series.h"

#include <gtest/gtest.h>

using namespace marketdata;

// Pins the number-series functions at the ends of their ranges. Fibonacci and LucasNext give an
// empty optional once the result would not fit in qint32: F(47) is 2971215073 and L(45) is
// 2537720636, both above 2147483647. Negative Fibonacci indexes follow F(-n) = (-1)^(n+1) F(n), so
// -2 gives -1. LucasNext(n) is expected to be L(n+1): 8 gives 76 and -1 gives L(0) = 2, while 0
// gives 0.
TEST(NumberSeries, FibonacciIsExactUpTo46AndFailsBeyond32Bits) {
    const struct {
        qint16 n;
        std::optional<qint32> expected;
    } cases[] = {
        {0, 0},
        {1, 1},
        {2, 1},
        {3, 2},
        {10, 55},
        {-1, 1},
        {-2, -1},
        {46, 1836311903},
        {-46, -1836311903},
        {45, 1134903170},
        {47, std::nullopt},
        {-47, std::nullopt},
        {-48, std::nullopt},
        {32767, std::nullopt},
        {-32768, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Fibonacci(c.n), c.expected) << c.n;
    // Every value up to 46 by the recurrence.
    qint64 a = 0, b = 1;
    // After step n, a holds F(n+1) and b holds F(n+2). b reaches F(48), which is past 32 bits, so
    // both are qint64.
    for (qint16 n = 0; n <= 46; ++n) {
        EXPECT_EQ(Fibonacci(n), a) << n;
        b = a + b;
        a = b - a;
    }
}

TEST(NumberSeries, LucasNextIsTheLucasNumberAfterN) {
    const struct {
        qint16 n;
        std::optional<qint32> expected;
    } cases[] = {
        {0, 0},
        {1, 3},
        {2, 4},
        {3, 7},
        {8, 76},
        {43, 1568397607},
        {44, std::nullopt},
        {32766, std::nullopt},
        {32767, std::nullopt},
        {-1, 2},
        {-60, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LucasNext(c.n), c.expected) << c.n;
}

TEST(NumberSeries, RatioLevelsOddNumbersAndNaturalDays) {
    EXPECT_EQ(FibRatio(0), 0.0f);
    EXPECT_EQ(FibRatio(1), 0.382f);
    EXPECT_EQ(FibRatio(2), 0.5f);
    EXPECT_EQ(FibRatio(3), 0.618f);
    EXPECT_EQ(FibRatio(4), 1.0f);
    EXPECT_EQ(FibRatio(5), 1.618f);
    EXPECT_EQ(FibRatio(6), 2.618f);
    // Past its table, FibRatio keeps the offset seen at 5 and 6: 32767 - 3.382 = 32763.618.
    EXPECT_EQ(FibRatio(32767), static_cast<float>(32763.618));
    EXPECT_EQ(FibRatio(-1), 0.0f);

    // OddNumber is 2n + 1 only up to 14999. 15000 already gives 0, even though 30001 would fit in
    // qint16.
    const std::pair<qint16, qint16> odd[] = {{0, 1}, {1, 3}, {14999, 29999}, {15000, 0}, {-3, 0}, {32767, 0}};
    for (const auto& [n, expected] : odd)
        EXPECT_EQ(OddNumber(n), expected) << n;

    const std::pair<qint16, qint16> natural[] = {{1, 7}, {2, 12}, {15, 150}, {30, 365},
                                                 {0, 0}, {31, 0}, {-1, 0}};
    for (const auto& [n, expected] : natural)
        EXPECT_EQ(NaturalDays(n), expected) << n;

    EXPECT_EQ(GoldRatio[3], 0.618f);
    EXPECT_EQ(EighthRatio[4], 0.875f);
    EXPECT_EQ(SynodicMonth, 29.5306);
}
