// The lowest low and the highest high of the bars in view, with their bars and positions: the pivots of
// the automatic fans and the end points of the cycle toolbar's objects.
#pragma once

#include <optional>

namespace chart {

struct ChartState;

struct Anchor {
    int bar = 0;     // the earliest bar that holds the price
    float price = 0; // its low or high
    float x = 0;     // chartdraw::BarMapping::x(bar) on the price pane
};

struct ViewAnchors {
    Anchor low;
    Anchor high;
};

// Searches the loaded bars of the view, max(1, LastBar - BarsShown + 1) to min(LastBar, BarCount), through
// the series searches; `scaleWidth` is the price pane's. Empty when the view holds no loaded bar.
std::optional<ViewAnchors> FindViewAnchors(const ChartState& state, double scaleWidth);

} // namespace chart
