// The routines the tools share: the slope line across the pane and the level label.
#include "drawtools/pane_routines.h"
#include "platform/recording_picture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using platform::RecordedOp;

// The line runs from where the price through (x, y) with slope k reaches 0 to the pane edge it
// rises toward. For (500, 10, 0.01): price 0 at 500 − 10/0.01 = −500, and at the right edge x 1000
// the price is 15. With k = −0.01 the zero lies at 1500 and the line ends at the left edge. For y
// = −2 the zero lies at 1000 + 2/0.5 = 1004.
TEST(DrawSlopeLine, FromPriceZeroToTheEdgeWhereThePriceGrows) {
    struct Case {
        float x, y, k;
        double x1, y1, x2, y2;
    };
    const Case cases[]{
        {500, 10, 0.01f, -500, 0, 1000, 15}, // rising: to the right edge
        {500, 10, -0.01f, 1500, 0, 0, 15},   // falling: to the left edge
        {0, 5, 1, -5, 0, 1000, 1005},        // through the left edge
        {1000, -2, 0.5f, 1004, 0, 1000, -2}, // below price 0: still from price 0
    };
    for (const Case& c : cases) {
        platform::RecordingPicture pane(100, 100);
        pane.setScaleTopBottom(1000, 20, 0);
        pane.setForeColor(0x123456);
        pane.setDrawStyle(platform::Dash);
        drawtools::DrawSlopeLine(pane, c.x, c.y, c.k);
        ASSERT_EQ(pane.ops().size(), 1u);
        const RecordedOp op = pane.ops()[0];
        EXPECT_NEAR(op.x1, c.x1, 1e-3);
        EXPECT_NEAR(op.y1, c.y1, 1e-4);
        EXPECT_NEAR(op.x2, c.x2, 1e-3);
        EXPECT_NEAR(op.y2, c.y2, 1e-3);
        // The colour and dash style come from the pane's current settings, not from arguments.
        EXPECT_EQ(op.color, 0x123456);
        EXPECT_EQ(op.style, platform::Dash);
    }
}

TEST(DrawSlopeLine, NoSlopeOrNoFiniteNumberDrawsNothing) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // A zero slope never reaches price 0. The last case puts the zero 1e38/1e-38 = 1e76 away,
    // beyond float range; it draws nothing too.
    for (auto [x, y, k] : {std::tuple{500.f, 10.f, 0.f},
                           {500.f, 10.f, -0.f},
                           {500.f, 10.f, inf},
                           {500.f, 10.f, nan},
                           {inf, 10.f, 1.f},
                           {500.f, nan, 1.f},
                           {500.f, 1e38f, 1e-38f}}) {
        platform::RecordingPicture pane(100, 100);
        pane.setScaleTopBottom(1000, 20, 0);
        drawtools::DrawSlopeLine(pane, x, y, k);
        EXPECT_TRUE(pane.ops().empty()) << x << " " << y << " " << k;
    }
}

TEST(PrintLevelLabel, RoundsHalfToEvenAndPrintsInThePaneForm) {
    struct Case {
        double value;
        drawtools::LabelDecimals decimals;
        const char* text;
    };
    using D = drawtools::LabelDecimals;
    // Labels drop the leading zero and trailing zeros, put a space in place of a plus sign and end
    // with a space. Halves go to even: 1.125 → 1.12, 1.375 → 1.38, 1.0625 → 1.062. Float inputs
    // such as 9.32f still print their short form.
    const Case cases[]{
        {9, D::Two, " 9 "},
        {9.5, D::Two, " 9.5 "},
        {9.32f, D::Two, " 9.32 "},
        {1.125, D::Two, " 1.12 "},
        {1.375, D::Two, " 1.38 "},
        {0.12, D::Two, " .12 "},
        {-0.125, D::Two, "-.12 "},
        {16.6f, D::Two, " 16.6 "},
        {1.0625, D::Three, " 1.062 "},
        {1.1875, D::Three, " 1.188 "},
        {0.191f, D::Three, " .191 "},
        {2.809f, D::Three, " 2.809 "},
        {21474836.47, D::Two, " 21474836.47 "},
    };
    for (const Case& c : cases) {
        platform::RecordingPicture pane(100, 100);
        pane.setScaleTopBottom(1000, 20, 0);
        // Printed at x 30, y 9.5 on the pane; the text's start must land there.
        drawtools::PrintLevelLabel(pane, 30, 9.5, c.value, c.decimals);
        ASSERT_EQ(pane.ops().size(), 1u) << c.text;
        EXPECT_EQ(pane.ops()[0].text, QString::fromLatin1(c.text));
        EXPECT_EQ(pane.ops()[0].x1, 30);
        EXPECT_EQ(pane.ops()[0].y1, 9.5);
        // The print ends with a line break: back to the left, one line down.
        EXPECT_EQ(pane.CurrentX(), 0);
        EXPECT_LT(pane.CurrentY(), 9.5);
    }
}

TEST(PrintLevelLabel, AValueBeyondThirtyTwoBitsKeepsNoLabel) {
    // 2^31 hundredths is 21474836.48, so 21474836.47 (above) is the largest two-decimal label. NaN
    // and infinities get no label either.
    for (double v : {3e7, 21474836.48, -21474836.49, 1e300, double(NAN), double(INFINITY)}) {
        platform::RecordingPicture pane(100, 100);
        pane.setScaleTopBottom(1000, 20, 0);
        drawtools::PrintLevelLabel(pane, 30, 9.5, v);
        EXPECT_TRUE(pane.ops().empty()) << v;
    }
    platform::RecordingPicture pane(100, 100);
    // 3e6 is 3e9 thousandths, past 2^31, while it still fits in hundredths.
    drawtools::PrintLevelLabel(pane, 0, 0, 3e6, drawtools::LabelDecimals::Three);
    EXPECT_TRUE(pane.ops().empty()) << "three decimals leave 32 bits sooner";
}

} // namespace

TEST(LoopGuards, StepsThatReachTheEnd) {
    // advancesBySlots takes only positive finite steps. advancesByPrice takes either sign but not
    // zero. A non-finite anchor makes both false whatever the step.
    const double inf = INFINITY, nan = NAN;
    for (double step : {1e-30, 0.5, 100.0})
        EXPECT_TRUE(drawtools::advancesBySlots(step, 10)) << step;
    for (double step : {0.0, -0.0, -1.0, inf, -inf, nan})
        EXPECT_FALSE(drawtools::advancesBySlots(step, 10)) << step;
    for (double step : {-0.05, 0.01, -1e-9})
        EXPECT_TRUE(drawtools::advancesByPrice(step, 10)) << step;
    for (double step : {0.0, inf, -inf, nan})
        EXPECT_FALSE(drawtools::advancesByPrice(step, 10)) << step;
    for (double anchor : {inf, -inf, nan}) {
        EXPECT_FALSE(drawtools::advancesBySlots(1, anchor));
        EXPECT_FALSE(drawtools::advancesByPrice(1, anchor));
    }
}
