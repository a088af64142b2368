// Tool 3 "八格图": from a dragged price swing, a box cut into eight columns and eight rows, or a right
// triangle with its verticals at the thirds. The width in slots is the height over the view's price per
// slot, so the figure takes the same share of the pane's width as of its price range.
#include "drawtools/tool_table.h"
#include "platform/picture.h"

#include <cmath>

namespace drawtools {

namespace {

constexpr qint16 Square = 1;
constexpr qint16 Triangle = 2;

struct EightSquare {
    float StarX, StarY, NowX, NowY;
    qint16 shape;
    float cHight, cLow;
    int slotCount; // BarsShown + BarsMargin
    float slot;
};

// The far side's x: the press x plus the width in slots. The price per slot is signed (an upside-down chart
// extends the figure leftwards); a flat range, no slots or a width that cannot be formed keep the width 0.
float farSideOf(const EightSquare& e) {
    float w = 0;
    if (e.slotCount != 0) {
        const float unit = (e.cHight - e.cLow) / float(e.slotCount);
        if (unit != 0 && std::isfinite(unit)) {
            const float width = std::fabs(e.NowY - e.StarY) / unit;
            if (std::isfinite(width))
                w = width;
        }
    }
    const float xf = e.StarX + w * e.slot;
    return std::isfinite(xf) ? xf : e.StarX;
}

void drawEightSquare(const EightSquare& e, platform::Picture& pane) {
    if (e.shape != Square && e.shape != Triangle)
        return;
    const float xf = farSideOf(e);
    const float StarX = e.StarX, StarY = e.StarY, NowX = e.NowX, NowY = e.NowY;
    if (e.shape == Square) {
        // Between the release x and the far side, the two prices; the eighth division of each direction is
        // the far side and the press price's side.
        pane.Line(NowX, StarY, NowX, NowY);
        pane.Line(NowX, NowY, xf, NowY);
        pane.Line(NowX, StarY, xf, StarY);
        pane.Line(xf, NowY, xf, StarY);
        for (int i = 1; i <= 7; ++i) {
            const float x = NowX + float(i) * (xf - NowX) / 8.f;
            pane.Line(x, NowY, x, StarY);
            const float y = NowY + float(i) * (StarY - NowY) / 8.f;
            pane.Line(NowX, y, xf, y);
        }
    } else {
        // The right angle at (StarX, NowY); the release x plays no part.
        pane.Line(StarX, StarY, StarX, NowY);
        pane.Line(StarX, StarY, xf, NowY);
        pane.Line(StarX, NowY, xf, NowY);
        for (int i = 1; i <= 2; ++i) {
            const float x = StarX + float(i) * (xf - StarX) / 3.f;
            pane.Line(x, NowY + float(3 - i) * (StarY - NowY) / 3.f, x, NowY);
        }
    }
}

int slotsOf(const chart::ChartState& window) {
    return int(window.BarsShown) + int(window.BarsMargin);
}

// The rubber band from the press to the cursor, then the shape.
void previewEightSquare(Preview& p) {
    const MouseFunArgs& a = p.a;
    p.pane.Line(a.StarX, a.StarY, a.NowX, a.NowY);
    drawEightSquare({a.StarX, a.StarY, a.NowX, a.NowY, p.window.Tools.Draw8_3Kind, a.cHight, a.cLow,
                     slotsOf(p.window), p.slot},
                    p.pane);
}

// In the pen and mode the pane has: solid and persistent at a release.
void finalEightSquare(Final& f) {
    const DrawMyLineArgs& a = f.a;
    drawEightSquare(
        {a.StarX, a.StarY, a.NowX, a.NowY, a.Tools.Draw8_3Kind, a.cHight, a.cLow, slotsOf(f.window), f.slot},
        f.pane);
}

} // namespace

const ToolBlocks EightSquareBlocks{previewEightSquare, nullptr, finalEightSquare, nullptr};

} // namespace drawtools
