// Tool 8 "江恩圆弧": circles round the press point, the drag's length as the base radius and fifteen
// golden-section multiples of it, each labelled with its multiple at its rightmost point; the centre's price
// is labelled at the left edge.
#include "drawtools/pane_routines.h"
#include "drawtools/tool_table.h"
#include "marketdata/number_series.h"
#include "platform/picture.h"

#include <array>
#include <cmath>

namespace drawtools {

namespace {

// The base radius in horizontal units: the price part of the drag counts as if the visible price range
// spanned the pane's width. An empty (or unusable) range counts nothing of the price.
float baseRadius(const platform::Picture& pane, float StarX, float StarY, float NowX, float NowY,
                 float cHight, float cLow) {
    float K = float(pane.ScaleWidth()) / (cHight - cLow);
    if (!std::isfinite(K))
        K = 0;
    const double dx = StarX - NowX;
    const double dy = (StarY - NowY) * K;
    return float(std::sqrt(dx * dx + dy * dy));
}

void arcs(platform::Picture& pane, float StarX, float StarY, float NowX, float NowY, float cHight, float cLow,
          const std::array<float, 5>* ratios) {
    pane.setDrawStyle(platform::Solid);
    const float R = baseRadius(pane, StarX, StarY, NowX, NowY, cHight, cLow);
    pane.Circle(StarX, StarY, R, pane.ForeColor());
    PrintLevelLabel(pane, 0, StarY, StarY, LabelDecimals::Three);
    if (!ratios)
        return;
    // Multiples i + r(j): the base radius itself is drawn above; 2 and 3 are not.
    for (int i = 0; i <= 2; ++i) {
        for (const float r : *ratios) {
            const float m = float(i) + r;
            const float radius = m * R;
            pane.Circle(StarX, StarY, radius, pane.ForeColor());
            PrintLevelLabel(pane, StarX + radius, StarY, m, LabelDecimals::Three);
        }
    }
}

void previewArcs(Preview& p) {
    const MouseFunArgs& a = p.a;
    arcs(p.pane, a.StarX, a.StarY, a.NowX, a.NowY, a.cHight, a.cLow, &marketdata::GoldRatio);
}

void finalArcs(Final& f) {
    const DrawMyLineArgs& a = f.a;
    arcs(f.pane, a.StarX, a.StarY, a.NowX, a.NowY, a.cHight, a.cLow, a.gFen);
}

} // namespace

const ToolBlocks GannArcBlocks{previewArcs, nullptr, finalArcs, nullptr};

} // namespace drawtools
