// Tool 17, the spiral cycles: the offsets and labels of the six whole-bar series either way, the golden
// series from the drag, the ends of each series (the edge, a term beyond 32 bits), the series chosen in the
// menu reaching the next spiral only, the preview, the store and the replay.
#include "chart/chart_commands.h"
#include "chart/interaction/cycle_toolbar.h"
#include "drawtools/tool_table.h"
#include "figure_calls.h"
#include "time_lines.h"

#include <gtest/gtest.h>

namespace {

using drawtools_test::Chart;
using drawtools_test::tenUnitSlots;
using drawtools_test::TimeLine;
using drawtools_test::timeLinesOf;

std::vector<TimeLine> spiralOf(const Chart& chart, const std::vector<platform::RecordedOp>& ops,
                               double from = 0) {
    return timeLinesOf(ops, chart.pane, chart.slot(), from, chart.state.PriceTop, chart.state.PriceBottom);
}

void releaseSeries(Chart& chart, qint16 series, float StarX, float NowX) {
    chart.state.Tools.LouXuanKind = series;
    chart.release(17, StarX, 9, NowX, 13);
}

struct SeriesCase {
    qint16 series;
    std::vector<int> offsets; // the first lines, in bars from the anchor
    std::vector<int> labels;
};

TEST(SpiralCycles, TheWholeBarSeriesRunFromTheAnchorToTheFirstLinePastTheEdge) {
    const std::vector<int> fib{0, 1, 1, 2, 3, 5, 8, 13, 21, 34, 55, 89, 144};
    const std::vector<int> counter{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    const std::vector<SeriesCase> cases{
        {1, {0, 30, 30, 42, 51, 66, 84, 106, 135, 172, 219, 279, 354}, fib},
        {3, {0, 26, 30, 39, 49, 63, 80, 101, 129, 164, 208, 265, 337}, counter},
        {5, fib, fib},
    };
    for (const SeriesCase& c : cases) {
        for (const bool mirrored : {false, true}) {
            const qint16 series = qint16(c.series + (mirrored ? 1 : 0));
            SCOPED_TRACE(series);
            Chart chart;
            tenUnitSlots(chart);
            const double anchor = mirrored ? 1100 : 100;
            // The press plays no part; the release snaps to the anchor's slot.
            releaseSeries(chart, series, 5000, float(anchor * 10 + 3));
            const auto lines = spiralOf(chart, chart.pane.persistentOps());
            ASSERT_GT(lines.size(), c.offsets.size());
            for (size_t i = 0; i < c.offsets.size(); ++i) {
                EXPECT_NEAR(lines[i].slot, anchor + (mirrored ? -1 : 1) * c.offsets[i], 1e-3) << i;
                EXPECT_EQ(lines[i].label, QString::number(c.labels[i])) << i;
            }
            // Every line but the last inside the pane, the last past its edge.
            for (size_t i = 0; i + 1 < lines.size(); ++i)
                EXPECT_TRUE(mirrored ? lines[i].slot >= 0 : lines[i].slot < 1200) << i;
            EXPECT_TRUE(mirrored ? lines.back().slot < 0 : lines.back().slot >= 1200);
            const chart::DrawRecord& r = chart.state.DrawList.at(1);
            EXPECT_EQ(r.DrawKind, 17);
            EXPECT_EQ(r.SubKind, series);
            EXPECT_EQ(r.X2, float(anchor * 10));
            EXPECT_EQ(r.ParamValue, 0.f);
        }
    }
}

TEST(SpiralCycles, AnAnchorInTheLastSlotDrawsLineZeroAndOneBeyond) {
    Chart chart;
    tenUnitSlots(chart);
    releaseSeries(chart, 5, 0, 11990);
    const auto lines = spiralOf(chart, chart.pane.persistentOps());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NEAR(lines[0].slot, 1199, 1e-3);
    EXPECT_NEAR(lines[1].slot, 1200, 1e-3);
    EXPECT_EQ(lines[1].label, "1");
}

TEST(SpiralCycles, TheGoldenSeriesGrowsByGoldenMultiplesOfTheDrag) {
    Chart chart;
    tenUnitSlots(chart);
    releaseSeries(chart, 7, 1000, 1100); // slot 100 to 110
    const auto& ops = chart.pane.persistentOps();
    // The base lines from price 0 carry no label.
    const auto lines = spiralOf(chart, ops);
    const std::vector<double> want{100,    110,    110,    113.82, 118.82, 125,    135,
                                   151.18, 177.36, 213.54, 259.72, 315.9,  382.08, 458.26};
    ASSERT_GT(lines.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_NEAR(lines[i].slot, want[i], 1e-3) << i;
        EXPECT_EQ(lines[i].label, i < 2 ? QString() : QString::number(i - 2)) << i;
    }
    for (size_t i = 0; i + 1 < lines.size(); ++i)
        EXPECT_LT(lines[i].slot, 1200) << i;
    EXPECT_GE(lines.back().slot, 1200);

    // The preview's base lines run from the bottom of the range instead.
    chart.CurDrawTool = 17;
    chart.move(1000, 9, 1100, 13);
    const auto& preview = chart.pane.transientOps();
    ASSERT_GE(preview.size(), 3u);
    for (int i : {0, 1}) {
        EXPECT_EQ(preview[size_t(i)].y1, chart.state.PriceBottom);
        EXPECT_EQ(preview[size_t(i)].y2, chart.state.PriceTop);
    }
    EXPECT_EQ(preview[2].y1, 0);
    const auto previewLines = drawtools_test::linesOf(preview);
    ASSERT_EQ(previewLines.size(), lines.size());
    for (size_t i = 0; i < lines.size(); ++i)
        EXPECT_NEAR(previewLines[i].x1 / chart.slot(), lines[i].slot, 1e-3);
}

TEST(SpiralCycles, AGoldenDragLeftOrOfTenUnitsOrLessDrawsNothingButIsStored) {
    // The fixture's 15 units a pixel make the 10-twip threshold 10 units: one slot here.
    for (const auto& [StarX, NowX] :
         std::vector<std::pair<float, float>>{{1100, 1000}, {1000, 1010}, {1000, 1000}}) {
        SCOPED_TRACE(NowX - StarX);
        Chart chart;
        tenUnitSlots(chart);
        releaseSeries(chart, 7, StarX, NowX);
        EXPECT_TRUE(chart.pane.ops().empty());
        ASSERT_EQ(chart.state.DrawList.DrawCount, 2);
        EXPECT_EQ(chart.state.DrawList.at(1).SubKind, 7);
    }
    Chart chart;
    tenUnitSlots(chart);
    releaseSeries(chart, 7, 1000, 1020);
    EXPECT_FALSE(chart.pane.ops().empty());
}

TEST(SpiralCycles, SeriesOutsideOneToSevenDrawNothingButAreStored) {
    for (const qint16 series : {0, 8, -1}) {
        Chart chart;
        tenUnitSlots(chart);
        releaseSeries(chart, series, 1000, 1100);
        EXPECT_TRUE(chart.pane.ops().empty());
        EXPECT_EQ(chart.state.DrawList.DrawCount, 2);
    }
}

// A slot of a millionth never reaches an edge: the series end where a term leaves 32 bits, at F(47) for the
// Fibonacci series and at L(44) for the Lucas ones.
TEST(SpiralCycles, ATinySlotEndsWhereATermLeavesThirtyTwoBits) {
    for (const auto& [series, count] :
         std::vector<std::pair<qint16, size_t>>{{1, 47}, {2, 47}, {3, 44}, {4, 44}, {5, 47}, {6, 47}}) {
        SCOPED_TRACE(series);
        Chart chart;
        auto args = drawtools::releaseArgs(chart.state, 17, 0, 9, 6000, 13, 0, 0, 1, 0, 0);
        args.Tools.LouXuanKind = series;
        drawtools::Final call{args, chart.pane, 1e-6f, chart.state, {}};
        drawtools::SpiralCyclesBlocks.finalLeft(call);
        EXPECT_EQ(drawtools_test::linesOf(chart.pane.persistentOps()).size(), count);
    }
}

TEST(SpiralCycles, TheSeriesChosenInTheMenuReachesTheNextSpiralOnly) {
    Chart chart;
    tenUnitSlots(chart);
    drawtools_test::WindowCommands window(chart);
    // The right button pops the series menu and draws nothing.
    chart.release(17, 0, 9, 1000, 13, 2);
    EXPECT_EQ(chart.main.popups, QStringList{"mnuDrawLouXuan"});
    EXPECT_TRUE(chart.pane.ops().empty());
    EXPECT_EQ(chart.state.DrawList.DrawCount, 1);

    chart.release(17, 0, 9, 1000, 13); // series 1
    window.commands.SetLouXuan(6);
    chart.release(17, 0, 9, 11000, 13);
    const auto before = spiralOf(chart, chart.pane.persistentOps());
    window.commands.SetLouXuan(3);
    chart.pane.Cls();
    chart.replay();
    const auto after = spiralOf(chart, chart.pane.persistentOps());
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < after.size(); ++i) {
        EXPECT_NEAR(after[i].slot, before[i].slot, 1e-3);
        EXPECT_EQ(after[i].label, before[i].label);
    }
    EXPECT_EQ(chart.state.DrawList.at(1).SubKind, 1);
    EXPECT_EQ(chart.state.DrawList.at(2).SubKind, 6);
    // The next preview draws the Lucas spiral.
    chart.CurDrawTool = 17;
    chart.move(0, 9, 1000, 13);
    const auto preview = spiralOf(chart, chart.pane.transientOps());
    ASSERT_GT(preview.size(), 2u);
    EXPECT_NEAR(preview[1].slot, 126, 1e-3);
}

// The spiral-cycle buttons: series 1, 3 and 5, then the natural-day marks, from the extreme of their side,
// with the palette closed, storing nothing.
TEST(SpiralCycles, TheSpiralButtonsDrawFromTheExtremeAndStoreNothing) {
    Chart chart;
    tenUnitSlots(chart);
    chart.state.BarsShown = 100;
    chart.state.BarsMargin = 1100; // 100 bars in the left twelfth, the rest blank
    drawtools_test::EngineWindow window(chart);
    chart::ChartShared shared;
    drawtools_test::setSwingBars(chart);
    chart.main.setToolsOn(false);
    struct Press {
        const char16_t* key;
        std::vector<int> offsets; // the first lines from the anchor, in slots
    };
    const std::vector<Press> presses{
        {u"底螺旋周期循环", {0, 30, 30, 42}},
        {u"底螺旋周期循环", {0, 26, 30, 39}},
        {u"底螺旋周期循环", {0, 1, 1, 2}},
        {u"顶螺旋周期循环", {0, 30, 30, 42}},
    };
    std::vector<double> anchors;
    for (const Press& p : presses) {
        SCOPED_TRACE(QString::fromUtf16(p.key).toStdString());
        chart::Toolbar1_ButtonClick(QString::fromUtf16(p.key), chart.state, shared, window);
        const auto lines = spiralOf(chart, chart.pane.persistentOps());
        ASSERT_GT(lines.size(), p.offsets.size());
        for (size_t i = 0; i < p.offsets.size(); ++i)
            EXPECT_NEAR(lines[i].slot - lines[0].slot, p.offsets[i], 1e-3) << i;
        anchors.push_back(lines[0].slot);
    }
    // The low spirals from the low's bar, the high one from the high's, 40 bars further right.
    EXPECT_EQ(anchors[0], anchors[1]);
    EXPECT_EQ(anchors[0], anchors[2]);
    EXPECT_NEAR(anchors[3] - anchors[0], 40, 1e-3);
    // The low button's fourth state: the natural-day marks from the low.
    chart::Toolbar1_ButtonClick(QStringLiteral("底螺旋周期循环"), chart.state, shared, window);
    const auto& ops = chart.pane.persistentOps();
    ASSERT_GT(ops.size(), 12u);
    EXPECT_NEAR(ops[0].x1 / chart.slot(), anchors[0], 1e-3);
    EXPECT_NEAR(ops[1].x1 / chart.slot(), anchors[0] + 7, 1e-3);
    EXPECT_NEAR(ops[2].x1 / chart.slot(), anchors[0] + 12, 1e-3);
    EXPECT_EQ(chart.state.DrawList.DrawCount, 1);
}

} // namespace
