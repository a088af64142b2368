// The mouse routing of the price pane and the sub pane.
#include "chart/interaction/pane_mouse.h"

#include "chart/chart_commands.h"
#include "chart/chart_state.h"
#include "chart/chart_window_interface.h"
#include "chart/interaction/cursor_readout.h"
#include "chart/tool_args.h"
#include "chartdraw/chart_mapping.h"
#include "indicators/indicators.h"
#include "platform/number_text.h"
#include "platform/picture.h"
#include "platform/rounding.h"

#include <cmath>

namespace chart {

namespace {

constexpr int MaxSlot = 20000;
constexpr int ButtonRight = 2;
// The sub pane's vertical cross-hair line starts far below any indicator value.
constexpr double SubPaneLineBottom = -200000;

bool isTool(qint16 tool) {
    return tool >= 1 && tool <= 21;
}

chartdraw::BarMapping mappingOf(const ChartState& s, double scaleWidth) {
    return chartdraw::MapBars(scaleWidth, s.BarCount(), s.BarsShown, s.BarsMargin, s.ScrollPos);
}

} // namespace

int BarUnder(const ChartState& s, double scaleWidth, double x) {
    return mappingOf(s, scaleWidth).barAt(x);
}

float SnappedX(const ChartState& s, double scaleWidth, float x) {
    return chartdraw::SnapToSlot(x, float(mappingOf(s, scaleWidth).SlotWidth));
}

QString ContextMenuFor(const ChartMainWindow* main) {
    if (!main || main->isChecked(MenuArray::mnuDrawTools, 1))
        return {};
    if (main->isChecked(MenuArray::mnuCycleCalc1, 1) || main->isChecked(MenuArray::mnuCycleCalc1, 3))
        return QStringLiteral("mnuFaSong");
    if (main->isChecked(MenuArray::mnuGannChart, 1))
        return QStringLiteral("mnuFaTuBiao");
    return QStringLiteral("mnuAnalyse");
}

PaneMouse::PaneMouse(ChartState& state, const ChartShared& shared, ChartWindow& window)
    : s_(state), shared_(shared), window_(window) {}

qint16 PaneMouse::tool() const {
    return shared_.CurDrawTool;
}

void PaneMouse::openContextMenu(int Button) {
    if (Button != ButtonRight)
        return;
    ChartMainWindow* main = window_.MdiName();
    if (const QString menu = ContextMenuFor(main); !menu.isEmpty())
        main->PopupMenu(menu);
}

MouseFunArgs PaneMouse::previewArgs(float StarX, float StarY, float x, float y, int Button,
                                    qint16 NowCur) const {
    MouseFunArgs a;
    a.StarX = StarX;
    a.StarY = StarY;
    a.NowX = x;
    a.NowY = y;
    a.SecondX = s_.Mouse.FirstX; // the last release, or the first click of a two-click tool
    a.SecondY = s_.Mouse.FirstY;
    a.NowBtn = qint16(Button);
    a.NowCur = NowCur;
    a.cHight = s_.PriceTop;
    a.cLow = s_.PriceBottom;
    return a;
}

void PaneMouse::pPic1_MouseDown(int, float x, float y) {
    platform::Picture& pPic1 = window_.picture(ChartPicture::pPic1);
    const double width = pPic1.ScaleWidth();
    MouseTracking& m = s_.Mouse;
    m.DownBar = platform::clampInt16(BarUnder(s_, width, x));
    m.DownX = SnappedX(s_, width, x);
    m.DownY = y;
    if (isTwoClickTool(tool()) && m.SecondClick == 0) {
        // The first click fixes the point the rubber band starts from; what follows is transient.
        m.FirstX = m.DownX;
        m.FirstY = y;
        pPic1.setAutoRedraw(false);
        return;
    }
    m.Dragging = -1;
}

void PaneMouse::crossHair(float x, float y) {
    const platform::Color grid = shared_.ColorSet[ColorGrid];
    platform::Picture& pPic1 = window_.picture(ChartPicture::pPic1);
    pPic1.setAutoRedraw(false);
    pPic1.Cls();
    pPic1.Line(x, s_.PriceBottom, x, s_.PriceTop, grid);
    pPic1.Line(0, y, pPic1.ScaleWidth(), y, grid);
    pPic1.setAutoRedraw(true);

    // The same bar on the sub pane, whose scale may be of another width.
    platform::Picture& pPic2 = window_.picture(ChartPicture::pPic2);
    const double subX = chartdraw::XAcross(x, pPic1.ScaleWidth(), pPic2.ScaleWidth());
    pPic2.setAutoRedraw(false);
    pPic2.Cls();
    pPic2.Line(subX, SubPaneLineBottom, subX, std::fabs(pPic2.ScaleHeight()), grid);
    pPic2.setAutoRedraw(true);
}

void PaneMouse::pPic1_MouseMove(int Button, float x, float y) {
    platform::Picture& pPic1 = window_.picture(ChartPicture::pPic1);
    MouseTracking& m = s_.Mouse;
    if (s_.CrossCursor == 1)
        crossHair(x, y);
    if (s_.Tools.InputStrMode == 1)
        s_.Tools.InputStr1 = platform::numText(y, platform::NumberForm::Plain);

    const int bar = BarUnder(s_, pPic1.ScaleWidth(), x);
    m.CurBar = platform::clampInt16(bar);
    ShowCursorInfo(s_, shared_.ColorSet[ColorText], window_, bar, s_.BarCount(), x, y);
    m.LastCurBar = m.CurBar;

    if (const ChartMainWindow* main = window_.MdiName()) {
        const indicators::IndicatorView view{s_.Bars,      s_.BarCount(), s_.BarsShown,
                                             s_.ScrollPos, s_.BarsMargin, 1};
        const indicators::ValueRange range{s_.PriceTop, s_.PriceBottom};
        for (const int mode : {1, 2}) {
            if (main->isChecked(MenuArray::mnuMaCost1, mode))
                indicators::DrawMovingCost(pPic1, window_.picture(ChartPicture::pScale), view, range, bar,
                                           mode, shared_.ColorSet[ColorLine3]);
        }
    }

    if (isTwoClickTool(tool()) && m.SecondClick != 0) {
        // The rubber band from the first click; it leaves the pane transient until the next drawing.
        pPic1.setAutoRedraw(false);
        pPic1.Cls();
        pPic1.Line(m.FirstX, m.FirstY, x, y, shared_.ColorSet[ColorText]);
    }
    if (!isTool(tool()))
        return;
    if (m.Dragging != 0)
        window_.MouseFun(previewArgs(m.DownX, m.DownY, x, y, Button, m.CurBar), pPic1);
    m.ThirdX = m.FirstX;
    m.ThirdY = m.FirstY;
}

void PaneMouse::pPic1_MouseUp(int Button, float x, float y) {
    platform::Picture& pPic1 = window_.picture(ChartPicture::pPic1);
    MouseTracking& m = s_.Mouse;
    if (isTwoClickTool(tool()))
        m.SecondClick = qint16(~m.SecondClick);

    const int upBar = BarUnder(s_, pPic1.ScaleWidth(), x);
    m.UpBar = platform::clampInt16(upBar);
    if (upBar >= 1 && upBar <= MaxSlot)
        m.UpBarDate = s_.Bars.at(upBar).DateNum; // 0 for a slot after the newest bar

    // The menu opens without a nested loop: its command runs after this release, on the values set above.
    openContextMenu(Button);

    m.FirstX = x;
    m.FirstY = y;
    m.LastX = x;
    m.LastY = y;
    if (isTool(tool()) && m.Dragging != 0) {
        DrawMyLineArgs a = WindowToolArgs(s_);
        a.StarX = m.DownX;
        a.StarY = m.DownY;
        a.NowX = m.LastX;
        a.NowY = m.LastY;
        a.SecondX = m.ThirdX;
        a.SecondY = m.ThirdY;
        a.NowBtn = qint16(Button);
        a.StarCur = m.DownBar;
        a.NowCur = m.CurBar; // the bar of the last move
        a.ReDrawBit = 1;
        a.DrawNum = tool();
        window_.DrawMyLine(a, pPic1);
        endDrag(pPic1);
    }
    m.Dragging = 0;
}

void PaneMouse::pPic2_MouseDown(int, float x, float y) {
    s_.Mouse.DownX2 = x;
    s_.Mouse.DownY2 = y;
}

void PaneMouse::pPic2_MouseMove(int Button, float x, float y) {
    const MouseTracking& m = s_.Mouse;
    platform::Picture& pPic2 = window_.picture(ChartPicture::pPic2);
    platform::Picture& pScale2 = window_.picture(ChartPicture::pScale2);
    // The value under the pointer, rounded in double, so volumes beyond 32 bits print whole. It stands at
    // the top-left corner of the strip's scale, whatever range the sub chart or its grid gave it; where the
    // cycle toolbar covers that corner, at the sub pane's own top-left corner beside the strip, which the
    // toolbar never reaches.
    const QString value = platform::numText(platform::roundHalfEven(double(y)));
    const double labelWidth =
        std::abs(pScale2.TextWidth(value) / pScale2.ScaleWidth()) * pScale2.pixelWidth();
    const double labelHeight =
        std::abs(pScale2.TextHeight(value) / pScale2.ScaleHeight()) * pScale2.pixelHeight();
    const QRect label(0, 0, int(std::ceil(std::isfinite(labelWidth) ? labelWidth : 0)) + 1,
                      int(std::ceil(std::isfinite(labelHeight) ? labelHeight : 0)) + 1);
    const bool besideTheStrip = window_.coveredByToolbar(ChartPicture::pScale2).intersects(label);
    if (besideTheStrip) {
        // The last value goes; a tool's preview that follows draws on a clear layer as ever.
        pPic2.setAutoRedraw(false);
        pPic2.Cls();
        pPic2.setAutoRedraw(true);
    }
    // The sub pane maps no bar.
    if (isTool(tool()))
        window_.MouseFun(previewArgs(m.DownX2, m.DownY2, x, y, Button, 0), pPic2);
    pScale2.setAutoRedraw(false);
    pScale2.Cls();
    pScale2.setAutoRedraw(true);
    // In the text colour, as the price label: white would vanish on the default white background.
    platform::Picture& on = besideTheStrip ? pPic2 : pScale2;
    const platform::Color kept = on.ForeColor();
    on.setAutoRedraw(false);
    on.setForeColor(shared_.ColorSet[ColorText]);
    on.setCurrentX(on.ScaleLeft());
    on.setCurrentY(on.ScaleTop());
    on.Print(value);
    on.setAutoRedraw(true);
    if (besideTheStrip)
        on.setForeColor(kept);
}

void PaneMouse::pPic2_MouseUp(int Button, float, float) {
    // The menu's commands send the values of the last release and the last move on the price pane.
    openContextMenu(Button);
    // The sub pane's drag only ever previews: the release gives it up.
    if (isTool(tool()))
        endDrag(window_.picture(ChartPicture::pPic2));
}

void PaneMouse::endDrag(platform::Picture& pane) {
    // The drawing made, or the drag given up, its preview goes (the text under a final number, a rubber
    // band, a guide line): the pane shows what a redraw of the chart shows.
    pane.Refresh();
}

} // namespace chart
