// Tool 7, the balance fork: the segment B-C, the median from A through the midpoint M, the tines through B
// and C and the outer lines, falling and rising; the guards; B on C; the preview and what it stores.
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

// A slope of 2^-10 keeps the arithmetic exact.
constexpr double K = 1.0 / 1024;

void expectSegment(const RecordedOp& line, Point B, Point C) {
    EXPECT_EQ(line.x1, B.x);
    EXPECT_EQ(line.y1, B.y);
    EXPECT_EQ(line.x2, C.x);
    EXPECT_EQ(line.y2, C.y);
}

// A line of slope s through (x, y), from price 0 to the edge where its price grows.
void expectThrough(const RecordedOp& line, double s, double x, double y) {
    EXPECT_NEAR(slopeOf(line), s, 1e-9);
    EXPECT_NEAR(yAt(line, x), y, 1e-4);
    EXPECT_EQ(line.y1, 0);
    EXPECT_EQ(line.x2, s > 0 ? Chart::Width : 0);
}

struct ForkCase {
    const char* name;
    Point A, B, C;
    double k;
    // The x of the five parallels in drawing order, on the price `at`.
    std::vector<double> parallels;
    float at;
};

TEST(BalanceFork, TinesThroughBAndCAndOuterLinesAtTheSpacing) {
    // B (5000, 12) and C (5000, 10): M = (5000, 11). The median falls (A above-left) or rises (A below-left).
    const std::vector<ForkCase> cases{
        // Falling: on C's price; B's tine at 7048, spacing h = 1024: beyond C, C, the median, B, beyond B.
        {"falling",
         {1000, 11 + 4000.0f / 1024},
         {5000, 12},
         {5000, 10},
         -K,
         {3976, 5000, 6024, 7048, 8072},
         10},
        // Rising: on M's price; B's tine at 3976, spacing 1024: beyond B, B, the median, C, beyond C.
        {"rising",
         {1000, 11 - 4000.0f / 1024},
         {5000, 12},
         {5000, 10},
         K,
         {2952, 3976, 5000, 6024, 7048},
         11},
        // The same fork whichever of B and C lies above the median.
        {"falling, B below",
         {1000, 11 + 4000.0f / 1024},
         {5000, 10},
         {5000, 12},
         -K,
         {6024, 5000, 3976, 2952, 1928},
         12},
        {"rising, B below",
         {1000, 11 - 4000.0f / 1024},
         {5000, 10},
         {5000, 12},
         K,
         {7048, 6024, 5000, 3976, 2952},
         11},
    };
    for (const ForkCase& c : cases) {
        SCOPED_TRACE(c.name);
        Chart chart;
        releaseAt(chart, 7, c.B.x, c.B.y, c.C.x, c.C.y, c.A.x, c.A.y);
        const auto lines = linesOf(chart.pane.persistentOps());
        ASSERT_EQ(lines.size(), 7u);
        expectSegment(lines[0], c.B, c.C);
        expectThrough(lines[1], c.k, c.A.x, c.A.y);
        EXPECT_NEAR(yAt(lines[1], 5000), 11, 1e-4); // through M
        for (size_t i = 0; i < 5; ++i) {
            SCOPED_TRACE(i);
            expectThrough(lines[2 + i], c.k, c.parallels[i], c.at);
        }
        // Which lines are the tines: through B and through C.
        int throughB = 0, throughC = 0;
        for (size_t i = 2; i < 7; ++i) {
            throughB += std::fabs(yAt(lines[i], c.B.x) - c.B.y) < 1e-4;
            throughC += std::fabs(yAt(lines[i], c.C.x) - c.C.y) < 1e-4;
        }
        EXPECT_EQ(throughB, 1);
        EXPECT_EQ(throughC, 1);

        const chart::DrawRecord& r = chart.state.DrawList.at(1);
        EXPECT_EQ(r.DrawKind, 7);
        EXPECT_EQ(r.X1, c.B.x);
        EXPECT_EQ(r.Y1, c.B.y);
        EXPECT_EQ(r.X2, c.C.x);
        EXPECT_EQ(r.Y2, c.C.y);
        EXPECT_EQ(r.X3, c.A.x);
        EXPECT_EQ(r.Y3, c.A.y);
        EXPECT_EQ(r.DrawButton, 1);
    }
}

TEST(BalanceFork, ThePreviewDrawsTheSameFork) {
    Chart chart;
    chart.CurDrawTool = 7;
    const Point A{1000, 11 + 4000.0f / 1024}, B{5000, 12}, C{5300, 10};
    moveAt(chart, B.x, B.y, C.x, C.y, A.x, A.y);
    EXPECT_TRUE(chart.pane.persistentOps().empty());
    const auto preview = linesOf(chart.pane.transientOps());
    releaseAt(chart, 7, B.x, B.y, C.x, C.y, A.x, A.y);
    const auto final = linesOf(chart.pane.persistentOps());
    ASSERT_EQ(preview.size(), 7u);
    ASSERT_EQ(final.size(), 7u);
    for (size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(preview[i].x1, final[i].x1);
        EXPECT_EQ(preview[i].y2, final[i].y2);
    }
    EXPECT_EQ(chart.state.DrawList.DrawCount, 2);
}

struct ShortCase {
    const char* name;
    Point A, B, C;
};

TEST(BalanceFork, WithoutAMedianOnlyTheSegmentIsDrawnAndStored) {
    // M = (5000, 11).
    const std::vector<ShortCase> cases{
        {"A near M", {5015, 11.0009765625f}, {5000, 12}, {5000, 10}},
        {"A on M", {5000, 11}, {5000, 12}, {5000, 10}},
        {"A at M's price", {1000, 11}, {5000, 12}, {5000, 10}},
        {"vertical median", {5000, 14}, {5000, 12}, {5000, 10}},
    };
    for (const ShortCase& c : cases) {
        SCOPED_TRACE(c.name);
        Chart chart;
        chart.CurDrawTool = 7;
        moveAt(chart, c.B.x, c.B.y, c.C.x, c.C.y, c.A.x, c.A.y);
        ASSERT_EQ(linesOf(chart.pane.transientOps()).size(), 1u);
        releaseAt(chart, 7, c.B.x, c.B.y, c.C.x, c.C.y, c.A.x, c.A.y);
        auto lines = linesOf(chart.pane.persistentOps());
        ASSERT_EQ(lines.size(), 1u);
        expectSegment(lines[0], c.B, c.C);
        ASSERT_EQ(chart.state.DrawList.DrawCount, 2);
        chart.pane.Cls();
        chart.replay();
        lines = linesOf(chart.pane.persistentOps());
        ASSERT_EQ(lines.size(), 1u);
        expectSegment(lines[0], c.B, c.C);
    }
    // 16 units from M is far enough.
    Chart chart;
    releaseAt(chart, 7, 5000, 12, 5000, 10, 5016, 11.0009765625f);
    EXPECT_EQ(linesOf(chart.pane.persistentOps()).size(), 7u);
}

TEST(BalanceFork, BOnCPutsEveryParallelOnTheMedianThroughAAndB) {
    Chart chart;
    const Point A{1000, 11 + 4000.0f / 1024}, B{5000, 11};
    releaseAt(chart, 7, B.x, B.y, B.x, B.y, A.x, A.y);
    const auto lines = linesOf(chart.pane.persistentOps());
    ASSERT_EQ(lines.size(), 7u);
    for (size_t i = 1; i < 7; ++i) {
        expectThrough(lines[i], -K, B.x, B.y);
        EXPECT_NEAR(yAt(lines[i], A.x), A.y, 1e-4);
    }
}

} // namespace
