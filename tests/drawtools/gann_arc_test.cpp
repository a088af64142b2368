// Tool 8, the Gann arc: the base radius from the drag and the price range, the fifteen multiples with
// their labels, the centre's label, a radius of 0, an empty range, the preview and the replay at a zoom.
#include "figure_calls.h"

#include <gtest/gtest.h>

namespace {

using drawtools_test::Chart;
using drawtools_test::circlesOf;
using drawtools_test::textsOf;
using platform::RecordedOp;

// Drawing order of the radii as multiples of the base: the base, then i + GoldRatio(j).
const std::vector<double> Multiples{1,   0.191, 0.382, 0.5,   0.618, 0.809, 1.191, 1.382,
                                    1.5, 1.618, 1.809, 2.191, 2.382, 2.5,   2.618, 2.809};

// A pane of `width` units over 120 slots with prices bottom..top shown.
void setView(Chart& chart, double width, float top, float bottom) {
    chart.pane.setScaleTopBottom(width, top + 0.5, bottom - 0.5);
    chart.state.PriceTop = top;
    chart.state.PriceBottom = bottom;
}

TEST(GannArc, TenSlotsToTheRightGiveTheRadiiAndLabelsOfTheMultiples) {
    Chart chart;
    setView(chart, 3600, 14, 8); // slots of 30 units
    chart.pane.setForeColor(0x123456);
    chart.pane.setDrawStyle(platform::Dash);
    chart.release(8, 600, 10, 900, 10);
    const auto& ops = chart.pane.persistentOps();
    ASSERT_EQ(ops.size(), 32u);
    // The base circle, the centre's label, then each multiple's circle and its label.
    EXPECT_EQ(ops[0].kind, RecordedOp::Circle);
    EXPECT_EQ(ops[1].kind, RecordedOp::Text);
    for (size_t i = 2; i < ops.size(); i += 2) {
        EXPECT_EQ(ops[i].kind, RecordedOp::Circle);
        EXPECT_EQ(ops[i + 1].kind, RecordedOp::Text);
    }
    const auto circles = circlesOf(ops);
    const std::vector<double> radii{300, 57.3,  114.6, 150,   185.4, 242.7, 357.3, 414.6,
                                    450, 485.4, 542.7, 657.3, 714.6, 750,   785.4, 842.7};
    for (size_t i = 0; i < circles.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(circles[i].x1, 600);
        EXPECT_EQ(circles[i].y1, 10);
        EXPECT_NEAR(circles[i].radius, radii[i], 1e-3);
        EXPECT_TRUE(std::isnan(circles[i].startAngle)); // whole circles
        EXPECT_EQ(circles[i].aspect, 1);
        EXPECT_EQ(circles[i].color, 0x123456);
        EXPECT_EQ(circles[i].style, platform::Solid);
    }
    const auto texts = textsOf(ops);
    ASSERT_EQ(texts.size(), 16u);
    EXPECT_EQ(texts[0].text, QStringLiteral(" 10 "));
    EXPECT_EQ(texts[0].x1, 0);
    EXPECT_EQ(texts[0].y1, 10);
    const QStringList labels{".191",  ".382",  ".5",    ".618",  ".809", "1.191", "1.382", "1.5",
                             "1.618", "1.809", "2.191", "2.382", "2.5",  "2.618", "2.809"};
    for (size_t i = 1; i < texts.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(texts[i].text, QStringLiteral(" %1 ").arg(labels[qsizetype(i - 1)]));
        EXPECT_NEAR(texts[i].x1, 600 + radii[i], 1e-3); // the circle's rightmost point
        EXPECT_EQ(texts[i].y1, 10);
    }
    const chart::DrawRecord& r = chart.state.DrawList.at(1);
    EXPECT_EQ(r.DrawKind, 8);
    EXPECT_EQ(r.X1, 600);
    EXPECT_EQ(r.X2, 900);
    EXPECT_EQ(r.SubKind, 0);
    EXPECT_EQ(r.ParamValue, 0);
}

struct RadiusCase {
    const char* name;
    double width;
    float top, bottom;
    float StarX, StarY, NowX, NowY;
    double R;
};

TEST(GannArc, BaseRadiusCountsThePriceAsIfTheRangeSpannedTheWidth) {
    const std::vector<RadiusCase> cases{
        // K = 800 / 10 = 80 units a unit of price.
        {"straight up", 800, 20, 10, 400, 12, 400, 13, 80},
        {"straight down", 800, 20, 10, 400, 13, 400, 12, 80},
        {"upside down", 800, 10, 20, 400, 12, 400, 13, 80},
        {"both ways", 800, 20, 10, 400, 12, 460, 13, 100},
        // An empty range counts nothing of the price.
        {"empty range", 800, 10, 10, 400, 12, 460, 13, 60},
        // A click on the slot's own position: every circle at the centre.
        {"click", 800, 20, 10, 400, 12, 400, 12, 0},
    };
    for (const RadiusCase& c : cases) {
        SCOPED_TRACE(c.name);
        Chart chart;
        setView(chart, c.width, c.top, c.bottom);
        chart.release(8, c.StarX, c.StarY, c.NowX, c.NowY);
        const auto circles = circlesOf(chart.pane.persistentOps());
        ASSERT_EQ(circles.size(), 16u);
        for (size_t i = 0; i < circles.size(); ++i)
            EXPECT_NEAR(circles[i].radius, c.R * Multiples[i], 1e-4) << i;
        const auto texts = textsOf(chart.pane.persistentOps());
        ASSERT_EQ(texts.size(), 16u);
        for (size_t i = 1; i < texts.size(); ++i)
            EXPECT_NEAR(texts[i].x1, c.StarX + c.R * Multiples[i], 1e-3) << i;
    }
}

TEST(GannArc, TheCentreLabelKeepsThreeDecimalsHalvesToEven) {
    for (const auto& [price, label] : std::vector<std::pair<float, const char*>>{
             {1.0625f, " 1.062 "}, {1.1875f, " 1.188 "}, {10.25f, " 10.25 "}, {-0.0625f, "-.062 "}}) {
        Chart chart;
        chart.release(8, 500, price, 800, price);
        const auto texts = textsOf(chart.pane.persistentOps());
        ASSERT_FALSE(texts.empty());
        EXPECT_EQ(texts[0].text, QString::fromLatin1(label));
        EXPECT_EQ(texts[0].x1, 0);
        EXPECT_EQ(texts[0].y1, price);
    }
}

TEST(GannArc, ThePreviewDrawsTheSameCirclesOnTheTransientLayer) {
    Chart chart;
    chart.CurDrawTool = 8;
    chart.move(600, 10, 900, 11);
    EXPECT_TRUE(chart.pane.persistentOps().empty());
    const auto preview = chart.pane.transientOps();
    ASSERT_EQ(circlesOf(preview).size(), 16u);
    chart.release(8, 600, 10, 900, 11);
    const auto& final = chart.pane.persistentOps();
    ASSERT_EQ(final.size(), preview.size());
    for (size_t i = 0; i < final.size(); ++i) {
        EXPECT_EQ(final[i].kind, preview[i].kind);
        EXPECT_EQ(final[i].radius, preview[i].radius);
        EXPECT_EQ(final[i].text, preview[i].text);
        EXPECT_EQ(final[i].x1, preview[i].x1);
    }
}

TEST(GannArc, AfterAZoomThatHalvesTheSlotAHorizontalDragRedrawsAtHalfTheRadius) {
    Chart chart;
    chart.release(8, 2000, 10, 2600, 10); // slot of 100 units
    EXPECT_FLOAT_EQ(float(circlesOf(chart.pane.persistentOps())[0].radius), 600);
    chart.pane.Cls();
    chart.state.BarsShown = 220; // 240 slots of 50 units
    chart.replay();
    const auto circles = circlesOf(chart.pane.persistentOps());
    ASSERT_EQ(circles.size(), 16u);
    EXPECT_FLOAT_EQ(float(circles[0].radius), 300);
    // Around the same bar: the centre's slot moved by the 120 slots added at the left.
    EXPECT_FLOAT_EQ(float(circles[0].x1), (20 + 120) * 50);
    EXPECT_EQ(circles[0].y1, 10);
}

// A narrow price range makes radii of millions of pixels: the recording keeps every circle and label (the
// raster picture draws only what of them the pane shows).
TEST(GannArc, HugeRadiiKeepEveryPrimitive) {
    Chart chart;
    setView(chart, 12000, 10.00001f, 10);
    chart.release(8, 6000, 10, 6000, 11);
    const auto& ops = chart.pane.persistentOps();
    const auto circles = circlesOf(ops);
    ASSERT_EQ(circles.size(), 16u);
    EXPECT_GT(circles[0].radius, 1e8);
    EXPECT_EQ(textsOf(ops).size(), 16u);
}

} // namespace
