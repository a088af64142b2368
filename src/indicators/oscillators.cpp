// The oscillators of the sub-chart pane: KDJ, RSI and MACD, each scaled to its own range and cleared first.
#include "indicators/drawing.h"
#include "indicators/indicator_values.h"
#include "indicators/indicators.h"
#include "platform/stroke_batch.h"

#include <algorithm>

namespace indicators {

void DrawKdj(Picture& Pic, const IndicatorView& view, int N, const IndicatorColours& colours) {
    if (N < 1)
        return; // the pane keeps what it showed
    const ViewSpan s = viewSpan(view, Pic.ScaleWidth());
    const KdjValues kdj = computeKdj(view, s.L, N);
    if (view.DrawFlag != 1)
        return;
    Pic.Cls();
    Pic.setScaleTopBottom(Pic.ScaleWidth(), 100, 0);
    Pic.setDrawStyle(platform::Dot);
    segment(Pic, 0, 50, Pic.ScaleWidth(), 50, fixed::Grey);
    segment(Pic, 0, 80, Pic.ScaleWidth(), 80, fixed::LightCyan);
    segment(Pic, 0, 20, Pic.ScaleWidth(), 20, fixed::LightRed);
    Pic.setDrawStyle(platform::Solid);
    if (!s.hasW)
        return;
    const int F = s.floor2();
    // Entry v belongs to bar v + N, placed at W x (N + v - F + 1).
    SeriesLine K(Pic, colours.Colour1), D(Pic, colours.Colour2), J(Pic, colours.Colour3);
    forEachBarInView(s, F, std::min<qint64>(s.L, view.BarCount) - N, N, [&](int v, double x, double next) {
        K.segment(x, kdj.K[size_t(v - 1)], next, kdj.K[size_t(v)]);
        D.segment(x, kdj.D[size_t(v - 1)], next, kdj.D[size_t(v)]);
        J.segment(x, kdj.J[size_t(v - 1)], next, kdj.J[size_t(v)]);
    });
    K.flush();
    D.flush();
    J.flush();
}

void DrawRsi(Picture& Pic, const IndicatorView& view, const RsiPeriods& periods,
             const IndicatorColours& colours) {
    const ViewSpan s = viewSpan(view, Pic.ScaleWidth());
    const int F = s.floor2();
    const Values R1 = computeRsi(view, F, s.L, periods.N1);
    const Values R2 = computeRsi(view, F, s.L, periods.N2);
    if (view.DrawFlag != 1)
        return;
    Pic.setScaleTopBottom(Pic.ScaleWidth(), 100, 0);
    Pic.setAutoRedraw(true);
    Pic.Cls();
    Pic.setDrawStyle(platform::Dot);
    segment(Pic, 0, 80, Pic.ScaleWidth(), 80, fixed::LightRed);
    segment(Pic, 0, 50, Pic.ScaleWidth(), 50, fixed::Green);
    segment(Pic, 0, 20, Pic.ScaleWidth(), 20, fixed::LightCyan);
    Pic.setDrawStyle(platform::Solid);
    if (!s.hasW)
        return;
    // Entry i belongs to bar i + 1, placed at W x (i - F + 2); the last segment ends at bar BarCount.
    SeriesLine first(Pic, colours.Colour1), second(Pic, colours.Colour2);
    forEachBarInView(s, F, std::min<qint64>(s.L, qint64(view.BarCount) - 1) - 1, 2,
                     [&](int i, double x, double next) {
                         if (periods.N1 > 0)
                             first.segment(x, R1[size_t(i)], next, R1[size_t(i + 1)]);
                         if (periods.N2 > 0)
                             second.segment(x, R2[size_t(i)], next, R2[size_t(i + 1)]);
                     });
    first.flush();
    second.flush();
}

MacdRange DrawMacd(Picture& Pic, const IndicatorView& view, const MacdPeriods& periods,
                   const IndicatorColours& colours) {
    const ViewSpan s = viewSpan(view, Pic.ScaleWidth());
    const std::optional<MacdValues> m = computeMacd(view, s.L, periods);
    if (!m)
        return MacdRange{};
    const int F = s.floor2();
    MacdRange range = macdRange(*m, F, s.L, view.BarCount);
    if (view.DrawFlag != 1)
        return range;
    range.scaled = Pic.setScaleTopBottom(Pic.ScaleWidth(), range.max, range.min);
    Pic.setAutoRedraw(true);
    Pic.Cls();
    const double spread = double(range.max) - range.min;
    Pic.setDrawStyle(platform::Dot);
    segment(Pic, 0, 0, Pic.ScaleWidth(), 0, fixed::Grey);
    segment(Pic, 0, 0.3 * spread, Pic.ScaleWidth(), 0.3 * spread, fixed::LightCyan);
    segment(Pic, 0, -0.3 * spread, Pic.ScaleWidth(), -0.3 * spread, fixed::LightRed);
    Pic.setDrawStyle(platform::Solid);
    if (!s.hasW)
        return range;
    // Bar i one slot right of its candle, at W x (i - F + 2); the last bar drawn is BarCount - 1. Bar by
    // bar: the DIF segment, the DEA segment, then the histogram bar over them, which the next bar's
    // segments cross again.
    platform::StrokeBatch strokes(Pic);
    const Color deaColour = Pic.ForeColor();
    forEachBarInView(s, F, std::min<qint64>(s.L, qint64(view.BarCount) - 1), 1,
                     [&](int i, double x, double next) {
                         strokes.Line(x, m->DIF[size_t(i - 1)], next, m->DIF[size_t(i)], colours.Colour2);
                         strokes.Line(x, m->DEA[size_t(i - 1)], next, m->DEA[size_t(i)], deaColour);
                         const float bar = m->BAR[size_t(i)];
                         strokes.Line(next, 0, next, bar, bar >= 0 ? fixed::LightRed : fixed::LightCyan);
                     });
    return range;
}

} // namespace indicators
