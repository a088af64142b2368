// The mapping of bars and prices to positions, its inverse, the padding and GannUnit.
#include "chartdraw/chart_mapping.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace chartdraw;

TEST(ChartMapping, BarsInViewTable) {
    struct Case {
        int barCount, barsShown, scrollPos;
        int first, last;
    };
    const Case cases[] = {
        {500, 180, 0, 320, 500},            // the ordinary case: BarsShown + 1 bars
        {500, 180, 10, 310, 490},           // scrolled back
        {100, 180, 0, 1, 100},              // shorter than the view: raised to 1
        {100, 100, 0, 1, 100},              // as long as the view: 0 raised to 1
        {500, 180, -5, 325, 505},           // blank slots after the newest bar
        {0, 180, 0, 1, 0},                  // empty series: nothing in view
        {500, 180, 600, 1, -100},           // scrolled past the oldest bar: nothing in view
        {20000, 180, -30000, 49820, 50000}, // far past the last slot: still BarsShown + 1 bars
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.barCount << "/" << c.barsShown << "/" << c.scrollPos);
        EXPECT_EQ(FirstBar(c.barCount, c.barsShown, c.scrollPos), c.first);
        EXPECT_EQ(LastBar(c.barCount, c.scrollPos), c.last);
        const BarMapping m = MapBars(1820, c.barCount, c.barsShown, 2, c.scrollPos);
        EXPECT_EQ(m.count(), std::max(0, c.last - c.first + 1));
        EXPECT_LE(m.count(), c.barsShown + 1);
    }
}

TEST(ChartMapping, SlotWidthGuardsAnEmptyView) {
    EXPECT_DOUBLE_EQ(SlotWidth(1820, 180, 2), 10.0);
    EXPECT_DOUBLE_EQ(SlotWidth(1820, 0, 0), 0.0);
    EXPECT_DOUBLE_EQ(SlotWidth(100, 3, -3), 0.0);
}

TEST(ChartMapping, PositionAndInverseTable) {
    const BarMapping m = MapBars(1820, 500, 180, 2, 0); // slot 10, first bar 320
    ASSERT_EQ(m.FirstBar, 320);
    EXPECT_DOUBLE_EQ(m.x(320), 10.0);   // first bar one slot from the left edge
    EXPECT_DOUBLE_EQ(m.x(500), 1810.0); // newest bar at slot 181, one margin slot left empty
    struct Case {
        double x;
        int bar;
    };
    const Case cases[] = {
        {10.0, 320}, {14.9, 320}, {15.0, 321}, // 1.5 slots: half to the even 2
        {25.0, 321},                           // 2.5 slots: half to the even 2
        {35.0, 323},                           // 3.5 slots: half to the even 4
        {0.0, 319},  {4.9, 319},  {1810, 500}, {1815.1, 501}, {-20, 317},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(m.barAt(c.x), c.bar);
    }
    for (int b = m.FirstBar; b <= m.LastBar; ++b)
        ASSERT_EQ(m.barAt(m.x(b)), b);
}

TEST(ChartMapping, InverseWithoutSlotsOrWithWildPositions) {
    BarMapping m = MapBars(100, 10, 0, 0, 0);
    EXPECT_EQ(m.SlotWidth, 0);
    EXPECT_EQ(m.barAt(50), m.FirstBar - 1);
    m = MapBars(100, 10, 5, 2, 0);
    EXPECT_EQ(m.barAt(1e300), m.FirstBar + 1000000 - 1);
    EXPECT_EQ(m.barAt(std::nan("")), m.FirstBar - 1);
}

TEST(ChartMapping, PaddingWidensOutsideTheRangeBothWaysUp) {
    EXPECT_FLOAT_EQ(PaddedTop(20, 10, 0.05f), 20.5f);
    EXPECT_FLOAT_EQ(PaddedBottom(20, 10, 0.05f), 9.5f);
    // Upside down: the top value is the low end, and the widening still lies outside.
    EXPECT_FLOAT_EQ(PaddedTop(10, 20, 0.05f), 9.5f);
    EXPECT_FLOAT_EQ(PaddedBottom(10, 20, 0.05f), 20.5f);
    EXPECT_FLOAT_EQ(PaddedTop(7, 7, 0.05f), 7.0f);
}

TEST(ChartMapping, PriceFraction) {
    EXPECT_DOUBLE_EQ(PriceFraction(20.5, 20.5, 9.5), 0.0);
    EXPECT_DOUBLE_EQ(PriceFraction(9.5, 20.5, 9.5), 1.0);
    EXPECT_DOUBLE_EQ(PriceFraction(15, 20.5, 9.5), 0.5);
    EXPECT_DOUBLE_EQ(PriceFraction(15, 9.5, 20.5), 0.5);
    EXPECT_DOUBLE_EQ(PriceFraction(15, 7, 7), 0.0);
}

TEST(ChartMapping, GannUnitUsesTheUnpaddedRangeAndKeepsOnZeroBars) {
    EXPECT_FLOAT_EQ(*GannUnit(20, 2, 180), 0.1f);
    EXPECT_FLOAT_EQ(*GannUnit(2, 20, 180), 0.1f); // upside down gives the same
    EXPECT_FALSE(GannUnit(20, 2, 0).has_value());
}

TEST(ChartMapping, SnapToSlotRoundsHalfToEvenSlots) {
    struct Case {
        float x, w, snapped;
    };
    const Case cases[]{
        {149, 100, 100},
        {151, 100, 200},
        {150, 100, 200},
        {250, 100, 200}, // halves to the even slot
        {-150, 100, -200},
        {0, 100, 0},
        {49.9f, 100, 0},
        {7, 2.5f, 7.5f}, // 2.8 slots
        // No usable slot width: x as it is.
        {123.4f, 0, 123.4f},
        {123.4f, -10, 123.4f},
        {123.4f, INFINITY, 123.4f},
        {123.4f, NAN, 123.4f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(chartdraw::SnapToSlot(c.x, c.w), c.snapped) << c.x << " / " << c.w;
    EXPECT_TRUE(std::isinf(chartdraw::SnapToSlot(INFINITY, 10)));
    EXPECT_FLOAT_EQ(chartdraw::SnapToSlot(3e38f, 1e-30f), 3e38f)
        << "a product beyond the float range keeps x";
}

TEST(ChartMapping, XAcrossKeepsTheFractionOfTheScaleWidth) {
    const struct {
        double x, from, to, expected;
    } cases[] = {
        {700, 1451, 528, 700 * 528.0 / 1451},
        {264, 528, 1451, 725.5},
        {0, 528, 1451, 0},
        {528, 528, 528, 528},
        {-10, 100, 200, -20},
        {5, 0, 200, 5},               // no width: kept
        {1e308, 1e-300, 1e10, 1e308}, // not finite: kept
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(chartdraw::XAcross(c.x, c.from, c.to), c.expected)
            << c.x << " " << c.from << " " << c.to;
}
