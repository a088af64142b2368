// Tool 6 "平行阻力网": a first click A and a drag from B to C. The base line runs through A and B; lines
// parallel to it at the horizontal spacing of C from it, and as many of the opposite slope through the same
// points on C's price, make a lattice of diamonds.
#include "drawtools/first_click_slope.h"
#include "drawtools/pane_routines.h"
#include "drawtools/tool_table.h"
#include "platform/picture.h"

#include <optional>

namespace drawtools {

namespace {

// A net is anchored only where the base line reaches C's price more than 10 twips right of the left edge.
constexpr double MinAnchorTwips = 10;
constexpr int NetHalf = 100; // parallels each side of the base line

void net(platform::Picture& pane, float StarX, float StarY, float NowX, float NowY, float SecondX,
         float SecondY) {
    const std::optional<float> slope = firstClickSlope(pane, StarX, StarY, SecondX, SecondY);
    if (!slope)
        return;
    const float k = *slope;
    DrawSlopeLine(pane, SecondX, SecondY, k);
    const float xr = StarX + (NowY - StarY) / k; // where the base line reaches C's price
    // A rising line that reaches it left of the edge gets no net either: a net anchored at |xr| would
    // leave the base line.
    if (!(xr > float(pane.twipsToUnitsX(MinAnchorTwips))))
        return;
    const float spacing = xr - NowX;
    for (int i = -NetHalf; i <= NetHalf; ++i) {
        const float x = xr + spacing * float(i);
        DrawSlopeLine(pane, x, NowY, k);
        DrawSlopeLine(pane, x, NowY, -k);
    }
}

void previewNet(Preview& p) {
    const MouseFunArgs& a = p.a;
    p.pane.setDrawStyle(platform::Solid);
    p.pane.Line(a.StarX, a.StarY, a.NowX, a.NowY);
    net(p.pane, a.StarX, a.StarY, a.NowX, a.NowY, a.SecondX, a.SecondY);
}

// Stored whatever the guards leave to draw.
void finalNet(Final& f) {
    const DrawMyLineArgs& a = f.a;
    f.pane.setDrawStyle(platform::Solid);
    net(f.pane, a.StarX, a.StarY, a.NowX, a.NowY, a.SecondX, a.SecondY);
}

} // namespace

const ToolBlocks ParallelNetBlocks{previewNet, nullptr, finalNet, nullptr};

} // namespace drawtools
