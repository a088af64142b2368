// The places of a chart window's pictures: price pane and its scale strip, sub pane and its strip, time
// strip, the button under the strips and the two panels hanging on it. Pixels (15 twips to a pixel).
#pragma once

#include <QRect>
#include <QSize>

namespace chart {

// Sizes the window gives its controls when it creates them; the layout never changes the fixed ones
// (the strips' width, the time strip's height, the button and the two panels).
constexpr int ScaleStripWidth = 49; // pScale, pScale2
constexpr int TimeStripHeight = 25; // tScale
constexpr QSize Command1Size{49, 25};
constexpr QSize Picture1Size{113, 20}; // volatility-rate box
constexpr QSize Picture3Size{38, 217}; // cycle toolbar panel

// The two scale strips' font (宋体, a point size): the widest label the price read-out and the grids print,
// a price below 100,000 with three decimals and the blank of a non-negative number (" 88888.888"), stays
// inside the strip's fixed width.
constexpr double ScaleStripFontSize = 7;

struct PaneRects {
    QRect pScale, pPic1, pScale2, pPic2, tScale, Command1, Picture1, Picture3;
    bool pPic2Visible = false;    // pScale2 is shown with it
    bool Picture3Visible = false; // a hidden panel is not moved
    bool operator==(const PaneRects&) const = default;
};

// The places as the window creates them, before its first layout.
PaneRects InitialPaneRects();

// Lays the pictures out in the window's inner size for PaneMode 1 (price pane over the sub pane, 3 to 1) or
// any other value (price pane alone). A size that would be negative is not applied: that picture keeps its
// previous size (a minimised window, one narrower than the strips). A hidden sub pane keeps its last place.
PaneRects LayoutPanes(QSize inner, int PaneMode, const PaneRects& previous);

} // namespace chart
