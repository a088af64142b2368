// The price-pane overlays and the volume averages: drawn over what the pane shows, in the range they are
// handed, never clearing it.
#include "indicators/drawing.h"
#include "indicators/indicator_values.h"
#include "indicators/indicators.h"

#include <algorithm>
#include <array>
#include <optional>

namespace indicators {

namespace {

ViewSpan scaleToRange(Picture& Pic, const IndicatorView& view, const ValueRange& range) {
    const ViewSpan s = viewSpan(view, Pic.ScaleWidth());
    // A flat range is refused by the picture; the old scale stays, as it always has.
    Pic.setScaleTopBottom(Pic.ScaleWidth(), range.TopValue, range.BottomValue);
    return s;
}

// The first k of from .. to whose v[k] is zero (zero = true) or not zero (zero = false), to + 1 when none.
int firstOf(const float* v, int from, int to, bool zero) {
    for (int k = from; k <= to; ++k)
        if ((v[k] == 0) == zero)
            return k;
    return to + 1;
}

void drawAverage(Picture& Pic, const IndicatorView& view, const ValueRange& range, int N, Color Colour1,
                 BarField field) {
    if (N <= 0)
        return;
    const ViewSpan s0 = viewSpan(view, Pic.ScaleWidth());
    const int F = s0.floor1();
    thread_local std::vector<float> ma;
    const AverageSpan span = movingAverages(view, F, s0.L, N, field, ma);
    if (view.DrawFlag != 1)
        return;
    const ViewSpan s = scaleToRange(Pic, view, range);
    if (!s.hasW)
        return;
    // A segment from each bar's average at the candle's slot to the next bar's, for the bars F .. L - 1
    // before the newest; a zero average interrupts the line. The segments that follow on from one another,
    // one polyline each: a bar's slot is one position whether it starts a segment or ends one.
    const int start = std::max(F, span.first);
    const int last = std::min({s.L - 1, MaxBars, view.BarCount - 1, span.last});
    if (last < start)
        return;
    ma.push_back(0.0f);                                            // past the last average computed, none
    const float* const average = ma.data() + (start - span.first); // bar i's at average[i - start]
    // A stretch of bars a .. b with averages draws the polyline through bars a .. b + 1, at slots from a's.
    const int end = last - start; // the last bar that starts a segment, as average[end]
    for (int a = firstOf(average, 0, end, false); a <= end;) {
        const int b = firstOf(average, a + 1, end, true) - 1; // its stretch, to the bar before the next zero
        Pic.SlotPolyline(s.W, start - F + 1 + a, average + a, b - a + 2, Colour1);
        a = firstOf(average, b + 1, end, false);
    }
}

} // namespace

void DrawExpma(Picture& Pic, const IndicatorView& view, const ValueRange& range, const ExpmaPeriods& periods,
               const IndicatorColours& colours) {
    const ViewSpan s0 = viewSpan(view, Pic.ScaleWidth());
    const Values E1 = computeExpma(view, s0.L, periods.ShortN);
    const Values E2 = computeExpma(view, s0.L, periods.LongN);
    if (view.DrawFlag != 1)
        return;
    const ViewSpan s = scaleToRange(Pic, view, range);
    if (!s.hasW)
        return;
    const int F = s.floor2();
    // Bar i one slot right of its candle; the last value drawn is bar BarCount - 1.
    SeriesLine shortLine(Pic, colours.Colour1), longLine(Pic, colours.Colour2);
    forEachBarInView(s, F, std::min<qint64>(s.L, qint64(view.BarCount) - 1), 1,
                     [&](int i, double x, double next) {
                         if (periods.ShortN > 0)
                             shortLine.segment(x, E1[size_t(i - 1)], next, E1[size_t(i)]);
                         if (periods.LongN > 0)
                             longLine.segment(x, E2[size_t(i - 1)], next, E2[size_t(i)]);
                     });
    shortLine.flush();
    longLine.flush();
}

void DrawMa(Picture& Pic, const IndicatorView& view, const ValueRange& range, int N, Color Colour1) {
    drawAverage(Pic, view, range, N, Colour1, BarField::Open);
}

void DrawVolMa(Picture& Pic, const IndicatorView& view, const ValueRange& range, int N, Color Colour1) {
    drawAverage(Pic, view, range, N, Colour1, BarField::Volume);
}

void DrawHighLowChannel(Picture& Pic, const IndicatorView& view, const ValueRange& range, int N,
                        const IndicatorColours& colours) {
    if (N < 1)
        return;
    const ViewSpan s0 = viewSpan(view, Pic.ScaleWidth());
    const int F = s0.floor1();
    const ChannelValues c = computeHighLowChannel(view, F, s0.L, N);
    if (view.DrawFlag != 1)
        return;
    const ViewSpan s = scaleToRange(Pic, view, range);
    if (!s.hasW)
        return;
    // One slot right of the candles; the last value drawn is bar BarCount - 1.
    SeriesLine upper(Pic, colours.Colour1), lower(Pic, colours.Colour2);
    forEachBarInView(s, F, std::min<qint64>(s.L, qint64(view.BarCount) - 1) - 1, 2,
                     [&](int i, double x, double next) {
                         if (c.UP[size_t(i)] == 0 || c.DN[size_t(i)] == 0)
                             return;
                         upper.segment(x, c.UP[size_t(i)], next, c.UP[size_t(i + 1)]);
                         lower.segment(x, c.DN[size_t(i)], next, c.DN[size_t(i + 1)]);
                     });
    upper.flush();
    lower.flush();
}

void DrawMidBands(Picture& Pic, const IndicatorView& view, const ValueRange& range, int N,
                  const IndicatorColours& colours) {
    if (N < 1)
        return;
    const ViewSpan s0 = viewSpan(view, Pic.ScaleWidth());
    const int F = s0.floor1();
    const BandValues b = computeMidBands(view, F, s0.L, N);
    if (view.DrawFlag != 1)
        return;
    const ViewSpan s = scaleToRange(Pic, view, range);
    if (!s.hasW)
        return;
    const Color lineColour[9] = {colours.Colour1, colours.Colour2, colours.Colour2,
                                 colours.Colour3, colours.Colour3, colours.Colour4,
                                 colours.Colour4, colours.Colour5, colours.Colour5};
    // Each bar's nine levels serve as the end of one segment and the start of the next.
    std::array<std::optional<SeriesLine>, 9> lines;
    for (int n = 0; n < 9; ++n)
        lines[size_t(n)].emplace(Pic, lineColour[n]);
    int levelsFor = -1;
    std::array<double, 9> M1{}, M2{};
    forEachBarInView(s, F, std::min<qint64>(s.L, qint64(view.BarCount) - 1) - 1, 2,
                     [&](int i, double x, double next) {
                         if (b.AH[size_t(i)] == 0 || b.AL[size_t(i)] == 0)
                             return;
                         M1 = levelsFor == i ? M2 : midBandLevels(b.AH[size_t(i)], b.AL[size_t(i)]);
                         M2 = midBandLevels(b.AH[size_t(i + 1)], b.AL[size_t(i + 1)]);
                         levelsFor = i + 1;
                         for (int n = 0; n < 9; ++n)
                             lines[size_t(n)]->segment(x, M1[size_t(n)], next, M2[size_t(n)]);
                     });
    for (auto& line : lines)
        line->flush();
}

void DrawTrendFit(Picture& Pic, const IndicatorView& view, const ValueRange& range, int N, Color Colour1) {
    if (N <= 0)
        return;
    // Scaled whatever DrawFlag says, which this overlay does not read.
    const ViewSpan s = scaleToRange(Pic, view, range);
    const int F = s.floor1();
    const Values V = computeTrendFit(view, F, std::min(s.L, view.BarCount - 1), N);
    if (!s.hasW)
        return;
    double P = viewBar(view, F).ClosePrice;
    SeriesLine line(Pic, Colour1);
    forEachBarInView(s, F, std::min<qint64>(s.L, qint64(view.BarCount) - 1), 1,
                     [&](int i, double x, double next) {
                         line.segment(x, P, next, V[size_t(i)]);
                         P = V[size_t(i)];
                     });
}

} // namespace indicators
