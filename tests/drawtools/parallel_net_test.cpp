// Tool 6, the parallel resistance net: the base line through the first click A and the press B, the two
// families through C's spacing on C's price, the guards, the cases that draw the base line only, what it
// stores and its replay.
#include "figure_calls.h"

#include <gtest/gtest.h>

namespace {

using drawtools_test::Chart;
using drawtools_test::linesOf;
using drawtools_test::moveAt;
using drawtools_test::Point;
using drawtools_test::releaseAt;
using drawtools_test::slopeOf;
using drawtools_test::yAt;
using platform::RecordedOp;

// Slopes of 2^-10 keep the arithmetic exact, so that the anchors are known to the unit.
constexpr float K = 1.0f / 1024;

// Each line of slope s from price 0 to the edge where its price grows; through (x, y).
void expectSlopeLine(const RecordedOp& line, double s, double x, double y, double width = Chart::Width) {
    EXPECT_NEAR(slopeOf(line), s, 1e-9);
    EXPECT_NEAR(yAt(line, x), y, 1e-4);
    EXPECT_EQ(line.y1, 0);
    EXPECT_EQ(line.x2, s > 0 ? width : 0);
    EXPECT_EQ(line.style, platform::Solid);
}

// The whole net: the base line through A, then for i = -100..100 the lines of slope k and -k through
// (xr + (xr - C.x) i, C.y).
void expectNet(const std::vector<RecordedOp>& lines, Point A, double k, double xr, Point C) {
    ASSERT_EQ(lines.size(), 403u);
    expectSlopeLine(lines[0], k, A.x, A.y);
    for (int i = -100; i <= 100; ++i) {
        SCOPED_TRACE(i);
        const double x = xr + (xr - C.x) * i;
        expectSlopeLine(lines[size_t(1 + 2 * (i + 100))], k, x, C.y);
        expectSlopeLine(lines[size_t(2 + 2 * (i + 100))], -k, x, C.y);
    }
}

TEST(ParallelNet, RisingNetOnTheBaseLineAndThroughC) {
    Chart chart;
    const Point A{2048, 10}, B{4096, 12}, C{6000, 11};
    releaseAt(chart, 6, B.x, B.y, C.x, C.y, A.x, A.y);
    const auto lines = linesOf(chart.pane.persistentOps());
    // xr = 4096 + (11 - 12) * 1024: line i = 0 lies on the base line, line i = -1 passes through C.
    expectNet(lines, A, K, 3072, C);
    EXPECT_NEAR(yAt(lines[201], B.x), B.y, 1e-4);
    EXPECT_NEAR(yAt(lines[199], C.x), C.y, 1e-4);
    const chart::DrawRecord& r = chart.state.DrawList.at(1);
    EXPECT_EQ(r.DrawKind, 6);
    EXPECT_EQ(r.X1, B.x);
    EXPECT_EQ(r.Y1, B.y);
    EXPECT_EQ(r.X2, C.x);
    EXPECT_EQ(r.Y2, C.y);
    EXPECT_EQ(r.X3, A.x);
    EXPECT_EQ(r.Y3, A.y);
    EXPECT_EQ(r.DrawButton, 1);
    EXPECT_EQ(r.SubKind, 0);
    EXPECT_EQ(r.ParamValue, 0);
}

TEST(ParallelNet, FallingNet) {
    Chart chart;
    const Point A{2048, 12}, B{4096, 10}, C{6000, 9};
    releaseAt(chart, 6, B.x, B.y, C.x, C.y, A.x, A.y);
    expectNet(linesOf(chart.pane.persistentOps()), A, -K, 4096 + 1024, C);
}

TEST(ParallelNet, ThePreviewDrawsBToCFirstThenTheSameNet) {
    Chart chart;
    chart.CurDrawTool = 6;
    const Point A{2048, 10}, B{4096, 12}, C{6000, 11};
    moveAt(chart, B.x, B.y, C.x, C.y, A.x, A.y);
    EXPECT_TRUE(chart.pane.persistentOps().empty());
    auto lines = linesOf(chart.pane.transientOps());
    ASSERT_EQ(lines.size(), 404u);
    EXPECT_EQ(lines[0].x1, B.x);
    EXPECT_EQ(lines[0].y1, B.y);
    EXPECT_EQ(lines[0].x2, C.x);
    EXPECT_EQ(lines[0].y2, C.y);
    lines.erase(lines.begin());
    expectNet(lines, A, K, 3072, C);
    EXPECT_EQ(chart.state.DrawList.DrawCount, 1);
}

TEST(ParallelNet, COnTheBaseLineGivesTheBaseLineAndOneCrossingLine) {
    Chart chart;
    const Point A{2048, 10}, B{4096, 12}, C{5120, 13};
    releaseAt(chart, 6, B.x, B.y, C.x, C.y, A.x, A.y);
    const auto lines = linesOf(chart.pane.persistentOps());
    ASSERT_EQ(lines.size(), 403u);
    for (size_t i = 1; i < lines.size(); ++i)
        expectSlopeLine(lines[i], i % 2 ? K : -K, C.x, C.y);
}

// Cases that draw less than a net. Each is stored all the same.
struct GuardCase {
    const char* name;
    Point A, B, C;
    size_t finalLines; // 0 nothing, 1 the base line only
};

TEST(ParallelNet, GuardsAndAnchorsLeftOfTheEdgeDrawLess) {
    const std::vector<GuardCase> cases{
        // B within 15 units (15 twips here) across and 0.001 in price of A.
        {"B near A", {4000, 10}, {4015, 10.0009765625f}, {6000, 11}, 0},
        {"B on A", {4000, 10}, {4000, 10}, {6000, 11}, 0},
        {"B at A's price", {2000, 10}, {4000, 10}, {6000, 11}, 0},
        {"B at A's x", {4000, 11}, {4000, 10}, {6000, 11}, 0},
        // The base line reaches C's price at xr, 10 units (10 twips) from the edge or less.
        {"falling, xr 0", {2048, 12}, {4096, 10}, {6000, 14}, 1},
        {"falling, xr 10", {2048, 12}, {4096, 10}, {6000, 10 + 4086.0f / 1024}, 1},
        {"rising, xr 0", {2048, 10}, {4096, 12}, {6000, 8}, 1},
        {"rising, xr 10", {2048, 10}, {4096, 12}, {6000, 12 - 4086.0f / 1024}, 1},
        {"rising, xr -10", {2048, 10}, {4096, 12}, {6000, 12 - 4106.0f / 1024}, 1},
        // Left of -10: no net anchored at |xr| either.
        {"rising, xr -1000", {2048, 10}, {4096, 12}, {6000, 12 - 5096.0f / 1024}, 1},
        // Just past the limits: a whole net.
        {"B 16 units from A", {4000, 10}, {4016, 10.0009765625f}, {6000, 11}, 403},
        {"rising, xr 11", {2048, 10}, {4096, 12}, {6000, 12 - 4085.0f / 1024}, 403},
        {"falling, xr 11", {2048, 12}, {4096, 10}, {6000, 10 + 4085.0f / 1024}, 403},
    };
    for (const GuardCase& c : cases) {
        SCOPED_TRACE(c.name);
        Chart chart;
        chart.CurDrawTool = 6;
        moveAt(chart, c.B.x, c.B.y, c.C.x, c.C.y, c.A.x, c.A.y);
        EXPECT_EQ(linesOf(chart.pane.transientOps()).size(), c.finalLines + 1);
        releaseAt(chart, 6, c.B.x, c.B.y, c.C.x, c.C.y, c.A.x, c.A.y);
        const auto lines = linesOf(chart.pane.persistentOps());
        ASSERT_EQ(lines.size(), c.finalLines);
        if (c.finalLines > 0) {
            EXPECT_NEAR(yAt(lines[0], c.A.x), c.A.y, 1e-4);
            EXPECT_NEAR(yAt(lines[0], c.B.x), c.B.y, 1e-3);
        }
        ASSERT_EQ(chart.state.DrawList.DrawCount, 2);
        EXPECT_EQ(chart.state.DrawList.at(1).X3, c.A.x);
        EXPECT_EQ(chart.state.DrawList.at(1).Y3, c.A.y);
        // A record that draws nothing replays as nothing.
        chart.pane.Cls();
        chart.replay();
        EXPECT_EQ(linesOf(chart.pane.persistentOps()).size(), c.finalLines);
    }
}

TEST(ParallelNet, AReplayKeepsThePointsOnTheirBarsAndDrawsToTheEdgesAsTheyAreNow) {
    Chart chart;
    const Point A{2000, 10}, B{4000, 12}, C{6000, 11};
    releaseAt(chart, 6, B.x, B.y, C.x, C.y, A.x, A.y);
    chart.pane.Cls();
    // Scrolled by 10 bars and the pane half as wide in units: slots of 50 units, moved 10 slots left.
    chart.state.ScrollPos = 10;
    chart.pane.setScaleTopBottom(6000, 14.5, 7.5);
    chart.replay();
    const auto lines = linesOf(chart.pane.persistentOps());
    ASSERT_EQ(lines.size(), 403u);
    auto at = [](float x) { return (x / 100 + 10) * 50; };
    const double k = (A.y - B.y) / (at(A.x) - at(B.x));
    expectSlopeLine(lines[0], k, at(A.x), A.y, 6000);
    EXPECT_NEAR(yAt(lines[0], at(B.x)), B.y, 1e-4);
    expectSlopeLine(lines[199], k, at(C.x), C.y, 6000);
    expectSlopeLine(lines[200], -k, at(C.x), C.y, 6000);
}

} // namespace
