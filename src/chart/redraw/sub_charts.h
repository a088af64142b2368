// The sub charts as the redraw calls them: each sub chart of the key catalogue with the procedure that draws
// it on the sub pane from the window's state, settings and colours.
#pragma once

#include "chart/chart_keys.h"
#include "chart/chart_settings.h"
#include "indicators/indicator_types.h"

namespace chart {

struct ChartState;

// The range a sub chart scaled its pane to, or none (no sub chart, or a flat range the pane refused): the
// sub-pane grid is drawn only over a range the pane really has.
struct SubRange {
    float SubRangeTop = 0;
    float SubRangeBottom = 0;
    bool valid = false;
};

// Draws a sub chart on pPic2 from the window's state, settings and colours, and says what range it scaled
// the pane to.
using SubChartProcedure = SubRange (*)(platform::Picture& pPic2, const ChartState& state,
                                       const SysSet& settings, const ColorTable& colours);

// The procedure of a sub chart; nullptr for one that leaves the pane as it was ("乖离率").
SubChartProcedure subChartProcedure(SubChart chart);

// What every indicator procedure is handed: the window's view of its series, and the line colours
// ColorLine1 onward.
indicators::IndicatorView indicatorViewOf(const ChartState& state);
indicators::IndicatorColours lineColoursOf(const ColorTable& colours);

} // namespace chart
