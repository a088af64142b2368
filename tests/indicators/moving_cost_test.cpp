// The moving-cost profile: rows at the ends of the range, its texts and their shorter forms in a narrow
// strip, and the cases that draw nothing.
#include "indicators/indicator_values.h"
#include "indicators/indicators.h"
#include "series_fixture.h"

#include <gtest/gtest.h>

using namespace indicators;
using namespace indicators::testing;
using platform::RecordedOp;

namespace {
BarSeries costBars() {
    return barsOf({{10, 10, 10, 10, 100, 1000}, // at the bottom: row 0 counts as row 1
                   {110, 110, 110, 110, 300, 33000},
                   {60, 60, 60, 60, 200, 12000}, // halfway: row 100
                   {70, 70, 70, 70, 50, 3500}});
}
struct Panes {
    Pane price{240, 114, 6};
    platform::RecordingPicture strip{60, 300};
};
} // namespace

TEST(MovingCost, RowsAtTheEndsOfTheRange) {
    const BarSeries bars = costBars();
    const auto p = computeMovingCost(wholeView(bars, 20, 4), ValueRange{110, 10}, 3, 2);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->Acc[1], 100);
    EXPECT_EQ(p->Acc[200], 300);
    EXPECT_EQ(p->Acc[100], 200);
    EXPECT_EQ(p->Max, 300);
    EXPECT_EQ(p->Sum, 600);
    // Mode 1 prices each bar at amount / volume x 10.
    const auto q = computeMovingCost(wholeView(bars, 20, 4), ValueRange{1100, 100}, 4, 1);
    ASSERT_TRUE(q);
    EXPECT_EQ(q->Acc[200], 300);
    EXPECT_EQ(q->Acc[120], 50);
}

TEST(MovingCost, DrawsTransientRowsAndTexts) {
    const BarSeries bars = costBars();
    Panes w;
    w.price.pic.setAutoRedraw(true);
    DrawMovingCost(w.price.pic, w.strip, wholeView(bars, 20, 4), ValueRange{110, 10}, 3, 2, C3);
    EXPECT_TRUE(w.price.pic.AutoRedraw());
    EXPECT_TRUE(w.strip.AutoRedraw());
    EXPECT_EQ(w.price.pic.refreshCount(), 1);
    EXPECT_TRUE(w.price.pic.persistentOps().empty());
    const auto& texts = w.strip.transientOps();
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[0].text, QStringLiteral("最大累加值"));
    EXPECT_EQ(texts[1].text, QStringLiteral("300"));
    EXPECT_EQ(texts[2].text, QStringLiteral("目前累加值"));
    EXPECT_EQ(texts[3].text, QStringLiteral("600"));
    const auto rows = w.price.pic.transientOps();
    ASSERT_EQ(rows.size(), 3u);
    // Row 1 at the bottom of the range, a third of the longest row's length.
    EXPECT_EQ(rows[0].kind, RecordedOp::FilledBox);
    EXPECT_EQ(rows[0].color, C3);
    EXPECT_DOUBLE_EQ(rows[0].x1, 240);
    EXPECT_DOUBLE_EQ(rows[0].x2, 240 - 24.0 / 3);
    EXPECT_DOUBLE_EQ(rows[0].y1, 10.5);
    EXPECT_DOUBLE_EQ(rows[0].y2, 11);
    // Row 200 at the top of the range, inside the pane, a tenth of its width.
    EXPECT_DOUBLE_EQ(rows[2].x2, 216);
    EXPECT_DOUBLE_EQ(rows[2].y1, 110);
    EXPECT_DOUBLE_EQ(rows[2].y2, 110.5);
    EXPECT_LE(rows[2].y2, w.price.pic.ScaleTop());
}

TEST(MovingCost, NothingDrawnBelowTheRangeOrForAFlatRange) {
    const BarSeries bars = costBars();
    for (const ValueRange& r : {ValueRange{110, 20}, ValueRange{50, 50}}) {
        Panes w;
        DrawMovingCost(w.price.pic, w.strip, wholeView(bars, 20, 4), r, 4, 2, C3);
        EXPECT_TRUE(w.price.pic.ops().empty());
        EXPECT_TRUE(w.strip.ops().empty());
        EXPECT_TRUE(w.price.pic.AutoRedraw());
    }
    // Mode 1 with a first bar of no volume prices it at 0, below the range.
    const BarSeries noVolume = barsOf({{10, 10, 10, 10, 0, 0}, {10, 10, 10, 10, 5, 500}});
    Panes w;
    DrawMovingCost(w.price.pic, w.strip, wholeView(noVolume, 20, 4), ValueRange{110, 10}, 2, 1, C3);
    EXPECT_TRUE(w.price.pic.ops().empty());
}

TEST(MovingCost, MouseLeftOfTheFirstBarPrintsZeros) {
    const BarSeries bars = costBars();
    Panes w;
    DrawMovingCost(w.price.pic, w.strip, wholeView(bars, 20, 4), ValueRange{110, 10}, 0, 2, C3);
    const auto& texts = w.strip.transientOps();
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[1].text, QStringLiteral("0"));
    EXPECT_EQ(texts[3].text, QStringLiteral("0"));
    EXPECT_TRUE(w.price.pic.ops().empty());
}

TEST(MovingCost, ModeBelowOneOnlyRemovesTheOldProfile) {
    const BarSeries bars = costBars();
    Panes w;
    w.price.pic.setAutoRedraw(true);
    DrawMovingCost(w.price.pic, w.strip, wholeView(bars, 20, 4), ValueRange{110, 10}, 3, 0, C3);
    EXPECT_EQ(w.price.pic.refreshCount(), 1);
    EXPECT_FALSE(w.price.pic.AutoRedraw());
    EXPECT_TRUE(w.price.pic.ops().empty());
}

TEST(MovingCost, BeyondTheLastBarAndFarOutsideTheRange) {
    // Blank slots after the last bar (negative scroll): the profile runs to the last bar.
    const BarSeries bars = costBars();
    const auto p = computeMovingCost(wholeView(bars, 20, 4, -3), ValueRange{110, 10}, 7, 2);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->Sum, 650);
    // A price far above the range counts in the top row, without overflow.
    const BarSeries far = barsOf({{1, 1, 1, 1, 7, 1e30f}});
    const auto q = computeMovingCost(wholeView(far, 20, 4), ValueRange{110, 10}, 1, 1);
    ASSERT_TRUE(q);
    EXPECT_EQ(q->Acc[200], 7);
}

// A total too wide for the strip is rounded to as many significant digits as fit (halves to even), in the
// single-precision form; one that fits keeps its own form. The recording picture's characters are 8 pixels
// wide: ten fit the 80-pixel strip.
TEST(MovingCost, TotalsTooWideForTheStripLoseDigitsUntilTheyFit) {
    platform::RecordingPicture strip(80, 300);
    struct Case {
        float Max;
        double Sum;
        const char* maxText;
        const char* sumText;
    };
    const Case cases[] = {
        {2.810533e8f, 2810533123.5, "2.8105E+08", "2.8105E+09"}, // the demo index's profile
        {300, 1234567890, "300", "1234567890"},                  // ten characters: its own form
        {1.234567e-5f, 12345678901.5, "1.2346E-05", "1.2346E+10"},
        {8888888, -2810533123.5, "8888888", "-2.811E+09"},
        {3.402823e38f, -6.80564693277058e40, "3.4028E+38", "-6.806E+40"}, // beyond the single range
        {99999.99f, 9999999999.9, "99999.99", "1E+10"},                   // rounded up to a new power of ten
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maxText);
        CostProfile p;
        p.Max = c.Max;
        p.Sum = c.Sum;
        const auto labels = MovingCostLabels(strip, p);
        EXPECT_EQ(labels[0], QStringLiteral("最大累加值"));
        EXPECT_EQ(labels[1].toStdString(), c.maxText);
        EXPECT_EQ(labels[2], QStringLiteral("目前累加值"));
        EXPECT_EQ(labels[3].toStdString(), c.sumText);
    }
}
