// EXPMA, the averages, the channel, the bands and the trend fit: values and placement over the candles.
#include "indicators/indicator_values.h"
#include "indicators/indicators.h"
#include "series_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <set>
#include <tuple>

using namespace indicators;
using namespace indicators::testing;

namespace {
// Opens 1..n, closes ten times higher, so an average of the open is told from one of the close.
BarSeries openCloseBars(int n) {
    std::vector<BarSpec> s;
    for (int i = 1; i <= n; ++i)
        s.push_back(BarSpec{float(i), float(10 * i), float(10 * i + 1), float(i - 1), float(100 * i), 0});
    return barsOf(s);
}
} // namespace

TEST(Ma, FirstAverageOfTheOpenAtBarNPlusOne) {
    const BarSeries bars = openCloseBars(10);
    const Values ma = computeMovingAverage(wholeView(bars, 20, 4), 1, 10, 5, BarField::Open);
    EXPECT_EQ(ma[5], 0);
    EXPECT_FLOAT_EQ(ma[6], 4); // opens 2..6
    EXPECT_FLOAT_EQ(ma[10], 8);

    Pane p(240, 20, 0); // W = 10
    DrawMa(p.pic, wholeView(bars, 20, 4), ValueRange{30, -10}, 5, C1);
    EXPECT_EQ(p.pic.clsCount(), 0);
    EXPECT_DOUBLE_EQ(p.pic.ScaleTop(), 30);
    EXPECT_DOUBLE_EQ(p.pic.ScaleHeight(), -40);
    const auto lines = linesOf(p.pic, C1);
    ASSERT_EQ(lines.size(), 4u);       // bars 6..9 to their next bar
    EXPECT_DOUBLE_EQ(lines[0].x1, 60); // at the candle's slot
    EXPECT_DOUBLE_EQ(lines[0].y1, 4);
    EXPECT_DOUBLE_EQ(lines[0].x2, 70);
    EXPECT_DOUBLE_EQ(lines.back().x2, 100); // ends at the last bar
}

TEST(Ma, AveragesStopAtTheNewestBarBeforeBlankSlots) {
    // Three blank slots after the newest bar: the averages there take the blanks' zeros in and are not 0,
    // yet neither line reaches past the newest bar (bar 10 at x = 100).
    const BarSeries bars = openCloseBars(10);
    const IndicatorView view = wholeView(bars, 20, 4, -3);
    EXPECT_NE(computeMovingAverage(view, 1, 13, 5, BarField::Open)[11], 0);
    EXPECT_NE(computeMovingAverage(view, 1, 13, 5, BarField::Volume)[12], 0);
    for (const bool volume : {false, true}) {
        Pane p(240, 20, 0); // W = 10
        if (volume)
            DrawVolMa(p.pic, view, ValueRange{1000, 0}, 5, C1);
        else
            DrawMa(p.pic, view, ValueRange{30, -10}, 5, C1);
        const auto lines = linesOf(p.pic, C1);
        ASSERT_EQ(lines.size(), 4u) << volume; // bars 6..9 to their next bar
        EXPECT_DOUBLE_EQ(lines.back().x2, 100) << volume;
        for (const auto& l : lines)
            EXPECT_LE(std::max(l.x1, l.x2), 100) << volume;
    }
}

TEST(Ma, ZeroAverageInterruptsTheLine) {
    std::vector<BarSpec> s;
    for (float o : {1.f, 1.f, 1.f, -1.f, -1.f, 2.f, 2.f, 2.f})
        s.push_back(BarSpec{o, o, o, o, 1, 0});
    const BarSeries bars = barsOf(s);
    // MA(2): bar 5 averages 1 and -1 to 0... bar 5 is (-1 + -1) / 2; bar 4 is (1 - 1) / 2 = 0.
    Pane p(240);
    DrawMa(p.pic, wholeView(bars, 20, 4), ValueRange{5, -5}, 2, C1);
    for (const auto& l : linesOf(p.pic, C1))
        EXPECT_NE(l.x1, 40); // bar 4's average is 0: no segment starts there
}

TEST(Ma, EveryNonZeroAverageStartsASegmentToTheNextBarsAndNoOtherDoes) {
    // Averages of one bar (the volume itself), zero at random places: single zeros, runs of zeros, long
    // stretches without one (past four and eight values), zero volumes of either sign, at the first and last
    // bars. Bar i is at x = i (W = 1, the first bar in view is 1); the segments drawn must be exactly those
    // from each bar 2 .. n - 1 with a non-zero average to the next bar, read here one bar at a time.
    const int n = 236;
    std::mt19937 rng(11);
    std::uniform_int_distribution<int> percent(0, 99), run(1, 12);
    for (int trial = 0; trial < 300; ++trial) {
        const int zeroChance = trial % 6 == 0 ? 2 : trial % 6 == 1 ? 60 : 15;
        std::vector<BarSpec> rows;
        std::vector<float> v(size_t(n + 1), 0.f); // bar i's volume at v[i]
        for (int i = 1; i <= n;) {
            const bool zeros = percent(rng) < zeroChance;
            for (int k = run(rng); k > 0 && i <= n; --k, ++i)
                v[size_t(i)] = zeros ? (percent(rng) < 50 ? 0.f : -0.f) : float(1 + percent(rng));
        }
        if (trial % 5 == 1)
            v[size_t(n - 1)] = 0; // the last bar that could start a segment
        if (trial % 5 == 2)
            v[2] = 0; // the first
        for (int i = 1; i <= n; ++i)
            rows.push_back(BarSpec{1, 1, 1, 1, v[size_t(i)], 0});
        const BarSeries bars = barsOf(rows);
        Pane p(240);
        DrawVolMa(p.pic, wholeView(bars, n + 1, 3), ValueRange{200, -200}, 1, C1);
        std::multiset<std::tuple<double, double, double, double>> drawn, expected;
        for (const auto& l : linesOf(p.pic, C1))
            drawn.emplace(l.x1, l.y1, l.x2, l.y2);
        for (int i = 2; i <= n - 1; ++i) {
            if (v[size_t(i)] != 0)
                expected.emplace(i, v[size_t(i)], i + 1, v[size_t(i + 1)]);
        }
        ASSERT_EQ(drawn, expected) << "trial " << trial;
    }
}

TEST(Ma, EveryAverageIsTheWindowsSumDividedByN) {
    // Each average must be float(sum / N) of its window summed afresh, in series whose sums are exact: prices
    // in cents, volumes, runs of neighbouring floats (whose means lie halfway between two floats), tiny
    // values down among the denormals and huge ones up to the largest float; over a view longer than the
    // series (the empty bars after it count as zeros).
    std::mt19937 rng(3);
    std::uniform_int_distribution<int> cents(1, 900000), coin(0, 1);
    for (int kind = 0; kind < 5; ++kind) {
        std::vector<BarSpec> rows;
        float previous = 1;
        for (int i = 0; i < 2000; ++i) {
            const float c = float(cents(rng));
            const float v = kind == 0   ? c / 100
                            : kind == 1 ? c
                            : kind == 2 ? (coin(rng) ? std::nextafter(previous, 1e30f) : previous)
                            : kind == 3 ? c * 1e-40f
                                        : c * 3.7e32f;
            rows.push_back(BarSpec{v, v, v, v, v, 0});
            previous = v;
        }
        const BarSeries bars = barsOf(rows);
        for (const int N : {1, 2, 3, 5, 7, 10, 60, 250}) {
            const Values ma = computeMovingAverage(wholeView(bars, 2000, 4, -40), 1, 2040, N, BarField::Open);
            for (int i = N + 1; i <= 2040; ++i) {
                double sum = 0;
                for (int j = i - N + 1; j <= i; ++j)
                    sum += double(bars.at(j).OpenPrice);
                ASSERT_EQ(ma[size_t(i)], float(sum / N)) << "kind " << kind << " N " << N << " bar " << i;
            }
        }
    }
}

TEST(VolMa, AveragesVolumeAndDrawsNothingForEmptySeries) {
    const BarSeries bars = openCloseBars(6);
    const Values ma = computeMovingAverage(wholeView(bars, 20, 4), 1, 6, 5, BarField::Volume);
    EXPECT_FLOAT_EQ(ma[6], 400);
    BarSeries none;
    Pane p;
    DrawVolMa(p.pic, wholeView(none, 20, 4), ValueRange{1000, 0}, 5, C1);
    EXPECT_TRUE(p.pic.ops().empty());
}

TEST(Expma, StartsFromTheFirstClose) {
    const BarSeries bars = flatBars({10, 13, 13});
    const Values e = computeExpma(wholeView(bars, 20, 4), 3, 2); // a = 2/3
    EXPECT_FLOAT_EQ(e[1], 10);
    EXPECT_FLOAT_EQ(e[2], 12);
    EXPECT_FLOAT_EQ(e[3], float(12 + 1.0 * 2 / 3));

    Pane p(240);
    DrawExpma(p.pic, wholeView(bars, 20, 4), ValueRange{20, 0}, ExpmaPeriods{2, 0}, colours());
    const auto lines = linesOf(p.pic, C1);
    ASSERT_EQ(lines.size(), 1u); // bar 2 only: the last value drawn is bar BarCount - 1
    EXPECT_DOUBLE_EQ(lines[0].x1, 10);
    EXPECT_DOUBLE_EQ(lines[0].y1, 10);
    EXPECT_DOUBLE_EQ(lines[0].x2, 20); // bar 2 one slot right of its candle (at 10)
    EXPECT_DOUBLE_EQ(lines[0].y2, 12);
    EXPECT_TRUE(linesOf(p.pic, C2).empty());
}

TEST(Channel, OneSlotRightEndingWithThePreviousBar) {
    const BarSeries bars = openCloseBars(8);
    const ChannelValues c = computeHighLowChannel(wholeView(bars, 20, 4), 1, 8, 2);
    EXPECT_FLOAT_EQ(c.UP[3], float(1.2 * 26));  // highs 21 and 31
    EXPECT_FLOAT_EQ(c.DN[3], float(0.9 * 1.5)); // lows 1 and 2
    Pane p(240, 100, 0);
    DrawHighLowChannel(p.pic, wholeView(bars, 20, 4), ValueRange{100, 0}, 2, colours());
    const auto up = linesOf(p.pic, C1);
    ASSERT_EQ(up.size(), 4u);       // bars 3..6 to their next; the last value drawn is bar 7
    EXPECT_DOUBLE_EQ(up[0].x1, 40); // bar 3 at W x (3 - 1 + 2)
    EXPECT_DOUBLE_EQ(up.back().x2, 80);
    EXPECT_FLOAT_EQ(float(up.back().y2), float(1.2 * 66)); // highs 61 and 71
    EXPECT_EQ(linesOf(p.pic, C2).size(), 4u);
}

TEST(MidBands, NineLinesPerBarAroundTheMiddle) {
    const auto levels = midBandLevels(12, 8);
    EXPECT_DOUBLE_EQ(levels[0], 10);
    EXPECT_DOUBLE_EQ(levels[1], 8.75);
    EXPECT_DOUBLE_EQ(levels[2], 11.25);
    EXPECT_DOUBLE_EQ(levels[5], 10 * (1 - 0.33));
    EXPECT_DOUBLE_EQ(levels[8], 13.75);

    const BarSeries bars = openCloseBars(6);
    Pane p(240);
    DrawMidBands(p.pic, wholeView(bars, 20, 4), ValueRange{100, 0}, 2, colours());
    EXPECT_EQ(linesOf(p.pic, C1).size(), 2u); // bars 3, 4 (to bar 5 = BarCount - 1)
    EXPECT_EQ(linesOf(p.pic, C2).size(), 4u);
    EXPECT_EQ(linesOf(p.pic, C5).size(), 4u);
    EXPECT_DOUBLE_EQ(linesOf(p.pic, C1)[0].x1, 40);
}

TEST(TrendFit, ExactParabolaAndLineNearBar19000) {
    const int n = 19100;
    const BarSeries parabola = barsFrom(n, [](int i) {
        const double d = i - 19000;
        return 100 + 0.5 * d + 0.01 * d * d;
    });
    const Values v = computeTrendFit(wholeView(parabola, 200, 4), 18900, n, 20);
    for (int i : {18950, 19000, 19037, 19099})
        EXPECT_NEAR(v[size_t(i)], parabola.at(i).ClosePrice, 2e-3) << i;

    const BarSeries line = barsFrom(n, [](int i) { return 3 + 0.25 * (i - 18000); });
    const Values w = computeTrendFit(wholeView(line, 200, 4), 18900, n, 7);
    for (int i : {18900, 19000, 19100})
        EXPECT_NEAR(w[size_t(i)], line.at(i).ClosePrice, 1e-3) << i;
}

TEST(TrendFit, LeastSquaresOverNPlusOnePoints) {
    // Closes 0, 0, 0, 1 at x = -3..0: the parabola through them gives 19/20 at x = 0.
    const BarSeries bars = flatBars({0, 0, 0, 1});
    EXPECT_FLOAT_EQ(computeTrendFit(wholeView(bars, 20, 4), 1, 4, 3)[4], 0.95f);
    const BarSeries five = flatBars({1, 2, 0, 2, 1});
    EXPECT_FLOAT_EQ(computeTrendFit(wholeView(five, 20, 4), 1, 5, 4)[5], 1.2f);
}

TEST(TrendFit, CloseWhereNoParabolaExists) {
    const BarSeries bars = flatBars({5, 7, 6, 9, 8});
    const IndicatorView view = wholeView(bars, 20, 4);
    const Values one = computeTrendFit(view, 1, 5, 1); // two points: no parabola
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(one[size_t(i)], bars.at(i).ClosePrice);
    const Values three = computeTrendFit(view, 1, 5, 3); // bars up to N: the close
    EXPECT_EQ(three[3], 6);

    // N = 1 draws the closes shifted one slot right, starting with the close of bar F in slot 1.
    Pane p(240);
    DrawTrendFit(p.pic, wholeView(bars, 20, 4, 0, 0), ValueRange{10, 0}, 1, C1); // DrawFlag is not read
    const auto lines = linesOf(p.pic, C1);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_DOUBLE_EQ(lines[0].x1, 10);
    EXPECT_DOUBLE_EQ(lines[0].y1, 5);
    EXPECT_DOUBLE_EQ(lines[0].x2, 20);
    EXPECT_DOUBLE_EQ(lines[0].y2, 5);
    EXPECT_DOUBLE_EQ(lines.back().y2, 9); // ends with bar BarCount - 1
}

TEST(TrendFit, FittedZeroTakesTheClose) {
    // Weights of the closes at x = -3..0 in the value at 0 are 1, -3, 3 and 19 twentieths: -19, 0, 0, 1
    // fits exactly 0, which the close replaces.
    const BarSeries bars = flatBars({-19, 0, 0, 1});
    EXPECT_EQ(computeTrendFit(wholeView(bars, 20, 4), 1, 4, 3)[4], 1);
}
