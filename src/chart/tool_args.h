// DrawMyLine's arguments as a chart window fills them from its own fields.
#pragma once

#include "chart/chart_window_interface.h"

namespace chart {

struct ChartState;

// The price range in view as cHight and cLow, the ratio tables and the window's tool options; the points,
// button, bars, tool and store flag are left 0 for the caller.
DrawMyLineArgs WindowToolArgs(const ChartState& state);

} // namespace chart
