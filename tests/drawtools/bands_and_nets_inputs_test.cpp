// Tools 6 to 12 drawn without storing, as the cycle toolbar and the replay draw them, and fed points and
// price ranges no gesture gives: they draw what they can, store by the rule, and never hang.
#include "figure_calls.h"

#include "chart/interaction/cycle_toolbar.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

namespace {

using drawtools_test::Chart;
using drawtools_test::labelsOf;
using platform::RecordedOp;

TEST(DrawOnly, TheCycleToolbarsFiguresAreDrawnAndNeverStored) {
    struct Case {
        qint16 tool, button, DrawPs;
        QStringList labels; // low 8 at x 1000, high 12 at x 9000
    };
    const std::vector<Case> cases{
        {9, 1, 2, {"8", "12", "10.5", "10", "9.5"}}, // set 2 from PctCycState 4
        {9, 1, 6, {"8", "12"}},                      // a state outside the sets
        {10, 1, 1, {"8", "11.24", "10.47", "10", "9.53", "8.76", "12"}},
        {11, 1, 1, {"8", "11.5", "11", "10", "9", "8.5", "12"}},
        {11, 2, 1, {}}, // the multiples of the low: checked by count below
        {10, 2, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tool * 100 + c.button * 10 + c.DrawPs);
        Chart chart;
        auto args = drawtools::releaseArgs(chart.state, c.tool, 1000, 8, 9000, 12, 0, 0, c.button, 0, 0);
        args.ReDrawBit = 0;
        args.Tools.DrawPsKind = c.DrawPs;
        chart.main.setToolsOn(false); // the palette may be closed
        drawtools::DrawMyLine(args, chart.pane, chart.state, &chart.main);
        const QStringList labels = labelsOf(chart.pane.persistentOps());
        if (c.labels.isEmpty())
            EXPECT_EQ(labels.size(), 41);
        else
            EXPECT_EQ(labels, c.labels);
        EXPECT_EQ(chart.state.DrawList.DrawCount, 1);
        EXPECT_EQ(chart.state.DrawList.at(1).DrawKind, 0);
    }
}

// The percent-cycle buttons through the chart's own toolbar: bars 1 to 120 with the lowest low 8 and the
// highest high 12 in view.
TEST(DrawOnly, ThePercentCycleButtonsDrawTheBandsAndLevelsAndStoreNothing) {
    Chart chart;
    drawtools_test::EngineWindow window(chart);
    chart::ChartShared shared;
    drawtools_test::setSwingBars(chart);
    chart.main.setToolsOn(false); // the palette may be closed
    const QString both = QStringLiteral("顶底点百份比循环"), low = QStringLiteral("底点百份比循环");
    const std::vector<std::pair<QString, QStringList>> presses{
        {both, {"8", "11.5", "11", "10", "9", "8.5", "12"}},         // tool 11, low to high
        {both, {"8", "11.24", "10.47", "10", "9.53", "8.76", "12"}}, // tool 10
        {both, {"8", "12", "10.68", "10", "9.36"}},                  // tool 9, set 1
        {both, {"8", "12", "10.5", "10", "9.5"}},                    // set 2
        {both, {"8", "12", "10.47", "10", "9.53"}},                  // set 3
        {both, {}},                                                  // nothing
        {low, {"1", "-1", "2", "-2", "4"}},                          // tool 11's multiples of the low
    };
    for (const auto& [key, labels] : presses) {
        SCOPED_TRACE(key.toStdString() + " " + labels.join(' ').toStdString());
        chart::Toolbar1_ButtonClick(key, chart.state, shared, window);
        const QStringList drawn = labelsOf(chart.pane.persistentOps());
        EXPECT_EQ(drawn.mid(0, labels.size()), labels);
        EXPECT_EQ(drawn.size(), labels.size() == 5 && key == low ? 41 : labels.size());
    }
    EXPECT_EQ(chart.state.DrawList.DrawCount, 1);
}

TEST(DrawOnly, TheReplayOfEachToolStoresNothingMore) {
    Chart chart;
    for (qint16 tool = 6; tool <= 12; ++tool)
        drawtools_test::releaseAt(chart, tool, 4096, 12, 6000, 11, 2048, 10);
    ASSERT_EQ(chart.state.DrawList.DrawCount, 8);
    const size_t drawn = chart.pane.persistentOps().size();
    chart.pane.Cls();
    chart.replay();
    chart.replay();
    EXPECT_EQ(chart.pane.persistentOps().size(), 2 * drawn);
    EXPECT_EQ(chart.state.DrawList.DrawCount, 8);
}

// Tools 6, 7 and 8 have nothing on the right button: no preview (not even the erasing), no figure, no
// menu, no record.
TEST(RightButton, ToolsSixSevenAndEightDoNothing) {
    for (const qint16 tool : {6, 7, 8}) {
        SCOPED_TRACE(tool);
        Chart chart;
        chart.CurDrawTool = tool;
        drawtools_test::moveAt(chart, 4096, 12, 6000, 11, 2048, 10, 2);
        drawtools_test::releaseAt(chart, tool, 4096, 12, 6000, 11, 2048, 10, 2);
        EXPECT_TRUE(chart.pane.ops().empty());
        EXPECT_EQ(chart.pane.clsCount(), 0);
        EXPECT_TRUE(chart.main.popups.isEmpty());
        EXPECT_EQ(chart.state.DrawList.DrawCount, 1);
    }
}

TEST(BadInput, PointsAndRangesNoGestureGivesDrawFiniteFiguresAndStoreByTheRule) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<float> odd{nan, inf, -inf, FLT_MAX, -FLT_MAX, 1e30f, -1e30f, FLT_MIN, 0, 1e-30f};
    for (qint16 tool = 6; tool <= 12; ++tool) {
        for (const float v : odd) {
            // Each coordinate odd in turn, the others ordinary; and the price range odd.
            for (int which = 0; which < 8; ++which) {
                SCOPED_TRACE(QStringLiteral("tool %1 value %2 place %3")
                                 .arg(tool)
                                 .arg(double(v))
                                 .arg(which)
                                 .toStdString());
                float p[6] = {4096, 12, 6000, 11, 2048, 10};
                Chart chart;
                if (which < 6)
                    p[which] = v;
                else if (which == 6)
                    chart.state.PriceTop = v;
                else
                    chart.state.PriceBottom = v;
                chart.CurDrawTool = tool;
                for (const qint16 button : {1, 2}) {
                    drawtools_test::moveAt(chart, p[0], p[1], p[2], p[3], p[4], p[5], button);
                    drawtools_test::releaseAt(chart, tool, p[0], p[1], p[2], p[3], p[4], p[5], button);
                }
                chart.replay();
                for (const RecordedOp& op : chart.pane.ops()) {
                    EXPECT_TRUE(std::isfinite(op.x1) && std::isfinite(op.y1) && std::isfinite(op.x2) &&
                                std::isfinite(op.y2) && std::isfinite(op.radius));
                }
                EXPECT_LE(chart.pane.ops().size(), 3000u);
                // The left button always stores; the right one for the level family only, and never for
                // tool 9, whose right button is its menu.
                EXPECT_EQ(chart.state.DrawList.DrawCount, tool >= 10 ? 3 : 2);
            }
        }
    }
}

} // namespace
