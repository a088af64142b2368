// Tool 18 "江恩尺": vertical lines every c bars from an anchor bar to the first at or past the right edge,
// across the price range in view, without labels; c is the window's ruler interval.
#include "chartdraw/chart_mapping.h"
#include "drawtools/pane_routines.h"
#include "drawtools/tool_table.h"
#include "platform/picture.h"

namespace drawtools {

namespace {

// An interval below 1 is the default 3, as at a view reset; it is drawn and stored so.
qint16 rulerInterval(qint16 c) {
    return c < 1 ? qint16(3) : c;
}

// The anchor x on the grid; without usable slots or anchor the ruler ends after its anchor line.
void ruler(platform::Picture& pane, float x, float w, qint16 c, float top, float bottom) {
    const float edge = float(pane.ScaleWidth());
    float previous = 0;
    for (int i = 0; i <= MaxTimeSteps && x + previous < edge; ++i) {
        const float offset = float(i) * float(c) * w;
        pane.Line(x + offset, bottom, x + offset, top);
        if (!advancesBySlots(w, x))
            return;
        previous = offset;
    }
}

void previewRuler(Preview& p) {
    const chart::ChartState& s = p.window;
    ruler(p.pane, chartdraw::SnapToSlot(p.a.NowX, p.slot), p.slot, rulerInterval(s.Tools.InputCyc),
          s.PriceTop, s.PriceBottom);
}

void finalRuler(Final& f) {
    const chart::ChartState& s = f.window;
    const float x = chartdraw::SnapToSlot(f.a.NowX, f.slot);
    const qint16 c = rulerInterval(f.a.Tools.InputCyc);
    ruler(f.pane, x, f.slot, c, s.PriceTop, s.PriceBottom);
    f.record.X2 = x;
    f.record.ParamValue = float(c);
}

} // namespace

const ToolBlocks GannRulerBlocks{previewRuler, nullptr, finalRuler, nullptr};

} // namespace drawtools
