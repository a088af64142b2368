// The replay of stored drawings at a new scale and scroll, and the clear commands of the drawing list.
#include "chart/chart_state.h"
#include "chart/stored_drawings.h"
#include "common/recording_chart_window.h"
#include "marketdata/number_series.h"
#include "platform/recording_picture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using chart::DrawRecord;
using chart::DrawRecordList;
using chart::ReplayView;

constexpr double Width = 1000;

// A record stored on a pane of width 1000 with 180 bars shown, margin 2, scroll `scroll`, its three points
// at slots k1, k2, k3.
DrawRecord storedAt(double k1, double k2, double k3, float scroll = 0, float bars = 182) {
    const double slot = Width / bars;
    DrawRecord r;
    r.DrawKind = 5;
    r.X1 = float(k1 * slot);
    r.X2 = float(k2 * slot);
    r.X3 = float(k3 * slot);
    r.Y1 = 11.5f;
    r.Y2 = 12.5f;
    r.Y3 = 13.5f;
    r.SavedScaleWidth = float(Width);
    r.SavedBars = bars;
    r.SavedScroll = scroll;
    return r;
}

struct ProjectionCase {
    const char* name;
    ReplayView view;
    float savedScroll;
    double k;            // stored slot
    double expectedSlot; // slot in the new view
    double newWidth;
    float savedBars = 182;
};

TEST(ProjectX, FollowsZoomScrollAndResize) {
    const std::vector<ProjectionCase> cases{
        // Same view: the point stays where it was.
        {"unchanged", {Width, 180, 2, 500, 0}, 0, 120, 120, Width},
        // Halving the bars shown keeps the distance in slots from the right edge (182 - 120 = 62).
        {"zoom 180 to 90", {Width, 90, 2, 500, 0}, 0, 120, 92 - 62, Width},
        {"zoom 90 to 180", {Width, 180, 2, 500, 0}, 0, 30, 182 - 62, Width, 92},
        // Older bars come into view: the drawing moves right with its bars.
        {"scroll +10", {Width, 180, 2, 500, 10}, 0, 120, 130, Width},
        {"scroll back", {Width, 180, 2, 500, 0}, 10, 130, 120, Width},
        {"scroll -7", {Width, 180, 2, 500, -7}, 0, 120, 113, Width},
        // The whole series fits and blank slots follow it: one slot further right.
        {"whole series, negative scroll", {Width, 180, 2, 100, -5}, 0, 120, 116, Width},
        {"whole series, no scroll", {Width, 180, 2, 100, 0}, 0, 120, 120, Width},
        // Exactly the whole series in view: it fits, so the blank slots still add one.
        {"series as long as the view, negative scroll", {Width, 180, 2, 180, -5}, 0, 120, 116, Width},
        {"partial series, negative scroll", {Width, 180, 2, 500, -5}, 0, 120, 115, Width},
        // A narrower pane: the same slot at the new slot width.
        {"resized pane", {500, 180, 2, 500, 0}, 0, 120, 120, 500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const DrawRecord r = storedAt(c.k, c.k, c.k, c.savedScroll, c.savedBars);
        const auto x = chart::ProjectX(r.X1, r, c.view);
        ASSERT_TRUE(x.has_value());
        const double slot = c.newWidth / (c.view.BarsShown + c.view.BarsMargin);
        EXPECT_NEAR(*x, c.expectedSlot * slot, 1e-3);
    }
}

TEST(ProjectX, NoSlotWidthPlacesNothing) {
    const DrawRecord r = storedAt(10, 10, 10);
    EXPECT_FALSE(chart::ProjectX(r.X1, r, ReplayView{0, 180, 2, 500, 0}).has_value());
    EXPECT_FALSE(chart::ProjectX(r.X1, r, ReplayView{Width, 0, 0, 500, 0}).has_value());
    DrawRecord noBars = r;
    noBars.SavedBars = 0;
    EXPECT_FALSE(chart::ProjectX(r.X1, noBars, ReplayView{Width, 180, 2, 500, 0}).has_value());
}

// A window whose price pane is `pPic1`; its DrawMyLine calls are kept.
struct Window {
    platform::RecordingPicture pPic1, other;
    QStringList log;
    test_fakes::RecordingChartWindow window{pPic1, other, other, other, other, log};
    Window(int width = 800, int height = 600) : pPic1(width, height) {}
};

TEST(rDrawLine, HandsEveryStoredDrawingToDrawMyLineInSlotOrder) {
    chart::ChartState state;
    state.BarsShown = 90;
    state.BarsMargin = 2;
    state.ScrollPos = 0;
    state.PriceTop = 30;
    state.PriceBottom = 10;
    for (int i = 0; i < 300; ++i)
        state.Bars.append(KLineRec{20030101 + i, 1, 1, 1, 1, 1, 1});

    DrawRecord first = storedAt(100, 120, 0);
    first.DrawKind = 2;
    first.DrawButton = 1;
    first.BarA = 77;
    first.IntParam = 52;
    first.SubKind = 2;
    first.ParamValue = 2.5f;
    DrawRecord second = storedAt(150, 160, 140);
    second.DrawKind = 19;
    second.MarkText = QStringLiteral("顶");
    second.ParamValue = 3.5f;
    state.DrawList.store(first);
    state.DrawList.store(DrawRecord{}); // an empty slot between them
    state.DrawList.store(second);

    Window w(920, 400);
    w.pPic1.setScale(0, 30, 920, -20);
    chart::rDrawLine(state, w.window);
    const auto& calls = w.window.drawn;

    ASSERT_EQ(calls.size(), 2u);
    const auto& a = calls[0].args;
    EXPECT_EQ(calls[0].FrmNameObj, &w.pPic1);
    EXPECT_EQ(a.DrawNum, 2);
    EXPECT_EQ(a.ReDrawBit, 0);
    // 920 / 92 = 10 units a slot; slot 100 of 182 is 82 from the right, so slot 10 of 92.
    EXPECT_NEAR(a.StarX, 100.0, 1e-3);
    EXPECT_NEAR(a.NowX, 300.0, 1e-3);
    EXPECT_FLOAT_EQ(a.StarY, 11.5f);
    EXPECT_FLOAT_EQ(a.NowY, 12.5f);
    EXPECT_FLOAT_EQ(a.SecondY, 13.5f);
    EXPECT_EQ(a.NowBtn, 1);
    EXPECT_EQ(a.StarCur, 77);
    EXPECT_EQ(a.NowCur, 52);
    EXPECT_EQ(a.Tools.GannCyc, 52);
    for (qint16 sub : {a.Tools.LouXuanKind, a.Tools.DrawAngleKind, a.Tools.UpOrDown, a.Tools.Draw8_3Kind,
                       a.Tools.GannSetKind, a.Tools.DrawPsKind})
        EXPECT_EQ(sub, 2);
    for (float value : {a.Tools.BoDong, a.Tools.GannBo, a.Tools.GannUnit, a.Tools.LastSlope})
        EXPECT_FLOAT_EQ(value, 2.5f);
    EXPECT_EQ(a.Tools.InputCyc, 2); // halves to even
    EXPECT_FLOAT_EQ(a.cHight, 30);
    EXPECT_FLOAT_EQ(a.cLow, 10);
    EXPECT_EQ(a.gFen, &marketdata::GoldRatio);
    EXPECT_EQ(a.pFen, &marketdata::EighthRatio);

    const auto& b = calls[1].args;
    EXPECT_EQ(b.DrawNum, 19);
    EXPECT_EQ(b.Tools.InputStr1, QStringLiteral("顶"));
    EXPECT_EQ(b.Tools.InputCyc, 4);
    EXPECT_NEAR(b.SecondX, (140 - 90) * 10.0, 1e-3);
}

TEST(rDrawLine, ARecordThatCannotBePlacedDoesNotStopTheOthers) {
    DrawRecordList list;
    DrawRecord broken = storedAt(10, 10, 10);
    broken.SavedBars = 0;
    list.store(broken);
    list.store(storedAt(20, 20, 20));
    Window w;
    chart::rDrawLine(list, ReplayView{Width, 180, 2, 500, 0}, w.window);
    ASSERT_EQ(w.window.drawn.size(), 1u);
    EXPECT_NEAR(w.window.drawn[0].args.StarX, 20 * Width / 182, 1e-3);
    EXPECT_EQ(w.window.drawn[0].FrmNameObj, &w.pPic1);
}

DrawRecord numbered(int n) {
    DrawRecord r = storedAt(n % 180, 0, 0);
    r.DrawKind = qint16(1 + n % 21);
    r.IntParam = qint16(n);
    return r;
}

// Which drawing (by its number) each occupied slot holds.
std::vector<int> occupied(const DrawRecordList& list) {
    std::vector<int> out;
    for (int i = 1; i <= chart::DrawListSize; ++i)
        if (list.at(i).DrawKind != 0)
            out.push_back(list.at(i).IntParam);
    return out;
}

TEST(ClearOneDraw, RemovesTheNewestDrawingOfAFullList) {
    DrawRecordList list;
    for (int n = 1; n <= 101; ++n)
        list.store(numbered(n));
    EXPECT_EQ(list.DrawCount, 100);
    EXPECT_EQ(list.at(100).IntParam, 101);

    EXPECT_TRUE(chart::ClearOneDraw(list)); // drawing 101, the newest
    EXPECT_EQ(list.DrawCount, 100);
    EXPECT_EQ(list.at(100).DrawKind, 0);
    EXPECT_EQ(list.at(99).IntParam, 99);

    list.store(numbered(102));
    EXPECT_EQ(list.at(100).IntParam, 102);
    EXPECT_EQ(list.DrawCount, 100);

    EXPECT_TRUE(chart::ClearOneDraw(list)); // drawing 102
    EXPECT_TRUE(chart::ClearOneDraw(list)); // drawing 99
    EXPECT_EQ(list.DrawCount, 99);
    auto left = occupied(list);
    ASSERT_EQ(left.size(), 98u);
    EXPECT_EQ(left.back(), 98);

    list.store(numbered(103));
    EXPECT_EQ(list.at(99).IntParam, 103);
    EXPECT_EQ(list.DrawCount, 100);
}

TEST(ClearOneDraw, EmptyListChangesNothing) {
    DrawRecordList list;
    EXPECT_FALSE(chart::ClearOneDraw(list));
    EXPECT_EQ(list.DrawCount, 1);
    EXPECT_TRUE(occupied(list).empty());
}

TEST(ClearAllDraw, NextDrawingGoesIntoSlotOne) {
    DrawRecordList list;
    for (int n = 1; n <= 120; ++n)
        list.store(numbered(n));
    chart::ClearAllDraw(list);
    EXPECT_EQ(list.DrawCount, 1);
    EXPECT_TRUE(occupied(list).empty());
    list.store(numbered(7));
    EXPECT_EQ(list.at(1).IntParam, 7);
    EXPECT_EQ(list.DrawCount, 2);
    EXPECT_TRUE(chart::ClearOneDraw(list));
    EXPECT_TRUE(occupied(list).empty());
    EXPECT_EQ(list.DrawCount, 1);
}

} // namespace
