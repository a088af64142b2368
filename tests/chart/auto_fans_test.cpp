// The automatic fans and the anchors of the view, against a logging window whose redraw clears the price
// pane and leaves a dotted pen of another colour, as the redraw's last step may.
#include "chart/interaction/auto_fans.h"
#include "chart/interaction/view_anchors.h"

#include "chart/chart_state.h"
#include "chart/fan_line.h"
#include "common/recording_chart_window.h"
#include "platform/recording_picture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace chart;
using platform::RecordedOp;
using platform::RecordingPicture;

namespace {

// The fans are drawn in TextColour. LeftColour is what the redraw leaves behind, so any op in
// LeftColour would show a fan failing to set its own colour.
constexpr platform::Color TextColour = 0x00ff00;
constexpr platform::Color LeftColour = 0x0000ff;

// DoResize logs the call and clears pPic1 as persistent drawing. It then leaves AutoRedraw off,
// LeftColour and a dotted pen. The tests thus check that each fan restores colour, a solid style
// and persistence after the redraw.
struct RedrawingWindow : test_fakes::RecordingChartWindow {
    using RecordingChartWindow::RecordingChartWindow;
    // Must point at a picture before any DoResize; SetUp sets it to pPic1.
    RecordingPicture* pane = nullptr;
    void DoResize() override {
        RecordingChartWindow::DoResize();
        pane->setAutoRedraw(true);
        pane->Cls();
        pane->setAutoRedraw(false);
        pane->setForeColor(LeftColour);
        pane->setDrawStyle(platform::Dot);
    }
};

// 12 bar slots (10 shown, margin 2) over 1200 units: 100 a slot. Prices 20 to 10.
struct Fans : ::testing::Test {
    RecordingPicture pPic1{600, 300}, pScale{49, 300}, pPic2{600, 100}, pScale2{49, 100}, tScale{600, 25};
    QStringList log;
    RedrawingWindow window{pPic1, pScale, pPic2, pScale2, tScale, log};
    ChartState s;

    void SetUp() override {
        window.pane = &pPic1;
        // x runs 0 to 1200 and y from 20.5 at the top to 9.5 at the bottom. On 300 pixels that is
        // 11/300 price units a pixel, the figure expectRays uses for the label height.
        pPic1.setScaleTopBottom(1200, 20.5, 9.5);
        // 10 shown plus 2 margin is 12 slots; 1200 / 12 gives 100 x units a slot.
        s.BarsShown = 10;
        s.BarsMargin = 2;
        s.PriceTop = 20;
        s.PriceBottom = 10;
        // The first press draws rays on GannUnit (1) per price step, the second on BoDong (0.25),
        // as the three-press test shows.
        s.Tools.GannUnit = 1;
        s.Tools.BoDong = 0.25f;
        // -2 lies outside the 0, 2, 4 cycle, so the first press starts it at 0.
        s.LowFanState = -2;
        s.HighFanState = -2;
    }
    // `count` bars, low 15 and high 16 but where given.
    void bars(int count, std::vector<std::pair<int, float>> lows = {},
              std::vector<std::pair<int, float>> highs = {}) {
        s.Bars.clear();
        // Bars are numbered from 1, and each gets a distinct DateNum.
        for (int i = 1; i <= count; ++i) {
            KLineRec b;
            b.DateNum = 20240000 + i;
            b.LowPrice = 15;
            b.HighPrice = 16;
            b.OpenPrice = b.ClosePrice = 15.5f;
            s.Bars.set(i, b);
        }
        // Overrides are applied after the fill, so each bar given must lie within 1 to count.
        for (auto [bar, v] : lows) {
            KLineRec b = s.Bars.at(bar);
            b.LowPrice = v;
            s.Bars.set(bar, b);
        }
        for (auto [bar, v] : highs) {
            KLineRec b = s.Bars.at(bar);
            b.HighPrice = v;
            s.Bars.set(bar, b);
        }
    }
    // The tests count only what was drawn since the redraw, so they rely on Cls in DoResize
    // emptying this list.
    std::vector<RecordedOp> drawn() const { return pPic1.ops(); }
};

// The eleven rays from (px, py), each a label at the bound, a label at the right edge and the line from the
// right edge to the pivot through its second point.
void expectRays(const std::vector<RecordedOp>& ops, double px, double py, double slot, double unit,
                bool rising) {
    // Eleven rays of three ops each make 33; the fans' own horizontal and vertical lines follow
    // after them.
    ASSERT_GE(ops.size(), 33u);
    for (size_t i = 0; i < GannRays.size(); ++i) {
        SCOPED_TRACE(GannRays[i].label.toString().toStdString());
        const RecordedOp& bound = ops[3 * i];
        const RecordedOp& edge = ops[3 * i + 1];
        const RecordedOp& line = ops[3 * i + 2];
        EXPECT_EQ(bound.kind, RecordedOp::Text);
        EXPECT_EQ(bound.text, GannRays[i].label.toString());
        EXPECT_EQ(edge.text, GannRays[i].label.toString());
        ASSERT_EQ(line.kind, RecordedOp::Line);
        // Each ray line starts at the right edge, x 1200, and ends on the pivot.
        EXPECT_EQ(line.x1, 1200);
        EXPECT_FLOAT_EQ(line.x2, px);
        EXPECT_FLOAT_EQ(line.y2, py);
        // For a ray of priceSteps p and barSlots b, the slope is p·unit / (b·slot) price per x
        // unit. With unit 1 and slot 100, a 1:1 ray gains 0.01 an x unit. The sign is negative for
        // the high fan.
        const double slope =
            (rising ? 1 : -1) * GannRays[i].priceSteps() * unit / (GannRays[i].barSlots() * slot);
        EXPECT_NEAR((line.y1 - py) / (line.x1 - px), slope, 1e-6);
        // The label at the bound stands on the bound the ray leaves through, one text line above it.
        EXPECT_FLOAT_EQ(bound.y1, (rising ? 20 : 10) + 12 * 11.0 / 300);
    }
}

// Bar 25 holds the lowest low, 12. With FirstBar 20 it stands in slot 25 − 20 + 1 = 6, so x = 600.
TEST_F(Fans, ThreePressesOfTheLowFan) {
    bars(30, {{25, 12}});
    // The view is bars 20 to 30 (FirstBar 20): bar 25 stands in slot 6.
    const double px = 600, py = 12;

    LowFan(s, TextColour, window);
    EXPECT_EQ(s.LowFanState, 0);
    std::vector<RecordedOp> ops = drawn();
    // 33 ray ops, then the horizontal at ops[33] and the vertical at ops[34].
    ASSERT_EQ(ops.size(), 35u);
    expectRays(ops, px, py, 100, 1, true);
    const RecordedOp& horizontal = ops[33];
    EXPECT_EQ(horizontal.kind, RecordedOp::Line);
    EXPECT_FLOAT_EQ(horizontal.x1, px);
    EXPECT_FLOAT_EQ(horizontal.y1, py);
    EXPECT_FLOAT_EQ(horizontal.x2, 1200);
    EXPECT_FLOAT_EQ(horizontal.y2, py);
    const RecordedOp& vertical = ops[34];
    EXPECT_FLOAT_EQ(vertical.x1, px);
    EXPECT_FLOAT_EQ(vertical.y1, py);
    EXPECT_FLOAT_EQ(vertical.x2, px);
    EXPECT_FLOAT_EQ(vertical.y2, 40);
    // Every op is in TextColour, solid and persistent, despite the dotted LeftColour pen DoResize
    // left behind.
    for (const RecordedOp& op : ops) {
        EXPECT_EQ(op.color, TextColour);
        EXPECT_EQ(op.style, platform::Solid);
        EXPECT_TRUE(op.persistent);
    }
    // The pane's pen and AutoRedraw are left as the fan set them, not as the redraw left them.
    EXPECT_EQ(pPic1.DrawStyle(), platform::Solid);
    EXPECT_TRUE(pPic1.AutoRedraw());

    // The second press gives state 2: the same rays on BoDong 0.25, without the two lines.
    LowFan(s, TextColour, window);
    EXPECT_EQ(s.LowFanState, 2);
    ops = drawn();
    ASSERT_EQ(ops.size(), 33u) << "the rays on BoDong, no lines";
    expectRays(ops, px, py, 100, 0.25, true);

    // The third press gives state 4: the redraw alone, which clears the fan.
    LowFan(s, TextColour, window);
    EXPECT_EQ(s.LowFanState, 4);
    EXPECT_TRUE(drawn().empty());
    EXPECT_TRUE(pPic1.AutoRedraw());

    // The fourth press wraps to 0 and draws the full set again.
    LowFan(s, TextColour, window);
    EXPECT_EQ(s.LowFanState, 0);
    EXPECT_EQ(drawn().size(), 35u);
    // Each press redraws exactly once, four in all.
    EXPECT_EQ(log.count(QStringLiteral("DoResize")), 4);
    // The low fan never touches the high fan's state.
    EXPECT_EQ(s.HighFanState, -2);
}

TEST_F(Fans, TheHighFanFallsFromTheHighestHigh) {
    // Bar 22 holds the highest high, 19. It stands in slot 22 − 20 + 1 = 3, x 300, and the rays
    // fall from it.
    bars(30, {}, {{22, 19}});
    s.LowFanState = 2;
    HighFan(s, TextColour, window);
    EXPECT_EQ(s.HighFanState, 0);
    // The high fan leaves the low fan's state as it found it.
    EXPECT_EQ(s.LowFanState, 2);
    const std::vector<RecordedOp> ops = drawn();
    ASSERT_EQ(ops.size(), 35u);
    expectRays(ops, 300, 19, 100, 1, false);
    const RecordedOp& vertical = ops[34];
    EXPECT_FLOAT_EQ(vertical.x1, 300);
    EXPECT_FLOAT_EQ(vertical.y1, 0);
    EXPECT_FLOAT_EQ(vertical.x2, 300);
    EXPECT_FLOAT_EQ(vertical.y2, 19);
}

TEST_F(Fans, StatesOutsideTheCycleStartIt) {
    // 0, 2 and 4 cycle. -2, 3, -3 and the qint16 extremes restart at 0, while 1 and -1 step up by
    // two; 32767 must not overflow.
    for (auto [from, to] : std::vector<std::pair<qint16, qint16>>{
             {-2, 0}, {0, 2}, {2, 4}, {4, 0}, {3, 0}, {-3, 0}, {1, 3}, {-1, 1}, {32767, 0}, {-32768, 0}})
        EXPECT_EQ(NextFanState(from), to) << from;
}

TEST_F(Fans, EqualLowsTakeTheEarliestBar) {
    // Two equal lows of 11: the earlier bar, 23, wins, in slot 4 at x 400. drawn()[2] is the first
    // ray's line, whose x2 is the pivot.
    bars(30, {{23, 11}, {27, 11}});
    LowFan(s, TextColour, window);
    ASSERT_EQ(drawn().size(), 35u);
    EXPECT_FLOAT_EQ(drawn()[2].x2, 400);
}

TEST_F(Fans, AZeroRateRedrawsAndDrawsNoRay) {
    bars(30, {{25, 12}});
    // A zero rate on the way from state 0 to state 2 still redraws and advances the state, but
    // draws no ray.
    s.Tools.BoDong = 0;
    s.LowFanState = 0;
    LowFan(s, TextColour, window);
    EXPECT_EQ(s.LowFanState, 2);
    EXPECT_EQ(log, QStringList{QStringLiteral("DoResize")});
    EXPECT_TRUE(drawn().empty());
}

TEST_F(Fans, AnEmptySeriesRedrawsAndDrawsNothing) {
    // With no bars the state still advances and the pane is redrawn, but there is no pivot to draw
    // from.
    bars(0);
    LowFan(s, TextColour, window);
    EXPECT_EQ(s.LowFanState, 0);
    EXPECT_EQ(log, QStringList{QStringLiteral("DoResize")});
    EXPECT_TRUE(drawn().empty());
    EXPECT_FALSE(FindViewAnchors(s, 1200).has_value());
}

// The pivot stands where the bars are drawn: x(B) = SlotWidth * (B - FirstBar + 1), FirstBar raised to 1.
TEST_F(Fans, ThePivotStandsOnItsBarInEveryView) {
    struct Row {
        const char* name;
        int count, scroll, lowBar;
        double x; // 100 a slot
    };
    // Every row fits FirstBar = count − BarsShown − scroll, raised to 1. Scrolled further: 30 − 10
    // − 8 = 12, so bar 13 is at 100·(13 − 12 + 1) = 200. Blank slots: 30 − 10 + 3 = 23, so bar 24
    // is at 200. Exactly filled and scrolled: −3 is raised to 1, so bar 5 is at 500.
    const Row rows[] = {
        {"normal view", 30, 0, 25, 600},
        {"series shorter than the view", 6, 0, 4, 400},
        {"scrolled, FirstBar raised from exactly 0", 15, 5, 4, 400},
        {"scrolled further", 30, 8, 13, 200},
        {"exactly filled", 10, 0, 5, 500},
        {"exactly filled and scrolled", 10, 3, 5, 500},
        {"blank slots after the newest bar", 30, -3, 24, 200},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // The low and the high are put on the same bar, so both anchors must share its x.
        bars(r.count, {{r.lowBar, 11}}, {{r.lowBar, 18}});
        s.ScrollPos = qint16(r.scroll);
        const auto anchors = FindViewAnchors(s, 1200);
        ASSERT_TRUE(anchors.has_value());
        EXPECT_EQ(anchors->low.bar, r.lowBar);
        EXPECT_EQ(anchors->low.price, 11);
        EXPECT_FLOAT_EQ(anchors->low.x, r.x);
        EXPECT_EQ(anchors->high.bar, r.lowBar);
        EXPECT_EQ(anchors->high.price, 18);
        EXPECT_FLOAT_EQ(anchors->high.x, r.x);

        // Reset each row so the press starts the cycle and draws the full 35 ops.
        s.LowFanState = -2;
        LowFan(s, TextColour, window);
        const std::vector<RecordedOp> ops = drawn();
        ASSERT_EQ(ops.size(), 35u);
        EXPECT_FLOAT_EQ(ops[33].x1, r.x);
        EXPECT_FLOAT_EQ(ops[33].y1, 11);
    }
}

// Bars scrolled entirely out of the view to the right, or none shown: nothing to anchor on.
TEST_F(Fans, AViewWithoutLoadedBarsHasNoAnchors) {
    bars(30);
    // FirstBar 30 − 10 + 40 = 60 lies past the last loaded bar, 30.
    s.ScrollPos = -40;
    EXPECT_FALSE(FindViewAnchors(s, 1200).has_value());
    s.ScrollPos = 0;
    // Zero or negative BarsShown leaves no slot to search.
    s.BarsShown = 0;
    EXPECT_FALSE(FindViewAnchors(s, 1200).has_value());
    s.BarsShown = -5;
    EXPECT_FALSE(FindViewAnchors(s, 1200).has_value());
}

// Only the loaded bars count: the empty slots after the newest bar would give a low of 0.
TEST_F(Fans, TheSearchSkipsEmptySlotsAfterTheNewestBar) {
    bars(30, {{28, 14}});
    // FirstBar becomes 25, so the view runs past bar 30 into empty slots, which the search must
    // skip to find 14 at bar 28.
    s.ScrollPos = -5;
    const auto anchors = FindViewAnchors(s, 1200);
    ASSERT_TRUE(anchors.has_value());
    EXPECT_EQ(anchors->low.bar, 28);
    EXPECT_EQ(anchors->low.price, 14);
}

} // namespace
