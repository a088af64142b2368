// The cursor read-out: the label texts, where the labels stand on the strips, and the status line.
#include "chart/interaction/cursor_readout.h"

#include "chart/chart_commands.h"
#include "chart/chart_state.h"
#include "common/recording_chart_window.h"
#include "common/recording_main_window.h"
#include "marketdata/lunar.h"
#include "platform/recording_picture.h"

#include <gtest/gtest.h>

using namespace chart;

namespace {

using StatusMain = test_fakes::RecordingMainWindow;

// Fills slots 1 to count with one-priced bars dated 20030101 and gives only the last slot the
// newest date, so the time label tests depend on that date alone.
BarSeries seriesEndingOn(qint32 newest, int count) {
    BarSeries bars;
    for (int i = 1; i <= count; ++i)
        bars.set(i, KLineRec{i == count ? newest : 20030101, 1, 1, 1, 1, 1, 1});
    return bars;
}

TEST(CursorReadout, TimeLabelTexts) {
    const BarSeries bars = seriesEndingOn(20030620, 10);
    struct Case {
        int bar;
        QString text;
        const char* why;
    };
    // Past the newest bar the label gives how many slots lie beyond it and the date that many
    // calendar days later, with month and day written without leading zeros. With 10 bars, bar 15
    // is 5 past, and 20030620 plus 5 days is 2003-6-25. Bar 21 is 11 past, and June's 30 days
    // carry it to 2003-7-1. A loaded bar shows its date number after one space; a bar below 1 or
    // past the series array shows nothing.
    const Case cases[] = {
        {10, " 20030620", "a loaded bar"},
        {15, "交:5 自:2003-6-25", "five slots after the newest bar"},
        {21, "交:11 自:2003-7-1", "into the next month"},
        {0, "", "left of the first bar"},
        {-4, "", "far left"},
        {20001, "", "past the series array"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(TimeLabelText(bars, c.bar, 10), c.text);
    }
    // A zero count leaves no newest date to count from, and a date number that is no calendar date
    // cannot be counted on from, so both give an empty label; the last case carries the count
    // across a year end.
    EXPECT_EQ(TimeLabelText(BarSeries{}, 3, 0), "") << "no newest bar to count from";
    EXPECT_EQ(TimeLabelText(seriesEndingOn(20031345, 10), 12, 10), "") << "a newest date that is no date";
    EXPECT_EQ(TimeLabelText(seriesEndingOn(20031231, 10), 11, 10), "交:1 自:2004-1-1");
}

TEST(CursorReadout, PriceLabelTexts) {
    // A leading space holds the place a minus sign takes, the zero before the point and trailing
    // zeros are dropped, and values round to three decimals: 12.3456 gives 12.346, and 0.0004
    // rounds all the way to 0.
    EXPECT_EQ(PriceLabelText(0.95f), " .95");
    EXPECT_EQ(PriceLabelText(12.3456f), " 12.346");
    EXPECT_EQ(PriceLabelText(12.f), " 12");
    EXPECT_EQ(PriceLabelText(-1.5f), "-1.5");
    EXPECT_EQ(PriceLabelText(0.0004f), " 0");
    EXPECT_EQ(PriceLabelText(1234.5678f), " 1234.568");
}

TEST(CursorReadout, StatusLineOfABar) {
    // The initialiser gives the date, then 0.95, 10.5, 11.25 and 0.5, then volume and amount; the
    // line prints them in the order 0.95, 11.25, 0.5, 10.5, so the third value comes last. Volume
    // is printed in exponent form with seven significant digits, and the lunar field comes from
    // the shared LunarCalendar.
    const KLineRec bar{20030621, 0.95f, 10.5f, 11.25f, 0.5f, 12345678.f, 99.f};
    EXPECT_EQ(
        StatusLineText(bar, LunarCalendar::instance()),
        "  日期：20030621  阴历： 2003 5 22  开：.95  高：11.25  低：.5  收：10.5  量：1.234568E+07  金：99");
    // A default record prints every number as 0 and leaves the lunar field blank.
    EXPECT_EQ(StatusLineText(KLineRec{}, LunarCalendar::instance()),
              "  日期：0  阴历：  开：0  高：0  低：0  收：0  量：0  金：0")
        << "an empty slot";
}

// A price pane of 12000 units, a price strip of 600 pixels, a time strip half the pane's width.
struct Readout : ::testing::Test {
    // pPic1 is the price pane whose scale maps the pointer; the labels land on the price strip
    // pScale (60 by 600) and the time strip tScale (400 by 20).
    platform::RecordingPicture pPic1{800, 600}, pScale{60, 600}, other{10, 10}, tScale{400, 20};
    QStringList log;
    StatusMain main;
    test_fakes::RecordingChartWindow window{pPic1, pScale, other, other, tScale, log, &main};
    ChartState state;
    // A colour used nowhere else, so the colour check shows the label took it from the argument.
    static constexpr platform::Color Text = 0xabcdef;

    void SetUp() override {
        state.Bars = seriesEndingOn(20030621, 100);
        state.PriceTop = 14;
        state.PriceBottom = 8;
        // The pane's scale, 12000 units wide and 14.5 down to 7.5, is wider than the state's 14 to
        // 8; the strip tests below show that the price strip takes the state's range.
        pPic1.setScaleTopBottom(12000, 14.5, 7.5);
    }
    // Passes the series' own bar count as the count the time label counts on from.
    void show(int bar, float x, float y) { ShowCursorInfo(state, Text, window, bar, state.BarCount(), x, y); }
    // Requires exactly one transient primitive and returns it; on an empty list it returns a
    // default op, so the checks that follow fail instead of reading past the end.
    platform::RecordedOp only(const platform::RecordingPicture& p) {
        EXPECT_EQ(p.transientOps().size(), 1u);
        return p.transientOps().empty() ? platform::RecordedOp{} : p.transientOps().back();
    }
};

TEST_F(Readout, LabelsStandUnderThePointerOnTheTransientLayers) {
    // Bar 100 is the newest, dated 20030621; x 3000 and price 11 lie inside the pane.
    show(100, 3000, 11);
    const auto price = only(pScale);
    EXPECT_EQ(price.text, " 11");
    EXPECT_EQ(price.y1, 11);
    EXPECT_EQ(price.x1, 0);
    EXPECT_EQ(price.color, Text);
    const auto time = only(tScale);
    EXPECT_EQ(time.text, " 20030621");
    // The strip is 6000 twips wide: a quarter of the pane is a quarter of the strip.
    EXPECT_DOUBLE_EQ(time.x1, 1500);
    EXPECT_NEAR(time.y1, 12 * 3.0 / 20, 1e-9) << "one text line up: standing on the bottom edge";
    // Both labels go only to the transient layer, leaving the strips' persistent drawings alone,
    // and AutoRedraw stays on.
    EXPECT_TRUE(pScale.persistentOps().empty());
    EXPECT_TRUE(tScale.persistentOps().empty());
    EXPECT_TRUE(pScale.AutoRedraw());
    EXPECT_TRUE(tScale.AutoRedraw());
    EXPECT_TRUE(main.status.startsWith("  日期：20030621  阴历： 2003 5 22  开：1"));

    // A second move: 3100 of the pane's 12000 units is 1550 of the strip's 6000.
    show(100, 3100, 11.5f);
    EXPECT_EQ(only(pScale).text, " 11.5") << "each move replaces the labels";
    EXPECT_EQ(only(tScale).x1, 1550);
}

TEST_F(Readout, TimeLabelEndsAtTheRightEdge) {
    // x 11900 maps to 5950 on the 6000-wide strip, where the label would run past the edge, so it
    // is moved left to end exactly at 6000.
    show(100, 11900, 11);
    const auto time = only(tScale);
    const double width = tScale.TextWidth(" 20030621");
    EXPECT_DOUBLE_EQ(time.x1, 6000 - width);
    // Bar 105 lies 5 slots past the newest bar of 20030621, giving 2003-6-26; a slot with no bar
    // sends a zero record to the status line.
    show(105, 11900, 11);
    EXPECT_EQ(only(tScale).text, "交:5 自:2003-6-26");
    EXPECT_DOUBLE_EQ(only(tScale).x1, 6000 - tScale.TextWidth("交:5 自:2003-6-26"));
    EXPECT_TRUE(main.status.startsWith("  日期：0  阴历：  开：0")) << "the zero record";
}

TEST_F(Readout, BarOutsideTheSeriesArrayEmptiesStripAndStatus) {
    // A label is drawn first, so the loop checks that an out-of-range bar clears it rather than
    // merely never drawing one.
    show(100, 3000, 11);
    for (const int bar : {0, -3, 20001}) {
        show(bar, 3000, 12);
        EXPECT_TRUE(tScale.transientOps().empty()) << bar;
        EXPECT_EQ(main.status, QString()) << bar;
        EXPECT_EQ(only(pScale).text, " 12") << "the price shows as usual";
    }
}

TEST_F(Readout, PriceLabelKeptAtTheStripsBottom) {
    // One text line of the strip is 12 of 600 pixels: 0.12 in price.
    struct Case {
        float top, bottom, y, at;
        const char* why;
    };
    // Labels are raised so that a whole text line fits above the strip's bottom on screen.
    // Upright, that bottom is 8, so any price under 8.12 stands at 8.12; upside down it is 14, so
    // the limit is 13.88. Prices above the range are not clamped.
    const Case cases[] = {
        {14, 8, 11, 11, "upright, inside"},
        {14, 8, 8.05f, 8.12f, "upright, in the lowest text line"},
        {14, 8, 7, 8.12f, "upright, below the range"},
        {14, 8, 15, 15, "upright, above the range: printed from above the strip"},
        {8, 14, 10, 10, "upside down, inside"},
        {8, 14, 13.95f, 13.88f, "upside down, in the lowest text line on screen"},
        {8, 14, 16, 13.88f, "upside down, past the bottom"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        state.PriceTop = c.top;
        state.PriceBottom = c.bottom;
        show(50, 3000, c.y);
        EXPECT_NEAR(only(pScale).y1, c.at, 1e-5);
        // Each show sets the strip's vertical scale from the state's top and makes its horizontal
        // scale end at 2.
        EXPECT_EQ(pScale.ScaleTop(), c.top);
        EXPECT_EQ(pScale.ScaleLeft() + pScale.ScaleWidth(), 2);
    }
}

TEST_F(Readout, NoMainWindowAndAFlatRangeStillShowTheLabels) {
    // The same pictures, but a window built without a main window pointer.
    test_fakes::RecordingChartWindow alone{pPic1, pScale, other, other, tScale, log};
    main.status = "untouched";
    // A zero-height range still places both labels, and the status text stays as set because this
    // window has no main window.
    state.PriceTop = state.PriceBottom = 10;
    ShowCursorInfo(state, Text, alone, 100, 100, 3000, 10);
    EXPECT_EQ(only(pScale).text, " 10");
    EXPECT_EQ(only(tScale).text, " 20030621");
    EXPECT_EQ(main.status, "untouched");
}

} // namespace
