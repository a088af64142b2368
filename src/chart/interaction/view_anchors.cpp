// The anchors of the bars in view.
#include "chart/interaction/view_anchors.h"

#include "chart/chart_state.h"
#include "chartdraw/chart_mapping.h"
#include "indicators/indicators.h"

#include <algorithm>

namespace chart {

std::optional<ViewAnchors> FindViewAnchors(const ChartState& s, double scaleWidth) {
    // Only loaded bars: a series shorter than the view would report -1, and the blank slots after the
    // newest bar (negative ScrollPos) a low of 0.
    const int barCount = s.BarCount();
    const int lastBar = chartdraw::LastBar(barCount, s.ScrollPos);
    const int first = std::max(1, lastBar - s.BarsShown + 1);
    const int last = std::min(lastBar, barCount);
    if (first > last)
        return std::nullopt;
    const int n = last - first + 1;
    const QString low = QStringLiteral("low");
    const QString high = QStringLiteral("high");

    const chartdraw::BarMapping map =
        chartdraw::MapBars(scaleWidth, barCount, s.BarsShown, s.BarsMargin, s.ScrollPos);
    ViewAnchors a;
    a.low.bar = indicators::SeriesLowBar(s.Bars, last, n, low);
    a.low.price = indicators::SeriesLow(s.Bars, last, n, low);
    a.low.x = float(map.x(a.low.bar));
    a.high.bar = indicators::SeriesHighBar(s.Bars, last, n, high);
    a.high.price = indicators::SeriesHigh(s.Bars, last, n, high);
    a.high.x = float(map.x(a.high.bar));
    return a;
}

} // namespace chart
