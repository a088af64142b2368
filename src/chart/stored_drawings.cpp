// The replay of the stored drawings at the current scale and the clear commands of the drawing list.
#include "chart/stored_drawings.h"

#include "chart/chart_state.h"
#include "chartdraw/chart_mapping.h"
#include "marketdata/number_series.h"
#include "platform/picture.h"
#include "platform/rounding.h"

#include <cmath>

namespace chart {

// The pane width is an argument rather than read from a picture, so a replay view can be built for
// any width.
ReplayView replayViewOf(const ChartState& state, double pPic1ScaleWidth) {
    ReplayView view;
    view.ScaleWidth = pPic1ScaleWidth;
    view.BarsShown = state.BarsShown;
    view.BarsMargin = state.BarsMargin;
    view.BarCount = state.BarCount();
    view.ScrollPos = state.ScrollPos;
    view.PriceTop = state.PriceTop;
    view.PriceBottom = state.PriceBottom;
    return view;
}

// Worked example: 50 bars shown with a margin of 10 gives 60 slots in view. A drawing stored with
// 60 slots and the same scroll at x = 30 stored slots lands at w·30. With 40 + 10 = 50 slots now,
// it lands at w·20: still 30 slots from the right edge.
std::optional<float> ProjectX(float x, const DrawRecord& record, const ReplayView& view) {
    const double inView = double(view.BarsShown) + double(view.BarsMargin);
    const double w = chartdraw::SlotWidth(view.ScaleWidth, view.BarsShown, view.BarsMargin);
    // With SavedBars 0 this division gives an infinite or NaN value, and the check below rejects
    // it. A stored scale width of 0 gives 0, which is rejected too.
    const double stored = double(record.SavedScaleWidth) / double(record.SavedBars);
    if (w == 0 || !std::isfinite(w) || stored == 0 || !std::isfinite(stored))
        return std::nullopt;
    // The extra slot is added only while every bar fits in view and the scroll is below 0.
    const double c = (view.BarsShown >= view.BarCount && view.ScrollPos < 0) ? w : 0;
    const double projected = c + w * (inView - double(record.SavedBars) + double(x) / stored +
                                      view.ScrollPos - double(record.SavedScroll));
    // The finiteness check catches an overflow of the sum even when w and stored are finite.
    if (!std::isfinite(projected))
        return std::nullopt;
    return float(projected);
}

ToolOptions StoredOptions(const DrawRecord& record) {
    ToolOptions t;
    t.BoDong = record.ParamValue;
    t.GannCyc = record.IntParam;
    t.GannBo = record.ParamValue;
    // A value that does not fit a 16-bit whole number gives an InputCyc of 0. InputStrMode is
    // never set and stays 0.
    t.InputCyc = platform::toInt16(record.ParamValue).value_or(0);
    t.InputStr1 = record.MarkText;
    t.GannSetKind = record.SubKind;
    t.GannUnit = record.ParamValue;
    t.LastSlope = record.ParamValue;
    t.LouXuanKind = record.SubKind;
    t.DrawAngleKind = record.SubKind;
    t.UpOrDown = record.SubKind;
    t.Draw8_3Kind = record.SubKind;
    t.DrawPsKind = record.SubKind;
    return t;
}

std::optional<DrawMyLineArgs> ReplayArgs(const DrawRecord& record, const ReplayView& view) {
    const auto x1 = ProjectX(record.X1, record, view);
    const auto x2 = ProjectX(record.X2, record, view);
    const auto x3 = ProjectX(record.X3, record, view);
    // One point that cannot be projected drops the whole record.
    if (!x1 || !x2 || !x3)
        return std::nullopt;
    DrawMyLineArgs a;
    a.StarX = *x1;
    // Only the x values are moved. The y values go back as stored, with the current price range as
    // cHight and cLow.
    a.StarY = record.Y1;
    a.NowX = *x2;
    a.NowY = record.Y2;
    a.SecondX = *x3;
    a.SecondY = record.Y3;
    a.NowBtn = record.DrawButton;
    a.StarCur = record.BarA;
    a.NowCur = record.IntParam;
    a.ReDrawBit = 0;
    a.DrawNum = record.DrawKind;
    a.cHight = view.PriceTop;
    a.cLow = view.PriceBottom;
    a.gFen = &marketdata::GoldRatio;
    a.pFen = &marketdata::EighthRatio;
    a.Tools = StoredOptions(record);
    return a;
}

void rDrawLine(const DrawRecordList& DrawList, const ReplayView& view, ChartWindow& window) {
    platform::Picture& pPic1 = window.picture(ChartPicture::pPic1);
    // Slots are counted from 1 through DrawListSize inclusive. A slot with DrawKind 0 is empty and
    // is skipped.
    for (int i = 1; i <= DrawListSize; ++i) {
        const DrawRecord& record = DrawList.at(i);
        if (record.DrawKind == 0)
            continue;
        // A record that cannot be placed in this view is passed over; the others are still drawn.
        if (const auto args = ReplayArgs(record, view))
            window.DrawMyLine(*args, pPic1);
    }
}

void rDrawLine(const ChartState& state, ChartWindow& window) {
    // The width is read at call time, so the drawings follow the pane's current size.
    const double width = window.picture(ChartPicture::pPic1).ScaleWidth();
    rDrawLine(state.DrawList, replayViewOf(state, width), window);
}

bool ClearOneDraw(DrawRecordList& DrawList) {
    // Only a full list has its newest drawing in slot DrawCount itself.
    if (DrawRecord* newest = DrawList.slot(DrawList.DrawCount); newest && newest->DrawKind != 0) {
        newest->DrawKind = 0;
        return true;
    }
    // When the newest slot is missing or already empty, removeLast does the work and reports false
    // on an empty list.
    return DrawList.removeLast();
}

void ClearAllDraw(DrawRecordList& DrawList) {
    DrawList.clear();
}

} // namespace chart
