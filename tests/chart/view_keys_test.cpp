// Zoom, scroll and price-range keys of a chart window, with their bounds.
#include "chart/chart_state.h"
#include "chart/view_keys.h"

#include <gtest/gtest.h>

#include <Qt>
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

using namespace chart;

// `count` bars; bar i has its high and low at i (so a refit shows which bars are in view).
ChartState stateWith(int count, int shown, int scroll = 0, int margin = 2, int step = 10) {
    ChartState s;
    for (int i = 1; i <= count; ++i)
        s.Bars.append(KLineRec{20030101, float(i), float(i), float(i), float(i), float(100 * i), 0});
    s.BarsShown = qint16(shown);
    s.ScrollPos = qint16(scroll);
    s.BarsMargin = qint16(margin);
    s.ScrollStep = qint16(step);
    s.PriceTop = 1;
    s.PriceBottom = 1;
    return s;
}

struct ZoomCase {
    int key, count, shown, expected;
};

TEST(ViewKeys, UpAndDownZoom) {
    const std::vector<ZoomCase> cases{
        {KeyUp, 150, 150, 150},                       // the whole series at once: nothing
        {KeyUp, 300, 300, 150},                       // above 200 bars it halves all the same
        {KeyUp, 500, 181, 90},                        // halves to even
        {KeyUp, 500, 183, 92},    {KeyUp, 500, 1, 1}, // never below one slot
        {KeyDown, 150, 100, 149},                     // twice would pass the series
        {KeyDown, 500, 100, 200}, {KeyDown, 150, 150, 150}, {KeyDown, 1, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "key " << c.key << " count " << c.count << " shown " << c.shown);
        ChartState s = stateWith(c.count, c.shown);
        EXPECT_TRUE(applyViewKey(s, c.key, false));
        EXPECT_EQ(s.BarsShown, c.expected);
    }
}

TEST(ViewKeys, ZoomRefitsToTheBarsInView) {
    ChartState s = stateWith(300, 100);
    applyViewKey(s, KeyUp, false);
    EXPECT_EQ(s.BarsShown, 50);
    EXPECT_FLOAT_EQ(s.PriceTop, 300);
    EXPECT_FLOAT_EQ(s.PriceBottom, 250);
    EXPECT_FLOAT_EQ(s.VolMax, 30000);
}

TEST(ViewKeys, RightRunsPastTheLastBarUpToTheBound) {
    ChartState s = stateWith(100, 50, 0, 2, 10);
    applyViewKey(s, KeyRight, false);
    EXPECT_EQ(s.ScrollPos, -10);
    for (int i = 0; i < 20; ++i)
        applyViewKey(s, KeyRight, false);
    // One slot of the series stays in view: 50 + 2 - 1 blank slots at most.
    EXPECT_EQ(s.ScrollPos, -51);
}

TEST(ViewKeys, LeftStopsAtTheStartOfTheSeries) {
    ChartState s = stateWith(100, 50, 0, 2, 10);
    applyViewKey(s, KeyLeft, false);
    EXPECT_EQ(s.ScrollPos, 10);
    // Bars 40 to 90 in view.
    EXPECT_FLOAT_EQ(s.PriceTop, 90);
    EXPECT_FLOAT_EQ(s.PriceBottom, 40);
    for (int i = 0; i < 10; ++i)
        applyViewKey(s, KeyLeft, false);
    // Stops once the newest bar in view is BarsShown + 1 or less.
    EXPECT_EQ(s.ScrollPos, 50);
}

TEST(ViewKeys, ScrollStaysWithinTheSeriesForAnyStep) {
    ChartState left = stateWith(100, 10, 0, 2, 30000);
    applyViewKey(left, KeyLeft, false);
    EXPECT_EQ(left.ScrollPos, 99);
    ChartState right = stateWith(100, 10, 0, 2, 30000);
    applyViewKey(right, KeyRight, false);
    EXPECT_EQ(right.ScrollPos, -11);
    ChartState backwards = stateWith(100, 10, 0, 2, -30000); // a negative step from the settings
    applyViewKey(backwards, KeyRight, false);
    EXPECT_EQ(backwards.ScrollPos, 99);
}

TEST(ViewKeys, HalvingReappliesTheScrollBound) {
    ChartState s = stateWith(300, 200, -150, 2, 10);
    applyViewKey(s, KeyUp, false); // 100 shown: at most 101 blank slots
    EXPECT_EQ(s.BarsShown, 100);
    EXPECT_EQ(s.ScrollPos, -101);
}

TEST(ViewKeys, PageUpWidensAndPageDownRefits) {
    ChartState s = stateWith(20, 11, 0); // bars 10 to 20 in view
    s.PriceTop = 20;
    s.PriceBottom = 10;
    applyViewKey(s, KeyPageUp, false);
    applyViewKey(s, KeyPageUp, false);
    EXPECT_NEAR(s.PriceTop, 24.2, 1e-4);
    EXPECT_NEAR(s.PriceBottom, 8.1, 1e-4);
    applyViewKey(s, KeyPageDown, false);
    EXPECT_FLOAT_EQ(s.PriceTop, 20);
    EXPECT_FLOAT_EQ(s.PriceBottom, 9); // RangeStats takes Span + 1 bars
}

TEST(ViewKeys, PageUpStopsBeforeTheRangeLeavesTheFloats) {
    for (const bool inverted : {false, true}) {
        SCOPED_TRACE(inverted);
        ChartState s = stateWith(20, 11, 0);
        s.PriceTop = inverted ? 10 : 20;
        s.PriceBottom = inverted ? 20 : 10;
        float last = 0;
        for (int press = 0; press < 1000; ++press) {
            EXPECT_TRUE(applyViewKey(s, KeyPageUp, inverted));
            last = std::max(s.PriceTop, s.PriceBottom);
        }
        ASSERT_TRUE(std::isfinite(last));
        EXPECT_GT(double(last) * 1.1, double(std::numeric_limits<float>::max()))
            << "widened as far as it goes";
        EXPECT_EQ(s.PriceTop < s.PriceBottom, inverted) << "still the way the button shows";
        applyViewKey(s, KeyPageDown, inverted);
        EXPECT_FLOAT_EQ(std::max(s.PriceTop, s.PriceBottom), 20) << "a refit brings it back";
    }
}

TEST(ViewKeys, InvertedChartStaysUpsideDown) {
    ChartState s = stateWith(20, 10, 0);
    applyViewKey(s, KeyPageDown, true);
    const float low = s.PriceTop, high = s.PriceBottom;
    ASSERT_LT(low, high);
    applyViewKey(s, KeyPageUp, true);
    EXPECT_NEAR(s.PriceTop, low * 0.9, 1e-4);
    EXPECT_NEAR(s.PriceBottom, high * 1.1, 1e-4);
    applyViewKey(s, KeyLeft, true);
    EXPECT_LT(s.PriceTop, s.PriceBottom);
    // Keys that leave the range alone do not turn it over.
    for (int key : {KeyHome, KeyEnd, KeySpace}) {
        const float top = s.PriceTop, bottom = s.PriceBottom;
        EXPECT_TRUE(applyViewKey(s, key, true));
        EXPECT_FLOAT_EQ(s.PriceTop, top);
        EXPECT_FLOAT_EQ(s.PriceBottom, bottom);
    }
    ChartState whole = stateWith(150, 150);
    whole.PriceTop = 1;
    whole.PriceBottom = 150;
    applyViewKey(whole, KeyUp, true); // nothing to zoom
    EXPECT_FLOAT_EQ(whole.PriceTop, 1);
}

TEST(ViewKeys, OtherKeysChangeNothing) {
    ChartState s = stateWith(100, 50, 5);
    s.PriceTop = 7;
    EXPECT_FALSE(applyViewKey(s, 65, true));
    EXPECT_EQ(s.BarsShown, 50);
    EXPECT_EQ(s.ScrollPos, 5);
    EXPECT_FLOAT_EQ(s.PriceTop, 7);
}

TEST(ViewKeys, EmptySeriesKeepsItsFrame) {
    ChartState s = stateWith(0, 1);
    s.PriceTop = 1;
    s.PriceBottom = 0;
    for (int key : {KeyUp, KeyDown, KeyLeft, KeyRight, KeyPageDown})
        EXPECT_TRUE(applyViewKey(s, key, true));
    EXPECT_EQ(s.BarsShown, 1);
    EXPECT_FLOAT_EQ(s.PriceTop, 1);
    EXPECT_FLOAT_EQ(s.PriceBottom, 0);
}

TEST(ViewKeys, QtKeysMapToViewKeys) {
    EXPECT_EQ(viewKeyOf(Qt::Key_Up), KeyUp);
    EXPECT_EQ(viewKeyOf(Qt::Key_PageDown), KeyPageDown);
    EXPECT_EQ(viewKeyOf(Qt::Key_A), 0);
}

} // namespace
