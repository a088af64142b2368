// Zoom, scroll and price-range keys of a chart window.
#include "chart/view_keys.h"

#include "chart/chart_state.h"
#include "marketdata/quote_readers.h"
#include "platform/rounding.h"

#include <Qt>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <utility>

namespace chart {

namespace {

// The visible price range and largest volume from the bars in view. An empty series keeps the frame the
// load gave it (false).
bool refit(ChartState& s) {
    if (s.BarCount() == 0)
        return false;
    const auto stats = marketdata::RangeStats(s.Bars, s.BarCount(), s.ScrollPos, s.BarsShown);
    s.PriceTop = stats.MaxHigh;
    s.PriceBottom = stats.MinLow;
    s.VolMax = stats.MaxVol;
    return true;
}

// BarsShown at least 1; ScrollPos between -(BarsShown + BarsMargin - 1) and BarCount - 1.
void bound(ChartState& s) {
    const int shown = std::max(int(s.BarsShown), 1);
    s.BarsShown = platform::clampInt16(shown);
    const int lowest = -(shown + int(s.BarsMargin) - 1);
    const int highest = s.BarCount() - 1;
    int scroll = std::max(int(s.ScrollPos), lowest);
    scroll = std::min(scroll, highest);
    s.ScrollPos = platform::clampInt16(scroll);
}

bool fitsFloat(double value) {
    return std::abs(value) <= double(std::numeric_limits<float>::max()); // false for NaN too
}

void swapRange(ChartState& s) {
    std::swap(s.PriceTop, s.PriceBottom);
}

} // namespace

int viewKeyOf(int qtKey) {
    switch (qtKey) {
    case Qt::Key_Space:
        return KeySpace;
    case Qt::Key_PageUp:
        return KeyPageUp;
    case Qt::Key_PageDown:
        return KeyPageDown;
    case Qt::Key_End:
        return KeyEnd;
    case Qt::Key_Home:
        return KeyHome;
    case Qt::Key_Left:
        return KeyLeft;
    case Qt::Key_Up:
        return KeyUp;
    case Qt::Key_Right:
        return KeyRight;
    case Qt::Key_Down:
        return KeyDown;
    default:
        return 0;
    }
}

bool applyViewKey(ChartState& s, int AscCode, bool invertPressed) {
    const int count = s.BarCount();
    // Whether the range in the state is now upright (fresh from a refit, or widened) and is to be turned
    // upside down when the button is pressed. A range left as it was already shows as the button says;
    // turning it again would put the chart the other way up while the button stays as it is.
    bool upright = false;
    switch (AscCode) {
    case KeyUp:
        if (count != s.BarsShown || count > 200) {
            s.BarsShown = platform::clampInt16(int(platform::roundHalfEven(s.BarsShown / 2.0)));
            bound(s);
            upright = refit(s);
        }
        break;
    case KeyDown:
        if (s.BarsShown != count) {
            const int twice = 2 * int(s.BarsShown);
            s.BarsShown = platform::clampInt16(twice > count ? count - 1 : twice);
            bound(s);
            upright = refit(s);
        }
        break;
    case KeyRight:
        if (count - int(s.ScrollPos) > 0) {
            s.ScrollPos = platform::clampInt16(int(s.ScrollPos) - int(s.ScrollStep));
            bound(s);
            upright = refit(s);
        }
        break;
    case KeyLeft:
        if (std::abs(count - int(s.ScrollPos)) > int(s.BarsShown) + 1) {
            s.ScrollPos = platform::clampInt16(int(s.ScrollPos) + int(s.ScrollStep));
            bound(s);
            upright = refit(s);
        }
        break;
    case KeyPageUp: {
        // Widened the right way up, then turned back. A range whose next widening would leave the float
        // range stays as it is: an infinite end would blank the chart and never refit to a number.
        if (invertPressed)
            swapRange(s);
        const double top = double(s.PriceTop) * 1.1;
        const double bottom = double(s.PriceBottom) * 0.9;
        if (fitsFloat(top) && fitsFloat(bottom)) {
            s.PriceTop = float(top);
            s.PriceBottom = float(bottom);
        }
        upright = true;
        break;
    }
    case KeyPageDown:
        upright = refit(s);
        break;
    case KeyHome:
    case KeyEnd:
    case KeySpace:
        break;
    default:
        return false;
    }
    if (invertPressed && upright)
        swapRange(s);
    return true;
}

} // namespace chart
