// PBNS, BNS, the chaos oscillators and the lamps: code tables at their cut points, values and placement.
#include "indicators/indicator_values.h"
#include "indicators/indicators.h"
#include "series_fixture.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace indicators;
using namespace indicators::testing;
using platform::RecordedOp;

TEST(PositionCodes, ThirdsAtTheirCutPoints) {
    struct Case {
        float x;
        qint16 code;
    };
    // Range 10..13: cut points 11 and 12.
    for (const Case& c : {Case{13, 1}, Case{12, 1}, Case{std::nextafter(12.f, 0.f), 2}, Case{11, 2},
                          Case{std::nextafter(11.f, 0.f), 3}, Case{10, 3}})
        EXPECT_EQ(thirdsCode(c.x, 10, 13), c.code) << c.x;
    EXPECT_EQ(thirdsCode(7, 7, 7), 1); // a bar without range is all top
}

TEST(PositionCodes, FifthsAtTheirCutPoints) {
    struct Case {
        float x;
        qint16 code;
    };
    // Range 0..5: cut points 1, 2, 3, 4.
    for (const Case& c : {Case{5, 1}, Case{4, 1}, Case{3.99f, 2}, Case{3, 2}, Case{2.99f, 3}, Case{2, 3},
                          Case{1.99f, 4}, Case{1, 4}, Case{0.99f, 5}, Case{0, 5}})
        EXPECT_EQ(fifthsCode(c.x, 0, 5), c.code) << c.x;
    EXPECT_EQ(fifthsCode(3, 3, 3), 1);
}

TEST(Pbns, FirstValueAtBarNPlusOneAndWeightedFromTheRawLine) {
    std::vector<BarSpec> s = {
        {5, 5, 6, 4, 1, 0}, {6, 6, 8, 5, 1, 0}, {7, 7, 9, 6, 1, 0}, {8, 8, 10, 7, 1, 0}, {6, 6, 8, 5, 1, 0}};
    const BarSeries bars = barsOf(s);
    const PbnsValues p = computePbns(wholeView(bars, 20, 4), 1, 5, 3);
    EXPECT_EQ(p.P[3], 0);
    EXPECT_FLOAT_EQ(p.P[4], 60); // bars 2..4: 5..10, open 8
    EXPECT_FLOAT_EQ(p.S[4], float(0.333 * 60));
    EXPECT_FLOAT_EQ(p.P[5], 20); // bars 3..5: 5..10, open 6
    EXPECT_FLOAT_EQ(p.S[5], float(0.333 * 20 + 0.667 * 60));
}

TEST(Pbns, FlatWindowGivesHundred) {
    const BarSeries bars = flatBars({4, 4, 4, 4});
    EXPECT_FLOAT_EQ(computePbns(wholeView(bars, 20, 4), 1, 4, 3).P[4], 100);
}

TEST(Pbns, FrameIsDrawnWhateverTheDrawFlag) {
    const BarSeries bars = flatBars({4, 4, 4, 4, 4});
    Pane p(240, 7, 3);
    DrawPbns(p.pic, wholeView(bars, 20, 4, 0, 0), 3, colours());
    EXPECT_EQ(p.pic.clsCount(), 1);
    EXPECT_DOUBLE_EQ(p.pic.ScaleTop(), 100);
    EXPECT_EQ(p.pic.ops().size(), 3u);
    EXPECT_EQ(linesOf(p.pic, fixed::LightMagenta)[0].y1, 20);

    Pane q(240);
    DrawPbns(q.pic, wholeView(bars, 20, 4), 3, colours());
    const auto raw = linesOf(q.pic, C1);
    ASSERT_EQ(raw.size(), 4u); // bars 1..4 to their next: at the candles' slots, ending at the last bar
    EXPECT_DOUBLE_EQ(raw[0].x1, 10);
    EXPECT_DOUBLE_EQ(raw.back().x2, 50);
    EXPECT_DOUBLE_EQ(raw.back().y2, 100);
}

TEST(Bns, RatioCutPointsAreInclusive) {
    EXPECT_EQ(bnsCode(0.2f), 2);
    EXPECT_EQ(bnsCode(std::nextafter(0.2f, 1.f)), 0);
    EXPECT_EQ(bnsCode(std::nextafter(2.3f, 0.f)), 0);
    EXPECT_EQ(bnsCode(2.3f), -2);
    EXPECT_EQ(bnsCode(NAN), 0);

    // The first mark is possible at bar N + 2, against the average of bars 2..3.
    std::vector<BarSpec> s(3, BarSpec{1, 1, 1, 1, 10, 0});
    s.push_back({1, 1, 1, 1, 2, 0});  // 2 / 10 = 0.2
    s.push_back({1, 1, 1, 1, 23, 0}); // 23 / 6
    s.push_back({1, 1, 1, 1, 0, 0});
    const BarSeries bars = barsOf(s);
    const BnsValues b = computeBns(wholeView(bars, 20, 4), 1, 6, 2);
    EXPECT_EQ(b.B[3], 0); // A(2) is not formed
    EXPECT_EQ(b.B[4], 2);
    EXPECT_EQ(b.B[5], -2);
    EXPECT_EQ(b.B[6], 2);

    std::vector<BarSpec> t(3, BarSpec{1, 1, 1, 1, 10, 0});
    t.push_back({1, 1, 1, 1, 23, 0}); // exactly 2.3
    EXPECT_EQ(computeBns(wholeView(barsOf(t), 20, 4), 1, 4, 2).B[4], -2);
}

TEST(Bns, BoxesFillTheSlotRightOfTheCandle) {
    std::vector<BarSpec> s(3, BarSpec{1, 1, 1, 1, 10, 0});
    s.push_back({1, 1, 1, 1, 2, 0});
    s.push_back({1, 1, 1, 1, 23, 0});
    s.push_back({1, 1, 1, 1, 10, 0});
    const BarSeries bars = barsOf(s);
    Pane p(240);
    DrawBns(p.pic, wholeView(bars, 20, 4), 2, colours());
    EXPECT_DOUBLE_EQ(p.pic.ScaleTop(), 3);
    EXPECT_DOUBLE_EQ(p.pic.ScaleHeight(), -6);
    const auto up = opsOf(p.pic, RecordedOp::FilledBox, C2);
    ASSERT_EQ(up.size(), 1u);
    EXPECT_DOUBLE_EQ(up[0].x1, 40);
    EXPECT_DOUBLE_EQ(up[0].x2, 50);
    EXPECT_DOUBLE_EQ(up[0].y1, 0);
    EXPECT_DOUBLE_EQ(up[0].y2, 2);
    const auto down = opsOf(p.pic, RecordedOp::FilledBox, C1);
    ASSERT_EQ(down.size(), 1u);
    EXPECT_DOUBLE_EQ(down[0].x1, 50);
    EXPECT_DOUBLE_EQ(down[0].y2, -2);
}

TEST(Bns, TheAverageSlidesOverTheNBarsEndingAtEachBar) {
    // Volumes of distinct powers of two, so that every window sums to its own value.
    std::vector<BarSpec> s;
    for (int i = 1; i <= 12; ++i)
        s.push_back({1, 1, 1, 1, float(1 << i), 0});
    const BarSeries bars = barsOf(s);
    const auto window = [](int i) { return float(((1 << (i - 2)) + (1 << (i - 1)) + (1 << i)) / 3.0); };
    const BnsValues b = computeBns(wholeView(bars, 20, 4), 1, 12, 3);
    for (int i = 1; i <= 12; ++i)
        EXPECT_EQ(b.A[size_t(i)], i >= 4 ? window(i) : 0) << i; // from bar N + 1, over bars i - 2 .. i
    // From a later first bar: the window before it is counted, the bars before it get no average.
    const BnsValues later = computeBns(wholeView(bars, 20, 4), 7, 12, 3);
    for (int i = 1; i <= 12; ++i)
        EXPECT_EQ(later.A[size_t(i)], i >= 7 ? window(i) : 0) << i;
}

TEST(Bns, ShortSeriesDrawsOnlyTheZeroLine) {
    const BarSeries bars = flatBars({1, 1, 1});
    Pane p(240);
    DrawBns(p.pic, wholeView(bars, 20, 4), 200, colours());
    ASSERT_EQ(p.pic.ops().size(), 1u);
    EXPECT_EQ(p.pic.ops()[0].kind, RecordedOp::Line);
    EXPECT_DOUBLE_EQ(p.pic.ops()[0].y1, 0);
}

TEST(ChaosAdd, FlatBarIsTwoAndTheLineEndsBeforeTheLastBar) {
    std::vector<BarSpec> s = {{1, 1, 1, 1, 1, 0},
                              {3, 3, 3, 3, 1, 0},
                              {10, 13, 13, 10, 1, 0},
                              {10, 10, 13, 10, 1, 0},
                              {11, 12, 13, 10, 1, 0}};
    const BarSeries bars = barsOf(s);
    const Codes v = computeChaosAdd(wholeView(bars, 20, 4), 2, 5);
    EXPECT_EQ(v[2], 2); // flat: both codes 1
    EXPECT_EQ(v[3], 4); // open bottom (3) + close top (1)
    EXPECT_EQ(v[4], 6);
    EXPECT_EQ(v[5], 3); // open 11 (2) + close 12 (1)
    Pane p(240);
    p.pic.setForeColor(C4);
    DrawChaosAdd(p.pic, wholeView(bars, 20, 4));
    EXPECT_DOUBLE_EQ(p.pic.ScaleTop(), 6);
    EXPECT_DOUBLE_EQ(p.pic.ScaleHeight(), -4);
    const auto lines = linesOf(p.pic, C4);
    ASSERT_EQ(lines.size(), 2u); // bars 2, 3 to their next: ends at bar BarCount - 1
    EXPECT_DOUBLE_EQ(lines[0].x1, 10);
    EXPECT_DOUBLE_EQ(lines[0].y1, 2);
    EXPECT_DOUBLE_EQ(lines.back().x2, 30);
}

TEST(ChaosAddSub, SignFollowsTheThirds) {
    std::vector<BarSpec> s = {{1, 1, 1, 1, 1, 0},
                              {3, 3, 3, 3, 1, 0},
                              {10, 13, 13, 10, 1, 0},
                              {13, 10, 13, 10, 1, 0},
                              {11, 12, 13, 10, 1, 0}};
    const BarSeries bars = barsOf(s);
    const Codes v = computeChaosAddSub(wholeView(bars, 20, 4), 2, 5);
    EXPECT_EQ(v[2], 0);  // flat: 1 - 1
    EXPECT_EQ(v[3], 4);  // open 3 > close 1: 3 + 1
    EXPECT_EQ(v[4], -2); // open 1, close 3: 1 - 3
    EXPECT_EQ(v[5], 3);  // open 2 > close 1
    Pane p(240);
    DrawChaosAddSub(p.pic, wholeView(bars, 20, 4));
    const auto lines = linesOf(p.pic, fixed::LightYellow);
    ASSERT_EQ(lines.size(), 3u); // ends at the last bar
    EXPECT_DOUBLE_EQ(lines.back().x2, 40);
}

TEST(ChaosAddSub, ScrolledBackEndsAtTheLastBarInView) {
    const BarSeries bars = barsFrom(30, [](int i) { return 10 + i % 3; });
    Pane p(240);
    DrawChaosAddSub(p.pic, wholeView(bars, 20, 4, 5)); // F = 5, L = 25
    const auto lines = linesOf(p.pic, fixed::LightYellow);
    ASSERT_EQ(lines.size(), 20u);
    EXPECT_DOUBLE_EQ(lines.back().x2, 10 * (25 - 5 + 1));
}

TEST(CodeOscillators, FullSeriesWithBlankSlotsStillDraws) {
    // 20,000 bars and blank slots after the last: the lines end at the last bar instead of nothing at all.
    const BarSeries bars = barsFrom(MaxBars, [](int i) { return 10 + i % 5; });
    Pane p(1000);
    DrawChaosAddSub(p.pic, wholeView(bars, 100, 0, -5));
    const auto lines = linesOf(p.pic, fixed::LightYellow);
    ASSERT_FALSE(lines.empty());
    EXPECT_DOUBLE_EQ(lines.back().x2, 10 * (MaxBars - (MaxBars - 95) + 1));
}

namespace {
// Each lamp mark (a circle, or a line not in the line colour) comes after the segment that starts at its bar
// and before the one that starts at the next bar: the marks are drawn over their bar's segment.
void expectMarksOverTheirSegment(const platform::RecordingPicture& pic, double W) {
    const std::vector<RecordedOp> ops = pic.ops();
    auto segmentFrom = [&](double x) -> qsizetype {
        for (size_t j = 0; j < ops.size(); ++j)
            if (ops[j].kind == RecordedOp::Line && ops[j].color == C1 && ops[j].x1 == x)
                return qsizetype(j);
        return -1;
    };
    int marks = 0;
    for (size_t j = 0; j < ops.size(); ++j) {
        const RecordedOp& op = ops[j];
        if (op.kind != RecordedOp::Circle && !(op.kind == RecordedOp::Line && op.color != C1))
            continue;
        ++marks;
        const qsizetype own = segmentFrom(op.x1), next = segmentFrom(op.x1 + W);
        EXPECT_GE(own, 0) << "mark at " << op.x1;
        EXPECT_LT(own, qsizetype(j)) << "mark at " << op.x1;
        if (next >= 0) {
            EXPECT_GT(next, qsizetype(j)) << "mark at " << op.x1;
        }
    }
    EXPECT_GT(marks, 0);
}
} // namespace

TEST(SignalLamps, CirclesAndTheBottomToTopLine) {
    std::vector<BarSpec> s = {{0, 0, 5, 0, 1, 0},  // bar 1, not in view
                              {2, 5, 5, 0, 1, 0},  // close top, open middle: circle at 2
                              {0, 2, 5, 0, 1, 0},  // open bottom, close middle: circle at 10
                              {0, 5, 5, 0, 1, 0},  // bottom to top: line 2..10
                              {2, 2, 5, 0, 1, 0}}; // last bar: no marks
    const BarSeries bars = barsOf(s);
    const LampCodes c = computeSignalLamps(wholeView(bars, 20, 4), 2, 5);
    EXPECT_EQ(c.S[2], 4);
    EXPECT_EQ(c.S[4], 6);
    Pane p(240);
    DrawSignalLamps(p.pic, wholeView(bars, 20, 4), colours());
    EXPECT_DOUBLE_EQ(p.pic.ScaleTop(), 11);
    const auto c2 = opsOf(p.pic, RecordedOp::Circle, C2);
    ASSERT_EQ(c2.size(), 1u);
    EXPECT_DOUBLE_EQ(c2[0].x1, 10);
    EXPECT_DOUBLE_EQ(c2[0].y1, 2);
    EXPECT_DOUBLE_EQ(c2[0].radius, 5);
    const auto c3 = opsOf(p.pic, RecordedOp::Circle, C3);
    ASSERT_EQ(c3.size(), 1u);
    EXPECT_DOUBLE_EQ(c3[0].x1, 20);
    EXPECT_DOUBLE_EQ(c3[0].y1, 10);
    const auto v = linesOf(p.pic, C2);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_DOUBLE_EQ(v[0].x1, 30);
    EXPECT_DOUBLE_EQ(v[0].x2, 30);
    EXPECT_DOUBLE_EQ(v[0].y1, 2);
    EXPECT_DOUBLE_EQ(v[0].y2, 10);
    EXPECT_EQ(linesOf(p.pic, C1).size(), 3u); // the sum line ends at the last bar
    expectMarksOverTheirSegment(p.pic, 10);
}

TEST(IndicatorLamps, SmoothedCodesAndTheFirstBarCorrection) {
    std::vector<BarSpec> s = {{0, 0, 5, 0, 1, 0},
                              {5, 5, 5, 0, 1, 0},  // O 1, C 1: SO = SC = round(0.5) = 0 -> 3 at the first bar
                              {2, 2, 5, 0, 1, 0},  // O 3, C 3: (0 + 3) / 2 = 1.5 -> 2
                              {2, 2, 5, 0, 1, 0},  // (2 + 3) / 2 = 2.5 -> 2
                              {0, 0, 5, 0, 1, 0}}; // (2 + 5) / 2 = 3.5 -> 4
    const BarSeries bars = barsOf(s);
    const IndicatorLampCodes c = computeIndicatorLamps(wholeView(bars, 20, 4), 2, 5);
    EXPECT_EQ(c.SO[2], 3);
    EXPECT_EQ(c.SC[2], 3);
    EXPECT_EQ(c.SO[3], 2); // from the first value 0, not the corrected 3
    EXPECT_EQ(c.SO[4], 2);
    EXPECT_EQ(c.SO[5], 4);
    EXPECT_EQ(c.V[3], 0);
    Pane p(240);
    DrawIndicatorLamps(p.pic, wholeView(bars, 20, 4), colours());
    EXPECT_DOUBLE_EQ(p.pic.ScaleTop(), 10);
    EXPECT_DOUBLE_EQ(p.pic.ScaleHeight(), -15);
    const auto low = opsOf(p.pic, RecordedOp::Circle, C2);
    ASSERT_EQ(low.size(), 2u); // bars 3 and 4: both smoothed codes 2
    EXPECT_DOUBLE_EQ(low[0].x1, 20);
    EXPECT_DOUBLE_EQ(low[0].y1, -4);
}

TEST(IndicatorLamps, ThirdColourCircleAndMixedCodeLine) {
    // Fifths of 0..5: price 5 code 1, 3 code 2, 2 code 3, 1 code 4, 0 code 5.
    std::vector<BarSpec> s = {{0, 0, 5, 0, 1, 0},  // bar 1, not in view
                              {1, 1, 5, 0, 1, 0},  // O 4, C 4: SO = SC = 2, circle at -4
                              {0, 0, 5, 0, 1, 0},  // O 5, C 5: (2 + 5) / 2 = 3.5 -> 4 both, circle at 9
                              {0, 5, 5, 0, 1, 0},  // O 5, C 1: SO (4 + 5) / 2 -> 4, SC (4 + 1) / 2 -> 2
                              {3, 1, 5, 0, 1, 0}}; // O 2, C 4: SO 3, SC 3: no mark
    const BarSeries bars = barsOf(s);
    const IndicatorLampCodes c = computeIndicatorLamps(wholeView(bars, 20, 4), 2, 5);
    EXPECT_EQ(c.SO[3], 4);
    EXPECT_EQ(c.SC[3], 4);
    EXPECT_EQ(c.SO[4], 4);
    EXPECT_EQ(c.SC[4], 2);
    EXPECT_EQ(c.SO[5], 3);
    EXPECT_EQ(c.SC[5], 3);
    Pane p(240, 10, -5);
    DrawIndicatorLamps(p.pic, wholeView(bars, 20, 4), colours());
    const auto low = opsOf(p.pic, RecordedOp::Circle, C2);
    ASSERT_EQ(low.size(), 1u);
    EXPECT_DOUBLE_EQ(low[0].x1, 10);
    EXPECT_DOUBLE_EQ(low[0].y1, -4);
    const auto high = opsOf(p.pic, RecordedOp::Circle, C3);
    ASSERT_EQ(high.size(), 1u);
    EXPECT_DOUBLE_EQ(high[0].x1, 20);
    EXPECT_DOUBLE_EQ(high[0].y1, 9);
    EXPECT_DOUBLE_EQ(high[0].radius, 5);
    const auto mixed = linesOf(p.pic, C2);
    ASSERT_EQ(mixed.size(), 1u);
    EXPECT_DOUBLE_EQ(mixed[0].x1, 30);
    EXPECT_DOUBLE_EQ(mixed[0].x2, 30);
    EXPECT_DOUBLE_EQ(mixed[0].y1, 9);
    EXPECT_DOUBLE_EQ(mixed[0].y2, -4);
    EXPECT_TRUE(opsOf(p.pic, RecordedOp::Circle, C1).empty());
    EXPECT_TRUE(linesOf(p.pic, C3).empty());
    expectMarksOverTheirSegment(p.pic, 10);
}

// Scrolled back, both lamp procedures draw the line to the last bar in view and that bar's lamp too.
TEST(Lamps, ScrolledBackTheLineEndsAtTheLastBarInViewWhoseLampStillShows) {
    struct Case {
        const char* name;
        void (*draw)(Picture&, const IndicatorView&, const IndicatorColours&);
        BarSpec bar;          // every bar alike
        platform::Color lamp; // the colour of the lamp the bars light
        size_t lamps;         // how many, the last at bar L
    };
    const Case cases[] = {
        // Close in the top fifth: every bar from F = 5.
        {"signal lamps", DrawSignalLamps, {2, 5, 5, 0, 1, 0}, C2, 21},
        // Codes 4 smoothed from 0 at bar 5: 2, 3, then 4 from bar 7.
        {"indicator lamps", DrawIndicatorLamps, {1, 1, 5, 0, 1, 0}, C3, 19},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BarSeries bars = barsOf(std::vector<BarSpec>(30, c.bar));
        Pane p(240);
        c.draw(p.pic, wholeView(bars, 20, 4, 5), colours()); // F = 5, L = 25, slots of 10
        const auto line = linesOf(p.pic, C1);
        ASSERT_EQ(line.size(), 20u);
        EXPECT_DOUBLE_EQ(line.back().x2, 10 * (25 - 5 + 1));
        const auto lamps = opsOf(p.pic, RecordedOp::Circle, c.lamp);
        ASSERT_EQ(lamps.size(), c.lamps);
        EXPECT_DOUBLE_EQ(lamps.back().x1, 10 * (25 - 5 + 1));
    }
}
