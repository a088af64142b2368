// Tool 14 "置位": from an anchor bar, fifteen bands between pairs of Gann natural-day counts (7 to 365
// bars), each crossed by nine rungs at the eighths of the price range and labelled with its odd index in
// the bottom text row; the set repeats every 360 bars until a band starts past the right edge.
#include "chartdraw/chart_mapping.h"
#include "drawtools/pane_routines.h"
#include "drawtools/tool_table.h"
#include "marketdata/number_series.h"
#include "platform/picture.h"

namespace drawtools {

namespace {

constexpr int CycleBars = 360;
constexpr int MaxCycles = MaxTimeSteps / CycleBars;

// The figure from the anchor x (already on the slot grid) and slot width w. Without usable slots or anchor
// the figure ends after the anchor line.
void naturalDays(platform::Picture& pane, float x, float w, float cHight, float cLow) {
    const float h = (cHight - cLow) / 8;
    pane.Line(x, cLow, x, cHight);
    if (!advancesBySlots(w, x))
        return;
    const float edge = float(pane.ScaleWidth());
    float lastFirst = 0; // the first line of the last band drawn
    for (int k = 0; k < MaxCycles && lastFirst < edge; ++k) {
        for (qint16 u = 1; u <= 29; u += 2) {
            const float q = float(CycleBars * k + marketdata::NaturalDays(u)) * w + x;
            const float p = float(CycleBars * k + marketdata::NaturalDays(qint16(u + 1))) * w + x;
            pane.Line(q, cLow, q, cHight);
            pane.Line(p, cLow, p, cHight);
            for (int j = 0; j <= 8; ++j) {
                const float y = cLow + float(j) * h;
                pane.Line(q, y, p, y);
            }
            PrintBottomLabel(pane, q, cLow, u);
            lastFirst = q;
        }
    }
}

void previewNaturalDays(Preview& p) {
    naturalDays(p.pane, chartdraw::SnapToSlot(p.a.NowX, p.slot), p.slot, p.a.cHight, p.a.cLow);
}

// The record keeps the anchor on the grid; the replay snaps its re-projected x again.
void finalNaturalDays(Final& f) {
    const float x = chartdraw::SnapToSlot(f.a.NowX, f.slot);
    naturalDays(f.pane, x, f.slot, f.a.cHight, f.a.cLow);
    f.record.X2 = x;
}

} // namespace

const ToolBlocks NaturalDaysBlocks{previewNaturalDays, nullptr, finalNaturalDays, nullptr};

} // namespace drawtools
