// Tool 13, the statistics box: the worked run of two bars either way round, one bar, bars the preview or
// the final drawing leaves out, no bar counted, prices above 100,000, a volume in exponent form, the text's
// place, the stored bars and the replay.
#include "figure_calls.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using drawtools_test::Chart;
using drawtools_test::linesOf;
using drawtools_test::textsOf;
using platform::RecordedOp;

// The date defaults to a nonzero day and the open to 10, so the "zero open" case differs from the
// others by its open alone.
KLineRec bar(float high, float low, float close, float volume = 1000, float open = 10,
             qint32 date = 20240102) {
    KLineRec b;
    b.DateNum = date;
    b.OpenPrice = open;
    b.HighPrice = high;
    b.LowPrice = low;
    b.ClosePrice = close;
    b.Volume = volume;
    return b;
}

// The lines of the text block by their number n, each checked to stand at (x, StarY + n text lines).
std::map<int, QString> blockOf(const std::vector<RecordedOp>& ops, const platform::Picture& pane, double x,
                               double StarY) {
    // One text line's height, taken from a digit, is the step between lines; each text's offset
    // from StarY must be a whole number of steps and its x must equal x, and the map keys each
    // text by that step count.
    const double h = pane.TextHeight(QStringLiteral("1"));
    std::map<int, QString> out;
    for (const RecordedOp& t : textsOf(ops)) {
        const double n = (t.y1 - StarY) / h;
        EXPECT_NEAR(n, std::nearbyint(n), 1e-6) << t.text.toStdString();
        EXPECT_EQ(t.x1, x);
        out[int(std::nearbyint(n))] = t.text;
    }
    return out;
}

void finalAt(Chart& chart, float StarX, float StarY, float NowX, float NowY, qint16 StarCur, qint16 NowCur,
             qint16 ReDrawBit = 1) {
    // The bars StarCur and NowCur go in the release arguments, and DrawMyLine both draws on
    // chart.pane and stores the record.
    auto args = drawtools::releaseArgs(chart.state, 13, StarX, StarY, NowX, NowY, 0, 0, 1, StarCur, NowCur);
    args.ReDrawBit = ReDrawBit;
    drawtools::DrawMyLine(args, chart.pane, chart.state, &chart.main);
}

void previewAt(Chart& chart, float StarX, float StarY, float NowX, float NowY, qint16 DownBar,
               qint16 CurBar) {
    // The preview takes its bars from Mouse.DownBar and Mouse.CurBar, so they are set before the
    // move.
    chart.CurDrawTool = 13;
    chart.state.Mouse.DownBar = DownBar;
    chart.state.Mouse.CurBar = CurBar;
    chart.move(StarX, StarY, NowX, NowY);
}

using Block = std::map<int, QString>;

// Bars 5 and 6 together: high 12, low 8, volume 1000 + 2000, days 6 - 5 = 1, amplitude (12 - 8) /
// 11 with 11 the close of bar 6, volatility (12 - 8) / 1 = 4; non-negative values print after two
// spaces, negative ones after one, with no leading zero.
Block worked() {
    return {{0, " 最高:  12 "}, {1, " 最低:  8 "},        {2, " 成交量:  3000 "},
            {3, " 天数:  1 "},  {4, " 振幅:  .3636364 "}, {5, " 波动率:  4 "}};
}

struct StatCase {
    const char* name;
    std::vector<std::pair<int, KLineRec>> bars;
    qint16 from, to;
    Block final, preview;
};

TEST(Statistics, TheBlockOfEachRunInTheFinalDrawingAndThePreview) {
    // With no bar counted the high stays at -100000, the low at 100000 and the volume at 0; days
    // still come from 9 - 7 = 2, and the final drawing prints neither amplitude nor volatility.
    const Block none{{0, " 最高: -100000 "}, {1, " 最低:  100000 "}, {2, " 成交量:  0 "}, {3, " 天数:  2 "}};
    Block nonePreview = none;
    nonePreview[5] = " 波动率: -100000 "; // the preview needs no close: -200000 over 2 bars
    // For "one bar" the days are 0 and no volatility line is printed; the "zero open" preview
    // counts bar 5 only, giving (10 - 9) / 9.5 = .1052632 and a volatility of 1 over one day; past
    // 100000 the amplitude is 1900 / 151500 = .01254125; 6e6 + 6.5e6 prints as 1.25E+07.
    const std::vector<StatCase> cases{
        {"two bars", {{5, bar(10, 9, 9.5f)}, {6, bar(12, 8, 11, 2000)}}, 5, 6, worked(), worked()},
        {"right to left", {{5, bar(10, 9, 9.5f)}, {6, bar(12, 8, 11, 2000)}}, 6, 5, worked(), worked()},
        {"one bar",
         {{5, bar(10, 9, 9.5f)}, {6, bar(12, 8, 11)}},
         6,
         6,
         {{0, " 最高:  12 "},
          {1, " 最低:  8 "},
          {2, " 成交量:  1000 "},
          {3, " 天数:  0 "},
          {4, " 振幅:  .3636364 "}},
         {{0, " 最高:  12 "},
          {1, " 最低:  8 "},
          {2, " 成交量:  1000 "},
          {3, " 天数:  0 "},
          {4, " 振幅:  .3636364 "}}},
        // Bar 6 has a date but no open: the final drawing counts it, the preview does not.
        {"zero open",
         {{5, bar(10, 9, 9.5f)}, {6, bar(12, 8, 11, 2000, 0)}},
         5,
         6,
         worked(),
         {{0, " 最高:  10 "},
          {1, " 最低:  9 "},
          {2, " 成交量:  1000 "},
          {3, " 天数:  1 "},
          {4, " 振幅:  .1052632 "},
          {5, " 波动率:  1 "}}},
        // Bars 7 to 9 lie past the series: nothing counted.
        {"none counted", {{5, bar(10, 9, 9.5f)}}, 7, 9, none, nonePreview},
        // Futures per ton: a low above 100000 is the lowest.
        {"above 100000",
         {{5, bar(152000, 150500, 151000)}, {6, bar(151800, 150100, 151500)}},
         5,
         6,
         {{0, " 最高:  152000 "},
          {1, " 最低:  150100 "},
          {2, " 成交量:  2000 "},
          {3, " 天数:  1 "},
          {4, " 振幅:  .01254125 "},
          {5, " 波动率:  1900 "}},
         {{0, " 最高:  152000 "},
          {1, " 最低:  150100 "},
          {2, " 成交量:  2000 "},
          {3, " 天数:  1 "},
          {4, " 振幅:  .01254125 "},
          {5, " 波动率:  1900 "}}},
        {"volume in exponent form",
         {{5, bar(10, 9, 9.5f, 6e6f)}, {6, bar(12, 8, 11, 6.5e6f)}},
         5,
         6,
         {{0, " 最高:  12 "},
          {1, " 最低:  8 "},
          {2, " 成交量:  1.25E+07 "},
          {3, " 天数:  1 "},
          {4, " 振幅:  .3636364 "},
          {5, " 波动率:  4 "}},
         {{0, " 最高:  12 "},
          {1, " 最低:  8 "},
          {2, " 成交量:  1.25E+07 "},
          {3, " 天数:  1 "},
          {4, " 振幅:  .3636364 "},
          {5, " 波动率:  4 "}}},
    };
    for (const StatCase& c : cases) {
        SCOPED_TRACE(c.name);
        Chart chart;
        for (const auto& [i, b] : c.bars)
            chart.state.Bars.set(i, b);
        // The box from B (2000, 10) to C (4000, 12); the text starts on C's side at B's price.
        finalAt(chart, 2000, 10, 4000, 12, c.from, c.to);
        const auto& ops = chart.pane.persistentOps();
        EXPECT_EQ(blockOf(ops, chart.pane, 4000, 10), c.final);
        const auto lines = linesOf(ops);
        EXPECT_TRUE(lines.empty()) << "no diagonal in the final drawing";
        // The solid box from B to C is the first op, ahead of the text.
        ASSERT_EQ(ops.front().kind, RecordedOp::Box);
        EXPECT_EQ(ops.front().x1, 2000);
        EXPECT_EQ(ops.front().y1, 10);
        EXPECT_EQ(ops.front().x2, 4000);
        EXPECT_EQ(ops.front().y2, 12);
        EXPECT_EQ(ops.front().style, platform::Solid);

        // The preview runs on the same chart after the final drawing and is checked on the
        // transient ops alone.
        previewAt(chart, 2000, 10, 4000, 12, c.from, c.to);
        const auto& preview = chart.pane.transientOps();
        EXPECT_EQ(blockOf(preview, chart.pane, 4000, 10), c.preview);
        // The preview adds one line from B at x 2000 to C at price 12, which the final drawing
        // leaves out.
        ASSERT_EQ(linesOf(preview).size(), 1u);
        EXPECT_EQ(linesOf(preview)[0].x1, 2000);
        EXPECT_EQ(linesOf(preview)[0].y2, 12);
        EXPECT_EQ(chart.state.Mouse.DownBar, c.from) << "the window's bars are left as they were";
    }
}

// Dragging from 4000 to 2000 prints the text at the release x, 2000, while the record stores bar 5
// before bar 6 and keeps X1 and X2 as dragged.
TEST(Statistics, ADragFromRightToLeftPrintsOnTheLeftAndStoresTheLowerBarFirst) {
    Chart chart;
    chart.state.Bars.set(5, bar(10, 9, 9.5f));
    chart.state.Bars.set(6, bar(12, 8, 11, 2000));
    finalAt(chart, 4000, 10, 2000, 12, 6, 5);
    EXPECT_EQ(blockOf(chart.pane.persistentOps(), chart.pane, 2000, 10), worked());
    ASSERT_EQ(chart.state.DrawList.DrawCount, 2);
    const chart::DrawRecord& r = chart.state.DrawList.at(1);
    EXPECT_EQ(r.DrawKind, 13);
    EXPECT_EQ(r.BarA, 5);
    EXPECT_EQ(r.IntParam, 6);
    EXPECT_EQ(r.X1, 4000);
    EXPECT_EQ(r.X2, 2000);
    EXPECT_EQ(r.Y2, 12);
    EXPECT_EQ(r.SubKind, 0);
    EXPECT_EQ(r.ParamValue, 0.f);
}

TEST(Statistics, TheReplayRecountsTheSameBarsAfterAScroll) {
    Chart chart;
    chart.state.Bars.set(5, bar(10, 9, 9.5f));
    chart.state.Bars.set(6, bar(12, 8, 11, 2000));
    finalAt(chart, 2000, 10, 4000, 12, 5, 6);
    chart.pane.Cls();
    chart.state.ScrollPos = 3; // three bars further right: the box moves three slots
    chart.replay();
    const auto& ops = chart.pane.persistentOps();
    ASSERT_FALSE(ops.empty());
    // The box moves three slots right with its bars, and recounting bars 5 to 6 gives the same
    // block, so the record replays from its bar numbers.
    EXPECT_DOUBLE_EQ(ops.front().x1, 2000 + 3 * chart.slot());
    EXPECT_EQ(blockOf(ops, chart.pane, 4000 + 3 * chart.slot(), 10), worked());
    EXPECT_EQ(chart.state.DrawList.DrawCount, 2);
}

TEST(Statistics, ThePreviewOnTheSubPaneUsesTheBarsOfThePricePane) {
    Chart chart;
    chart.state.Bars.set(5, bar(10, 9, 9.5f));
    chart.state.Bars.set(6, bar(12, 8, 11, 2000));
    chart.CurDrawTool = 13;
    chart.state.Mouse.DownBar = 5;
    chart.state.Mouse.CurBar = 6;
    // The sub-pane coordinates, 100 to 300 across and 20 to 60 in price, bear no relation to the
    // bars, yet the block at x 300 and y 20 shows bars 5 and 6 of the price pane.
    chart.move(100, 20, 300, 60, 1, &chart.subPane);
    EXPECT_EQ(blockOf(chart.subPane.transientOps(), chart.subPane, 300, 20), worked());
    EXPECT_TRUE(chart.pane.ops().empty());
}

TEST(Statistics, TheRightButtonDoesNothing) {
    Chart chart;
    chart.state.Bars.set(5, bar(10, 9, 9.5f));
    chart.CurDrawTool = 13;
    // Neither the release nor the move of the right button draws, pops a menu or stores, so
    // DrawCount keeps its starting 1.
    chart.release(13, 2000, 10, 4000, 12, 2);
    chart.move(2000, 10, 4000, 12, 2);
    EXPECT_TRUE(chart.pane.ops().empty());
    EXPECT_TRUE(chart.main.popups.isEmpty());
    EXPECT_EQ(chart.state.DrawList.DrawCount, 1);
}

} // namespace
