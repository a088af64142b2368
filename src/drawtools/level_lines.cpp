// Tools 10 "黄金分割", 11 "百份比" and 12 "七份图": price levels across the whole pane, each labelled with
// its price at the left edge. The left button of 10 and 11 divides the drag by a ratio table, their right
// button takes multiples of the release price; tool 12 adds (left) or takes away (right) sevenths of it.
#include "drawtools/pane_routines.h"
#include "drawtools/tool_table.h"
#include "marketdata/number_series.h"
#include "platform/picture.h"

#include <array>

namespace drawtools {

namespace {

using Ratios = std::array<float, 5>;

// A level runs from the left edge to the right one, whatever the x of the gesture.
void level(platform::Picture& pane, float v) {
    pane.Line(0, v, pane.ScaleWidth(), v);
    PrintLevelLabel(pane, 0, v, v);
}

// P, then R + r(j) x (P - R) with the first ratio nearest R, then R. Without a table only P and R.
void divisionLevels(platform::Picture& pane, float P, float R, const Ratios* r) {
    level(pane, P);
    if (r) {
        const float span = P - R;
        for (const float q : *r)
            level(pane, R + q * span);
    }
    level(pane, R);
}

// (k + r(j)) x R and (k - r(j)) x R about k = 0 to 3, then R. Levels at k - r(j) repeat those at
// (k - 1) + (1 - r(j)), the tables being symmetric: they are drawn twice, as are their labels.
void multipleLevels(platform::Picture& pane, float R, const Ratios* r) {
    if (r) {
        for (int k = 0; k <= 3; ++k) {
            for (const float q : *r) {
                level(pane, (float(k) + q) * R);
                level(pane, (float(k) - q) * R);
            }
        }
    }
    level(pane, R);
}

// R plus (or minus) u sevenths of R for u = 0 to 7, the seventh formed first.
void seventhLevels(platform::Picture& pane, float R, bool up) {
    const float seventh = R / 7;
    for (int u = 0; u <= 7; ++u)
        level(pane, up ? seventh * float(u) + R : R - seventh * float(u));
}

// The preview of the left button first shows the drag itself. The preview reads the shared tables; the
// final drawing the tables it is given (gFen, pFen).
template <const Ratios& r> void previewDivision(Preview& p) {
    p.pane.setDrawStyle(platform::Solid);
    p.pane.Line(p.a.StarX, p.a.StarY, p.a.NowX, p.a.NowY);
    divisionLevels(p.pane, p.a.StarY, p.a.NowY, &r);
}

template <const Ratios& r> void previewMultiples(Preview& p) {
    p.pane.setDrawStyle(platform::Solid);
    multipleLevels(p.pane, p.a.NowY, &r);
}

using Table = const Ratios* DrawMyLineArgs::*;

template <Table table> void finalDivision(Final& f) {
    f.pane.setDrawStyle(platform::Solid);
    divisionLevels(f.pane, f.a.StarY, f.a.NowY, f.a.*table);
}

template <Table table> void finalMultiples(Final& f) {
    f.pane.setDrawStyle(platform::Solid);
    multipleLevels(f.pane, f.a.NowY, f.a.*table);
}

template <bool up> void previewSevenths(Preview& p) {
    p.pane.setDrawStyle(platform::Solid);
    seventhLevels(p.pane, p.a.NowY, up);
}

template <bool up> void finalSevenths(Final& f) {
    f.pane.setDrawStyle(platform::Solid);
    seventhLevels(f.pane, f.a.NowY, up);
}

} // namespace

const ToolBlocks GoldenLevelsBlocks{
    previewDivision<marketdata::GoldRatio>, previewMultiples<marketdata::GoldRatio>,
    finalDivision<&DrawMyLineArgs::gFen>, finalMultiples<&DrawMyLineArgs::gFen>};
const ToolBlocks PercentLevelsBlocks{
    previewDivision<marketdata::EighthRatio>, previewMultiples<marketdata::EighthRatio>,
    finalDivision<&DrawMyLineArgs::pFen>, finalMultiples<&DrawMyLineArgs::pFen>};
const ToolBlocks SeventhLevelsBlocks{previewSevenths<true>, previewSevenths<false>, finalSevenths<true>,
                                     finalSevenths<false>};

} // namespace drawtools
