// The position and volume signals of the sub-chart pane: PBNS, BNS, the chaos oscillators and the lamps,
// each on its own fixed scale in a cleared pane.
#include "indicators/drawing.h"
#include "indicators/indicator_values.h"
#include "indicators/indicators.h"

#include <algorithm>

namespace indicators {

namespace {

// Code lines and lamps share their frame: fixed scale, cleared pane.
ViewSpan codeFrame(Picture& Pic, const IndicatorView& view, double top, double bottom) {
    Pic.setScaleTopBottom(Pic.ScaleWidth(), top, bottom);
    Pic.Cls();
    return viewSpan(view, Pic.ScaleWidth());
}

// A line of codes from bar F, one slot right of the candles, each bar's segment reaching the next bar's
// code; the last segment starts before L and `ahead` bars before the newest.
void drawCodeLine(Picture& Pic, const IndicatorView& view, const ViewSpan& s, int F, int ahead,
                  const Codes& V, Color colour) {
    SeriesLine line(Pic, colour);
    forEachBarInView(
        s, F, std::min<qint64>(s.L - 1, qint64(view.BarCount) - ahead), 1,
        [&](int i, double x, double next) { line.segment(x, V[size_t(i)], next, V[size_t(i + 1)]); });
}

// Which lamps a bar lights besides its line: the bottom one, the top one, or both joined by a bar.
enum class Lamp { None, Bottom, Top, Both };
Lamp lampOf(bool bottom, bool top) {
    return bottom ? (top ? Lamp::Both : Lamp::Bottom) : (top ? Lamp::Top : Lamp::None);
}

// Where a lamp procedure draws: its fixed scale, the heights of its bottom and top lamps, and the bar that
// joins them, drawn from `from` to `to`.
struct LampFrame {
    double top, bottom;
    double bottomLamp, topLamp;
    double from, to;
};

// The one body of both lamp procedures: the line of codes to bar L, and at each bar up to L the lamps it
// lights (lampAt(i)) over its segment, the next bar's segment over them.
template <typename LampAt>
void drawLamps(Picture& Pic, const IndicatorView& view, int F, const LampFrame& frame, const Codes& V,
               LampAt lampAt, const IndicatorColours& colours) {
    if (view.DrawFlag != 1)
        return;
    const ViewSpan s = codeFrame(Pic, view, frame.top, frame.bottom);
    if (!s.hasW)
        return;
    SeriesLine line(Pic, colours.Colour1);
    forEachBarInView(s, F, std::min<qint64>(s.L, qint64(view.BarCount) - 1), 1,
                     [&](int i, double x, double next) {
                         if (i < s.L)
                             line.segment(x, V[size_t(i)], next, V[size_t(i + 1)]);
                         const Lamp lamp = lampAt(i);
                         if (lamp == Lamp::None)
                             return;
                         line.flush();
                         if (lamp == Lamp::Bottom)
                             Pic.Circle(x, frame.bottomLamp, s.W / 2, colours.Colour2);
                         else if (lamp == Lamp::Top)
                             Pic.Circle(x, frame.topLamp, s.W / 2, colours.Colour3);
                         else
                             segment(Pic, x, frame.from, x, frame.to, colours.Colour2);
                     });
}

} // namespace

void DrawPbns(Picture& Pic, const IndicatorView& view, int N, const IndicatorColours& colours) {
    if (N <= 0)
        return;
    const ViewSpan s = viewSpan(view, Pic.ScaleWidth());
    if (!s.hasW)
        return; // no slot width: nothing at all, not even the frame
    // The frame is drawn whatever DrawFlag says.
    Pic.setScaleTopBottom(Pic.ScaleWidth(), 100, 0);
    Pic.setAutoRedraw(true);
    Pic.Cls();
    Pic.setDrawStyle(platform::Dot);
    segment(Pic, 0, 20, Pic.ScaleWidth(), 20, fixed::LightMagenta);
    segment(Pic, 0, 80, Pic.ScaleWidth(), 80, fixed::LightCyan);
    segment(Pic, 0, 50, Pic.ScaleWidth(), 50, fixed::Grey);
    Pic.setDrawStyle(platform::Solid);
    const int F = s.floor1();
    const PbnsValues p = computePbns(view, F, s.L, N);
    if (view.DrawFlag != 1)
        return;
    SeriesLine P(Pic, colours.Colour1), S(Pic, colours.Colour2);
    forEachBarInView(s, F, std::min<qint64>(s.L, view.BarCount) - 1, 1, [&](int i, double x, double next) {
        P.segment(x, p.P[size_t(i)], next, p.P[size_t(i + 1)]);
        S.segment(x, p.S[size_t(i)], next, p.S[size_t(i + 1)]);
    });
    P.flush();
    S.flush();
}

void DrawBns(Picture& Pic, const IndicatorView& view, int N, const IndicatorColours& colours) {
    if (N <= 0)
        return;
    const ViewSpan s0 = viewSpan(view, Pic.ScaleWidth());
    const int F = s0.floor1();
    const BnsValues b = computeBns(view, F, s0.L, N);
    if (view.DrawFlag != 1)
        return;
    Pic.setScaleTopBottom(Pic.ScaleWidth(), 3, -3);
    const ViewSpan s = viewSpan(view, Pic.ScaleWidth());
    if (!s.hasW)
        return;
    Pic.setAutoRedraw(true);
    Pic.Cls();
    segment(Pic, 0, 0, Pic.ScaleWidth(), 0, colours.Colour1);
    // Each box fills the slot right of its bar's candle.
    forEachBarInView(s, F, std::min<qint64>(s.L, view.BarCount) - 1, 1, [&](int i, double x, double next) {
        const float B = b.B[size_t(i)];
        if (b.A[size_t(i)] == 0 || B == 0)
            return;
        if (finite4(x, 0, next, B))
            Pic.FilledBox(x, 0, next, B, B > 0 ? colours.Colour2 : colours.Colour1);
    });
}

void DrawChaosAdd(Picture& Pic, const IndicatorView& view) {
    const ViewSpan s0 = viewSpan(view, Pic.ScaleWidth());
    const int F = s0.floor2();
    const Codes V = computeChaosAdd(view, F, s0.L);
    if (view.DrawFlag != 1)
        return;
    const ViewSpan s = codeFrame(Pic, view, 6, 2);
    if (!s.hasW)
        return;
    // Ends at bar BarCount - 1, or at L when the view is scrolled back.
    drawCodeLine(Pic, view, s, F, 2, V, Pic.ForeColor());
}

void DrawChaosAddSub(Picture& Pic, const IndicatorView& view) {
    const ViewSpan s0 = viewSpan(view, Pic.ScaleWidth());
    const int F = s0.floor2();
    const Codes V = computeChaosAddSub(view, F, s0.L);
    if (view.DrawFlag != 1)
        return;
    const ViewSpan s = codeFrame(Pic, view, 5, -2);
    if (!s.hasW)
        return;
    drawCodeLine(Pic, view, s, F, 1, V, fixed::LightYellow);
}

void DrawSignalLamps(Picture& Pic, const IndicatorView& view, const IndicatorColours& colours) {
    const ViewSpan s = viewSpan(view, Pic.ScaleWidth());
    const int F = s.floor2();
    const LampCodes c = computeSignalLamps(view, F, s.L);
    // The close in the top fifth lights the bottom lamp, the open in the bottom fifth the top one.
    drawLamps(
        Pic, view, F, LampFrame{11, 1, 2, 10, 2, 10}, c.S,
        [&c](int i) { return lampOf(c.C[size_t(i)] == 1, c.O[size_t(i)] == 5); }, colours);
}

void DrawIndicatorLamps(Picture& Pic, const IndicatorView& view, const IndicatorColours& colours) {
    const ViewSpan s = viewSpan(view, Pic.ScaleWidth());
    const int F = s.floor2();
    const IndicatorLampCodes c = computeIndicatorLamps(view, F, s.L);
    // Smoothed codes of 2 for both the open and the close light the bottom lamp, of 4 the top one, a 2 and
    // a 4 the bar between them.
    drawLamps(
        Pic, view, F, LampFrame{10, -5, -4, 9, 9, -4}, c.V,
        [&c](int i) {
            const int SO = c.SO[size_t(i)], SC = c.SC[size_t(i)];
            if ((SO != 2 && SO != 4) || (SC != 2 && SC != 4))
                return Lamp::None;
            return SO == SC ? lampOf(SO == 2, SO == 4) : Lamp::Both;
        },
        colours);
}

} // namespace indicators
