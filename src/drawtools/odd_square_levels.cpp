// Tool 15 "图显图表": full-width price levels at 1, 9, 25, 49, ... (the odd squares) times the price step
// from the mouse price, upward for a positive step and downward for a negative one, while they lie strictly
// inside a range about the view.
#include "chartdraw/chart_mapping.h"
#include "drawtools/pane_routines.h"
#include "drawtools/tool_table.h"
#include "marketdata/number_series.h"
#include "platform/picture.h"

namespace drawtools {

namespace {

constexpr qint16 LastLevel = 14999; // the last k OddNumber defines

// Levels Y + OddNumber(k)^2 x S, the square in double and the level in single precision, for k from 0
// while strictly between `low` and `high`. A step of 0 or not finite draws nothing.
void oddSquareLevels(platform::Picture& pane, float S, float Y, float low, float high) {
    if (!advancesByPrice(S, Y))
        return;
    const double width = pane.ScaleWidth();
    for (qint16 k = 0; k <= LastLevel; ++k) {
        const double odd = marketdata::OddNumber(k);
        const float level = float(double(Y) + odd * odd * double(S));
        if (!(level > low && level < high))
            return;
        pane.Line(0, level, width, level);
    }
}

// The preview's range reaches to twice the top, the final drawing's to the top itself.
void previewOddSquares(Preview& p) {
    const MouseFunArgs& a = p.a;
    oddSquareLevels(p.pane, p.window.Tools.BoDong, a.NowY, a.cLow / 2, a.cHight * 2);
}

// Only the stored point 2 is on the slot grid; the levels take no x.
void finalOddSquares(Final& f) {
    const DrawMyLineArgs& a = f.a;
    oddSquareLevels(f.pane, a.Tools.BoDong, a.NowY, a.cLow / 2, a.cHight);
    f.record.X2 = chartdraw::SnapToSlot(a.NowX, f.slot);
}

} // namespace

const ToolBlocks OddSquareLevelsBlocks{previewOddSquares, nullptr, finalOddSquares, nullptr};

} // namespace drawtools
