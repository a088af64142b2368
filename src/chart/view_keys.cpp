// Zoom, scroll and price-range keys of a chart window.
#include "chart/view_keys.h"

#include "chart/chart_state.h"
#include "marketdata/quote_readers.h"
#include "platform/rounding.h"

#include <Qt>
#include <algorithm>
#include <cstdlib>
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

qint16 toShort(int value) {
    return qint16(std::clamp(value, -32768, 32767));
}

// BarsShown at least 1; ScrollPos between -(BarsShown + BarsMargin - 1) and BarCount - 1.
void bound(ChartState& s) {
    const int shown = std::max(int(s.BarsShown), 1);
    s.BarsShown = toShort(shown);
    const int lowest = -(shown + int(s.BarsMargin) - 1);
    const int highest = s.BarCount() - 1;
    int scroll = std::max(int(s.ScrollPos), lowest);
    scroll = std::min(scroll, highest);
    s.ScrollPos = toShort(scroll);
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
            s.BarsShown = toShort(int(platform::roundHalfEven(s.BarsShown / 2.0)));
            bound(s);
            upright = refit(s);
        }
        break;
    case KeyDown:
        if (s.BarsShown != count) {
            const int twice = 2 * int(s.BarsShown);
            s.BarsShown = toShort(twice > count ? count - 1 : twice);
            bound(s);
            upright = refit(s);
        }
        break;
    case KeyRight:
        if (count - int(s.ScrollPos) > 0) {
            s.ScrollPos = toShort(int(s.ScrollPos) - int(s.ScrollStep));
            bound(s);
            upright = refit(s);
        }
        break;
    case KeyLeft:
        if (std::abs(count - int(s.ScrollPos)) > int(s.BarsShown) + 1) {
            s.ScrollPos = toShort(int(s.ScrollPos) + int(s.ScrollStep));
            bound(s);
            upright = refit(s);
        }
        break;
    case KeyPageUp:
        // Widened the right way up, then turned back.
        if (invertPressed)
            swapRange(s);
        s.PriceTop = float(double(s.PriceTop) * 1.1);
        s.PriceBottom = float(double(s.PriceBottom) * 0.9);
        upright = true;
        break;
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
