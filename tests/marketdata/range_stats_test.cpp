// RangeStats: the window of bars, the start values, the lowest positive low above 10000, and the cut at
// the last slot.
#include "marketdata/quote_readers.h"

#include <gtest/gtest.h>

using namespace marketdata;

namespace {
BarSeries series(std::initializer_list<KLineRec> bars) {
    BarSeries s;
    for (const KLineRec& b : bars)
        s.append(b);
    return s;
}
KLineRec bar(float high, float low, float volume) {
    return KLineRec{20030101, low, high, high, low, volume, 0};
}
} // namespace

TEST(RangeStats, MeasuresTheWindowOnly) {
    const BarSeries s =
        series({bar(50, 1, 900), bar(12, 9, 100), bar(15, 8, 300), bar(11, 10, 200), bar(99, 0.5f, 5)});
    // Last 4, offset 1, span 2: bars 1..3.
    RangeStatsResult r = RangeStats(s, 4, 1, 2);
    EXPECT_FLOAT_EQ(r.MaxHigh, 50);
    EXPECT_FLOAT_EQ(r.MinLow, 1);
    EXPECT_FLOAT_EQ(r.MaxVol, 900);
    // Last 5, offset 0, span 2: bars 3..5.
    r = RangeStats(s, 5, 0, 2);
    EXPECT_FLOAT_EQ(r.MaxHigh, 99);
    EXPECT_FLOAT_EQ(r.MinLow, 0.5f);
    EXPECT_FLOAT_EQ(r.MaxVol, 300);
}

TEST(RangeStats, LowsAboveTenThousandAreKept) {
    const BarSeries s = series({bar(12500, 11800, 1), bar(12900, 12100, 2)});
    const RangeStatsResult r = RangeStats(s, 2, 0, 80);
    EXPECT_FLOAT_EQ(r.MinLow, 11800);
    EXPECT_FLOAT_EQ(r.MaxHigh, 12900);
}

TEST(RangeStats, StartValuesWithoutPositiveLowsOrBars) {
    const BarSeries zeroLows = series({bar(5, 0, 10), bar(6, -1, 20)});
    RangeStatsResult r = RangeStats(zeroLows, 2, 0, 10);
    EXPECT_FLOAT_EQ(r.MinLow, 10000);
    EXPECT_FLOAT_EQ(r.MaxHigh, 6);

    r = RangeStats(zeroLows, 2, 5, 1); // window 1-4..-3: start above end
    EXPECT_FLOAT_EQ(r.MaxHigh, 0);
    EXPECT_FLOAT_EQ(r.MinLow, 10000);
    EXPECT_FLOAT_EQ(r.MaxVol, -1000000000.0f);
}

TEST(RangeStats, NegativeOffsetRunsIntoEmptySlotsAndStopsAtTheLastSlot) {
    const BarSeries s = series({bar(5, 4, 10), bar(6, 3, 20)});
    RangeStatsResult r = RangeStats(s, 2, -30, 40);
    EXPECT_FLOAT_EQ(r.MaxHigh, 6);
    EXPECT_FLOAT_EQ(r.MinLow, 3);
    EXPECT_FLOAT_EQ(r.MaxVol, 20);
    // A window past the last slot is cut there.
    r = RangeStats(s, 20000, -5000, 30000);
    EXPECT_FLOAT_EQ(r.MaxHigh, 6);
    EXPECT_FLOAT_EQ(r.MaxVol, 20);
    r = RangeStats(s, 32000, -32000, 32000); // starts past the last slot: an empty window
    EXPECT_FLOAT_EQ(r.MaxHigh, 0);
    EXPECT_FLOAT_EQ(r.MaxVol, -1000000000.0f);
    r = RangeStats(s, -32000, 32000, -32000);
    EXPECT_FLOAT_EQ(r.MinLow, 10000);
}
