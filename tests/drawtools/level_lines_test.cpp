// Tools 10, 11 and 12, the level lines: the worked levels of each tool and button with their labels, the
// guide line of the left preview, the tables the final drawing is given, what they store and replay.
#include "figure_calls.h"

#include <gtest/gtest.h>

namespace {

using drawtools_test::Chart;
using drawtools_test::labelsOf;
using drawtools_test::linesOf;
using drawtools_test::textsOf;
using platform::RecordedOp;

// Every level runs across the pane with its label at the left edge on the level, and the label is its
// price to two decimals.
void expectAcrossThePane(const std::vector<RecordedOp>& lines, const std::vector<RecordedOp>& texts,
                         double width) {
    // Lines and texts are paired by index, so this check only fits drawings where every level got
    // a label; a level that lost its label would shift every later pair.
    ASSERT_EQ(lines.size(), texts.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(lines[i].x1, 0);
        EXPECT_EQ(lines[i].x2, width);
        EXPECT_EQ(lines[i].y2, lines[i].y1);
        EXPECT_EQ(lines[i].style, platform::Solid);
        EXPECT_EQ(texts[i].x1, 0);
        EXPECT_EQ(texts[i].y1, lines[i].y1);
        // The tolerance is half a hundredth, the most a two-decimal label can differ from its
        // level; the extra 1e-6 absorbs float error in the level's y.
        EXPECT_NEAR(texts[i].text.toDouble(), lines[i].y1, 0.005 + 1e-6);
    }
}

// StarY is the press price and NowY the release price; the x of both points is fixed by the test
// loop.
struct LevelCase {
    const char* name;
    qint16 tool, button;
    float StarY, NowY;
    QStringList labels; // in drawing order
};

// Tool 11 with the right button, released at 8, gives 41 labels: 40 levels, then the release price
// 8 last. This matches the 41 levels counted in the preview test.
QStringList eleven8() {
    return {"1",  "-1", "2",  "-2", "4",  "-4", "6",  "-6", "7",  "-7", "9",  "7",  "10", "6",
            "12", "4",  "14", "2",  "15", "1",  "17", "15", "18", "14", "20", "12", "22", "10",
            "23", "9",  "25", "23", "26", "22", "28", "20", "30", "18", "31", "17", "8"};
}
// Tool 10 with the right button, released at 10: again 41 labels ending with the release price.
// The press at -3 plays no part.
QStringList ten10() {
    return {"1.91",  "-1.91", "3.82", "-3.82", "5",     "-5",    "6.18",  "-6.18", "8.09",  "-8.09", "11.91",
            "8.09",  "13.82", "6.18", "15",    "5",     "16.18", "3.82",  "18.09", "1.91",  "21.91", "18.09",
            "23.82", "16.18", "25",   "15",    "26.18", "13.82", "28.09", "11.91", "31.91", "28.09", "33.82",
            "26.18", "35",    "25",   "36.18", "23.82", "38.09", "21.91", "10"};
}

// The in-between levels are release + fraction × (press − release). Tool 10 left, press 20,
// release 10: 10 + 0.191 × 10 = 11.91. Released upward the same fraction gives 20 − 1.91 = 18.09.
// Tool 11 left uses eighths: 4 + 8/8ths gives 5, 6, 8, 10, 11. Tool 12 steps by a seventh of the
// release price: 14/7 = 2, or 10/7 ≈ 1.43, up with the left button and down to 0 with the right.
TEST(LevelLines, WorkedLevelsOfEachToolAndButton) {
    const std::vector<LevelCase> cases{
        {"10 left down", 10, 1, 20, 10, {"20", "11.91", "13.82", "15", "16.18", "18.09", "10"}},
        {"10 left up", 10, 1, 10, 20, {"10", "18.09", "16.18", "15", "13.82", "11.91", "20"}},
        {"11 left", 11, 1, 12, 4, {"12", "5", "6", "8", "10", "11", "4"}},
        // The press has no part in the right button's multiples, nor in tool 12.
        {"11 right at 8", 11, 2, 99, 8, eleven8()},
        {"10 right at 10", 10, 2, -3, 10, ten10()},
        {"12 left at 14", 12, 1, 1, 14, {"14", "16", "18", "20", "22", "24", "26", "28"}},
        {"12 right at 14", 12, 2, 1, 14, {"14", "12", "10", "8", "6", "4", "2", "0"}},
        {"12 left at 10", 12, 1, 1, 10, {"10", "11.43", "12.86", "14.29", "15.71", "17.14", "18.57", "20"}},
        // Halves to even: 12.5 to 12, 87.5 to 88, 112.5 to 112.
        {"11 right at 1", 11, 2, 5, 1, {".12",  "-.12", ".25",  "-.25", ".5",   "-.5",  ".75",
                                        "-.75", ".88",  "-.88", "1.12", ".88",  "1.25", ".75",
                                        "1.5",  ".5",   "1.75", ".25",  "1.88", ".12",  "2.12",
                                        "1.88", "2.25", "1.75", "2.5",  "1.5",  "2.75", "1.25",
                                        "2.88", "1.12", "3.12", "2.88", "3.25", "2.75", "3.5",
                                        "2.5",  "3.75", "2.25", "3.88", "2.12", "1"}},
        // Press and release at one price: seven levels on it.
        {"10 left click", 10, 1, 9, 9, {"9", "9", "9", "9", "9", "9", "9"}},
    };
    for (const LevelCase& c : cases) {
        SCOPED_TRACE(c.name);
        Chart chart;
        // Press at x 3000 and release at x 5000; both points are expected back unchanged in the
        // record.
        chart.release(c.tool, 3000, c.StarY, 5000, c.NowY, c.button);
        const auto& ops = chart.pane.persistentOps();
        EXPECT_EQ(labelsOf(ops), c.labels);
        expectAcrossThePane(linesOf(ops), textsOf(ops), Chart::Width);
        EXPECT_TRUE(chart.main.popups.isEmpty());
        // The draw list already holds one entry before any drawing, so one release gives a count
        // of 2, and the new record sits at index 1.
        ASSERT_EQ(chart.state.DrawList.DrawCount, 2);
        const chart::DrawRecord& r = chart.state.DrawList.at(1);
        EXPECT_EQ(r.DrawKind, c.tool);
        EXPECT_EQ(r.DrawButton, c.button);
        EXPECT_EQ(r.X1, 3000);
        EXPECT_EQ(r.Y1, c.StarY);
        EXPECT_EQ(r.X2, 5000);
        EXPECT_EQ(r.Y2, c.NowY);
        EXPECT_EQ(r.SubKind, 0);
        EXPECT_EQ(r.IntParam, 0);
        // Tool 11's left button keeps the window's step per bar; nothing else keeps a number.
        EXPECT_EQ(r.ParamValue, c.tool == 11 && c.button == 1 ? chart.state.Tools.BoDong : 0.f);
    }
}

TEST(LevelLines, ALevelBeyondThirtyTwoBitsKeepsItsLineWithoutALabel) {
    Chart chart;
    // The right button on tool 12 steps down from 3e7 by sevenths to 0, giving eight lines.
    chart.release(12, 0, 0, 0, 3e7f, 2); // 3e7, 6/7, 5/7 ... 0 of it
    const auto& ops = chart.pane.persistentOps();
    const auto lines = linesOf(ops);
    ASSERT_EQ(lines.size(), 8u);
    // 3e7 and 6/7 of it exceed 2^31 hundredths; 5/7 of it (2.142857e7) does not.
    const auto texts = textsOf(ops);
    // Only the two highest levels lose their labels, so the first text belongs to the third line.
    ASSERT_EQ(texts.size(), 6u);
    EXPECT_EQ(texts[0].y1, lines[2].y1);
    EXPECT_EQ(texts[0].text, QStringLiteral(" 21428572 "));
}

TEST(LevelLines, TheGuideLineIsInTheLeftPreviewOfTenAndElevenOnly) {
    struct Case {
        qint16 tool, button;
        size_t levels;
        bool guide;
    };
    for (const Case& c : std::vector<Case>{{10, 1, 7, true},
                                           {11, 1, 7, true},
                                           {10, 2, 41, false},
                                           {11, 2, 41, false},
                                           {12, 1, 8, false},
                                           {12, 2, 8, false}}) {
        // The trace reads as tool and button together, e.g. 102 for tool 10 with the right button.
        SCOPED_TRACE(c.tool * 10 + c.button);
        Chart chart;
        chart.CurDrawTool = c.tool;
        chart.move(3000, 12, 5000, 4, c.button);
        EXPECT_TRUE(chart.pane.persistentOps().empty());
        const auto& preview = chart.pane.transientOps();
        auto lines = linesOf(preview);
        // The guide line is drawn before the levels, from the press point to the release point.
        ASSERT_EQ(lines.size(), c.levels + (c.guide ? 1 : 0));
        if (c.guide) {
            EXPECT_EQ(lines[0].x1, 3000);
            EXPECT_EQ(lines[0].y1, 12);
            EXPECT_EQ(lines[0].x2, 5000);
            EXPECT_EQ(lines[0].y2, 4);
            lines.erase(lines.begin());
        }
        expectAcrossThePane(lines, textsOf(preview), Chart::Width);
        // The final drawing shows the same levels without the guide line.
        chart.release(c.tool, 3000, 12, 5000, 4, c.button);
        const auto& final = chart.pane.persistentOps();
        // The preview and the final drawing must agree label for label; only the line count drops
        // by the guide.
        EXPECT_EQ(labelsOf(final), labelsOf(preview));
        EXPECT_EQ(linesOf(final).size(), c.levels);
    }
}

TEST(LevelLines, TheFinalDrawingTakesTheTablesItIsGiven) {
    const std::array<float, 5> tenths{0.1f, 0.2f, 0.3f, 0.4f, 0.5f};
    for (const qint16 tool : {10, 11}) {
        SCOPED_TRACE(tool);
        Chart chart;
        // Release at price 10 after a press at 20, so each tenth gives 10 + 0.1 × 10 = 11, 12 … 15
        // between the two end labels.
        auto args = drawtools::releaseArgs(chart.state, tool, 0, 20, 0, 10, 0, 0, 1, 0, 0);
        (tool == 10 ? args.gFen : args.pFen) = &tenths;
        (tool == 10 ? args.pFen : args.gFen) = nullptr;
        drawtools::DrawMyLine(args, chart.pane, chart.state, &chart.main);
        EXPECT_EQ(labelsOf(chart.pane.persistentOps()),
                  QStringList({"20", "11", "12", "13", "14", "15", "10"}));
        // Without its table the tool draws the press and release levels only.
        chart.pane.Cls();
        (tool == 10 ? args.gFen : args.pFen) = nullptr;
        // With the right button and no table, only the release price 10 is labelled.
        args.NowBtn = 2;
        drawtools::DrawMyLine(args, chart.pane, chart.state, &chart.main);
        EXPECT_EQ(labelsOf(chart.pane.persistentOps()), QStringList({"10"}));
    }
}

TEST(LevelLines, AReplayKeepsThePricesAndSpansThePaneAsItIsNow) {
    Chart chart;
    chart.release(10, 3000, 20, 5000, 10);
    chart.release(11, 3000, 0, 5000, 8, 2);
    chart.release(12, 3000, 0, 5000, 14, 1);
    const QStringList labels = labelsOf(chart.pane.persistentOps());
    chart.pane.Cls();
    // The pane is rescaled to 6000 wide and the view is scrolled. The replayed levels must keep
    // their prices yet span the new width.
    chart.pane.setScaleTopBottom(6000, 30, 0);
    chart.state.BarsShown = 40;
    chart.state.ScrollPos = 5;
    chart.replay();
    const auto& ops = chart.pane.persistentOps();
    EXPECT_EQ(labelsOf(ops), labels);
    expectAcrossThePane(linesOf(ops), textsOf(ops), 6000);
    // Replaying adds no records: one initial entry plus the three drawings.
    EXPECT_EQ(chart.state.DrawList.DrawCount, 4);
}

TEST(LevelLines, ThePreviewOnTheSubPaneSpansThatPane) {
    Chart chart;
    chart.CurDrawTool = 12;
    // A 900-wide sub-pane; releasing at 70 gives tool 12's left steps of 70/7 = 10, up to 140.
    chart.subPane.setScaleTopBottom(900, 100, 0);
    chart.move(0, 0, 0, 70, 1, &chart.subPane);
    const auto& ops = chart.subPane.transientOps();
    EXPECT_EQ(labelsOf(ops), QStringList({"70", "80", "90", "100", "110", "120", "130", "140"}));
    expectAcrossThePane(linesOf(ops), textsOf(ops), 900);
    EXPECT_TRUE(chart.pane.ops().empty());
}

} // namespace
