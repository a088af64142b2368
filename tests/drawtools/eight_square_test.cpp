// Tool 3, the eight-part square and triangle: the width from the price height over the view's price per
// slot, the two shapes, the preview's rubber band, collapsed and leftward figures, what is stored and how a
// stored shape follows the view.
#include "tool_fixture.h"

#include "chart/chart_commands.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using drawtools_test::Chart;
using drawtools_test::linesOf;
using platform::RecordedOp;

struct Segment {
    double x1, y1, x2, y2;
};

void expectSegments(const std::vector<RecordedOp>& lines, const std::vector<Segment>& expected) {
    ASSERT_EQ(lines.size(), expected.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(lines[i].x1, expected[i].x1, 1e-2);
        EXPECT_NEAR(lines[i].y1, expected[i].y1, 1e-5);
        EXPECT_NEAR(lines[i].x2, expected[i].x2, 1e-2);
        EXPECT_NEAR(lines[i].y2, expected[i].y2, 1e-5);
    }
}

// The eight-part square between the release x and the far side xf, the press and the release price.
std::vector<Segment> square(double NowX, double xf, double StarY, double NowY) {
    std::vector<Segment> out{
        {NowX, StarY, NowX, NowY}, {NowX, NowY, xf, NowY}, {NowX, StarY, xf, StarY}, {xf, NowY, xf, StarY}};
    for (int i = 1; i <= 7; ++i) {
        const double x = NowX + i * (xf - NowX) / 8;
        out.push_back({x, NowY, x, StarY});
        const double y = NowY + i * (StarY - NowY) / 8;
        out.push_back({NowX, y, xf, y});
    }
    return out;
}

// The triangle: upright at the press x, slant from the press to the far end of the base, the base, and the
// verticals at the thirds from the slant down (or up) to the base.
std::vector<Segment> triangle(double StarX, double xf, double StarY, double NowY) {
    const double third = (xf - StarX) / 3, rise = StarY - NowY;
    return {{StarX, StarY, StarX, NowY},
            {StarX, StarY, xf, NowY},
            {StarX, NowY, xf, NowY},
            {StarX + third, NowY + 2 * rise / 3, StarX + third, NowY},
            {StarX + 2 * third, NowY + rise / 3, StarX + 2 * third, NowY}};
}

// 200 slots of 60 units over prices 10 to 20: 0.05 a slot.
void view200(Chart& chart) {
    chart.state.BarsShown = 180;
    chart.state.BarsMargin = 20;
    chart.state.PriceTop = 20;
    chart.state.PriceBottom = 10;
    chart.pane.setScaleTopBottom(12000, 20.5, 9.5);
}

struct ShapeCase {
    const char* name;
    qint16 shape;
    float StarX, StarY, NowX, NowY;
    std::vector<Segment> expected;
};

// A drag of 2 in price is 40 slots (2400 units) wide: cells of 5 slots by 0.25.
const std::vector<ShapeCase> ShapeCases{
    {"square straight down", 1, 1200, 20, 1200, 18, square(1200, 3600, 20, 18)},
    {"square released right of the far side", 1, 1200, 20, 4800, 18, square(4800, 3600, 20, 18)},
    {"square dragged up", 1, 1200, 18, 1200, 20, square(1200, 3600, 18, 20)},
    {"square released left", 1, 1200, 20, 600, 19, square(600, 2400, 20, 19)},
    {"square at the press price", 1, 1200, 15, 3000, 15, square(3000, 1200, 15, 15)},
    {"triangle", 2, 1200, 20, 1200, 18, triangle(1200, 3600, 20, 18)},
    {"triangle released far right", 2, 1200, 20, 9000, 18, triangle(1200, 3600, 20, 18)},
    {"triangle released left", 2, 1200, 20, 60, 18, triangle(1200, 3600, 20, 18)},
    {"triangle dragged up", 2, 1200, 18, 2000, 20, triangle(1200, 3600, 18, 20)},
    {"triangle at the press price", 2, 1200, 15, 3000, 15, triangle(1200, 1200, 15, 15)},
};

TEST(EightSquare, ShapesInPreviewFinalAndReplay) {
    for (const ShapeCase& c : ShapeCases) {
        SCOPED_TRACE(c.name);
        Chart chart;
        view200(chart);
        chart.CurDrawTool = 3;
        chart.state.Tools.Draw8_3Kind = c.shape;
        chart.move(c.StarX, c.StarY, c.NowX, c.NowY);
        EXPECT_TRUE(chart.pane.persistentOps().empty());
        // The rubber band from the press to the cursor, then the shape.
        std::vector<Segment> preview{{c.StarX, c.StarY, c.NowX, c.NowY}};
        preview.insert(preview.end(), c.expected.begin(), c.expected.end());
        expectSegments(linesOf(chart.pane.transientOps()), preview);

        chart.release(3, c.StarX, c.StarY, c.NowX, c.NowY);
        expectSegments(linesOf(chart.pane.persistentOps()), c.expected);
        const chart::DrawRecord& r = chart.state.DrawList.at(1);
        EXPECT_EQ(r.DrawKind, 3);
        EXPECT_EQ(r.SubKind, c.shape);
        EXPECT_EQ(r.ParamValue, 0);
        EXPECT_EQ(r.X1, c.StarX);
        EXPECT_EQ(r.X2, c.NowX);

        chart.pane.Cls();
        chart.replay();
        expectSegments(linesOf(chart.pane.persistentOps()), c.expected);
    }
}

// Upside down the price per slot is negative: the figure extends left of the press.
TEST(EightSquare, UpsideDownExtendsLeft) {
    Chart chart;
    view200(chart);
    chart.state.PriceTop = 10;
    chart.state.PriceBottom = 20;
    chart.pane.setScaleTopBottom(12000, 9.5, 20.5);
    chart.release(3, 6000, 20, 6000, 18);
    expectSegments(linesOf(chart.pane.persistentOps()), square(6000, 3600, 20, 18));
    chart.state.Tools.Draw8_3Kind = 2;
    chart.pane.Cls();
    chart.release(3, 6000, 20, 6000, 18);
    expectSegments(linesOf(chart.pane.persistentOps()), triangle(6000, 3600, 20, 18));
}

// A flat price range or a view without slots leaves the width 0: the figure collapses onto the press x,
// every coordinate finite, and is stored.
TEST(EightSquare, FlatRangeOrNoSlotsCollapse) {
    struct Case {
        const char* name;
        float top, bottom;
        qint16 shown, margin;
    };
    for (const Case& c : {Case{"flat range", 15, 15, 180, 20}, Case{"no slots", 20, 10, 0, 0}}) {
        for (const qint16 shape : {1, 2}) {
            SCOPED_TRACE(testing::Message() << c.name << ", shape " << shape);
            Chart chart;
            view200(chart);
            chart.state.PriceTop = c.top;
            chart.state.PriceBottom = c.bottom;
            chart.state.BarsShown = c.shown;
            chart.state.BarsMargin = c.margin;
            chart.state.Tools.Draw8_3Kind = shape;
            chart.release(3, 1200, 20, 3000, 18);
            expectSegments(linesOf(chart.pane.persistentOps()),
                           shape == 1 ? square(3000, 1200, 20, 18) : triangle(1200, 1200, 20, 18));
            EXPECT_EQ(chart.state.DrawList.DrawCount, 2);
        }
    }
}

// Prices that are not finite, or a price per slot so small that the width overflows, draw only finite
// lines (the width counts as 0); unknown shapes draw nothing. Each is stored.
TEST(EightSquare, BadNumbersAndUnknownShapes) {
    struct Case {
        const char* name;
        qint16 shape;
        float top, NowY;
    };
    const std::vector<Case> cases{
        {"tiny range", 1, 10 + 1e-6f, 3e38f},
        {"infinite release price", 1, 20, INFINITY},
        {"NaN release price", 2, 20, NAN},
        {"shape 0", 0, 20, 18},
        {"shape 3", 3, 20, 18},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Chart chart;
        view200(chart);
        chart.state.PriceTop = c.top;
        chart.state.Tools.Draw8_3Kind = c.shape;
        chart.CurDrawTool = 3;
        chart.move(1200, 20, 3000, c.NowY);
        chart.release(3, 1200, 20, 3000, c.NowY);
        for (const RecordedOp& op : chart.pane.ops()) {
            EXPECT_TRUE(std::isfinite(op.x1) && std::isfinite(op.y1) && std::isfinite(op.x2) &&
                        std::isfinite(op.y2));
            // Between the press and the release x: the far side stays at the press.
            EXPECT_TRUE(op.x1 >= 1200 && op.x1 <= 3000 && op.x2 >= 1200 && op.x2 <= 3000);
        }
        if (c.shape == 0 || c.shape == 3) {
            EXPECT_TRUE(chart.pane.persistentOps().empty());
        }
        EXPECT_EQ(chart.state.DrawList.DrawCount, 2);
    }
}

// The final drawing sets no pen: it draws in the one it finds and leaves it.
TEST(EightSquare, FinalDrawsInThePanesPen) {
    Chart chart;
    view200(chart);
    chart.pane.setDrawStyle(platform::Dot);
    chart.release(3, 1200, 20, 1200, 18);
    for (const RecordedOp& op : linesOf(chart.pane.persistentOps()))
        EXPECT_EQ(op.style, platform::Dot);
    EXPECT_EQ(chart.pane.DrawStyle(), platform::Dot);
}

// After a change of the price range a stored shape keeps its prices and bars, and its width follows the
// view's price per slot; a shape chosen since reaches the next figure only.
TEST(EightSquare, AStoredShapeFollowsTheViewAndKeepsItsShape) {
    Chart chart;
    view200(chart);
    drawtools_test::WindowCommands window(chart);
    chart::ChartCommands& commands = window.commands;
    chart.release(3, 1200, 20, 1200, 18);
    commands.SetDraw8_3(2);
    chart.state.PriceTop = 30; // 0.1 a slot: the 2 in price is 20 slots
    chart.pane.Cls();
    chart.replay();
    expectSegments(linesOf(chart.pane.persistentOps()), square(1200, 2400, 20, 18));

    chart.release(3, 6000, 20, 6000, 18);
    EXPECT_EQ(chart.state.DrawList.at(2).SubKind, 2);
    const auto lines = linesOf(chart.pane.persistentOps());
    expectSegments({lines.begin() + 18, lines.end()}, triangle(6000, 7200, 20, 18));
}

} // namespace
