// Tool 9 "份数回调带": horizontal bands between the start and the end price of a drag, at the start, the end
// and three fractions of the move, each labelled with its price at the start point's x.
#include "drawtools/pane_routines.h"
#include "drawtools/tool_table.h"
#include "platform/picture.h"

#include <array>

namespace drawtools {

namespace {

// The fraction sets of the option menu, by DrawPs 1 to 3. Set 1 is 0.66, not two thirds, though its
// caption reads 66.7.
constexpr std::array<std::array<double, 3>, 3> FractionSets{{
    {0.33, 0.5, 0.66},
    {0.375, 0.5, 0.625},
    {0.382, 0.5, 0.618},
}};

// The set of a DrawPs value; null for a value that names none, which draws no fraction levels.
const std::array<double, 3>* fractionSet(qint16 kind) {
    return kind >= 1 && kind <= 3 ? &FractionSets[size_t(kind - 1)] : nullptr;
}

// One level: the line from the start x to the end x, and its price to two decimals at the start x.
void level(platform::Picture& pane, float StarX, float NowX, float L) {
    pane.Line(StarX, L, NowX, L);
    PrintLevelLabel(pane, StarX, L, L);
}

// The fraction f of the move, measured from the end price back towards the start price; the product is
// formed in double and the level kept in single precision.
float fractionLevel(float StarY, float NowY, double f) {
    const float R = StarY - NowY;
    return float(double(NowY) + double(R) * f);
}

void fractions(platform::Picture& pane, float StarX, float StarY, float NowX, float NowY, qint16 kind) {
    if (const auto* set = fractionSet(kind))
        for (const double f : *set)
            level(pane, StarX, NowX, fractionLevel(StarY, NowY, f));
}

void previewBands(Preview& p) {
    const MouseFunArgs& a = p.a;
    p.pane.setDrawStyle(platform::Solid);
    p.pane.Line(a.StarX, a.StarY, a.NowX, a.NowY); // the rubber band
    level(p.pane, a.StarX, a.NowX, a.StarY);
    fractions(p.pane, a.StarX, a.StarY, a.NowX, a.NowY, p.window.Tools.DrawPsKind);
    level(p.pane, a.StarX, a.NowX, a.NowY);
}

void finalBands(Final& f) {
    const DrawMyLineArgs& a = f.a;
    f.pane.setDrawStyle(platform::Solid);
    level(f.pane, a.StarX, a.NowX, a.StarY);
    level(f.pane, a.StarX, a.NowX, a.NowY);
    fractions(f.pane, a.StarX, a.StarY, a.NowX, a.NowY, a.Tools.DrawPsKind);
}

} // namespace

// The right button opens the fraction-set menu (the table's mnuDrawPs).
const ToolBlocks FractionBandsBlocks{previewBands, nullptr, finalBands, nullptr};

} // namespace drawtools
