// Routines several tools share: the line of a slope through a point across the pane (tools 5, 6, 7), the
// label of a price level (tools 8 to 12), and the guards of the loops that step across the pane.
#pragma once

#include <cmath>

namespace platform {
class Picture;
}

namespace drawtools {

// The line of slope k (price per pane unit) through (x, y), from where it reaches price 0 to the pane's
// edge on the side where its price grows: the right edge for k > 0, the left edge for k < 0. Price 0 lies
// outside the view, so the line crosses the whole visible pane. In ForeColor and the current pen, in
// single precision. Nothing for k = 0 or a point or slope that is not finite.
void DrawSlopeLine(platform::Picture& pane, float x, float y, float k);

// How many decimals a level label keeps.
enum class LabelDecimals { Two = 100, Three = 1000 };

// The label of a level: value times 100 (or 1000), formed in double, rounded half to even and divided
// back, printed in the pane form with its top-left corner at (x, y), ending with a line break. When the
// rounded value does not fit 32 bits the label is left out (the position is still set).
void PrintLevelLabel(platform::Picture& pane, double x, double y, double value,
                     LabelDecimals decimals = LabelDecimals::Two);

// The label of a time line: the whole number `value` in the pane form with its top-left corner on the line
// at x, in the bottom text row of the pane (one text line above cLow on screen).
void PrintBottomLabel(platform::Picture& pane, double x, double cLow, long long value);

// The most steps a time tool takes across the pane from its anchor: more slots than any view holds (65,534)
// plus the longest series (20,000 bars) on either side, so a real anchor always reaches the edge first, and a
// far-off one (a figure scrolled away, a slot of a millionth) still ends.
constexpr int MaxTimeSteps = 1 << 17;

// Whether a tool's loop may take another step. A step in slots or in time must be positive; a step in price
// may be negative (the tools that step by it then draw downward) but not 0. Neither may be infinite or
// NaN, nor may the place the loop starts from: such a loop would never reach its end.
inline bool advancesBySlots(double step, double anchor = 0) {
    return step > 0 && std::isfinite(step) && std::isfinite(anchor);
}
inline bool advancesByPrice(double step, double anchor = 0) {
    return step != 0 && std::isfinite(step) && std::isfinite(anchor);
}

} // namespace drawtools
