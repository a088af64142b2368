// The automatic fans.
#include "chart/interaction/auto_fans.h"

#include "chart/chart_state.h"
#include "chart/chart_window_interface.h"
#include "chart/fan_line.h"
#include "chart/interaction/view_anchors.h"
#include "chartdraw/chart_mapping.h"

namespace chart {

namespace {

enum class Fan { Low, High };

// One routine serves both fans. The state picked here alone decides which look the press draws.
void drawFan(Fan fan, ChartState& s, platform::Color ColorText, ChartWindow& window) {
    qint16& state = fan == Fan::Low ? s.LowFanState : s.HighFanState;
    state = NextFanState(state);
    // The state moves on before the redraw. The redraw clears the previous look, so only the new
    // look is drawn on top.
    window.DoResize();
    platform::Picture& pPic1 = window.picture(ChartPicture::pPic1);
    pPic1.setAutoRedraw(true);
    // State 4 is the plain chart, so nothing is added after the redraw.
    if (state == 4)
        return;

    // The redraw's last step leaves any pen; the fans always draw the same way.
    pPic1.setForeColor(ColorText);
    pPic1.setDrawStyle(platform::Solid);
    pPic1.setDrawWidth(1);

    const double W = pPic1.ScaleWidth();
    const auto anchors = FindViewAnchors(s, W);
    // With no anchors, such as when no bars are loaded, the chart stays as the redraw left it.
    if (!anchors)
        return;
    const bool rising = fan == Fan::Low;
    const Anchor& pivot = rising ? anchors->low : anchors->high;
    const float slot = float(chartdraw::SlotWidth(W, s.BarsShown, s.BarsMargin));
    // State 0 spaces the rays by GannUnit, state 2 by BoDong.
    const float unit = state == 0 ? s.Tools.GannUnit : s.Tools.BoDong;
    DrawGannFan(GannRays, pivot.x, pivot.price, slot, unit, rising, s.PriceBottom, s.PriceTop, pPic1);
    if (state == 0) {
        // Only the first look adds a horizontal line to the right edge. It also adds a vertical
        // line: up to twice PriceTop for the low fan, and from price 0 to the pivot for the high
        // fan.
        pPic1.Line(pivot.x, pivot.price, W, pivot.price);
        if (rising)
            pPic1.Line(pivot.x, pivot.price, pivot.x, 2.0f * s.PriceTop);
        else
            pPic1.Line(pivot.x, 0, pivot.x, pivot.price);
    }
}

} // namespace

// Example: -2 gives 0, 0 gives 2, 2 gives 4, and 4 gives 6, which wraps to 0. Any state below -2
// also gives 0.
qint16 NextFanState(qint16 state) {
    const int next = int(state) + 2;
    return next > 4 || next < 0 ? 0 : qint16(next);
}

void LowFan(ChartState& state, platform::Color ColorText, ChartWindow& window) {
    drawFan(Fan::Low, state, ColorText, window);
}

void HighFan(ChartState& state, platform::Color ColorText, ChartWindow& window) {
    drawFan(Fan::High, state, ColorText, window);
}

} // namespace chart
