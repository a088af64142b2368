// The view keys of a chart window: zoom (Up, Down), scroll (Left, Right), widening the price range
// (Page Up) and refitting it (Page Down), as logic on the window's state.
#pragma once

namespace chart {

struct ChartState;

// The key codes the chart window's key handler passes (the window system's virtual keys).
enum ViewKey {
    KeySpace = 32,
    KeyPageUp = 33,
    KeyPageDown = 34,
    KeyEnd = 35,
    KeyHome = 36,
    KeyLeft = 37,
    KeyUp = 38,
    KeyRight = 39,
    KeyDown = 40,
};

// The view key of a Qt key code (Qt::Key), 0 for any other key.
int viewKeyOf(int qtKey);

// Applies one view key to the state. `invertPressed`: the main window's "K线倒置" button is down, so the
// range ends up upside down. BarsShown stays 1 or more and ScrollPos within -(BarsShown + BarsMargin - 1)
// and BarCount - 1, so at least one slot of the series stays in view. False for a key that is no view key:
// nothing changed and nothing is to be redrawn. True: the caller sets the default rate and redraws.
bool applyViewKey(ChartState& state, int AscCode, bool invertPressed);

} // namespace chart
