// The redraw that ends every command on a chart window and follows every resize of it.
#pragma once

namespace chart {

struct ChartState;
class ChartWindow;

// The automatic fans go back to before their first look (a press then shows the first look again), the
// window redraws (DoResize) and replays its stored drawings (rDrawLine), and the controls show whatever the
// command changed in the state (the rate after a view key, the caption after a load).
void FullRedraw(ChartState& state, ChartWindow& window);

} // namespace chart
