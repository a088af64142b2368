// Buy/sell system 1 and the series extremes.
#include "indicators/indicator_values.h"
#include "indicators/indicators.h"
#include "series_fixture.h"

#include <gtest/gtest.h>

using namespace indicators;
using namespace indicators::testing;
using platform::RecordedOp;

TEST(BuySell1, CrossingsAtTheirInclusiveLimits) {
    const BarSeries bars = flatBars(std::vector<float>(30, 10));
    KdjValues k{Values(MaxBars + 2, 0), Values(MaxBars + 2, 0), Values(MaxBars + 2, 0)};
    auto set = [&](int v, float K, float D) {
        k.K[size_t(v)] = K;
        k.D[size_t(v)] = D;
    };
    set(1, 10, 15);
    set(2, 20, 19.5f); // crosses up at K = 20: buy at bar 11
    set(4, 80.5f, 80);
    set(5, 79, 79.5f); // crosses down after 80.5 / 80: sell at bar 14
    set(7, 10, 15);
    set(8, 20.01f, 19); // K above 20: no buy
    set(10, 81, 79.9f);
    set(11, 70, 75); // D before below 80: no sell
    const auto marks = computeBuySell1Marks(wholeView(bars, 40, 4), k, 2, 30, 9);
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_TRUE(marks[0].buy);
    EXPECT_EQ(marks[0].bar, 11);
    EXPECT_EQ(marks[0].slot, 9); // first possible mark: x = W x N, one slot left of bar F + N
    EXPECT_FALSE(marks[1].buy);
    EXPECT_EQ(marks[1].bar, 14);
    EXPECT_EQ(marks[1].slot, 12);
}

TEST(BuySell1, MarksPrintedOneSlotLeftBelowTheLowAndCaptionSet) {
    // Falling for 20 bars, then rising: K crosses D upward in the low zone.
    const BarSeries bars = barsFrom(40, [](int i) { return i <= 20 ? 100.0 - 2 * i : 60.0 + 3 * (i - 20); });
    const IndicatorView view = wholeView(bars, 50, 4);
    const auto marks = computeBuySell1Marks(view, computeKdj(view, 40, 9), 2, 40, 9);
    ASSERT_FALSE(marks.empty());
    ASSERT_TRUE(marks[0].buy);

    Pane pane(540, 120, 40); // W = 10
    QString caption;
    DrawBuySell1(pane.pic, view, 9, [&](const QString& c) { caption = c; });
    EXPECT_EQ(caption, QStringLiteral("买卖系统-1"));
    EXPECT_DOUBLE_EQ(pane.pic.ScaleTop(), 120); // no scale of its own
    EXPECT_EQ(pane.pic.clsCount(), 0);
    const auto texts = opsOf(pane.pic, RecordedOp::Text, pane.pic.ForeColor());
    ASSERT_EQ(texts.size(), marks.size());
    EXPECT_EQ(texts[0].text, QStringLiteral("▲"));
    EXPECT_DOUBLE_EQ(texts[0].x1, 10.0 * marks[0].slot);
    // The text's share of the pane's height (12 of 300 pixels) as a price difference under the low.
    EXPECT_NEAR(texts[0].y1, bars.at(marks[0].bar).LowPrice - 0.04, 1e-9);
}

TEST(BuySell1, ShortSeriesNoDrawFlagAndNoPeriod) {
    const BarSeries bars = flatBars(std::vector<float>(10, 5));
    QString caption;
    auto setCaption = [&](const QString& c) { caption = c; };
    Pane a;
    DrawBuySell1(a.pic, wholeView(bars, 20, 4), 9, setCaption);
    EXPECT_EQ(caption, QStringLiteral("买卖系统-1"));
    EXPECT_TRUE(a.pic.ops().empty());

    caption.clear();
    DrawBuySell1(a.pic, wholeView(bars, 20, 4, 0, 0), 9, setCaption);
    EXPECT_TRUE(caption.isEmpty());
    DrawBuySell1(a.pic, wholeView(bars, 20, 4), 0, setCaption);
    EXPECT_TRUE(caption.isEmpty());
}

TEST(SeriesExtremes, TiesWindowsAndFieldNames) {
    std::vector<BarSpec> s;
    for (int i = 1; i <= 25; ++i) {
        const float low = (i == 12 || i == 17) ? 3 : 5 + i;
        s.push_back(BarSpec{float(i), float(i), float(i == 14 || i == 18 ? 99 : 50), low, 1, 0});
    }
    const BarSeries bars = barsOf(s);
    EXPECT_EQ(SeriesLowBar(bars, 20, 11, "low"), 12); // the earliest of equal lows
    EXPECT_EQ(SeriesLow(bars, 20, 11, "low"), 3);
    EXPECT_EQ(SeriesHighBar(bars, 20, 11, "HIGH"), 14);
    EXPECT_EQ(SeriesHigh(bars, 20, 11, "High"), 99);
    EXPECT_EQ(SeriesHigh(bars, 20, 5, "close"), 20);
    EXPECT_EQ(SeriesLow(bars, 20, 5, "Open"), 16);
    // A window that starts before bar 1.
    EXPECT_EQ(SeriesLow(bars, 20, 21, "low"), -1);
    EXPECT_EQ(SeriesLowBar(bars, 20, 25, "low"), -1);
    EXPECT_EQ(SeriesHighBar(bars, 20, 25, "volume"), -1);
    // A name outside the four.
    EXPECT_EQ(SeriesLow(bars, 20, 5, "volume"), 0);
    EXPECT_EQ(SeriesHighBar(bars, 20, 5, "volume"), 0);
    // N = 0: the bar after LastBar, empty past the series.
    EXPECT_EQ(SeriesLow(bars, 20, 0, "low"), 26);
    EXPECT_EQ(SeriesLowBar(bars, 20, 0, "low"), 21);
    EXPECT_EQ(SeriesLow(bars, 25, 0, "low"), 0);
    // Past the last slot the comparisons are skipped.
    EXPECT_EQ(SeriesHigh(bars, MaxBars + 5, 10, "high"), 0);
}
