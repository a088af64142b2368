// What bounds the time tools' loops: a view without slots, a slot that is not finite, an anchor that is not
// finite or far off the pane; and the store flag and the right button of tools 13 to 21.
#include "drawtools/pane_routines.h"
#include "drawtools/tool_table.h"
#include "figure_calls.h"
#include "time_lines.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>

namespace {

using drawtools_test::Chart;
using drawtools_test::linesOf;
using drawtools_test::textsOf;

// With no slots the tools end at once: tool 14 and 18 after their anchor line, tool 16 after its base line
// and its label, tool 17's whole-bar series before any line. Each is still stored.
TEST(TimeToolBounds, WithoutSlotsTheToolsEndAtOnce) {
    struct Case {
        qint16 tool, series;
        size_t lines, texts;
    };
    for (const Case& c :
         {Case{14, 0, 1, 0}, Case{16, 0, 1, 1}, Case{18, 0, 1, 0}, Case{17, 1, 0, 0}, Case{17, 2, 0, 0},
          Case{17, 3, 0, 0}, Case{17, 4, 0, 0}, Case{17, 5, 0, 0}, Case{17, 6, 0, 0}}) {
        SCOPED_TRACE(c.tool * 10 + c.series);
        Chart chart;
        chart.state.BarsShown = 0;
        chart.state.BarsMargin = 0;
        chart.state.Tools.LouXuanKind = c.series;
        chart.release(c.tool, 1000, 9, 3000, 13);
        EXPECT_EQ(linesOf(chart.pane.persistentOps()).size(), c.lines);
        EXPECT_EQ(textsOf(chart.pane.persistentOps()).size(), c.texts);
        EXPECT_EQ(chart.state.DrawList.DrawCount, 2);
        chart.CurDrawTool = c.tool;
        chart.move(1000, 9, 3000, 13);
        EXPECT_EQ(linesOf(chart.pane.transientOps()).size(), c.lines);
    }
}

// The blocks given a slot or an anchor that is not finite, as a broken view would give them.
TEST(TimeToolBounds, NonFiniteSlotsOrAnchorsEndTheFigure) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float slot, StarX, NowX;
    };
    // Tool 16 anchors on the press, the others on the release.
    for (const Case& c :
         {Case{inf, 1000, 3000}, Case{nan, 1000, 3000}, Case{-10, 1000, 3000}, Case{10, -inf, -inf},
          Case{10, 1000, -inf}, Case{10, nan, nan}, Case{10, inf, inf}}) {
        for (const qint16 tool : {14, 16, 17, 18}) {
            SCOPED_TRACE(testing::Message() << tool << " slot " << c.slot << " " << c.StarX << " " << c.NowX);
            Chart chart;
            auto args = drawtools::releaseArgs(chart.state, tool, c.StarX, 9, c.NowX, 13, 0, 0, 1, 0, 0);
            drawtools::Final call{args, chart.pane, c.slot, chart.state, {}};
            drawtools::standardTools()[size_t(tool)].blocks->finalLeft(call);
            EXPECT_LE(linesOf(chart.pane.persistentOps()).size(), 1u);
            EXPECT_LE(textsOf(chart.pane.persistentOps()).size(), 1u);
        }
    }
}

// An anchor a world away left of the pane, where a step of the figure no longer moves a float: the loops
// still end, after a bounded number of steps.
TEST(TimeToolBounds, AFarAnchorEndsAfterABoundedNumberOfSteps) {
    for (const qint16 tool : {14, 16, 18}) {
        SCOPED_TRACE(tool);
        Chart chart;
        chart.state.Tools.InputCyc = 1;
        // Tool 16 from there by a drag of 1.5e23 units (two steps of the float at 1e30).
        const float far = -1e30f;
        const float StarX = tool == 16 ? far : 0;
        const float NowX = tool == 16 ? far + 1.5e23f : far;
        auto args = drawtools::releaseArgs(chart.state, tool, StarX, 9, NowX, 13, 0, 0, 1, 0, 0);
        drawtools::Final call{args, chart.pane, 100, chart.state, {}};
        drawtools::standardTools()[size_t(tool)].blocks->finalLeft(call);
        const size_t lines = linesOf(chart.pane.persistentOps()).size();
        EXPECT_GT(lines, 1u);
        EXPECT_LE(lines, size_t(drawtools::MaxTimeSteps) + 1);
    }
}

TEST(TimeToolBounds, ReDrawBitZeroDrawsAndStoresNothing) {
    for (qint16 tool = 13; tool <= 21; ++tool) {
        SCOPED_TRACE(tool);
        Chart chart;
        drawtools_test::tenUnitSlots(chart);
        chart.state.Tools.LouXuanKind = 7;
        chart.state.Tools.InputStr1 = QStringLiteral("9.5");
        auto args = drawtools::releaseArgs(chart.state, tool, 1000, 9, 3000, 13, 0, 0, 1, 1, 2);
        args.ReDrawBit = 0;
        drawtools::DrawMyLine(args, chart.pane, chart.state, &chart.main);
        EXPECT_FALSE(chart.pane.persistentOps().empty());
        EXPECT_EQ(chart.state.DrawList.DrawCount, 1);
        EXPECT_EQ(chart.state.DrawList.at(1).DrawKind, 0);
    }
}

// The right button: tools 15, 17, 18 and 19 pop their option menu, the others do nothing; none previews,
// draws or stores.
TEST(TimeToolBounds, TheRightButtonPopsTheOptionMenuOrDoesNothing) {
    const std::map<qint16, QString> menus{
        {15, "mnuInputBodong"}, {17, "mnuDrawLouXuan"}, {18, "mnuInputCyc"}, {19, "mnuinputstr"}};
    for (qint16 tool = 13; tool <= 21; ++tool) {
        SCOPED_TRACE(tool);
        Chart chart;
        chart.state.Tools.InputStr1 = QStringLiteral("9.5");
        chart.CurDrawTool = tool;
        chart.move(1000, 9, 3000, 13, 2);
        chart.release(tool, 1000, 9, 3000, 13, 2);
        EXPECT_TRUE(chart.pane.ops().empty());
        EXPECT_EQ(chart.pane.clsCount(), 0) << "no preview erases either";
        EXPECT_EQ(chart.main.popups, menus.count(tool) ? QStringList{menus.at(tool)} : QStringList{});
        EXPECT_EQ(chart.state.DrawList.DrawCount, 1);
    }
}

} // namespace
