// Tool 18, the Gann ruler: a line every c bars from the anchor to the first past the edge, across the range
// in view; an interval below 1 drawn and stored as 3; the interval from the dialog reaching the next ruler
// only; the preview with the window's interval.
#include "chart/chart_commands.h"
#include "figure_calls.h"
#include "time_lines.h"

#include <gtest/gtest.h>

namespace {

using drawtools_test::Chart;
using drawtools_test::tenUnitSlots;
using drawtools_test::TimeLine;
using drawtools_test::timeLinesOf;

std::vector<double> rulerOf(const Chart& chart, const std::vector<platform::RecordedOp>& ops) {
    std::vector<double> out;
    for (const TimeLine& l : timeLinesOf(ops, chart.pane, chart.slot(), chart.state.PriceBottom,
                                         chart.state.PriceTop, chart.state.PriceBottom)) {
        EXPECT_TRUE(l.label.isEmpty());
        out.push_back(l.slot);
    }
    return out;
}

std::vector<double> every(double from, double step, double to) {
    std::vector<double> out;
    for (double s = from; s < to + step; s += step) {
        out.push_back(s);
        if (s >= to)
            break;
    }
    return out;
}

void expectSlots(const std::vector<double>& got, const std::vector<double>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i)
        EXPECT_NEAR(got[i], want[i], 1e-3) << i;
}

TEST(GannRuler, ALineEveryIntervalToTheFirstAtOrPastTheEdge) {
    struct Case {
        qint16 interval;
        float NowX;
        std::vector<double> want;
        float stored;
    };
    const std::vector<Case> cases{
        {3, 1003, every(100, 3, 1201), 3}, // 100, 103, ..., 1198, 1201
        {1, 1003, every(100, 1, 1200), 1}, // every bar to the edge
        {0, 1003, every(100, 3, 1201), 3}, // below 1: drawn and stored as 3
        {-5, 1003, every(100, 3, 1201), 3},
        {7, 11990, {1199, 1206}, 7}, // the last slot: its line and one beyond the edge
        {7, 12000, {}, 7},           // at the edge: nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.interval);
        Chart chart;
        tenUnitSlots(chart);
        chart.state.Tools.InputCyc = c.interval;
        chart.release(18, 5000, 9, c.NowX, 13);
        expectSlots(rulerOf(chart, chart.pane.persistentOps()), c.want);
        EXPECT_TRUE(drawtools_test::textsOf(chart.pane.ops()).empty());
        ASSERT_EQ(chart.state.DrawList.DrawCount, 2);
        const chart::DrawRecord& r = chart.state.DrawList.at(1);
        EXPECT_EQ(r.DrawKind, 18);
        EXPECT_EQ(r.ParamValue, c.stored);
        EXPECT_EQ(r.X2, c.NowX == 1003 ? 1000.f : c.NowX);

        chart.CurDrawTool = 18;
        chart.move(5000, 9, c.NowX, 13);
        expectSlots(rulerOf(chart, chart.pane.transientOps()), c.want);
    }
}

TEST(GannRuler, AnIntervalFromTheDialogReachesTheNextRulerOnly) {
    Chart chart;
    tenUnitSlots(chart);
    drawtools_test::WindowCommands window(chart);
    chart.release(18, 0, 9, 11000, 13, 2);
    EXPECT_EQ(chart.main.popups, QStringList{"mnuInputCyc"});
    EXPECT_TRUE(chart.pane.ops().empty());
    EXPECT_EQ(chart.state.DrawList.DrawCount, 1);

    chart.release(18, 0, 9, 11000, 13); // 3: 1100 to 1202
    window.commands.SetInputCyc(50);
    chart.release(18, 0, 9, 10000, 13); // 50: 1000 to 1200
    window.commands.SetInputCyc(2);
    chart.pane.Cls();
    chart.replay();
    std::vector<double> want = every(1100, 3, 1202);
    for (double s : every(1000, 50, 1200))
        want.push_back(s);
    expectSlots(rulerOf(chart, chart.pane.persistentOps()), want);
    chart.CurDrawTool = 18;
    chart.move(0, 9, 11900, 13);
    expectSlots(rulerOf(chart, chart.pane.transientOps()), {1190, 1192, 1194, 1196, 1198, 1200});
}

} // namespace
