// The redraw of every command.
#include "chart/full_redraw.h"

#include "chart/chart_state.h"
#include "chart/chart_window_interface.h"

namespace chart {

void FullRedraw(ChartState& state, ChartWindow& window) {
    state.LowFanState = -2;
    state.HighFanState = -2;
    window.DoResize();
    window.rDrawLine();
    window.showState();
}

} // namespace chart
