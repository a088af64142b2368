// The automatic Gann fans: each press redraws the chart and steps one fan through its three looks, the
// eleven rays from the lowest low (LowFan) or the highest high (HighFan) of the view on GannUnit with a
// horizontal and a vertical line through the pivot, the rays on BoDong, and the plain chart.
#pragma once

#include "platform/picture.h"

#include <QtGlobal>

namespace chart {

struct ChartState;
class ChartWindow;

// The state after a press: two further, back to 0 past 4 or below 0 (Form_Resize leaves -2).
qint16 NextFanState(qint16 state);

// One press: the state advances, the window redraws (DoResize), and the fan of the new state is drawn on
// the price pane, solid in ColorText and persistent. A view without loaded bars draws no fan.
void LowFan(ChartState& state, platform::Color ColorText, ChartWindow& window);
void HighFan(ChartState& state, platform::Color ColorText, ChartWindow& window);

} // namespace chart
