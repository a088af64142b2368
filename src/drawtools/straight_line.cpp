// Tool 5 "直线": a trend line through the press and the release point, extended across the pane, and with
// the right button a parallel to the last sloped line previewed, through the press point.
#include "drawtools/pane_routines.h"
#include "drawtools/tool_table.h"
#include "platform/picture.h"

#include <cmath>

namespace drawtools {

namespace {

// A line counts as sloped from 0.001 in price and 10 twips across; closer, it is drawn horizontal,
// vertical, or both (a cross at the end point).
constexpr double MinRise = 0.001;
constexpr double MinRunTwips = 10;

// Draws the line through (StarX, StarY) and (NowX, NowY); returns its slope, or 0 when it was drawn
// horizontal or vertical.
float lineRule(platform::Picture& pane, float StarX, float StarY, float NowX, float NowY, float cHight,
               float cLow) {
    pane.setDrawStyle(platform::Solid);
    const float rise = std::fabs(StarY - NowY);
    const float run = std::fabs(StarX - NowX);
    const double minRun = pane.twipsToUnitsX(MinRunTwips);
    if (double(rise) >= MinRise && double(run) >= minRun) {
        float k = (NowY - StarY) / (NowX - StarX);
        if (!std::isfinite(k))
            k = 0;
        DrawSlopeLine(pane, NowX, NowY, k);
        return k;
    }
    if (double(rise) < MinRise)
        pane.Line(0, NowY, pane.ScaleWidth(), NowY);
    if (double(run) < minRun)
        pane.Line(NowX, cLow, NowX, cHight);
    return 0;
}

void previewLine(Preview& p) {
    const MouseFunArgs& a = p.a;
    p.window.Tools.LastSlope = lineRule(p.pane, a.StarX, a.StarY, a.NowX, a.NowY, a.cHight, a.cLow);
}

void finalLine(Final& f) {
    const DrawMyLineArgs& a = f.a;
    lineRule(f.pane, a.StarX, a.StarY, a.NowX, a.NowY, a.cHight, a.cLow);
}

// The parallel: with a remembered slope the second point becomes the point one slot right of the press
// on that slope (and is stored so, since the slope is not); without one, the drag's own slope. A slope
// of 0 or none (a drag without extent) draws nothing.
void finalParallel(Final& f) {
    const DrawMyLineArgs& a = f.a;
    float NowX = a.NowX, NowY = a.NowY;
    if (a.Tools.LastSlope != 0) {
        if (const float x = a.StarX + f.slot; std::isfinite(x))
            NowX = x;
        if (const float y = a.StarY + a.Tools.LastSlope * f.slot; std::isfinite(y))
            NowY = y;
    }
    float k = (NowY - a.StarY) / (NowX - a.StarX);
    if (!std::isfinite(k))
        k = 0;
    f.pane.setDrawStyle(platform::Solid);
    DrawSlopeLine(f.pane, a.StarX, a.StarY, k);
    f.record.X2 = NowX;
    f.record.Y2 = NowY;
}

} // namespace

const ToolBlocks StraightLineBlocks{previewLine, nullptr, finalLine, finalParallel};

} // namespace drawtools
