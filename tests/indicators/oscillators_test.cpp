// KDJ, RSI and MACD: hand-computed values and where the pane shows them.
#include "indicators/indicator_values.h"
#include "indicators/indicators.h"
#include "series_fixture.h"

#include <gtest/gtest.h>

using namespace indicators;
using namespace indicators::testing;
using platform::RecordedOp;

namespace {

// Bars 1-5 flat at 10, bar 6 rises to 12, bar 7 falls back, bar 8 flat at 11, then a few more.
BarSeries kdjBars() {
    std::vector<BarSpec> s(5, BarSpec{10, 10, 10, 10, 100, 0});
    s.push_back({10, 12, 12, 10, 100, 0});
    s.push_back({12, 11, 12, 11, 100, 0});
    s.push_back({11, 11, 11, 11, 100, 0});
    s.push_back({11, 13, 13, 11, 100, 0});
    s.push_back({13, 12, 14, 12, 100, 0});
    s.push_back({12, 12, 12, 12, 100, 0});
    s.push_back({12, 11, 12, 10, 100, 0});
    return barsOf(s);
}

} // namespace

TEST(Kdj, HandComputedValuesWithFlatBars) {
    const BarSeries bars = kdjBars();
    const KdjValues k = computeKdj(wholeView(bars, 20, 4), 12, 3);
    EXPECT_EQ(k.K[1], 50);
    EXPECT_EQ(k.D[1], 50);
    EXPECT_EQ(k.J[1], 50);
    // Entry 2 looks at the flat bars 3 to 5: RSV 0, K loses a third, D follows, J = 3D - 2K.
    EXPECT_FLOAT_EQ(k.K[2], 33.333332f);
    EXPECT_FLOAT_EQ(k.D[2], 44.444443f);
    EXPECT_FLOAT_EQ(k.J[2], 66.666664f);
    // Entry 3: bars 4 to 6, close 12 at the high: RSV 100.
    EXPECT_FLOAT_EQ(k.K[3], 55.555553f);
    EXPECT_FLOAT_EQ(k.D[3], 48.148148f);
    EXPECT_FLOAT_EQ(k.J[3], 33.333336f);
    // Entry 4: bars 5 to 7, close 11 halfway: RSV 50.
    EXPECT_FLOAT_EQ(k.K[4], 53.703701f);
    EXPECT_FLOAT_EQ(k.D[4], 50.0f);
    EXPECT_FLOAT_EQ(k.J[4], 42.592598f);
    // Nothing past L - N.
    EXPECT_EQ(k.K[10], 0);
}

TEST(Kdj, PricesAboveTenThousandAreTaken) {
    // An index around 12,000: the window's real low is taken, so the close halfway gives RSV 50 and K
    // stays 50.
    const BarSeries bars = barsFrom(10, [](int) { return 12000.0; });
    const KdjValues k = computeKdj(wholeView(bars, 20, 4), 10, 3);
    for (int v = 2; v <= 7; ++v) {
        EXPECT_FLOAT_EQ(k.K[size_t(v)], 50) << v;
        EXPECT_FLOAT_EQ(k.D[size_t(v)], 50) << v;
    }
}

TEST(Kdj, DrawsFrameAndCurvesFromSlotOfBarFPlusNMinus1) {
    const BarSeries bars = kdjBars();
    Pane p(240, 5, -5); // W = 240 / 24 = 10
    DrawKdj(p.pic, wholeView(bars, 20, 4), 3, colours());
    EXPECT_EQ(p.pic.clsCount(), 1);
    EXPECT_DOUBLE_EQ(p.pic.ScaleTop(), 100);
    EXPECT_DOUBLE_EQ(p.pic.ScaleHeight(), -100);
    struct Level {
        double y;
        platform::Color c;
    };
    for (const Level& l : {Level{50, fixed::Grey}, Level{80, fixed::LightCyan}, Level{20, fixed::LightRed}}) {
        const auto lines = linesOf(p.pic, l.c);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].style, platform::Dot);
        EXPECT_DOUBLE_EQ(lines[0].y1, l.y);
        EXPECT_DOUBLE_EQ(lines[0].x1, 0);
        EXPECT_DOUBLE_EQ(lines[0].x2, 240);
    }
    // F = 2; v runs 2..9 (bar v + 3 up to 12).
    const auto K = linesOf(p.pic, C1);
    ASSERT_EQ(K.size(), 8u);
    EXPECT_DOUBLE_EQ(K[0].x1, 30);
    EXPECT_DOUBLE_EQ(K[0].y1, 50);
    EXPECT_DOUBLE_EQ(K[0].x2, 40); // bar 5 (entry 2) at W x (5 - 2 + 1)
    EXPECT_FLOAT_EQ(float(K[0].y2), 33.333332f);
    EXPECT_EQ(K[0].style, platform::Solid);
    EXPECT_DOUBLE_EQ(K.back().x2, 110); // bar 12 at W x 11
    EXPECT_EQ(linesOf(p.pic, C2).size(), 8u);
    const auto J = linesOf(p.pic, C3);
    ASSERT_EQ(J.size(), 8u);
    EXPECT_FLOAT_EQ(float(J[0].y2), 66.666664f);
}

TEST(Kdj, PeriodBelowOneLeavesThePaneAlone) {
    const BarSeries bars = kdjBars();
    Pane p;
    DrawKdj(p.pic, wholeView(bars, 20, 4), 0, colours());
    EXPECT_EQ(p.pic.clsCount(), 0);
    EXPECT_TRUE(p.pic.ops().empty());
    EXPECT_DOUBLE_EQ(p.pic.ScaleTop(), 100); // the fixture's scale, untouched
}

TEST(Kdj, EmptySeriesAndNoDrawFlag) {
    BarSeries none;
    Pane p;
    DrawKdj(p.pic, wholeView(none, 20, 4), 9, colours());
    EXPECT_EQ(p.pic.clsCount(), 1);
    EXPECT_EQ(p.pic.ops().size(), 3u); // the three dotted levels only

    const BarSeries bars = kdjBars();
    Pane q;
    DrawKdj(q.pic, wholeView(bars, 20, 4, 0, 0), 3, colours());
    EXPECT_EQ(q.pic.clsCount(), 0);
    EXPECT_TRUE(q.pic.ops().empty());
}

TEST(Kdj, NegativeScrollEndsTheCurvesAtTheLastBar) {
    const BarSeries bars = kdjBars();
    Pane p;
    DrawKdj(p.pic, wholeView(bars, 20, 4, -3), 3, colours()); // F0 = 12 - 20 + 3 < 1
    const auto K = linesOf(p.pic, C1);
    ASSERT_EQ(K.size(), 8u);
    EXPECT_DOUBLE_EQ(K.back().x2, 110);
}

TEST(Rsi, OnlyRisesGiveZero) {
    const BarSeries bars = flatBars({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    const Values r = computeRsi(wholeView(bars, 20, 4), 2, 10, 3);
    for (int i = 4; i <= 8; ++i)
        EXPECT_EQ(r[size_t(i)], 0) << i;
}

TEST(Rsi, SimpleSumsOverPPlusOneChanges) {
    const BarSeries bars = flatBars({10, 11, 10, 12, 12});
    const Values r = computeRsi(wholeView(bars, 10, 2), 2, 5, 2);
    EXPECT_EQ(r[2], 0);                // i - P < 1
    EXPECT_FLOAT_EQ(r[3], 75);         // +1 -1 +2: Up 3/2, Down 1/2
    EXPECT_FLOAT_EQ(r[4], 66.666664f); // -1 +2 0: Up 1, Down 1/2
}

TEST(Rsi, EntryIBelongsToBarIPlusOne) {
    const BarSeries bars = flatBars({10, 11, 10, 12, 12});
    Pane p(240); // W = 240 / 12 = 20
    DrawRsi(p.pic, wholeView(bars, 10, 2), RsiPeriods{2, 0}, colours());
    EXPECT_TRUE(p.pic.AutoRedraw());
    EXPECT_EQ(linesOf(p.pic, fixed::Green).size(), 1u);
    const auto R = linesOf(p.pic, C1);
    ASSERT_EQ(R.size(), 2u); // i = 2, 3 (i <= BarCount - 2)
    EXPECT_DOUBLE_EQ(R[0].x1, 40);
    EXPECT_DOUBLE_EQ(R[0].y1, 0);
    EXPECT_DOUBLE_EQ(R[0].x2, 60); // bar 4 at W x (4 - 2 + 1)
    EXPECT_DOUBLE_EQ(R[0].y2, 75);
    EXPECT_DOUBLE_EQ(R[1].x2, 80);           // the last segment ends at bar BarCount
    EXPECT_TRUE(linesOf(p.pic, C2).empty()); // a period of 0 draws no line
}

TEST(Macd, FirstValuesSeededFromZeroAndTheBarFormula) {
    const BarSeries bars = flatBars({10, 10, 10});
    const auto m = computeMacd(wholeView(bars, 10, 2), 3, MacdPeriods{1, 3, 3});
    ASSERT_TRUE(m);
    EXPECT_FLOAT_EQ(m->DIF[1], 5); // 10 - 0.5 x 10
    EXPECT_FLOAT_EQ(m->DEA[1], 5);
    EXPECT_FLOAT_EQ(m->BAR[1], 0);
    EXPECT_FLOAT_EQ(m->DIF[2], 2.5);
    EXPECT_FLOAT_EQ(m->DEA[2], 3.75);
    EXPECT_FLOAT_EQ(m->BAR[2], -3.125); // ((5 - 5) + (2.5 - 3.75) / 2) x 5
    EXPECT_FLOAT_EQ(m->BAR[3], -9.375);
}

TEST(Macd, ScalesToItsValuesAndDrawsOneSlotRight) {
    const BarSeries bars = flatBars({10, 10, 10});
    Pane p(240);
    p.pic.setForeColor(C4);
    const MacdRange r = DrawMacd(p.pic, wholeView(bars, 10, 2), MacdPeriods{1, 3, 3}, colours());
    EXPECT_TRUE(r.scaled);
    EXPECT_FLOAT_EQ(r.max, 3.75);
    EXPECT_FLOAT_EQ(r.min, -9.375);
    EXPECT_DOUBLE_EQ(p.pic.ScaleTop(), 3.75);
    EXPECT_DOUBLE_EQ(p.pic.ScaleHeight(), -13.125);
    const auto cyan = linesOf(p.pic, fixed::LightCyan); // the +0.3 level, then the negative bar
    ASSERT_EQ(cyan.size(), 2u);
    EXPECT_DOUBLE_EQ(cyan[0].y1, 0.3 * 13.125);
    EXPECT_DOUBLE_EQ(cyan[1].x1, 40); // bar 2 at W x (2 - 2 + 2)
    EXPECT_DOUBLE_EQ(cyan[1].y1, 0);
    EXPECT_DOUBLE_EQ(cyan[1].y2, -3.125);
    const auto dif = linesOf(p.pic, C2);
    ASSERT_EQ(dif.size(), 1u); // the last bar drawn is BarCount - 1
    EXPECT_DOUBLE_EQ(dif[0].x1, 20);
    EXPECT_DOUBLE_EQ(dif[0].y1, 5);
    EXPECT_DOUBLE_EQ(dif[0].y2, 2.5);
    EXPECT_EQ(linesOf(p.pic, C4).size(), 1u); // DEA in the fore colour
    EXPECT_TRUE(linesOf(p.pic, C1).empty());
    EXPECT_TRUE(linesOf(p.pic, C3).empty());
}

TEST(Macd, HistogramBarOfExactlyZeroIsLightRed) {
    // A DEA period of 1 makes DEA equal DIF, so every histogram value is exactly 0 while DIF climbs.
    const BarSeries bars = flatBars({10, 20, 30, 40, 50});
    Pane p(240);
    const MacdRange r = DrawMacd(p.pic, wholeView(bars, 10, 2), MacdPeriods{1, 3, 1}, colours());
    ASSERT_TRUE(r.scaled);
    std::vector<RecordedOp> bins;
    for (const RecordedOp& op : p.pic.ops())
        if (op.kind == RecordedOp::Line && op.x1 == op.x2)
            bins.push_back(op);
    ASSERT_EQ(bins.size(), 3u); // bars 2 to BarCount - 1
    for (const RecordedOp& b : bins) {
        EXPECT_EQ(b.y1, 0);
        EXPECT_EQ(b.y2, 0);
        EXPECT_EQ(b.color, fixed::LightRed) << b.x1;
    }
}

TEST(Macd, RangeFollowsValuesAboveTenThousand) {
    const BarSeries bars = flatBars({50000, 50000, 50000});
    Pane p(240);
    const MacdRange r = DrawMacd(p.pic, wholeView(bars, 10, 2), MacdPeriods{1, 3, 3}, colours());
    EXPECT_FLOAT_EQ(r.max, 18750);
    EXPECT_FLOAT_EQ(r.min, -46875);
}

TEST(Macd, EmptySeriesKeepsTheFixedScale) {
    BarSeries none;
    Pane p(240);
    const MacdRange r = DrawMacd(p.pic, wholeView(none, 10, 2), MacdPeriods{}, colours());
    EXPECT_TRUE(r.scaled);
    EXPECT_FLOAT_EQ(r.max, -10000);
    EXPECT_FLOAT_EQ(r.min, 10000);
    EXPECT_DOUBLE_EQ(p.pic.ScaleTop(), -10000);
    EXPECT_EQ(p.pic.ops().size(), 3u);
    EXPECT_DOUBLE_EQ(linesOf(p.pic, fixed::LightRed)[0].y1, 6000); // -0.3 x (max - min)
}

TEST(Macd, PeriodMinusOneDrawsNothing) {
    const BarSeries bars = flatBars({10, 10, 10});
    for (const MacdPeriods& periods :
         {MacdPeriods{-1, 26, 9}, MacdPeriods{12, -1, 9}, MacdPeriods{12, 26, -1}}) {
        Pane p(240);
        const MacdRange r = DrawMacd(p.pic, wholeView(bars, 10, 2), periods, colours());
        EXPECT_FALSE(r.scaled);
        EXPECT_EQ(p.pic.clsCount(), 0);
        EXPECT_TRUE(p.pic.ops().empty());
    }
}

TEST(Macd, FlatValuesKeepTheOldScale) {
    const BarSeries bars = flatBars({0, 0, 0, 0});
    Pane p(240, 7, 3);
    const MacdRange r = DrawMacd(p.pic, wholeView(bars, 10, 2), MacdPeriods{}, colours());
    EXPECT_FALSE(r.scaled);
    EXPECT_DOUBLE_EQ(p.pic.ScaleTop(), 7);
}

TEST(Max3Min3, TiesAndOrder) {
    EXPECT_EQ(Max3(1, 3, 2), 3);
    EXPECT_EQ(Max3(2, 2, 1), 2);
    EXPECT_EQ(Min3(3, 1, 2), 1);
    EXPECT_EQ(Min3(-1, 0, -1), -1);
}

TEST(Macd, EachBarDrawsDifThenDeaThenItsHistogramBar) {
    // The histogram bar of a bar goes over that bar's two segments and under the next bar's.
    const BarSeries bars = flatBars({10, 20, 15, 25, 18, 30});
    Pane p(240);
    p.pic.setForeColor(C4);
    ASSERT_TRUE(DrawMacd(p.pic, wholeView(bars, 10, 2), MacdPeriods{1, 3, 2}, colours()).scaled);
    std::vector<RecordedOp> drawn;
    for (const RecordedOp& op : p.pic.persistentOps())
        if (op.kind == RecordedOp::Line && op.style == platform::Solid)
            drawn.push_back(op);
    ASSERT_EQ(drawn.size(), 12u); // bars 2 to BarCount - 1, three strokes each
    for (size_t b = 0; b < 4; ++b) {
        const RecordedOp& dif = drawn[3 * b];
        const RecordedOp& dea = drawn[3 * b + 1];
        const RecordedOp& bin = drawn[3 * b + 2];
        EXPECT_EQ(dif.color, C2) << "bar " << b + 2;
        EXPECT_EQ(dea.color, C4) << "bar " << b + 2;
        EXPECT_TRUE(bin.color == fixed::LightRed || bin.color == fixed::LightCyan) << "bar " << b + 2;
        // All three at the bar's slot: the segments end where its histogram bar stands.
        EXPECT_DOUBLE_EQ(dif.x2, bin.x1);
        EXPECT_DOUBLE_EQ(dea.x2, bin.x1);
        EXPECT_DOUBLE_EQ(bin.x1, 20.0 * double(b + 2));
    }
}
