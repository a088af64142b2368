// Tool 15, the odd-square levels: the worked ladders up and down in the final drawing and the preview,
// the first level outside the range, the upside-down chart, a step of 0 or not finite, the 15,000-level
// cap, the step from the rate dialog reaching the next ladder only, the store and the replay.
#include "chart/chart_commands.h"
#include "figure_calls.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using drawtools_test::Chart;
using drawtools_test::linesOf;
using platform::RecordedOp;

// The levels of ops, each checked to run across the pane.
std::vector<float> levelsOf(const std::vector<RecordedOp>& ops, double width = Chart::Width) {
    std::vector<float> out;
    for (const RecordedOp& op : ops) {
        EXPECT_EQ(op.kind, RecordedOp::Line);
        EXPECT_EQ(op.x1, 0);
        EXPECT_EQ(op.x2, width);
        EXPECT_EQ(op.y2, op.y1);
        out.push_back(float(op.y1));
    }
    return out;
}

void expectLevels(const std::vector<float>& got, const std::vector<float>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i)
        EXPECT_FLOAT_EQ(got[i], want[i]) << i;
}

struct LadderCase {
    const char* name;
    float step, top, bottom;
    std::vector<float> final, preview;
};

TEST(OddSquareLevels, TheLadderLiesStrictlyInsideTheRangeOfEachMode) {
    const std::vector<LadderCase> cases{
        {"up", 0.1f, 14, 8, {10.1f, 10.9f, 12.5f}, {10.1f, 10.9f, 12.5f, 14.9f, 18.1f, 22.1f, 26.9f}},
        {"down", -0.1f, 14, 8, {9.9f, 9.1f, 7.5f, 5.1f}, {9.9f, 9.1f, 7.5f, 5.1f}},
        {"first outside", 5, 14, 8, {}, {15}},
        // Upside down the top is the lower price: the final range 4 to 8 holds nothing above 10, the
        // preview's 7 to 16 the levels below 16.
        {"upside down", 0.1f, 8, 14, {}, {10.1f, 10.9f, 12.5f, 14.9f}},
        {"zero", 0, 14, 8, {}, {}},
        {"infinite", std::numeric_limits<float>::infinity(), 14, 8, {}, {}},
        {"not a number", std::numeric_limits<float>::quiet_NaN(), 14, 8, {}, {}},
    };
    for (const LadderCase& c : cases) {
        SCOPED_TRACE(c.name);
        Chart chart;
        chart.state.PriceTop = c.top;
        chart.state.PriceBottom = c.bottom;
        chart.state.Tools.BoDong = c.step;
        // Only the release price counts: the press and the release x play no part.
        chart.release(15, 700, 3, 5000, 10);
        expectLevels(levelsOf(chart.pane.persistentOps()), c.final);
        ASSERT_EQ(chart.state.DrawList.DrawCount, 2) << "stored even when nothing is drawn";
        const chart::DrawRecord& r = chart.state.DrawList.at(1);
        EXPECT_EQ(r.DrawKind, 15);
        EXPECT_TRUE(r.ParamValue == c.step || (std::isnan(c.step) && std::isnan(r.ParamValue)));

        chart.CurDrawTool = 15;
        chart.move(2000, 3, 6000, 10);
        expectLevels(levelsOf(chart.pane.transientOps()), c.preview);
    }
}

TEST(OddSquareLevels, ATinyStepEndsAfterFifteenThousandLevels) {
    Chart chart;
    chart.state.Tools.BoDong = 1e-9f;
    chart.release(15, 0, 0, 5000, 10);
    const auto levels = levelsOf(chart.pane.persistentOps());
    ASSERT_EQ(levels.size(), 15000u);
    EXPECT_FLOAT_EQ(levels.back(), float(10 + 29999.0 * 29999.0 * double(1e-9f)));
    chart.CurDrawTool = 15;
    chart.move(0, 0, 5000, 10);
    EXPECT_EQ(chart.pane.transientOps().size(), 15000u);
}

TEST(OddSquareLevels, TheRecordKeepsTheBarsTheStepAndTheReleaseOnTheGrid) {
    Chart chart;
    auto args = drawtools::releaseArgs(chart.state, 15, 730, 9, 5049, 10, 0, 0, 1, 17, 42);
    drawtools::DrawMyLine(args, chart.pane, chart.state, &chart.main);
    const chart::DrawRecord& r = chart.state.DrawList.at(1);
    EXPECT_EQ(r.X1, 730);
    EXPECT_EQ(r.Y1, 9);
    EXPECT_EQ(r.X2, 5000);
    EXPECT_EQ(r.Y2, 10);
    EXPECT_EQ(r.BarA, 17);
    EXPECT_EQ(r.IntParam, 42);
    EXPECT_EQ(r.ParamValue, 0.05f);
}

// An empty or wordy rate sets the step to 0 (the dialog reads it so): no level, still stored. A stored
// ladder keeps its step; replayed after a zoom, it is cut to the new range.
TEST(OddSquareLevels, TheRateReachesTheNextLadderOnly) {
    Chart chart;
    drawtools_test::WindowCommands window(chart);
    chart.release(15, 0, 0, 5000, 10, 2);
    EXPECT_EQ(chart.main.popups, QStringList{"mnuInputBodong"});
    EXPECT_TRUE(chart.pane.ops().empty());
    EXPECT_EQ(chart.state.DrawList.DrawCount, 1);

    window.commands.SetBoDongLv(0.1f);
    chart.release(15, 0, 0, 5000, 10);
    window.commands.SetBoDongLv(0);
    chart.release(15, 0, 0, 5000, 11);
    EXPECT_EQ(chart.state.DrawList.DrawCount, 3);
    expectLevels(levelsOf(chart.pane.persistentOps()), {10.1f, 10.9f, 12.5f});

    window.commands.SetBoDongLv(1);
    chart.state.PriceTop = 20;
    chart.pane.Cls();
    chart.replay();
    expectLevels(levelsOf(chart.pane.persistentOps()), {10.1f, 10.9f, 12.5f, 14.9f, 18.1f});
}

} // namespace
