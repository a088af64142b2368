// Tool 9, the fraction bands: levels, labels and their places in the final drawing and the preview, the
// fraction sets, what a band stores and replays, and the option menu of the right button.
#include "figure_calls.h"

#include "chart/chart_commands.h"
#include "chart/chart_state.h"

#include <gtest/gtest.h>

namespace {

using drawtools_test::Chart;
using drawtools_test::labelsOf;
using drawtools_test::linesOf;
using drawtools_test::textsOf;
using platform::RecordedOp;

struct Level {
    double y;
    const char* label;
};

// Each level: a line from StarX to NowX at its price, its label at (StarX, price).
void expectLevels(const std::vector<RecordedOp>& lines, const std::vector<RecordedOp>& texts, float StarX,
                  float NowX, const std::vector<Level>& expected) {
    ASSERT_EQ(lines.size(), expected.size());
    ASSERT_EQ(texts.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(lines[i].x1, StarX);
        EXPECT_EQ(lines[i].x2, NowX);
        EXPECT_NEAR(lines[i].y1, expected[i].y, 1e-5);
        EXPECT_EQ(lines[i].y2, lines[i].y1);
        EXPECT_EQ(lines[i].style, platform::Solid);
        EXPECT_EQ(texts[i].x1, StarX);
        EXPECT_EQ(texts[i].y1, lines[i].y1);
        EXPECT_EQ(texts[i].text, QStringLiteral(" %1 ").arg(QString::fromLatin1(expected[i].label)));
    }
}

struct BandCase {
    const char* name;
    float StarX, StarY, NowX, NowY;
    qint16 set;
    std::vector<Level> levels; // in the final drawing's order: start, end, three fractions
};

TEST(FractionBands, FinalLevelsLabelsAndOrder) {
    const std::vector<BandCase> cases{
        {"down, set 1",
         2000,
         10,
         6000,
         8,
         1,
         {{10, "10"}, {8, "8"}, {8.66, "8.66"}, {9, "9"}, {9.32, "9.32"}}},
        // Upward: the fractions are still measured from the end back towards the start.
        {"up, set 1", 2000, 8, 6000, 10, 1, {{8, "8"}, {10, "10"}, {9.34, "9.34"}, {9, "9"}, {8.68, "8.68"}}},
        {"set 2", 2000, 10, 6000, 8, 2, {{10, "10"}, {8, "8"}, {8.75, "8.75"}, {9, "9"}, {9.25, "9.25"}}},
        {"set 3", 2000, 10, 6000, 8, 3, {{10, "10"}, {8, "8"}, {8.764, "8.76"}, {9, "9"}, {9.236, "9.24"}}},
        // No vertical movement: five levels on one line.
        {"flat",
         2000,
         9.5f,
         6000,
         9.5f,
         1,
         {{9.5, "9.5"}, {9.5, "9.5"}, {9.5, "9.5"}, {9.5, "9.5"}, {9.5, "9.5"}}},
        // Leftwards: lines from right to left, labels at StarX on the right.
        {"leftwards", 6000, 10, 2000, 8, 1, {{10, "10"}, {8, "8"}, {8.66, "8.66"}, {9, "9"}, {9.32, "9.32"}}},
        // Halves go to the even neighbour: the 0.5 level at 1.125 and 1.375.
        {"1.25 to 1",
         2000,
         1.25f,
         6000,
         1,
         2,
         {{1.25, "1.25"}, {1, "1"}, {1.09375, "1.09"}, {1.125, "1.12"}, {1.15625, "1.16"}}},
        {"1.75 to 1",
         2000,
         1.75f,
         6000,
         1,
         2,
         {{1.75, "1.75"}, {1, "1"}, {1.28125, "1.28"}, {1.375, "1.38"}, {1.46875, "1.47"}}},
        // Set 1 uses 0.66 of the move, not two thirds.
        {"20 to 10",
         2000,
         20,
         6000,
         10,
         1,
         {{20, "20"}, {10, "10"}, {13.3, "13.3"}, {15, "15"}, {16.6, "16.6"}}},
        // A set the menu does not have: only the start and the end.
        {"set 4", 2000, 10, 6000, 8, 4, {{10, "10"}, {8, "8"}}},
        {"set 0", 2000, 10, 6000, 8, 0, {{10, "10"}, {8, "8"}}},
    };
    for (const BandCase& c : cases) {
        SCOPED_TRACE(c.name);
        Chart chart;
        chart.state.Tools.DrawPsKind = c.set;
        chart.pane.setDrawStyle(platform::Dot); // the tool draws solid whatever it finds
        chart.release(9, c.StarX, c.StarY, c.NowX, c.NowY);
        const auto& ops = chart.pane.persistentOps();
        expectLevels(linesOf(ops), textsOf(ops), c.StarX, c.NowX, c.levels);
        // Line, then its label, level by level.
        for (size_t i = 0; i + 1 < ops.size(); i += 2) {
            EXPECT_EQ(ops[i].kind, RecordedOp::Line);
            EXPECT_EQ(ops[i + 1].kind, RecordedOp::Text);
        }
        ASSERT_EQ(chart.state.DrawList.DrawCount, 2);
        const chart::DrawRecord& r = chart.state.DrawList.at(1);
        EXPECT_EQ(r.DrawKind, 9);
        EXPECT_EQ(r.X1, c.StarX);
        EXPECT_EQ(r.Y1, c.StarY);
        EXPECT_EQ(r.X2, c.NowX);
        EXPECT_EQ(r.Y2, c.NowY);
        EXPECT_EQ(r.X3, 0);
        EXPECT_EQ(r.Y3, 0);
        EXPECT_EQ(r.DrawButton, 1);
        EXPECT_EQ(r.SubKind, c.set);
        EXPECT_EQ(r.IntParam, 0);
        EXPECT_EQ(r.ParamValue, 0);
        EXPECT_TRUE(r.MarkText.isEmpty());
    }
}

TEST(FractionBands, PreviewDrawsTheRubberBandThenStartFractionsEnd) {
    Chart chart;
    chart.CurDrawTool = 9;
    chart.state.Tools.DrawPsKind = 1;
    chart.move(2000, 10, 6000, 8);
    EXPECT_TRUE(chart.pane.persistentOps().empty());
    const auto& ops = chart.pane.transientOps();
    auto lines = linesOf(ops);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0].x1, 2000);
    EXPECT_EQ(lines[0].y1, 10);
    EXPECT_EQ(lines[0].x2, 6000);
    EXPECT_EQ(lines[0].y2, 8);
    lines.erase(lines.begin());
    expectLevels(lines, textsOf(ops), 2000, 6000,
                 {{10, "10"}, {8.66, "8.66"}, {9, "9"}, {9.32, "9.32"}, {8, "8"}});
    // The preview follows the window's set as it is now.
    chart.state.Tools.DrawPsKind = 3;
    chart.move(2000, 10, 6000, 8);
    EXPECT_EQ(labelsOf(chart.pane.transientOps()), QStringList({"10", "8.76", "9", "9.24", "8"}));
    EXPECT_EQ(chart.state.DrawList.DrawCount, 1);
}

TEST(FractionBands, AStoredBandKeepsItsSetAndTheMenuReachesOnlyLaterBands) {
    Chart chart;
    chart::ChartShared shared;
    drawtools_test::EngineWindow window(chart);
    chart.release(9, 2000, 10, 6000, 8);
    chart::ChartCommands(chart.state, shared, window).SetDrawPs(2);
    chart.release(9, 7000, 12, 9000, 11);
    EXPECT_EQ(chart.state.DrawList.at(1).SubKind, 1);
    EXPECT_EQ(chart.state.DrawList.at(2).SubKind, 2);
    chart.state.Tools.DrawPsKind = 3;
    chart.pane.Cls();
    chart.replay();
    EXPECT_EQ(labelsOf(chart.pane.persistentOps()),
              QStringList({"10", "8", "8.66", "9", "9.32", "12", "11", "11.38", "11.5", "11.62"}));
    EXPECT_EQ(chart.state.DrawList.DrawCount, 3);
}

TEST(FractionBands, TheRightButtonOpensTheSetMenuOnlyAndDrawsNothing) {
    Chart chart;
    chart.CurDrawTool = 9;
    chart.release(9, 2000, 10, 6000, 8, 2);
    EXPECT_EQ(chart.main.popups, QStringList{"mnuDrawPs"});
    chart.move(2000, 10, 6000, 8, 2);
    EXPECT_TRUE(chart.pane.ops().empty());
    EXPECT_EQ(chart.state.DrawList.DrawCount, 1);
    chart.main.setToolsOn(false);
    chart.release(9, 2000, 10, 6000, 8, 2);
    EXPECT_EQ(chart.main.popups.size(), 1);
}

} // namespace
