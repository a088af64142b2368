// Tool 14, the natural-day marks: the bands of a cycle with their rungs and labels, the cycles drawn before
// the right edge, the anchor on the slot grid, the preview, the store and the replay.
#include "figure_calls.h"
#include "time_lines.h"

#include <gtest/gtest.h>

namespace {

using drawtools_test::Chart;
using drawtools_test::labelsOf;
using drawtools_test::linesOf;
using drawtools_test::tenUnitSlots;
using drawtools_test::textsOf;
using platform::RecordedOp;

struct Band {
    double q, p; // first and second line, in slots
    QString label;
};

// The anchor line, then per band: its two lines, nine rungs between them from the bottom to the top of the
// range, and its label on the first line in the bottom text row. Returns the bands, in slots.
std::vector<Band> bandsOf(const std::vector<RecordedOp>& ops, const Chart& chart, double anchorSlots) {
    const double w = chart.slot();
    const float top = chart.state.PriceTop, bottom = chart.state.PriceBottom;
    const double labelY = bottom - chart.pane.TextHeight(QStringLiteral("1"));
    std::vector<Band> out;
    EXPECT_FALSE(ops.empty());
    if (ops.empty())
        return out;
    EXPECT_EQ(ops[0].kind, RecordedOp::Line);
    EXPECT_DOUBLE_EQ(ops[0].x1, anchorSlots * w);
    EXPECT_EQ(ops[0].x2, ops[0].x1);
    EXPECT_EQ(ops[0].y1, bottom);
    EXPECT_EQ(ops[0].y2, top);
    EXPECT_EQ((ops.size() - 1) % 12, 0u);
    for (size_t i = 1; i + 11 < ops.size(); i += 12) {
        const RecordedOp &q = ops[i], &p = ops[i + 1], &label = ops[i + 11];
        EXPECT_EQ(q.x2, q.x1);
        EXPECT_EQ(p.x2, p.x1);
        for (const RecordedOp* v : {&q, &p}) {
            EXPECT_EQ(v->y1, bottom);
            EXPECT_EQ(v->y2, top);
        }
        for (int j = 0; j <= 8; ++j) {
            const RecordedOp& rung = ops[i + 2 + size_t(j)];
            EXPECT_EQ(rung.x1, q.x1);
            EXPECT_EQ(rung.x2, p.x1);
            EXPECT_FLOAT_EQ(float(rung.y1), bottom + float(j) * (top - bottom) / 8);
            EXPECT_EQ(rung.y2, rung.y1);
        }
        EXPECT_EQ(label.kind, RecordedOp::Text);
        EXPECT_EQ(label.x1, q.x1);
        EXPECT_DOUBLE_EQ(label.y1, labelY);
        out.push_back({q.x1 / w - anchorSlots, p.x1 / w - anchorSlots, label.text});
    }
    return out;
}

const std::vector<std::pair<int, int>> Pairs{{7, 12},    {18, 21},   {28, 31},   {42, 49},   {57, 65},
                                             {85, 92},   {112, 120}, {150, 157}, {175, 185}, {222, 229},
                                             {237, 245}, {265, 272}, {292, 300}, {330, 337}, {355, 365}};

TEST(NaturalDays, CyclesOfFifteenBandsUntilOneStartsPastTheEdge) {
    struct Case {
        const char* name;
        double anchor; // slots
        int cycles;
    };
    // The edge lies at slot 1200. From 400 it is 800 slots right: cycle 1's last band starts at 400 + 715,
    // left of it, so cycle 2 is drawn; cycle 2's starts at 400 + 1075, past it. From 900, b + 355 lies past
    // the edge: cycle 0 is still drawn in full.
    for (const Case& c : {Case{"800 slots", 400, 3}, Case{"within 355", 900, 1}, Case{"at the edge", 1200, 1},
                          Case{"left edge", 0, 4}}) {
        SCOPED_TRACE(c.name);
        Chart chart;
        tenUnitSlots(chart);
        chart.release(14, 100, 9, float(c.anchor * chart.slot()), 13);
        const auto bands = bandsOf(chart.pane.persistentOps(), chart, c.anchor);
        ASSERT_EQ(bands.size(), size_t(15 * c.cycles));
        for (size_t i = 0; i < bands.size(); ++i) {
            const int k = int(i / 15);
            const auto& [q, p] = Pairs[i % 15];
            EXPECT_NEAR(bands[i].q, 360 * k + q, 1e-3) << i;
            EXPECT_NEAR(bands[i].p, 360 * k + p, 1e-3) << i;
            EXPECT_EQ(bands[i].label, QStringLiteral(" %1 ").arg(2 * (i % 15) + 1));
        }
        if (c.cycles > 1) {
            EXPECT_NEAR(bands[15].q, 367, 1e-3) << "the second cycle starts at b + 367";
        }
    }
}

TEST(NaturalDays, TheAnchorIsTheReleaseOnTheSlotGridAndThePreviewDrawsTheSame) {
    Chart chart;
    tenUnitSlots(chart);
    chart.release(14, 0, 0, 4004.9f, 0); // snaps to slot 400
    const auto final = chart.pane.persistentOps();
    EXPECT_EQ(bandsOf(final, chart, 400).size(), 45u);
    ASSERT_EQ(chart.state.DrawList.DrawCount, 2);
    const chart::DrawRecord& r = chart.state.DrawList.at(1);
    EXPECT_EQ(r.DrawKind, 14);
    EXPECT_EQ(r.X2, 4000);
    EXPECT_EQ(r.X1, 0);

    chart.CurDrawTool = 14;
    chart.move(0, 0, 4004.9f, 0);
    const auto& preview = chart.pane.transientOps();
    ASSERT_EQ(preview.size(), final.size());
    for (size_t i = 0; i < preview.size(); ++i) {
        EXPECT_EQ(preview[i].x1, final[i].x1);
        EXPECT_EQ(preview[i].y1, final[i].y1);
        EXPECT_EQ(preview[i].text, final[i].text);
    }
    EXPECT_TRUE(chart.pane.AutoRedraw());
}

TEST(NaturalDays, AnEmptyRangePutsTheRungsOnOneLine) {
    Chart chart;
    tenUnitSlots(chart);
    chart.state.PriceTop = chart.state.PriceBottom = 10;
    chart.release(14, 0, 0, 9000, 0);
    for (const RecordedOp& op : linesOf(chart.pane.persistentOps())) {
        EXPECT_EQ(op.y1, 10);
        EXPECT_EQ(op.y2, 10);
    }
    EXPECT_EQ(textsOf(chart.pane.persistentOps()).size(), 15u);
}

TEST(NaturalDays, TheReplayFollowsTheBarsAndTheRangeInView) {
    Chart chart;
    tenUnitSlots(chart);
    chart.release(14, 0, 0, 9000, 0);
    chart.pane.Cls();
    chart.state.ScrollPos = 50; // the anchor moves 50 slots right: slot 950
    chart.state.PriceTop = 20;
    chart.state.PriceBottom = 4;
    chart.replay();
    const auto bands = bandsOf(chart.pane.persistentOps(), chart, 950);
    ASSERT_EQ(bands.size(), 15u);
    EXPECT_NEAR(bands[14].p, 365, 1e-3);
    EXPECT_EQ(chart.state.DrawList.DrawCount, 2);
}

TEST(NaturalDays, TheRightButtonDoesNothing) {
    Chart chart;
    chart.CurDrawTool = 14;
    chart.release(14, 0, 0, 9000, 0, 2);
    chart.move(0, 0, 9000, 0, 2);
    EXPECT_TRUE(chart.pane.ops().empty());
    EXPECT_TRUE(chart.main.popups.isEmpty());
    EXPECT_EQ(chart.state.DrawList.DrawCount, 1);
}

} // namespace
