// Tool 16 "转折日": a vertical line at the press point labelled 0, and lines at every multiple of the
// dragged width to its right, whichever way the drag went, each labelled with its distance in bars, up to
// the first line at or past the right edge.
#include "chartdraw/chart_mapping.h"
#include "drawtools/pane_routines.h"
#include "drawtools/tool_table.h"
#include "platform/picture.h"
#include "platform/rounding.h"

#include <cmath>

namespace drawtools {

namespace {

// StarX as given (the press is on the grid already), NowX on the grid. A drag shorter than a slot, or no
// usable slot or anchor, leaves the base line alone.
void turningDays(platform::Picture& pane, float StarX, float NowX, float w, float cHight, float cLow) {
    pane.Line(StarX, 0, StarX, cHight);
    PrintBottomLabel(pane, StarX, cLow, 0);
    if (!advancesBySlots(w, StarX) || !std::isfinite(NowX))
        return;
    const float D = std::fabs(StarX - NowX);
    if (D < w)
        return;
    const float edge = float(pane.ScaleWidth());
    float previous = 0;
    for (int i = 1; i <= MaxTimeSteps && previous < edge; ++i) {
        const float x = D * float(i) + StarX;
        pane.Line(x, 0, x, cHight);
        // The bars of the line: a count beyond 32 bits leaves the line unlabelled.
        if (const auto bars = platform::toInt32(double(D / w * float(i))))
            PrintBottomLabel(pane, x, cLow, *bars);
        previous = x;
    }
}

void previewTurningDays(Preview& p) {
    const MouseFunArgs& a = p.a;
    turningDays(p.pane, a.StarX, chartdraw::SnapToSlot(a.NowX, p.slot), p.slot, a.cHight, a.cLow);
}

void finalTurningDays(Final& f) {
    const DrawMyLineArgs& a = f.a;
    const float NowX = chartdraw::SnapToSlot(a.NowX, f.slot);
    turningDays(f.pane, a.StarX, NowX, f.slot, a.cHight, a.cLow);
    f.record.X2 = NowX;
}

} // namespace

const ToolBlocks TurningDaysBlocks{previewTurningDays, nullptr, finalTurningDays, nullptr};

} // namespace drawtools
