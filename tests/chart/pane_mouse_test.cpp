// The mouse over the chart panes against recording pictures, a logging chart window and a main window that
// holds menu marks and records the menus it pops and the status text.
#include "chart/interaction/pane_mouse.h"

#include "chart/chart_commands.h"
#include "chart/chart_state.h"
#include "chartdraw/chart_mapping.h"
#include "common/recording_chart_window.h"
#include "common/recording_main_window.h"
#include "platform/number_text.h"
#include "platform/recording_picture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>

using namespace chart;

namespace {

using MouseMain = test_fakes::RecordingMainWindow;

// A preview as the drawing tools make it: transient, the previous preview erased, persistent again after.
struct PreviewingWindow : test_fakes::RecordingChartWindow {
    using RecordingChartWindow::RecordingChartWindow;
    // Logs the call through the base, then draws the preview the way the tools do. With AutoRedraw
    // off, Cls drops the earlier transient drawing, so the line in 0x123456 becomes the only one;
    // AutoRedraw is then switched back on, which later tests check.
    void MouseFun(const MouseFunArgs& args, platform::Picture& pane) override {
        RecordingChartWindow::MouseFun(args, pane);
        pane.setAutoRedraw(false);
        pane.Cls();
        pane.Line(args.StarX, args.StarY, args.NowX, args.NowY, 0x123456);
        pane.setAutoRedraw(true);
    }
};

// 12000 units over 120 slots (100 bars shown plus 20 margin slots) gives 100 units a slot, so slot
// s sits at x = 100 × s.
constexpr double PaneWidth = 12000;
constexpr platform::Color Grid = 0x00aa00;
constexpr platform::Color Text = 0xeeeeee;

// 300 daily bars from 20030102 with one day apart as dates 1..300 of a made-up calendar (DateNum
// 20030000 + i), prices 8 to 14; 100 bars shown and 20 margin slots: a slot of 100 units on a pane of 12000.
struct Panes : ::testing::Test {
    platform::RecordingPicture pPic1{800, 600}, pScale{60, 600}, pPic2{800, 200}, pScale2{60, 200},
        tScale{800, 20};
    QStringList log;
    MouseMain main;
    PreviewingWindow window{pPic1, pScale, pPic2, pScale2, tScale, log, &main};
    ChartState state;
    ChartShared shared;

    // The pane's scale is padded to 14.5 and 7.5 around PriceTop 14 and PriceBottom 8, so the
    // tests can tell whether a drawing uses the bounds or the scale.
    void SetUp() override {
        for (int i = 1; i <= 300; ++i) {
            KLineRec r;
            r.DateNum = 20030000 + i;
            r.OpenPrice = r.ClosePrice = 11;
            r.HighPrice = 14;
            r.LowPrice = 8;
            r.Volume = 1000;
            r.Amount = 11000; // amount / volume x 10 = 110: outside the range, no mode-1 profile
            state.Bars.set(i, r);
        }
        state.BarsShown = 100;
        state.BarsMargin = 20;
        state.PriceTop = 14;
        state.PriceBottom = 8;
        pPic1.setScaleTopBottom(PaneWidth, 14.5, 7.5);
        pPic1.setAutoRedraw(true);
        pPic2.setScaleTopBottom(PaneWidth, 100, 0);
        pPic2.setAutoRedraw(true);
        shared.ColorSet[ColorGrid] = Grid;
        shared.ColorSet[ColorText] = Text;
        shared.ColorSet[ColorLine3] = 0x0000ff;
    }
    // A new PaneMouse is built for every event, so everything that carries from one event to the
    // next has to live in state, shared or window.
    PaneMouse mouse() { return PaneMouse(state, shared, window); }
    void setAmounts(float amount) {
        for (int i = 1; i <= state.BarCount(); ++i) {
            KLineRec r = state.Bars.at(i);
            r.Amount = amount;
            state.Bars.set(i, r);
        }
    }
    // A press and a release at the same point, with the left button unless another is given.
    void click(float x, float y, int button = 1) {
        mouse().pPic1_MouseDown(button, x, y);
        mouse().pPic1_MouseUp(button, x, y);
    }
};

// In every row the slot is x / 100 rounded half to even. The bar is FirstBar + slot - 1, where
// FirstBar is BarCount - BarsShown - ScrollPos raised to at least 1. For example, 300 bars with
// ScrollPos -10 give FirstBar 210, and x 9500 gives slot 95 and bar 304.
TEST_F(Panes, BarUnderThePointerIsTheBarDrawnInThatSlot) {
    struct Case {
        int barCount, scrollPos;
        double x;
        int bar;
        const char* why;
    };
    const Case cases[] = {
        {300, 0, 100, 200, "slot 1 holds FirstBar 200"},
        {300, 0, 0, 199, "s = 0: FirstBar - 1"},
        {300, 0, 49.9, 199, "just under half a slot"},
        {300, 0, 150, 201, "1.5 rounds to 2"},
        {300, 0, 250, 201, "2.5 rounds to the even 2"},
        {300, 0, 350, 203, "3.5 rounds to the even 4"},
        {300, 0, 10100, 300, "slot 101: the newest bar"},
        {300, 0, 10300, 302, "margin slots: past BarCount"},
        {50, 0, 100, 1, "FirstBar raised to 1: slot s is bar s"},
        {50, 0, 0, 0, "s = 0 with FirstBar 1"},
        {50, 0, 3700, 37, "slot 37 of a short series"},
        {300, -10, 100, 210, "negative ScrollPos: FirstBar 210"},
        {300, -10, 9500, 304, "blank slots after the newest bar"},
        {300, 150, 100, 50, "scrolled back"},
        {300, 250, 100, 1, "scrolled past the oldest bar: FirstBar 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        state.Bars.clear();
        for (int i = 1; i <= c.barCount; ++i)
            state.Bars.set(i, KLineRec{20030000 + i, 1, 1, 1, 1, 1, 1});
        state.ScrollPos = qint16(c.scrollPos);
        EXPECT_EQ(BarUnder(state, PaneWidth, c.x), c.bar);
        // The inverse of the redraw's own mapping.
        const chartdraw::BarMapping m = chartdraw::MapBars(PaneWidth, state.BarCount(), 100, 20, c.scrollPos);
        // Mapping a bar to its x with the redraw's MapBars and back again gives the same bar, for
        // every row of the table.
        EXPECT_EQ(BarUnder(state, PaneWidth, m.x(c.bar)), c.bar);
    }
}

TEST_F(Panes, FarOffPointersAndEmptyViewsStayInRange) {
    struct Case {
        float x;
        qint16 bar;
    };
    // A position that is no number maps to slot 0, as the left edge does.
    const Case cases[] = {
        {1e30f, 32767}, {-1e30f, -32768}, {std::numeric_limits<float>::infinity(), 199}, {NAN, 199}};
    // Positions far outside the pane give bars held to the 16-bit range, while infinity and NaN
    // both land on slot 0, bar 199.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        state.Mouse.UpBarDate = 777;
        mouse().pPic1_MouseMove(0, c.x, 10);
        EXPECT_EQ(state.Mouse.CurBar, c.bar) << "held to 16 bits, never wrapped into the series";
        // For a held bar the right release writes no status text and leaves UpBarDate as it was;
        // the rows at bar 199 skip these checks.
        click(c.x, 10, 2);
        if (c.bar == 199)
            continue;
        EXPECT_EQ(main.status, QString());
        EXPECT_EQ(state.Mouse.UpBarDate, 777);
    }
    // With a slot width of 0, SnappedX returns x as given.
    EXPECT_EQ(SnappedX(state, 0, 123.f), 123.f) << "no slot width snaps nothing";
    // An empty series, with no shown or margin slots and a flat price range: moves and clicks on
    // both panes must still complete and leave the status empty.
    state.Bars.clear();
    state.BarsShown = 0;
    state.BarsMargin = 0;
    state.PriceTop = state.PriceBottom = 5;
    mouse().pPic1_MouseMove(1, 500, 5);
    click(500, 5);
    mouse().pPic2_MouseMove(1, 500, 5);
    EXPECT_EQ(main.status, QString()) << "bar 0 of an empty series";
}

// 260 is slot 2.6, which rounds to 3, so the press snaps to x 300 and bar 202. Dragging is -1
// while the button is down and 0 after the release.
TEST_F(Panes, PressSnapsToTheSlotCentreAndStartsADrag) {
    mouse().pPic1_MouseDown(1, 260, 10.3f);
    EXPECT_EQ(state.Mouse.DownX, 300.f);
    EXPECT_EQ(state.Mouse.DownY, 10.3f) << "y as pressed";
    EXPECT_EQ(state.Mouse.DownBar, 202);
    EXPECT_EQ(state.Mouse.Dragging, -1);
    mouse().pPic1_MouseUp(1, 261, 10.4f);
    EXPECT_EQ(state.Mouse.Dragging, 0);
    EXPECT_EQ(state.Mouse.FirstX, 261.f) << "the release point, not snapped";
    EXPECT_EQ(state.Mouse.LastY, 10.4f);
    EXPECT_TRUE(window.drawn.empty()) << "no tool: a click draws nothing";
    EXPECT_TRUE(window.previewed.empty());
    EXPECT_TRUE(main.popups.isEmpty()) << "left button: no menu";
}

// x 5000 is slot 50, bar 200 + 49 = 249. x 11000 is slot 110, bar 309, past the 300 bars, so its
// date is sent as 0.
TEST_F(Panes, ReleaseKeepsTheDateOfTheBarUnderIt) {
    state.Mouse.UpBarDate = 777;
    click(100 * 50, 10); // slot 50: bar 249
    EXPECT_EQ(state.Mouse.UpBar, 249);
    EXPECT_EQ(state.Mouse.UpBarDate, 20030249);
    click(100 * 110, 10); // a margin slot
    EXPECT_EQ(state.Mouse.UpBar, 309);
    EXPECT_EQ(state.Mouse.UpBarDate, 0) << "an empty slot sends 0";

    state.Bars.clear();
    for (int i = 1; i <= 50; ++i)
        state.Bars.set(i, KLineRec{20030000 + i, 1, 1, 1, 1, 1, 1});
    state.Mouse.UpBarDate = 777;
    // With 50 bars FirstBar is 1, and x 10 rounds to slot 0, which is bar 0.
    click(10, 10); // s = 0, FirstBar 1: bar 0
    EXPECT_EQ(state.Mouse.UpBar, 0);
    EXPECT_EQ(state.Mouse.UpBarDate, 777) << "outside 1 to 20000 the date is kept";
}

// The marks choose the menu in this order. The draw-tools mark means no menu; either cycle mark
// gives mnuFaSong, even with the Gann mark set; the Gann mark alone gives mnuFaTuBiao; and no mark
// gives mnuAnalyse.
TEST_F(Panes, ContextMenuOfARightReleaseFollowsTheMainWindowsMarks) {
    struct Case {
        bool tools, cycle1, cycle3, gann;
        QString menu;
    };
    const Case cases[] = {
        {false, false, false, false, "mnuAnalyse"},
        {false, true, false, false, "mnuFaSong"},
        {false, false, true, false, "mnuFaSong"},
        {false, true, false, true, "mnuFaSong"},
        {false, false, false, true, "mnuFaTuBiao"},
        {true, false, false, false, ""},
        {true, true, false, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.menu.toStdString());
        main.marks = {{{MenuArray::mnuDrawTools, 1}, c.tools},
                      {{MenuArray::mnuCycleCalc1, 1}, c.cycle1},
                      {{MenuArray::mnuCycleCalc1, 3}, c.cycle3},
                      {{MenuArray::mnuGannChart, 1}, c.gann}};
        EXPECT_EQ(ContextMenuFor(&main), c.menu);
        // Both panes pop the same menu on a right release, and buttons 1 and 4 pop none.
        for (const bool subPane : {false, true}) {
            main.popups.clear();
            if (subPane)
                mouse().pPic2_MouseUp(2, 500, 50);
            else
                click(500, 10, 2);
            const QStringList expected = c.menu.isEmpty() ? QStringList() : QStringList{c.menu};
            EXPECT_EQ(main.popups, expected) << (subPane ? "sub pane" : "price pane");
            main.popups.clear();
            mouse().pPic2_MouseUp(1, 500, 50);
            mouse().pPic2_MouseUp(4, 500, 50);
            EXPECT_TRUE(main.popups.isEmpty()) << "only the right button opens a menu";
        }
    }
    EXPECT_EQ(ContextMenuFor(nullptr), QString());
}

// The sub pane's release takes no bar of its own. Its x of 9000 would be bar 289 on the price
// pane, yet UpBar and its date stay those of the price pane's last release, 239, and LastCurBar
// stays that of the last move, 259.
TEST_F(Panes, SubPaneReleaseSendsTheLastPricePaneValues) {
    mouse().pPic1_MouseMove(0, 100 * 30, 10); // bar 229
    click(100 * 40, 10, 2);                   // bar 239
    mouse().pPic1_MouseMove(0, 100 * 60, 10); // bar 259
    main.popups.clear();
    mouse().pPic2_MouseDown(2, 100 * 90, 50);
    mouse().pPic2_MouseUp(2, 100 * 90, 50);
    EXPECT_EQ(main.popups, QStringList{"mnuAnalyse"});
    EXPECT_EQ(state.Mouse.UpBar, 239);
    EXPECT_EQ(state.Mouse.UpBarDate, 20030239);
    EXPECT_EQ(state.Mouse.LastCurBar, 259);
    EXPECT_EQ(state.Mouse.DownX2, 9000.f) << "the sub pane's press is not snapped";
    EXPECT_EQ(state.Mouse.DownY2, 50.f);
    EXPECT_TRUE(window.drawn.empty()) << "the sub pane makes no final drawing";
}

// Tool 1 is a one-drag tool. The previous release (FirstX, FirstY) becomes the second point, and
// PriceTop and PriceBottom are sent as cHight and cLow.
TEST_F(Panes, OneDragToolPreviewsAndDrawsWithTheWindowsOptions) {
    shared.CurDrawTool = 1;
    state.Tools.BoDong = 0.37f;
    state.Tools.GannCyc = 90;
    state.Mouse.FirstX = 55; // the previous release
    state.Mouse.FirstY = 9;
    mouse().pPic1_MouseMove(0, 1000, 10); // no press under way: no preview
    EXPECT_TRUE(window.previewed.empty());
    // 1020 is slot 10.2, so the press snaps to 1000 and bar 209; the move to 3000 is slot 30, bar
    // 229.
    mouse().pPic1_MouseDown(1, 1020, 10); // bar 209, x 1000
    mouse().pPic1_MouseMove(1, 3000, 12); // bar 229
    ASSERT_EQ(window.previewed.size(), 1u);
    const MouseFunArgs& p = window.previewed[0].args;
    EXPECT_EQ(window.previewed[0].FrmNameObj, &pPic1);
    EXPECT_EQ(p.StarX, 1000.f);
    EXPECT_EQ(p.StarY, 10.f);
    EXPECT_EQ(p.NowX, 3000.f);
    EXPECT_EQ(p.NowY, 12.f);
    EXPECT_EQ(p.SecondX, 55.f);
    EXPECT_EQ(p.SecondY, 9.f);
    EXPECT_EQ(p.NowBtn, 1);
    EXPECT_EQ(p.NowCur, 229);
    EXPECT_EQ(p.cHight, 14.f);
    EXPECT_EQ(p.cLow, 8.f);

    // 3440 would be slot 34.4, bar 233, but NowCur keeps 229 from the last move, and NowX is the
    // release point as given.
    mouse().pPic1_MouseUp(1, 3440, 12.5f); // released over bar 233
    ASSERT_EQ(window.drawn.size(), 1u);
    const DrawMyLineArgs& a = window.drawn[0].args;
    EXPECT_EQ(window.drawn[0].FrmNameObj, &pPic1);
    EXPECT_EQ(a.StarX, 1000.f);
    EXPECT_EQ(a.StarY, 10.f);
    EXPECT_EQ(a.NowX, 3440.f);
    EXPECT_EQ(a.NowY, 12.5f);
    EXPECT_EQ(a.SecondX, 55.f) << "ThirdX: the release before";
    EXPECT_EQ(a.SecondY, 9.f);
    EXPECT_EQ(a.NowBtn, 1);
    EXPECT_EQ(a.StarCur, 209);
    EXPECT_EQ(a.NowCur, 229) << "the bar of the last move, not of the release";
    EXPECT_EQ(a.ReDrawBit, 1);
    EXPECT_EQ(a.DrawNum, 1);
    EXPECT_EQ(a.cHight, 14.f);
    EXPECT_EQ(a.cLow, 8.f);
    EXPECT_EQ(a.Tools.BoDong, 0.37f);
    EXPECT_EQ(a.Tools.GannCyc, 90);
    EXPECT_NE(a.gFen, nullptr);
    EXPECT_EQ(state.Mouse.Dragging, 0);

    // Dragging is already 0 after the first release, so this second release finds no press.
    mouse().pPic1_MouseUp(1, 3000, 12); // a release without a press draws nothing
    EXPECT_EQ(window.drawn.size(), 1u);
}

// Tool 6 takes two clicks. The first click sets the second point, and a rubber band then follows
// the pointer; the second press and release give the start and end of the drawing.
TEST_F(Panes, TwoClickToolTakesItsPointsFromBothClicks) {
    shared.CurDrawTool = 6;
    mouse().pPic1_MouseDown(1, 1030, 10); // first press, snapped to 1000
    EXPECT_EQ(state.Mouse.FirstX, 1000.f);
    EXPECT_EQ(state.Mouse.Dragging, 0) << "the first press starts no drag";
    // The first press turns the price pane's AutoRedraw off, so the rubber band that follows is
    // transient.
    EXPECT_FALSE(pPic1.AutoRedraw());
    mouse().pPic1_MouseUp(1, 1040, 10.5f); // first release
    EXPECT_EQ(state.Mouse.SecondClick, -1);
    EXPECT_EQ(state.Mouse.FirstX, 1040.f);
    EXPECT_TRUE(window.drawn.empty()) << "the first click draws nothing";

    // Between the clicks, a move with no button draws a line from the first release to the pointer
    // in the text colour and sends no preview.
    mouse().pPic1_MouseMove(0, 2000, 11); // rubber band, no button
    EXPECT_TRUE(window.previewed.empty());
    ASSERT_EQ(pPic1.transientOps().size(), 1u);
    const platform::RecordedOp band = pPic1.transientOps()[0];
    EXPECT_EQ(band.x1, 1040);
    EXPECT_EQ(band.y1, 10.5);
    EXPECT_EQ(band.x2, 2000);
    EXPECT_EQ(band.y2, 11);
    EXPECT_EQ(band.color, Text);
    EXPECT_EQ(state.Mouse.ThirdX, 1040.f);

    // 2980 is slot 29.8, so the press snaps to 3000. This press starts a drag, so moves now send
    // previews that carry the first release as the second point.
    mouse().pPic1_MouseDown(1, 2980, 12); // second press
    EXPECT_EQ(state.Mouse.Dragging, -1);
    mouse().pPic1_MouseMove(1, 4000, 13);
    ASSERT_EQ(window.previewed.size(), 1u);
    EXPECT_EQ(window.previewed[0].args.StarX, 3000.f);
    EXPECT_EQ(window.previewed[0].args.SecondX, 1040.f);
    EXPECT_EQ(window.previewed[0].args.SecondY, 10.5f);

    mouse().pPic1_MouseUp(1, 4010, 13.5f); // second release
    EXPECT_EQ(state.Mouse.SecondClick, 0);
    ASSERT_EQ(window.drawn.size(), 1u);
    const DrawMyLineArgs& a = window.drawn[0].args;
    EXPECT_EQ(a.StarX, 3000.f) << "the second press";
    EXPECT_EQ(a.StarY, 12.f);
    EXPECT_EQ(a.NowX, 4010.f) << "the second release";
    EXPECT_EQ(a.NowY, 13.5f);
    EXPECT_EQ(a.SecondX, 1040.f) << "the first release";
    EXPECT_EQ(a.SecondY, 10.5f);
    EXPECT_EQ(a.DrawNum, 6);
    EXPECT_EQ(state.Mouse.FirstX, 4010.f);
}

// SecondClick stays -1 through a drag with another tool, a scroll and ResetView, so the next press
// with a two-click tool is taken as its second click.
TEST_F(Panes, SecondClickSurvivesAToolChangeAScrollAndAReset) {
    shared.CurDrawTool = 7;
    click(1000, 10); // first click
    ASSERT_EQ(state.Mouse.SecondClick, -1);
    shared.CurDrawTool = 1;
    click(2000, 10); // an ordinary drag with another tool
    EXPECT_EQ(state.Mouse.SecondClick, -1);
    state.ScrollPos = 5;
    state.ResetView(1, shared.settings, window);
    shared.CurDrawTool = 6;
    mouse().pPic1_MouseDown(1, 3000, 10);
    EXPECT_EQ(state.Mouse.Dragging, -1) << "the next press is a second click";
}

// With a tool chosen and the draw-tools mark set, a right release pops no menu, and the tool draws
// with NowBtn 2.
TEST_F(Panes, RightReleaseWithAToolGoesToTheTool) {
    shared.CurDrawTool = 4;
    main.marks[{MenuArray::mnuDrawTools, 1}] = true;
    click(1000, 10, 2);
    EXPECT_TRUE(main.popups.isEmpty());
    ASSERT_EQ(window.drawn.size(), 1u);
    EXPECT_EQ(window.drawn[0].args.NowBtn, 2);
}

// Each pane keeps the scale width it took when first scaled: the sub pane's line is put at the same
// fraction across, on the bar under the pointer.
TEST_F(Panes, TheSubPanesCrossHairLineStandsOnTheSameBar) {
    // The sub pane is scaled 2.75 times wider, so its line stands at x × 2.75, the same fraction
    // across. BarUnder with each pane's own scale width then finds the same bar.
    state.CrossCursor = 1;
    pPic2.setScaleTopBottom(PaneWidth * 2.75, 100, 0);
    for (const float x : {0.0f, 1234.5f, float(PaneWidth)}) {
        mouse().pPic1_MouseMove(0, x, 11);
        ASSERT_EQ(pPic2.transientOps().size(), 1u);
        const double subX = pPic2.transientOps()[0].x1;
        EXPECT_DOUBLE_EQ(subX, x * 2.75) << x;
        EXPECT_EQ(BarUnder(state, pPic2.ScaleWidth(), subX), BarUnder(state, pPic1.ScaleWidth(), x)) << x;
    }
}

// Each move replaces the transient drawing of the move before, so only the latest one remains and
// nothing persistent is added.
TEST_F(Panes, MoveLeavesOnlyTheLastTransientDrawing) {
    state.CrossCursor = 1;
    setAmounts(1100); // priced at 11 by amount / volume x 10
    const size_t persistent = pPic1.persistentOps().size();

    // The vertical line runs from PriceBottom 8 to PriceTop 14, not across the padded scale, and
    // is drawn in the grid colour. The horizontal line spans the whole pane at the pointer's
    // price.
    mouse().pPic1_MouseMove(0, 2000, 11);
    ASSERT_EQ(pPic1.transientOps().size(), 2u) << "cross-hair";
    const auto& v = pPic1.transientOps()[0];
    EXPECT_EQ(v.x1, 2000);
    EXPECT_EQ(v.y1, 8) << "from the unpadded bottom";
    EXPECT_EQ(v.y2, 14);
    EXPECT_EQ(v.color, Grid);
    const auto& h = pPic1.transientOps()[1];
    EXPECT_EQ(h.x1, 0);
    EXPECT_EQ(h.x2, PaneWidth);
    EXPECT_EQ(h.y1, 11);
    ASSERT_EQ(pPic2.transientOps().size(), 1u);
    // On the sub pane the line runs from -200000 up to 100, the size of the pane's ScaleHeight.
    EXPECT_EQ(pPic2.transientOps()[0].y1, -200000);
    EXPECT_EQ(pPic2.transientOps()[0].y2, 100) << "|ScaleHeight| of the sub pane";
    EXPECT_TRUE(pPic1.AutoRedraw());

    // With the moving-cost mark set, the profile takes the place of the cross-hair.
    main.marks[{MenuArray::mnuMaCost1, 1}] = true;
    mouse().pPic1_MouseMove(0, 2000, 11);
    ASSERT_FALSE(pPic1.transientOps().empty());
    for (const auto& op : pPic1.transientOps())
        EXPECT_EQ(op.kind, platform::RecordedOp::FilledBox) << "only the profile";

    // A two-click tool waiting for its second click shows only the band starting from FirstX 500.
    // During a drag, only the PreviewingWindow's line in 0x123456 is shown.
    shared.CurDrawTool = 6;
    state.Mouse.SecondClick = -1;
    state.Mouse.FirstX = 500;
    state.Mouse.FirstY = 9;
    mouse().pPic1_MouseMove(0, 2000, 11);
    ASSERT_EQ(pPic1.transientOps().size(), 1u) << "only the rubber band";
    EXPECT_EQ(pPic1.transientOps()[0].x1, 500);

    state.Mouse.Dragging = -1;
    mouse().pPic1_MouseMove(1, 2000, 11);
    ASSERT_EQ(pPic1.transientOps().size(), 1u) << "only the preview";
    EXPECT_EQ(pPic1.transientOps()[0].color, 0x123456);

    EXPECT_EQ(pPic1.persistentOps().size(), persistent) << "nothing persistent";
    ASSERT_EQ(pPic2.transientOps().size(), 1u) << "the sub pane keeps its line";
}

// With both mode marks set, the profile is drawn twice and both label texts are found on the price
// strip. Every price-pane primitive uses ColorLine3.
TEST_F(Panes, MovingCostProfileInBothModes) {
    setAmounts(1100);
    main.marks[{MenuArray::mnuMaCost1, 1}] = true;
    main.marks[{MenuArray::mnuMaCost1, 2}] = true;
    mouse().pPic1_MouseMove(0, 5000, 11);
    // Two profiles; the second repaints over the first.
    int labels = 0;
    for (const auto& op : pScale.transientOps())
        labels += op.text == QStringLiteral("最大累加值");
    EXPECT_EQ(labels, 2);
    ASSERT_FALSE(pPic1.transientOps().empty());
    for (const auto& op : pPic1.transientOps())
        EXPECT_EQ(op.color, 0x0000ff);
}

// x 2000 is slot 20, bar 219. In InputStrMode 1 the price 0.95 is written to InputStr1 as ".95",
// and the status begins with the bar's date.
TEST_F(Panes, MoveWritesTheBarAndThePriceText) {
    state.Tools.InputStrMode = 1;
    mouse().pPic1_MouseMove(0, 100 * 20, 0.95f);
    EXPECT_EQ(state.Mouse.CurBar, 219);
    EXPECT_EQ(state.Mouse.LastCurBar, 219);
    EXPECT_EQ(state.Tools.InputStr1, ".95");
    EXPECT_TRUE(main.status.startsWith("  日期：20030219")) << main.status.toStdString();
    state.Tools.InputStrMode = 2;
    mouse().pPic1_MouseMove(0, 100 * 20, 12);
    EXPECT_EQ(state.Tools.InputStr1, ".95") << "only in mode 1";
}

// The sub pane's press is not snapped, its preview carries bar 0 as NowCur, and cHight is still
// the price pane's PriceTop.
TEST_F(Panes, SubPaneMovePreviewsAndPrintsTheValueAtTheStripsTopLeft) {
    shared.CurDrawTool = 3;
    state.Mouse.FirstX = 70;
    mouse().pPic2_MouseDown(1, 300, 40);
    mouse().pPic2_MouseMove(1, 900, 50);
    ASSERT_EQ(window.previewed.size(), 1u);
    const auto& p = window.previewed[0];
    EXPECT_EQ(p.FrmNameObj, &pPic2);
    EXPECT_EQ(p.args.StarX, 300.f);
    EXPECT_EQ(p.args.StarY, 40.f);
    EXPECT_EQ(p.args.NowX, 900.f);
    EXPECT_EQ(p.args.SecondX, 70.f);
    EXPECT_EQ(p.args.NowCur, 0);
    EXPECT_EQ(p.args.cHight, 14.f);

    // A volume pane whose grid scaled the strip from VolMax down to 0.
    pScale2.setScale(0, 6.0e9, 2, -6.0e9);
    shared.CurDrawTool = 0;
    // After this scale the strip's top is at 6e9, and the value is written at x 0 on that edge.
    mouse().pPic2_MouseMove(0, 900, 5.0e9f);
    ASSERT_EQ(pScale2.transientOps().size(), 1u);
    const auto& text = pScale2.transientOps()[0];
    EXPECT_EQ(text.text, " 5000000000") << "whole, beyond 32 bits";
    EXPECT_EQ(text.x1, 0);
    EXPECT_EQ(text.y1, 6.0e9) << "the strip's top edge, where it shows";
    EXPECT_EQ(text.color, Text) << "seen on the background the user chose";
    EXPECT_TRUE(pScale2.AutoRedraw());

    // The value is rounded half to even, so -2.5 becomes -2 and 3.5 becomes 4. Negative values
    // carry a minus sign and others a leading space.
    mouse().pPic2_MouseMove(0, 900, -2.5f);
    ASSERT_EQ(pScale2.transientOps().size(), 1u);
    EXPECT_EQ(pScale2.transientOps()[0].text, "-2") << "halves to even";
    mouse().pPic2_MouseMove(0, 900, 3.5f);
    EXPECT_EQ(pScale2.transientOps()[0].text, " 4");
    EXPECT_EQ(window.previewed.size(), 1u) << "no tool: no preview";
}

// Where the cycle toolbar covers the strip's top-left corner, the value stands at the sub pane's own
// top-left corner, and only the last one stays.
TEST_F(Panes, TheSubPanesValueGoesBesideTheStripWhereTheToolbarCoversIt) {
    // This sub pane runs from 100 down to -100 and has its own ForeColor, which writing the value
    // must leave as it was.
    pPic2.setScaleTopBottom(PaneWidth, 100, -100);
    const platform::Color indicatorColour = 0x00aa00;
    pPic2.setForeColor(indicatorColour);
    // While the panel covers the strip's corner, the value is written on the sub pane at (0, 100),
    // its own top-left, in the text colour. Each move leaves only the latest value there.
    window.pScale2Covered = QRect(0, 0, 38, 200); // the panel over the whole height of the strip
    for (const float y : {42.0f, -7.0f}) {
        mouse().pPic2_MouseMove(0, 900, y);
        EXPECT_TRUE(pScale2.transientOps().empty());
        ASSERT_EQ(pPic2.transientOps().size(), 1u) << y;
        const auto& text = pPic2.transientOps()[0];
        EXPECT_EQ(text.kind, platform::RecordedOp::Text);
        EXPECT_EQ(text.text, platform::numText(double(y)));
        EXPECT_EQ(text.x1, 0);
        EXPECT_EQ(text.y1, 100) << "the pane's top edge";
        EXPECT_EQ(text.color, Text);
    }
    EXPECT_EQ(pPic2.ForeColor(), indicatorColour) << "the pane's own colour is left as it was";
    EXPECT_TRUE(pPic2.AutoRedraw());

    // Covering only the strip's lower part (a tall sub pane) leaves its corner readable.
    window.pScale2Covered = QRect(0, 150, 38, 50);
    mouse().pPic2_MouseMove(0, 900, 5);
    ASSERT_EQ(pScale2.transientOps().size(), 1u);
    EXPECT_EQ(pScale2.transientOps()[0].text, " 5");
}

} // namespace
