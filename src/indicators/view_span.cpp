// Where a procedure's bars lie in its pane, and the small helpers every indicator shares.
#include "indicators/indicator_values.h"

#include <algorithm>
#include <cmath>

namespace indicators {

namespace {
// View fields come from the window; bounding them keeps every loop short and every sum in range.
int bounded(qint64 v) {
    constexpr qint64 limit = 4 * qint64(MaxBars);
    return static_cast<int>(std::clamp(v, -limit, limit));
}
} // namespace

ViewSpan viewSpan(const IndicatorView& view, double scaleWidth) {
    ViewSpan s;
    s.F0 = bounded(qint64(view.BarCount) - view.BarsShown - view.ScrollPos);
    s.L = bounded(qint64(view.BarCount) - view.ScrollPos);
    const qint64 slotCount = qint64(view.BarsShown) + view.BarsMargin;
    if (slotCount != 0) {
        s.W = scaleWidth / double(slotCount);
        s.hasW = std::isfinite(s.W);
    }
    return s;
}

const KLineRec& viewBar(const IndicatorView& view, int i) {
    static const KLineRec emptyBar{};
    return i <= view.BarCount ? view.Bars.at(i) : emptyBar;
}

float Max3(float A, float B, float C) {
    const float m = A > B ? A : B;
    return C > m ? C : m;
}

float Min3(float A, float B, float C) {
    const float m = A < B ? A : B;
    return C < m ? C : m;
}

} // namespace indicators
