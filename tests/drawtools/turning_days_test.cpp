// Tool 16, the turning days: lines at multiples of the drag's width right of the press, either way of
// dragging, labelled with their bars, up to the first at or past the edge; a click or a drag under a slot;
// the preview, the store and the replay.
#include "time_lines.h"

#include <gtest/gtest.h>

namespace {

using drawtools_test::Chart;
using drawtools_test::tenUnitSlots;
using drawtools_test::TimeLine;
using drawtools_test::timeLinesOf;

std::vector<TimeLine> linesIn(const Chart& chart, const std::vector<platform::RecordedOp>& ops) {
    return timeLinesOf(ops, chart.pane, chart.slot(), 0, chart.state.PriceTop, chart.state.PriceBottom);
}

std::vector<TimeLine> everyTenFrom100() {
    std::vector<TimeLine> out;
    for (int s = 100; s <= 1200; s += 10)
        out.push_back({double(s), QString::number(s - 100)});
    return out;
}

void expectLines(const std::vector<TimeLine>& got, const std::vector<TimeLine>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_NEAR(got[i].slot, want[i].slot, 1e-3) << i;
        EXPECT_EQ(got[i].label, want[i].label) << i;
    }
}

TEST(TurningDays, LinesAtMultiplesOfTheDragToTheFirstPastTheEdge) {
    struct Case {
        const char* name;
        float StarX, NowX;
        std::vector<TimeLine> lines;
    };
    const std::vector<Case> cases{
        {"100 to 110", 1000, 1100, everyTenFrom100()},
        {"100 back to 90", 1000, 900, everyTenFrom100()},
        // The release snaps to slot 110 first.
        {"100 to 109.6", 1000, 1096, everyTenFrom100()},
        {"a click", 1000, 1000, {{100, "0"}}},
        {"under a slot", 1000, 1004, {{100, "0"}}},
        {"near the edge", 11950, 12050, {{1195, "0"}, {1205, "10"}}},
        {"two bars from 0", 0, 20,
         [] {
             std::vector<TimeLine> out;
             for (int s = 0; s <= 1200; s += 2)
                 out.push_back({double(s), QString::number(s)});
             return out;
         }()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Chart chart;
        tenUnitSlots(chart);
        chart.release(16, c.StarX, 9, c.NowX, 13);
        expectLines(linesIn(chart, chart.pane.persistentOps()), c.lines);
        ASSERT_EQ(chart.state.DrawList.DrawCount, 2);
        EXPECT_EQ(chart.state.DrawList.at(1).X1, c.StarX);

        chart.CurDrawTool = 16;
        chart.move(c.StarX, 9, c.NowX, 13);
        expectLines(linesIn(chart, chart.pane.transientOps()), c.lines);
    }
}

TEST(TurningDays, TheRecordKeepsTheDragEndOnTheGridAndTheReplayTheBars) {
    Chart chart;
    tenUnitSlots(chart);
    chart.release(16, 1000, 9, 1096, 13);
    const chart::DrawRecord& r = chart.state.DrawList.at(1);
    EXPECT_EQ(r.DrawKind, 16);
    EXPECT_EQ(r.X2, 1100);
    EXPECT_EQ(r.Y2, 13);
    EXPECT_EQ(r.BarA, 0);
    EXPECT_EQ(r.IntParam, 0);
    EXPECT_EQ(r.ParamValue, 0.f);

    // A figure at slots 1000 to 1010, then a view of 600 slots of 20 units scrolled by 30: the press at slot
    // 600 - 1200 + 1000 + 30 and a line every 10 bars from there, labelled as before.
    chart.pane.Cls();
    chart.release(16, 10000, 9, 10100, 13);
    chart.pane.Cls();
    chart.state.BarsShown = 580;
    chart.state.ScrollPos = 30;
    chart.replay();
    std::vector<TimeLine> want;
    for (int s = 430; s <= 600; s += 10)
        want.push_back({double(s), QString::number(s - 430)});
    const auto got = linesIn(chart, chart.pane.persistentOps());
    ASSERT_GT(got.size(), 1u);
    // The first figure starts at slot 100 - 600 + 30, left of the pane, and runs into it every 10 bars.
    EXPECT_NEAR(got[0].slot, -470, 1e-3);
    std::vector<TimeLine> second(got.begin() + 1, got.end());
    while (!second.empty() && second.front().label != "0")
        second.erase(second.begin());
    expectLines(second, want);
    EXPECT_EQ(chart.state.DrawList.DrawCount, 3);
}

} // namespace
