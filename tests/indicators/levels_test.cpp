// Level grids and month separators: levels, labels and where the lines and texts land.
#include "indicators/indicator_values.h"
#include "indicators/indicators.h"
#include "marketdata/lunar.h"
#include "series_fixture.h"

#include <gtest/gtest.h>

using namespace indicators;
using namespace indicators::testing;
using platform::RecordedOp;

// 10.125 and 10.375 are exact in single precision, so they are true ties, rounding to the even
// digit: 10.12 and 10.38. Positive values get a leading space, trailing zeros are dropped and a
// leading zero too, so 0.5 prints as " .5".
TEST(GridLabel, TwoDecimalsHalvesToEvenNoTrailingZeros) {
    struct Case {
        float level;
        const char* text;
    };
    for (const Case& c : {Case{12, " 12"}, Case{11.91f, " 11.91"}, Case{10.125f, " 10.12"},
                          Case{10.375f, " 10.38"}, Case{0.5f, " .5"}, Case{-1.5f, "-1.5"}, Case{0, " 0"}})
        EXPECT_EQ(gridLabel(c.level), QString::fromUtf8(c.text)) << c.level;
}

TEST(GoldenGrid, SevenLevelsLinesAndLabels) {
    // Over 10 to 20: 11.91 and 18.09 lie 0.191 and 0.809 of the span above the bottom, 15 in the
    // middle, then the top and bottom themselves at indexes 5 and 6.
    const auto L = goldenLevels(20, 10);
    EXPECT_FLOAT_EQ(L[0], 11.91f);
    EXPECT_FLOAT_EQ(L[2], 15);
    EXPECT_FLOAT_EQ(L[4], 18.09f);
    EXPECT_EQ(L[5], 20);
    EXPECT_EQ(L[6], 10);

    Pane pane(240, 22, 8);
    platform::RecordingPicture strip(60, 300);
    // The strip is cleared once and scaled to the range with a negative height, so values grow
    // upward: top 20, height -10.
    DrawGoldenGrid(pane.pic, strip, ValueRange{20, 10}, C1);
    EXPECT_DOUBLE_EQ(strip.ScaleTop(), 20);
    EXPECT_DOUBLE_EQ(strip.ScaleHeight(), -10);
    EXPECT_DOUBLE_EQ(strip.ScaleWidth(), 240);
    EXPECT_EQ(strip.clsCount(), 1);
    // The grid lines are dotted, but the pane's draw style is solid again once drawing ends.
    EXPECT_EQ(pane.pic.DrawStyle(), platform::Solid);
    const auto lines = linesOf(pane.pic, C1);
    ASSERT_EQ(lines.size(), 7u);
    for (const auto& l : lines) {
        EXPECT_EQ(l.style, platform::Dot);
        EXPECT_DOUBLE_EQ(l.x2, 240);
        EXPECT_DOUBLE_EQ(l.y1, l.y2);
    }
    EXPECT_FLOAT_EQ(float(lines[0].y1), 11.91f);
    const auto labels = opsOf(strip, RecordedOp::Text, C1);
    // Eight labels: one per level plus the bottom value again.
    ASSERT_EQ(labels.size(), 8u);
    EXPECT_EQ(labels[0].text, QStringLiteral(" 11.91"));
    EXPECT_DOUBLE_EQ(labels[0].x1, 0);
    EXPECT_FLOAT_EQ(float(labels[0].y1), 11.91f);
    EXPECT_EQ(labels[5].text, QStringLiteral(" 20"));
    // The bottom again, one text line (12 of 300 pixels of a 10-unit strip) inside the bottom edge.
    EXPECT_EQ(labels[7].text, QStringLiteral(" 10"));
    // 12 / 300 × 10 = 0.4, so the repeated bottom label sits at 10.4.
    EXPECT_NEAR(labels[7].y1, 10.4, 1e-9);
}

TEST(GoldenGrid, FlatRangePutsEveryLineAtThatValue) {
    Pane pane(240, 5, -5);
    platform::RecordingPicture strip(60, 300);
    // A flat range divides nothing by zero here: all seven lines land on its single value.
    DrawGoldenGrid(pane.pic, strip, ValueRange{0, 0}, C1);
    const auto lines = linesOf(pane.pic, C1);
    ASSERT_EQ(lines.size(), 7u);
    for (const auto& l : lines)
        EXPECT_EQ(l.y1, 0);
}

TEST(PercentGrid, TwelveLevelsFiveAboveTheTop) {
    // Five levels above the top come first, then the eighths and quarters inside the range, then
    // top and bottom; the last argument scales every level, so 0 collapses them all to 0.
    const auto L = percentLevels(100, 0, 1);
    const float want[12] = {112.5f, 125, 150, 175, 187.5f, 12.5f, 25, 50, 75, 87.5f, 100, 0};
    for (int m = 0; m < 12; ++m)
        EXPECT_FLOAT_EQ(L[size_t(m)], want[m]) << m;
    for (float l : percentLevels(100, 0, 0))
        EXPECT_EQ(l, 0);

    Pane pane(240, 105, -5);
    platform::RecordingPicture strip(60, 300);
    DrawPercentGrid(pane.pic, strip, ValueRange{100, 0}, C2);
    EXPECT_EQ(linesOf(pane.pic, C2).size(), 12u);
    const auto labels = opsOf(strip, RecordedOp::Text, C2);
    // Thirteen labels: the twelve levels plus the bottom again, raised like the golden grid's.
    ASSERT_EQ(labels.size(), 13u);
    EXPECT_EQ(labels[0].text, QStringLiteral(" 112.5"));
    EXPECT_EQ(labels[5].text, QStringLiteral(" 12.5"));
    EXPECT_DOUBLE_EQ(labels[12].y1, 4); // 0 moved up by 12 / 300 of 100
}

TEST(SolarMonthLines, NewYearAndMonthStartsAtTheNextBarsSlot) {
    std::vector<BarSpec> s;
    for (qint32 d : {20231228, 20231229, 20240102, 20240103, 20240201})
        s.push_back(BarSpec{1, 1, 1, 1, 1, 0, d});
    const BarSeries bars = barsOf(s);
    Pane pane(240, 30, 0);
    pane.pic.setAutoRedraw(false);
    // wholeView(bars, 20, 4) gives 24 slots across 240, so W is 10.
    DrawSolarMonthLines(pane.pic, wholeView(bars, 20, 4), ValueRange{25, 5});
    // AutoRedraw was false before the call and is true after it.
    EXPECT_TRUE(pane.pic.AutoRedraw());
    EXPECT_EQ(pane.pic.DrawStyle(), platform::Solid);
    const auto lines = linesOf(pane.pic, fixed::White);
    ASSERT_EQ(lines.size(), 2u);
    // The second line marks the change from January to February at bar 5, W × 5 = 50; both lines
    // span the range from 5 to 25.
    EXPECT_DOUBLE_EQ(lines[0].x1, 30); // bar 3 (2 January) at W x (3 - 1 + 1)
    EXPECT_DOUBLE_EQ(lines[0].x2, 30);
    EXPECT_DOUBLE_EQ(lines[0].y1, 5);
    EXPECT_DOUBLE_EQ(lines[0].y2, 25);
    EXPECT_EQ(lines[0].style, platform::Dot);
    EXPECT_DOUBLE_EQ(lines[1].x1, 50);
}

TEST(SolarMonthLines, ScrolledBackMarksTheChangeToTheHiddenBar) {
    std::vector<BarSpec> s;
    for (qint32 d : {20240129, 20240130, 20240131, 20240201, 20240202})
        s.push_back(BarSpec{1, 1, 1, 1, 1, 0, d});
    const BarSeries bars = barsOf(s);
    Pane pane(240);
    DrawSolarMonthLines(pane.pic, wholeView(bars, 20, 4, 2), ValueRange{1, 0}); // L = 3
    const auto lines = linesOf(pane.pic, fixed::White);
    ASSERT_EQ(lines.size(), 1u);
    // The change to February at bar 4 is out of view, so its line is drawn one slot right of the
    // last visible bar.
    EXPECT_DOUBLE_EQ(lines[0].x1, 40); // right of the last candle in view (bar 3 at 30)
}

TEST(LunarMonthLines, LeapMonthStartAndNewYear) {
    const LunarCalendar& cal = LunarCalendar::instance();
    // 22 March 2023 begins the leap second month, while the day before is still the ordinary
    // second month, so a leap flag alone tells the two apart.
    const auto before = cal.fromDateNum(20230321), leapStart = cal.fromDateNum(20230322);
    ASSERT_TRUE(before && leapStart);
    ASSERT_EQ(before->month, 2);
    ASSERT_FALSE(before->leap);
    ASSERT_EQ(leapStart->month, 2);
    ASSERT_TRUE(leapStart->leap);

    std::vector<BarSpec> s;
    for (qint32 d : {20230320, 20230321, 20230322, 20230323, 20240208, 20240209, 20240210})
        s.push_back(BarSpec{1, 1, 1, 1, 1, 0, d});
    const BarSeries bars = barsOf(s);
    Pane pane(240);
    // Lines stand at bar 3, bar 5 and bar 7, each from the range bottom 1 to its top 3.
    DrawLunarMonthLines(pane.pic, wholeView(bars, 20, 4), ValueRange{3, 1}, cal);
    const auto lines = linesOf(pane.pic, fixed::LunarLine);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_DOUBLE_EQ(lines[0].x1, 30); // the leap second month begins at bar 3
    EXPECT_DOUBLE_EQ(lines[1].x1, 50); // leap second month to the twelfth
    EXPECT_DOUBLE_EQ(lines[2].x1, 70); // new year at bar 7
    EXPECT_DOUBLE_EQ(lines[2].y1, 1);
    EXPECT_DOUBLE_EQ(lines[2].y2, 3);
}

TEST(LunarMonthLines, DateWithoutLunarDateDiffersFromEveryMonth) {
    // 20231332 is no date, so no lunar month comes back for it.
    EXPECT_FALSE(lunarMonth(LunarCalendar::instance(), 20231332));
    std::vector<BarSpec> s;
    for (qint32 d : {20230320, 20231332, 20231333, 20230321})
        s.push_back(BarSpec{1, 1, 1, 1, 1, 0, d});
    const BarSeries bars = barsOf(s);
    Pane pane(240);
    DrawLunarMonthLines(pane.pic, wholeView(bars, 20, 4), ValueRange{3, 1}, LunarCalendar::instance());
    const auto lines = linesOf(pane.pic, fixed::LunarLine);
    // The two impossible dates count as the same month, so no line falls between bars 2 and 3.
    ASSERT_EQ(lines.size(), 2u); // into and out of the impossible dates, not between them
    EXPECT_DOUBLE_EQ(lines[0].x1, 20);
    EXPECT_DOUBLE_EQ(lines[1].x1, 40);
}
