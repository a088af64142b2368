// The full redraw of one chart window: layout, K-line style, sub chart, overlay, price grids, GannUnit and
// month separators, as a function over the window's state, its pictures, the settings and the colours.
#pragma once

#include "chart/chart_settings.h"
#include "chart/chart_state.h"
#include "chart/chart_window_interface.h"
#include "chart/redraw/sub_charts.h"

namespace chart {

// Redraws the window from its state: the window lays its pictures out first, then they are drawn. Writes
// only state.Tools.GannUnit (kept when BarsShown is 0). Processes no window events: the caller repaints
// its widgets afterwards.
void DoResize(ChartState& state, const SysSet& settings, const ColorTable& ColorSet, ChartWindow& window);

// Step 3 alone: the sub chart for SubSel on pPic2, and the range it recorded.
SubRange DrawSubChart(const ChartState& state, const SysSet& settings, const ColorTable& ColorSet,
                      platform::Picture& pPic2);

} // namespace chart
