// Tool 7 "平衡叉": a first click A and a drag from B to C. The median runs from A through the midpoint M of
// B-C; the tines through B and C run parallel to it, and one more parallel beyond each tine at the same
// spacing.
#include "drawtools/first_click_slope.h"
#include "drawtools/pane_routines.h"
#include "drawtools/tool_table.h"
#include "platform/picture.h"

#include <optional>

namespace drawtools {

namespace {

void fork(platform::Picture& pane, float StarX, float StarY, float NowX, float NowY, float SecondX,
          float SecondY) {
    pane.setDrawStyle(platform::Solid);
    pane.Line(StarX, StarY, NowX, NowY);
    const float Mx = StarX + (NowX - StarX) / 2;
    const float My = StarY + (NowY - StarY) / 2;
    const std::optional<float> slope = firstClickSlope(pane, Mx, My, SecondX, SecondY);
    if (!slope)
        return;
    const float k = *slope;
    DrawSlopeLine(pane, SecondX, SecondY, k);
    if (k < 0) {
        // Anchored on C's price: B's tine at xb, the median at xb - h, C's tine at xb - 2h.
        const float xb = StarX + (NowY - StarY) / k;
        const float h = (xb - NowX) / 2;
        for (int i = -3; i <= 1; ++i)
            DrawSlopeLine(pane, xb + h * float(i), NowY, k);
    } else {
        // Anchored on M's price: B's tine at xb, the median at xb + h, C's tine at xb + 2h.
        const float xb = StarX + (My - StarY) / k;
        const float h = Mx - xb;
        for (int i = -1; i <= 3; ++i)
            DrawSlopeLine(pane, xb + h * float(i), My, k);
    }
}

// Preview and final drawing draw the same figure; the final one is stored whatever the guards leave.
void previewFork(Preview& p) {
    const MouseFunArgs& a = p.a;
    fork(p.pane, a.StarX, a.StarY, a.NowX, a.NowY, a.SecondX, a.SecondY);
}

void finalFork(Final& f) {
    const DrawMyLineArgs& a = f.a;
    fork(f.pane, a.StarX, a.StarY, a.NowX, a.NowY, a.SecondX, a.SecondY);
}

} // namespace

const ToolBlocks BalanceForkBlocks{previewFork, nullptr, finalFork, nullptr};

} // namespace drawtools
