// Tool 5, the straight line: its line rule in the preview and the final drawing, the remembered slope, the
// parallel of the right button, what it stores, and its replay at another zoom.
#include "tool_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using drawtools_test::Chart;
using drawtools_test::linesOf;
using platform::RecordedOp;

// y of the line through op's two ends at x.
double yAt(const RecordedOp& op, double x) {
    return op.y1 + (op.y2 - op.y1) * (x - op.x1) / (op.x2 - op.x1);
}

struct Segment {
    double x1, y1, x2, y2;
};

void expectSegments(const std::vector<RecordedOp>& ops, const std::vector<Segment>& expected) {
    const auto lines = linesOf(ops);
    ASSERT_EQ(lines.size(), expected.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(i);
        // Single precision, as the tool computes.
        EXPECT_NEAR(lines[i].x1, expected[i].x1, 0.05);
        EXPECT_NEAR(lines[i].y1, expected[i].y1, 1e-4);
        EXPECT_NEAR(lines[i].x2, expected[i].x2, 0.05);
        EXPECT_NEAR(lines[i].y2, expected[i].y2, 1e-4);
        EXPECT_EQ(lines[i].style, platform::Solid);
    }
}

// The pane is 12000 units wide at 15 units a pixel (the 10-twip threshold is 10 units), prices 8 to 14.
struct LineCase {
    const char* name;
    float x1, y1, x2, y2;
    std::vector<Segment> segments;
    float slope; // LastSlope after the preview
};

TEST(StraightLine, LineRuleInPreviewAndFinal) {
    const std::vector<LineCase> cases{
        // A rising line from price 0 to the right edge; a falling one from price 0 to the left edge.
        {"rising", 1000, 10, 3000, 12, {{-9000, 0, 12000, 21}}, 0.001f},
        {"falling", 1000, 12, 3000, 10, {{13000, 0, 0, 13}}, -0.001f},
        {"rising leftwards", 3000, 12, 1000, 10, {{-9000, 0, 12000, 21}}, 0.001f},
        // Under 0.001 in price: a full-width horizontal line at the end price.
        {"horizontal", 1000, 10, 3000, 10.0005f, {{0, 10.0005, 12000, 10.0005}}, 0},
        // Under 10 units across: a full-height vertical line at the end x, from PriceBottom to PriceTop.
        {"vertical", 1000, 10, 1009, 12, {{1009, 8, 1009, 14}}, 0},
        // A click: both, a cross at the point.
        {"click", 1000, 10, 1000, 10, {{0, 10, 12000, 10}, {1000, 8, 1000, 14}}, 0},
        // Exactly 10 units across already counts as sloped (a rise of 2^-9, exact in single precision).
        {"ten units across",
         1000,
         10,
         1010,
         10.001953125f,
         {{1010 - 10.001953125 * 5120, 0, 12000, 10.001953125 + 10990 / 5120.0}},
         1 / 5120.f},
        {"just under ten units", 1000, 10, 1009.99f, 10.001953125f, {{1009.99, 8, 1009.99, 14}}, 0},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        Chart chart;
        chart.CurDrawTool = 5;
        chart.state.Tools.LastSlope = 99;
        chart.move(c.x1, c.y1, c.x2, c.y2);
        expectSegments(chart.pane.transientOps(), c.segments);
        EXPECT_TRUE(chart.pane.persistentOps().empty());
        EXPECT_FLOAT_EQ(chart.state.Tools.LastSlope, c.slope);

        chart.release(5, c.x1, c.y1, c.x2, c.y2);
        expectSegments(chart.pane.persistentOps(), c.segments);
        ASSERT_EQ(chart.state.DrawList.DrawCount, 2);
        const chart::DrawRecord& r = chart.state.DrawList.at(1);
        EXPECT_EQ(r.DrawKind, 5);
        EXPECT_EQ(r.X1, c.x1);
        EXPECT_EQ(r.Y1, c.y1);
        EXPECT_EQ(r.X2, c.x2);
        EXPECT_EQ(r.Y2, c.y2);
        EXPECT_EQ(r.DrawButton, 1);
        EXPECT_EQ(r.ParamValue, 0);
        EXPECT_EQ(r.SubKind, 0);
        EXPECT_TRUE(r.MarkText.isEmpty());
    }
}

TEST(StraightLine, TheLinePassesThroughBothPoints) {
    Chart chart;
    chart.release(5, 2500, 9.5f, 7300, 13.25f);
    const auto lines = linesOf(chart.pane.persistentOps());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NEAR(yAt(lines[0], 2500), 9.5, 1e-4);
    EXPECT_NEAR(yAt(lines[0], 7300), 13.25, 1e-4);
}

TEST(StraightLine, EachPreviewErasesTheLastAndTheLastSlopeFollowsThePreview) {
    Chart chart;
    chart.CurDrawTool = 5;
    chart.move(1000, 10, 3000, 12);
    chart.move(1000, 10, 5000, 12);
    expectSegments(chart.pane.transientOps(), {{-19000, 0, 12000, 15.5}});
    EXPECT_FLOAT_EQ(chart.state.Tools.LastSlope, 0.0005f);
    // A flat preview forgets it; a preview with the tools off or another button leaves it alone.
    chart.move(1000, 10, 5000, 10);
    EXPECT_EQ(chart.state.Tools.LastSlope, 0);
    chart.move(1000, 10, 3000, 12);
    chart.main.setToolsOn(false);
    chart.move(1000, 10, 5000, 10);
    chart.main.setToolsOn(true);
    chart.move(1000, 10, 5000, 10, 2);
    EXPECT_FLOAT_EQ(chart.state.Tools.LastSlope, 0.001f);
    EXPECT_EQ(chart.pane.clsCount(), 4);
}

TEST(StraightLine, RightButtonDrawsTheParallelOfTheLastSlopeThroughThePress) {
    Chart chart;
    chart.CurDrawTool = 5;
    chart.move(1000, 10, 3000, 12); // slope 0.001 remembered
    chart.pane.Cls();
    // A click anywhere: the parallel through the click, one slot (100 units) to the right stored.
    chart.release(5, 5000, 11, 5000, 11, 2);
    expectSegments(chart.pane.persistentOps(), {{-6000, 0, 12000, 18}});
    const chart::DrawRecord& r = chart.state.DrawList.at(1);
    EXPECT_EQ(r.DrawButton, 2);
    EXPECT_EQ(r.X1, 5000);
    EXPECT_EQ(r.Y1, 11);
    EXPECT_FLOAT_EQ(r.X2, 5100);
    EXPECT_FLOAT_EQ(r.Y2, 11.1f);
    // The slope is not stored: the replay draws the same line from the two stored points.
    chart.pane.Cls();
    chart.replay();
    expectSegments(chart.pane.persistentOps(), {{-6000, 0, 12000, 18}});
}

TEST(StraightLine, RightButtonWithoutASlopeUsesTheDragAndDrawsNothingWhenItHasNone) {
    struct Case {
        const char* name;
        float x2, y2;
        std::vector<Segment> segments;
    };
    const std::vector<Case> cases{
        {"falling drag", 7000, 10, {{27000, 0, 0, 13.5}}},
        {"click", 5000, 11, {}},
        {"flat drag", 7000, 11, {}},
        {"vertical drag", 5000, 12, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Chart chart;
        chart.CurDrawTool = 5;
        chart.move(1000, 10, 3000, 10); // a flat preview: no slope
        const int erased = chart.pane.clsCount();
        chart.move(5000, 11, c.x2, c.y2, 2);
        EXPECT_EQ(chart.pane.clsCount(), erased) << "no right-button preview";
        EXPECT_EQ(chart.pane.transientOps().size(), 1u);
        chart.release(5, 5000, 11, c.x2, c.y2, 2);
        expectSegments(chart.pane.persistentOps(), c.segments);
        EXPECT_EQ(chart.state.DrawList.DrawCount, 2) << "stored all the same";
        EXPECT_EQ(chart.state.DrawList.at(1).X2, c.x2);
    }
}

TEST(StraightLine, ReplayKeepsTheLineOnItsBarsAfterAZoom) {
    Chart chart;
    chart.release(5, 9000, 10, 10000, 12); // slots 90 and 100 of 120
    chart.state.BarsShown = 50;            // 70 slots now: the two points at slots 40 and 50
    chart.pane.Cls();
    chart.replay();
    const double g = Chart::Width / 70;
    const auto lines = linesOf(chart.pane.persistentOps());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NEAR(yAt(lines[0], 40 * g), 10, 1e-4);
    EXPECT_NEAR(yAt(lines[0], 50 * g), 12, 1e-4);
    EXPECT_EQ(lines[0].x2, Chart::Width);
    EXPECT_EQ(chart.state.DrawList.DrawCount, 2) << "the replay stores nothing";
}

TEST(StraightLine, AShortLineTurnsVerticalWhenAZoomNarrowsItsSlots) {
    Chart chart;
    chart.release(5, 9000, 10, 9010.5f, 12); // 10.5 units across: sloped
    EXPECT_EQ(linesOf(chart.pane.persistentOps()).size(), 1u);
    EXPECT_NE(linesOf(chart.pane.persistentOps())[0].y1, 8);
    chart.state.BarsShown = 220; // slots of 50 units: 5.25 across
    chart.pane.Cls();
    chart.replay();
    const auto lines = linesOf(chart.pane.persistentOps());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_DOUBLE_EQ(lines[0].x1, lines[0].x2);
    EXPECT_EQ(lines[0].y1, 8);
    EXPECT_EQ(lines[0].y2, 14);
}

TEST(StraightLine, ThresholdIsTenTwipsWhateverTheScale) {
    // The same drag in pixels on a pane scaled in pixels (1 unit a pixel): under 10 twips is under 2/3 of
    // a pixel, so a drag of one pixel is already sloped.
    Chart chart;
    chart.pane.setScaleTopBottom(800, 14.5, 7.5);
    chart.release(5, 100, 10, 101, 12);
    const auto lines = linesOf(chart.pane.persistentOps());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].x1, lines[0].x2);
}

} // namespace
