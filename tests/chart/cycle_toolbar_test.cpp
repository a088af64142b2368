// The cycle toolbar: each button's cycle as a pure step, and presses against a logging window that records
// the DrawMyLine calls.
#include "chart/interaction/cycle_toolbar.h"

#include "chart/interaction/view_anchors.h"
#include "common/recording_chart_window.h"
#include "marketdata/number_series.h"
#include "platform/recording_picture.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using namespace chart;
using platform::RecordingPicture;

namespace {

// Keys of the seven stepping buttons, given to Toolbar1_ButtonClick and CycleStepOf exactly as the
// toolbar names them.
const QString PctBoth = QStringLiteral("顶底点百份比循环");
const QString PctLow = QStringLiteral("底点百份比循环");
const QString PctHigh = QStringLiteral("顶点百份比循环");
const QString SpiralLow = QStringLiteral("底螺旋周期循环");
const QString SpiralHigh = QStringLiteral("顶螺旋周期循环");
const QString NetLow = QStringLiteral("底江恩阻力网循环");
const QString NetHigh = QStringLiteral("顶江恩阻力网循环");

// What one press draws, in brief: the tool, the direction and the button, and the parameter that varies.
struct Drawn {
    qint16 DrawNum;
    bool lowToHigh;
    qint16 NowBtn;
    qint16 param; // DrawPs for tool 9, LouXuan for 14 and 17, Gann_ZhuLi for 2; 0 otherwise
    // Member-wise equality lets a whole sequence of presses be compared in one check.
    bool operator==(const Drawn&) const = default;
};
using Press = std::optional<Drawn>;

// Lets gtest print a press, or the lack of one, in a failure message.
std::ostream& operator<<(std::ostream& os, const Press& p) {
    if (!p)
        return os << "nothing";
    return os << "tool " << p->DrawNum << (p->lowToHigh ? " L->H" : " H->L") << " button " << p->NowBtn
              << " param " << p->param;
}

// Bars 1 to 30, view 21 to 30 at 100 units a slot; the low 11 at bar 24 (x 500), the high 19 at bar 27 (x
// 800).
struct Toolbar : ::testing::Test {
    // Only pPic1 is checked as the drawing target; the other pictures complete the window that
    // each press redraws.
    RecordingPicture pPic1{600, 300}, pScale{49, 300}, pPic2{600, 100}, pScale2{49, 100}, tScale{600, 25};
    QStringList log;
    test_fakes::RecordingChartWindow window{pPic1, pScale, pPic2, pScale2, tScale, log};
    ChartShared shared;
    ChartState s;

    void SetUp() override {
        // The view holds 12 slots, 10 shown plus a margin of 2, so a width of 1200 gives 100 units
        // a slot.
        pPic1.setScaleTopBottom(1200, 20.5, 9.5);
        s.BarsShown = 10;
        s.BarsMargin = 2;
        s.PriceTop = 20;
        s.PriceBottom = 10;
        for (int i = 1; i <= 30; ++i) {
            KLineRec b;
            b.DateNum = 20240100 + i;
            // Every other bar has a low of 15 and a high of 16, so bar 24 holds the only low of 11
            // and bar 27 the only high of 19: the two points every drawing must join.
            b.LowPrice = i == 24 ? 11 : 15;
            b.HighPrice = i == 27 ? 19 : 16;
            s.Bars.set(i, b);
        }
        // Distinct values, so the tests can see which tool fields a button overrides and which it
        // passes on as they are.
        s.Tools.BoDong = 0.25f;
        s.Tools.GannCyc = 7;
        s.Tools.GannBo = 0.5f;
        s.Tools.LouXuanKind = 4;
    }

    // Presses `key` once and tells what was drawn.
    Press press(const QString& key) {
        // A press that draws nothing leaves the list unchanged and yields no Drawn.
        const size_t before = window.drawn.size();
        Toolbar1_ButtonClick(key, s, shared, window);
        if (window.drawn.size() == before)
            return std::nullopt;
        EXPECT_EQ(window.drawn.size(), before + 1);
        const DrawMyLineArgs& a = window.drawn.back().args;
        EXPECT_EQ(window.drawn.back().FrmNameObj, &pPic1);
        // A drawing joins the low and the high in one order or the other; lowToHigh records
        // whether it starts at the low.
        const bool lowToHigh = a.StarX == 500 && a.StarY == 11 && a.NowX == 800 && a.NowY == 19;
        const bool highToLow = a.StarX == 800 && a.StarY == 19 && a.NowX == 500 && a.NowY == 11;
        EXPECT_TRUE(lowToHigh || highToLow) << a.StarX << " " << a.StarY << " " << a.NowX << " " << a.NowY;
        qint16 param = 0;
        if (a.DrawNum == 9)
            param = a.Tools.DrawPsKind;
        else if (a.DrawNum == 14 || a.DrawNum == 17)
            param = a.Tools.LouXuanKind;
        else if (a.DrawNum == 2)
            param = a.Tools.GannCyc;
        return Drawn{a.DrawNum, lowToHigh, a.NowBtn, param};
    }
    std::vector<Press> presses(const QString& key, int n) {
        std::vector<Press> out;
        for (int i = 0; i < n; ++i)
            out.push_back(press(key));
        return out;
    }
};

TEST_F(Toolbar, HighLowPercentagesRunThroughSixLooks) {
    // The first press runs state 1 and leaves 2 for the next press.
    const Press first = press(PctBoth);
    EXPECT_EQ(s.PctCycState, 2);
    const std::vector<Press> rest = presses(PctBoth, 6);
    // Six looks in turn: tool 11, tool 10, tool 9 with bands 1, 2 and 3, then a press that draws
    // nothing, then back to tool 11. Seven presses therefore leave the state at 2 again.
    const std::vector<Press> expected{Drawn{10, true, 1, 0}, Drawn{9, true, 1, 1}, Drawn{9, true, 1, 2},
                                      Drawn{9, true, 1, 3},  std::nullopt,         Drawn{11, true, 1, 0}};
    EXPECT_EQ(first, (Press{Drawn{11, true, 1, 0}}));
    EXPECT_EQ(rest, expected);
    EXPECT_EQ(s.PctCycState, 2);
    // Each of the seven presses redraws once, the empty press included.
    EXPECT_EQ(log.count(QStringLiteral("DoResize")), 7);
}

TEST_F(Toolbar, OneSidedPercentagesUseTheRightButton) {
    // The one-sided buttons draw with button 2 and run three looks: tool 11, tool 10, then
    // nothing. The low button draws from the high to the low, and the high button from the low to
    // the high.
    EXPECT_EQ(presses(PctLow, 4), (std::vector<Press>{Drawn{11, false, 2, 0}, Drawn{10, false, 2, 0},
                                                      std::nullopt, Drawn{11, false, 2, 0}}));
    EXPECT_EQ(presses(PctHigh, 4), (std::vector<Press>{Drawn{11, true, 2, 0}, Drawn{10, true, 2, 0},
                                                       std::nullopt, Drawn{11, true, 2, 0}}));
}

TEST_F(Toolbar, SpiralsStepByTwo) {
    // The spiral state steps 1, 3, 5, 7, 9, drawing tool 17 with kinds 1, 3 and 5, then tool 14
    // with 7, then nothing. The next state, 11, is out of range and runs as 1, so six presses
    // leave the state at 3.
    EXPECT_EQ(presses(SpiralLow, 6),
              (std::vector<Press>{Drawn{17, false, 1, 1}, Drawn{17, false, 1, 3}, Drawn{17, false, 1, 5},
                                  Drawn{14, false, 1, 7}, std::nullopt, Drawn{17, false, 1, 1}}));
    EXPECT_EQ(s.LowSpiralState, 3);
    EXPECT_EQ(presses(SpiralHigh, 5),
              (std::vector<Press>{Drawn{17, true, 1, 1}, Drawn{17, true, 1, 3}, Drawn{17, true, 1, 5},
                                  Drawn{14, true, 1, 7}, std::nullopt}));
}

TEST_F(Toolbar, NetsRunThroughTheFiveCyclesWithTheRate) {
    // The net runs cycles of 52, 144, 90, 180 and 360 in that order, then an empty press, then 52
    // again.
    const std::vector<Press> low = presses(NetLow, 7);
    EXPECT_EQ(low, (std::vector<Press>{Drawn{2, false, 1, 52}, Drawn{2, false, 1, 144},
                                       Drawn{2, false, 1, 90}, Drawn{2, false, 1, 180},
                                       Drawn{2, false, 1, 360}, std::nullopt, Drawn{2, false, 1, 52}}));
    // The rate comes from BoDong, 0.25 for the low button, and not from the GannBo of 0.5 set in
    // SetUp.
    for (const auto& d : window.drawn)
        EXPECT_EQ(d.args.Tools.GannBo, 0.25f);
    // Drops the low presses, so the next loop sees only the high ones.
    window.drawn.clear();
    const std::vector<Press> high = presses(NetHigh, 6);
    EXPECT_EQ(high, (std::vector<Press>{Drawn{2, true, 1, 52}, Drawn{2, true, 1, 144}, Drawn{2, true, 1, 90},
                                        Drawn{2, true, 1, 180}, Drawn{2, true, 1, 360}, std::nullopt}));
    // The high button passes the same rate with its sign flipped.
    for (const auto& d : window.drawn)
        EXPECT_EQ(d.args.Tools.GannBo, -0.25f);
}

TEST_F(Toolbar, ACallCarriesTheWindowsFields) {
    // Every field gets a value different from SetUp, to check that each one reaches DrawMyLine as
    // set.
    s.Tools.DrawAngleKind = 3;
    s.Tools.UpOrDown = 2;
    s.Tools.Draw8_3Kind = 5;
    s.Tools.InputCyc = 21;
    s.Tools.InputStr1 = QStringLiteral("标记");
    s.Tools.GannSetKind = 2;
    s.Tools.GannUnit = 0.75f;
    s.Tools.LastSlope = -0.125f;
    // PctCycState is set to 4 so that the check on DrawPsKind shows where that field comes from.
    s.PctCycState = 4;
    press(PctLow);
    ASSERT_EQ(window.drawn.size(), 1u);
    const DrawMyLineArgs& a = window.drawn[0].args;
    // The second point and both cursors are passed as 0 with no redraw bit, and the price range is
    // the state's unpadded 20 to 10.
    EXPECT_EQ(a.SecondX, 0);
    EXPECT_EQ(a.SecondY, 0);
    EXPECT_EQ(a.StarCur, 0);
    EXPECT_EQ(a.NowCur, 0);
    EXPECT_EQ(a.ReDrawBit, 0);
    EXPECT_EQ(a.cHight, 20);
    EXPECT_EQ(a.cLow, 10);
    // Both ratio tables are passed by address, so the call gets the library's own arrays.
    EXPECT_EQ(a.gFen, &marketdata::GoldRatio);
    EXPECT_EQ(a.pFen, &marketdata::EighthRatio);
    EXPECT_EQ(a.Tools.BoDong, 0.25f);
    EXPECT_EQ(a.Tools.LouXuanKind, 4) << "only the spiral buttons pass their state";
    EXPECT_EQ(a.Tools.DrawAngleKind, 3);
    EXPECT_EQ(a.Tools.UpOrDown, 2);
    EXPECT_EQ(a.Tools.GannCyc, 7) << "GannCyc off the net buttons";
    EXPECT_EQ(a.Tools.GannBo, 0.5f) << "GannBo off the net buttons";
    EXPECT_EQ(a.Tools.Draw8_3Kind, 5);
    EXPECT_EQ(a.Tools.InputCyc, 21);
    EXPECT_EQ(a.Tools.InputStr1, QStringLiteral("标记"));
    EXPECT_EQ(a.Tools.GannSetKind, 2);
    EXPECT_EQ(a.Tools.GannUnit, 0.75f);
    EXPECT_EQ(a.Tools.LastSlope, -0.125f);
    EXPECT_EQ(a.Tools.DrawPsKind, 4) << "PctCycState on every call but the fraction bands'";
}

TEST_F(Toolbar, FanAndChannelKeysGoToAutoReturnWithoutARedraw) {
    // The channel keys neither redraw nor draw.
    Toolbar1_ButtonClick(u"底通道循环", s, shared, window);
    Toolbar1_ButtonClick(u"顶通道循环", s, shared, window);
    EXPECT_TRUE(log.isEmpty()) << log.join(", ").toStdString();
    // The fan keys log only their own fan step, with no redraw and no DrawMyLine call.
    Toolbar1_ButtonClick(u"底循环", s, shared, window);
    Toolbar1_ButtonClick(u"顶循环", s, shared, window);
    EXPECT_EQ(log, (QStringList{QStringLiteral("LowFan"), QStringLiteral("HighFan")}));
    EXPECT_TRUE(window.drawn.empty());
}

TEST_F(Toolbar, ACyclePressAfterAFanKeepsTheFansState) {
    // The fan's state of 0 must survive a cycle press, which changes only its own state.
    s.LowFanState = 0;
    press(PctBoth);
    EXPECT_EQ(s.LowFanState, 0);
    EXPECT_EQ(log.first(), QStringLiteral("DoResize"));
    EXPECT_EQ(window.drawn.size(), 1u);
}

TEST_F(Toolbar, AnUnknownKeyOnlyRedraws) {
    // The bare suffix matches no button, so the window only redraws and nothing is drawn.
    Toolbar1_ButtonClick(u"循环", s, shared, window);
    EXPECT_EQ(log, QStringList{QStringLiteral("DoResize")});
    EXPECT_TRUE(window.drawn.empty());
}

TEST_F(Toolbar, AnEmptyViewAdvancesAndRedrawsButDrawsNothing) {
    // With no bars there are no points to join, yet the state still moves from 1 to 2 and the
    // window redraws.
    s.Bars.clear();
    EXPECT_EQ(press(NetLow), std::nullopt);
    EXPECT_EQ(s.LowNetState, 2);
    EXPECT_EQ(log, QStringList{QStringLiteral("DoResize")});
}

TEST(CycleSteps, StatesOutOfRangeBecomeOne) {
    struct Row {
        const char16_t* key;
        qint16 state;
        qint16 ranOn, next;
        std::optional<qint16> DrawNum;
    };
    // A state outside a button's range runs as 1 and leaves the step after 1. States inside run as
    // they are, and 6 on the six-look button, 3 on the one-sided one and 9 on the spiral are their
    // empty looks. The net button sends both ends of qint16 to 1.
    const Row rows[] = {
        {u"顶底点百份比循环", 0, 1, 2, 11},         {u"顶底点百份比循环", 7, 1, 2, 11},
        {u"顶底点百份比循环", -4, 1, 2, 11},        {u"顶底点百份比循环", 6, 6, 7, std::nullopt},
        {u"底点百份比循环", 4, 1, 2, 11},           {u"底点百份比循环", 3, 3, 4, std::nullopt},
        {u"底螺旋周期循环", 11, 1, 3, 17},          {u"底螺旋周期循环", 9, 9, 11, std::nullopt},
        {u"底螺旋周期循环", 2, 2, 4, std::nullopt}, // never reached from a press: draws nothing
        {u"顶江恩阻力网循环", 32767, 1, 2, 2},      {u"顶江恩阻力网循环", -32768, 1, 2, 2},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(QString::fromUtf16(r.key).toStdString() + " " + std::to_string(r.state));
        const auto step = CycleStepOf(r.key, r.state);
        ASSERT_TRUE(step.has_value());
        EXPECT_EQ(step->state, r.ranOn);
        EXPECT_EQ(step->next, r.next);
        EXPECT_EQ(step->call ? std::optional<qint16>(step->call->DrawNum) : std::nullopt, r.DrawNum);
    }
    // The first four entries of CycleButtons are the auto-return keys, with no step and no state
    // field.
    for (const CycleButton& b : std::vector<CycleButton>(CycleButtons.begin(), CycleButtons.begin() + 4)) {
        EXPECT_FALSE(CycleStepOf(b.key, 1).has_value());
        EXPECT_EQ(CycleStateField(b.key), nullptr);
        EXPECT_TRUE(isAutoReturnKey(b.key));
    }
    EXPECT_FALSE(isAutoReturnKey(u"顶底点百份比循环"));
    // CycleStateField gives the ChartState member that a button steps.
    EXPECT_EQ(CycleStateField(u"顶底点百份比循环"), &ChartState::PctCycState);
    EXPECT_EQ(CycleStateField(u"顶江恩阻力网循环"), &ChartState::HighNetState);
}

} // namespace
