// Tool 2, the Gann resistance net: its fifteen steps in order for both directions, the labels, the anchor's
// snap, collapsed and inverted nets, what is stored, the replay at another zoom, and the cycle toolbar's
// net buttons, which draw it without storing.
#include "tool_fixture.h"

#include "chart/chart_commands.h"
#include "chart/interaction/cycle_toolbar.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using drawtools_test::Chart;
using drawtools_test::linesOf;
using platform::RecordedOp;

// A line of the net in slots right of the anchor and price above it (an upward net); a downward net
// mirrors the price.
struct NetLine {
    double slots1, rise1, slots2, rise2;
};

// Cycle 52, rate 0.01: the box 52 slots wide and 0.52 high.
const std::vector<NetLine> Net52{
    // The sides: at the anchor in time, at the anchor's price, the far price, the far time.
    {0, 0, 0, .52},
    {0, 0, 52, 0},
    {0, .52, 52, .52},
    {52, 0, 52, .52},
    // Quarter verticals.
    {13, 0, 13, .52},
    {26, 0, 26, .52},
    {39, 0, 39, .52},
    {52, 0, 52, .52},
    // The two diagonals to and from the middle in time.
    {0, 0, 26, .52},
    {0, .52, 26, 0},
    // Third verticals.
    {52 / 3.0, 0, 52 / 3.0, .52},
    {104 / 3.0, 0, 104 / 3.0, .52},
    {52, 0, 52, .52},
    // Quarter horizontals.
    {0, .13, 52, .13},
    {0, .26, 52, .26},
    {0, .39, 52, .39},
    {0, .52, 52, .52},
    // The diagonals to the far side: to its middle, the main one, from the far corner to the middle, across.
    {0, 0, 52, .26},
    {0, 0, 52, .52},
    {0, .52, 52, .26},
    {0, .52, 52, 0},
    // Third horizontals.
    {0, .52 / 3, 52, .52 / 3},
    {0, 1.04 / 3, 52, 1.04 / 3},
    {0, .52, 52, .52},
};

void expectNet(const std::vector<RecordedOp>& ops, double x0, double y0, double slot, double sign,
               const std::vector<NetLine>& expected = Net52) {
    const auto lines = linesOf(ops);
    ASSERT_EQ(lines.size(), expected.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(lines[i].x1, x0 + expected[i].slots1 * slot, 1e-2);
        EXPECT_NEAR(lines[i].y1, y0 + sign * expected[i].rise1, 1e-5);
        EXPECT_NEAR(lines[i].x2, x0 + expected[i].slots2 * slot, 1e-2);
        EXPECT_NEAR(lines[i].y2, y0 + sign * expected[i].rise2, 1e-5);
        EXPECT_EQ(lines[i].style, platform::Solid);
    }
}

struct Label {
    QString text;
    double x, y;
};

std::vector<Label> textsOf(const std::vector<RecordedOp>& ops) {
    std::vector<Label> out;
    for (const RecordedOp& op : ops)
        if (op.kind == RecordedOp::Text)
            out.push_back({op.text, op.x1, op.y1});
    return out;
}

void expectTexts(const std::vector<RecordedOp>& ops, const std::vector<Label>& expected) {
    const auto texts = textsOf(ops);
    ASSERT_EQ(texts.size(), expected.size());
    for (size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(texts[i].text, expected[i].text);
        EXPECT_NEAR(texts[i].x, expected[i].x, 1e-2);
        EXPECT_NEAR(texts[i].y, expected[i].y, 1e-5);
    }
}

// One text line is 0.14 in price (12 pixels of 600 over 7); a character 120 units (8 pixels), a Chinese
// one 240.
constexpr double Line = 0.14;
constexpr double Char = 120, Wide = 240;

// The labels of a 52-bar net at 100 units a slot anchored at (2000, 10): the quarters at the quarter
// verticals, below the anchor's side of an upward net and above that of a downward one; the rate and the
// cycle ending one blank left of the anchor, one and two lines away from the box.
std::vector<Label> labels52(double sign, const QString& rate = QStringLiteral(" .01"),
                            const QString& cycle = QStringLiteral(" 52")) {
    const double quarterY = sign > 0 ? 10 : 10 + Line;
    const auto leftOf = [](const QString& text) { return 2000 - 2 * Wide - Char * (text.size() - 2 + 1); };
    const QString rateText = QStringLiteral("波动:") + rate, cycleText = QStringLiteral("周期:") + cycle;
    return {
        {QStringLiteral("1/4"), 3300, quarterY},        {QStringLiteral("2/4"), 4600, quarterY},
        {QStringLiteral("3/4"), 5900, quarterY},        {QStringLiteral("4/4"), 7200, quarterY},
        {rateText, leftOf(rateText), 10 + sign * Line}, {cycleText, leftOf(cycleText), 10 + sign * 2 * Line}};
}

TEST(GannNet, BothDirectionsInPreviewFinalAndReplay) {
    for (const qint16 direction : {1, 2}) {
        SCOPED_TRACE(direction);
        const double sign = direction == 1 ? 1 : -1;
        Chart chart;
        chart.CurDrawTool = 2;
        chart.state.Tools.UpOrDown = direction;
        // The net hangs on the cursor; the press plays no part.
        chart.move(500, 13, 2000, 10);
        EXPECT_TRUE(chart.pane.persistentOps().empty());
        expectNet(chart.pane.transientOps(), 2000, 10, 100, sign);
        expectTexts(chart.pane.transientOps(), labels52(sign));

        chart.release(2, 500, 13, 2000, 10);
        expectNet(chart.pane.persistentOps(), 2000, 10, 100, sign);
        expectTexts(chart.pane.persistentOps(), labels52(sign));
        const chart::DrawRecord& r = chart.state.DrawList.at(1);
        EXPECT_EQ(r.DrawKind, 2);
        EXPECT_EQ(r.X1, 500);
        EXPECT_EQ(r.Y1, 13);
        EXPECT_EQ(r.X2, 2000);
        EXPECT_EQ(r.Y2, 10);
        EXPECT_EQ(r.IntParam, 52);
        EXPECT_EQ(r.SubKind, direction);
        EXPECT_EQ(r.ParamValue, 0.01f);

        chart.pane.Cls();
        chart.replay();
        expectNet(chart.pane.persistentOps(), 2000, 10, 100, sign);
        expectTexts(chart.pane.persistentOps(), labels52(sign));
    }
}

TEST(GannNet, TheAnchorSnapsToTheSlotGridHalvesToEven) {
    struct Case {
        float NowX, x0;
    };
    for (const Case c : {Case{2050, 2000}, Case{2150, 2200}, Case{2049, 2000}, Case{1951, 2000}}) {
        SCOPED_TRACE(c.NowX);
        Chart chart;
        chart.CurDrawTool = 2;
        chart.move(0, 0, c.NowX, 10);
        expectNet(chart.pane.transientOps(), c.x0, 10, 100, 1);
        chart.release(2, 0, 0, c.NowX, 10);
        expectNet(chart.pane.persistentOps(), c.x0, 10, 100, 1);
        EXPECT_EQ(chart.state.DrawList.at(1).X2, c.x0) << "the record keeps the snapped anchor";
    }
}

// A cycle or a rate of 0 collapses the net; a negative rate turns an upward net downward while its labels
// keep their places.
TEST(GannNet, CollapsedAndInvertedNets) {
    struct Case {
        const char* name;
        qint16 cycle;
        float rate;
        double rise, across; // the box's height and width
        const char* rateText;
        const char* cycleText;
    };
    const std::vector<Case> cases{
        {"cycle 0", 0, 0.01f, 0, 0, " .01", " 0"},
        {"rate 0", 52, 0, 0, 52, " 0", " 52"},
        {"negative rate", 52, -0.05f, -2.6, 52, "-.05", " 52"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Chart chart;
        chart.state.Tools.GannCyc = c.cycle;
        chart.state.Tools.GannBo = c.rate;
        chart.CurDrawTool = 2;
        chart.move(0, 0, 2000, 10);
        chart.release(2, 0, 0, 2000, 10);
        // Net52 scaled to this box.
        std::vector<NetLine> expected;
        for (const NetLine& l : Net52)
            expected.push_back({l.slots1 * c.across / 52, l.rise1 * c.rise / .52, l.slots2 * c.across / 52,
                                l.rise2 * c.rise / .52});
        auto labels = labels52(1, QString::fromLatin1(c.rateText), QString::fromLatin1(c.cycleText));
        for (int i = 0; i < 4; ++i)
            labels[size_t(i)].x = 2000 + (i + 1) * c.across / 4 * 100;
        for (const auto* ops : {&chart.pane.transientOps(), &chart.pane.persistentOps()}) {
            expectNet(*ops, 2000, 10, 100, 1, expected);
            expectTexts(*ops, labels);
        }
        EXPECT_EQ(chart.state.DrawList.DrawCount, 2) << "stored all the same";
    }
}

// No slot width: the anchor keeps its x and the net has no width. An unknown direction draws nothing.
// Both are stored.
TEST(GannNet, NoSlotsOrAnUnknownDirection) {
    Chart flat;
    flat.state.BarsShown = 0;
    flat.state.BarsMargin = 0;
    flat.release(2, 0, 0, 2050, 10);
    for (const RecordedOp& op : linesOf(flat.pane.persistentOps())) {
        EXPECT_EQ(op.x1, 2050);
        EXPECT_EQ(op.x2, 2050);
    }
    EXPECT_EQ(linesOf(flat.pane.persistentOps()).size(), Net52.size());
    EXPECT_EQ(flat.state.DrawList.at(1).X2, 2050);

    for (const qint16 direction : {0, 3, -1}) {
        SCOPED_TRACE(direction);
        Chart chart;
        chart.CurDrawTool = 2;
        chart.state.Tools.UpOrDown = direction;
        chart.move(0, 0, 2000, 10);
        chart.release(2, 0, 0, 2000, 10);
        EXPECT_TRUE(chart.pane.ops().empty());
        EXPECT_EQ(chart.state.DrawList.at(1).SubKind, direction);
    }
}

// A rate beyond the float range: the lines that reach infinity are left out, the rest drawn.
TEST(GannNet, AnInfiniteRateDrawsOnlyTheFiniteLines) {
    Chart chart;
    chart.state.Tools.GannBo = INFINITY;
    chart.release(2, 0, 0, 2000, 10);
    const auto lines = linesOf(chart.pane.persistentOps());
    // Every line but the anchor's price side has an end at the far price, which is infinite.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(std::vector<double>({lines[0].x1, lines[0].y1, lines[0].x2, lines[0].y2}),
              std::vector<double>({2000, 10, 7200, 10}));
    for (const RecordedOp& op : chart.pane.persistentOps())
        EXPECT_TRUE(std::isfinite(op.x1) && std::isfinite(op.y1));
    EXPECT_EQ(chart.state.DrawList.DrawCount, 2);
}

// A zoom that halves the slot width halves the stored net's width on the pane; it still spans 52 bars.
TEST(GannNet, AStoredNetKeepsItsBarsAndItsOwnOptions) {
    Chart chart;
    drawtools_test::WindowCommands window(chart);
    chart::ChartCommands& commands = window.commands;
    chart.release(2, 0, 0, 2000, 10);
    commands.SetGannBoAndCyc(0.02f, 90);
    commands.SetUpOrDown(2);
    chart.state.BarsShown = 220; // 240 slots of 50 units
    chart.pane.Cls();
    chart.replay();
    // The anchor's bar: slot 20 of 120 then, 140 of 240 now.
    expectNet(chart.pane.persistentOps(), 7000, 10, 50, 1);

    // The next net takes the new options.
    chart.release(2, 0, 0, 3000, 11);
    const chart::DrawRecord& r = chart.state.DrawList.at(2);
    EXPECT_EQ(r.IntParam, 90);
    EXPECT_EQ(r.SubKind, 2);
    EXPECT_EQ(r.ParamValue, 0.02f);
    const auto lines = linesOf(chart.pane.persistentOps());
    const RecordedOp& side = lines[Net52.size()];
    EXPECT_EQ(std::vector<double>({side.x1, side.x2}), std::vector<double>({3000, 3000}));
    EXPECT_NEAR(side.y2, 11 - 1.8, 1e-5);
    const RecordedOp& far = lines[Net52.size() + 1];
    EXPECT_NEAR(far.x2, 3000 + 90 * 50, 1e-2);
}

TEST(GannNet, DrawOnlyStoresNothing) {
    Chart chart;
    auto args = drawtools::releaseArgs(chart.state, 2, 0, 0, 2000, 10, 0, 0, 1, 0, 0);
    args.ReDrawBit = 0;
    drawtools::DrawMyLine(args, chart.pane, chart.state, &chart.main);
    expectNet(chart.pane.persistentOps(), 2000, 10, 100, 1);
    EXPECT_EQ(chart.state.DrawList.DrawCount, 1);
}

// The cycle toolbar's net buttons: the low net rises from the lowest low by BoDong, the high net from the
// highest high by -BoDong (below it, as the net opens "up" with a negative rate), one cycle of the net
// dialog's presets for each state; nothing is stored.
TEST(GannNet, NetButtonsDrawTheNetAndStoreNothing) {
    Chart chart;
    for (int i = 1; i <= 100; ++i) {
        KLineRec b;
        b.DateNum = 20240100 + i;
        b.LowPrice = i == 30 ? 9 : 10;
        b.HighPrice = i == 60 ? 13 : 12;
        chart.state.Bars.set(i, b);
    }
    chart.state.Tools.BoDong = 0.05f;
    drawtools_test::WindowCommands window(chart);

    struct Press {
        const char16_t* key;
        double x0, y0, rate;
        qint16 cycle;
    };
    for (const Press& p :
         {Press{u"底江恩阻力网循环", 3000, 9, 0.05, 52}, Press{u"顶江恩阻力网循环", 6000, 13, -0.05, 52},
          Press{u"底江恩阻力网循环", 3000, 9, 0.05, 144}}) {
        SCOPED_TRACE(QString::fromUtf16(p.key).toStdString());
        chart.pane.Cls();
        chart::Toolbar1_ButtonClick(QString::fromUtf16(p.key), chart.state, window.shared, window.window);
        const auto lines = linesOf(chart.pane.persistentOps());
        ASSERT_EQ(lines.size(), Net52.size());
        // The time side at the anchor, and the far time side one cycle right.
        EXPECT_EQ(std::vector<double>({lines[0].x1, lines[0].y1, lines[0].x2}),
                  std::vector<double>({p.x0, p.y0, p.x0}));
        EXPECT_NEAR(lines[0].y2, p.y0 + p.cycle * p.rate, 1e-4);
        EXPECT_NEAR(lines[3].x1, p.x0 + p.cycle * 100, 1e-2);
        const auto texts = textsOf(chart.pane.persistentOps());
        ASSERT_EQ(texts.size(), 6u);
        EXPECT_EQ(texts[5].text, QStringLiteral("周期: ") + QString::number(p.cycle));
        EXPECT_EQ(chart.state.DrawList.DrawCount, 1);
    }
}

} // namespace
