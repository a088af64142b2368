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
    for (int i = F; i <= std::min(s.L - 1, MaxBars); ++i) {
        const double k = i - F + 1;
        if (k > view.BarCount - F)
            break;
        P.segment(s.W * k, p.P[size_t(i)], s.W * (k + 1), p.P[size_t(i + 1)]);
        S.segment(s.W * k, p.S[size_t(i)], s.W * (k + 1), p.S[size_t(i + 1)]);
    }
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
    for (int i = F; i <= std::min(s.L - 1, MaxBars); ++i) {
        const double k = i - F + 1;
        if (k > view.BarCount - F)
            break;
        const float B = b.B[size_t(i)];
        if (b.A[size_t(i)] == 0 || B == 0)
            continue;
        const double x1 = s.W * k, x2 = s.W * (k + 1);
        if (finite4(x1, 0, x2, B))
            Pic.FilledBox(x1, 0, x2, B, B > 0 ? colours.Colour2 : colours.Colour1);
    }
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
    SeriesLine line(Pic, Pic.ForeColor());
    for (int i = F; i <= std::min(s.L, MaxBars); ++i) {
        const double k = i - F + 1;
        if (k >= view.BarCount - F)
            break;
        if (i < s.L)
            line.segment(s.W * k, V[size_t(i)], s.W * (k + 1), V[size_t(i + 1)]);
    }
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
    SeriesLine line(Pic, fixed::LightYellow);
    for (int i = F; i <= std::min(s.L, MaxBars); ++i) {
        const double k = i - F + 1;
        if (k > view.BarCount - F)
            break;
        if (i < s.L)
            line.segment(s.W * k, V[size_t(i)], s.W * (k + 1), V[size_t(i + 1)]);
    }
}

void DrawSignalLamps(Picture& Pic, const IndicatorView& view, const IndicatorColours& colours) {
    const ViewSpan s0 = viewSpan(view, Pic.ScaleWidth());
    const int F = s0.floor2();
    const LampCodes c = computeSignalLamps(view, F, s0.L);
    if (view.DrawFlag != 1)
        return;
    const ViewSpan s = codeFrame(Pic, view, 11, 1);
    if (!s.hasW)
        return;
    SeriesLine line(Pic, colours.Colour1);
    for (int i = F; i <= std::min(s.L, MaxBars); ++i) {
        const double k = i - F + 1;
        if (k > view.BarCount - F)
            break;
        const double x = s.W * k;
        if (i < s.L)
            line.segment(x, c.S[size_t(i)], s.W * (k + 1), c.S[size_t(i + 1)]);
        const int O = c.O[size_t(i)], C = c.C[size_t(i)];
        // A bar's marks go over its segment, and the next bar's segment over them.
        if (C == 1 || O == 5)
            line.flush();
        if (C == 1 && O != 5)
            Pic.Circle(x, 2, s.W / 2, colours.Colour2);
        if (O == 5 && C != 1)
            Pic.Circle(x, 10, s.W / 2, colours.Colour3);
        if (C == 1 && O == 5)
            segment(Pic, x, 2, x, 10, colours.Colour2);
    }
}

void DrawIndicatorLamps(Picture& Pic, const IndicatorView& view, const IndicatorColours& colours) {
    const ViewSpan s0 = viewSpan(view, Pic.ScaleWidth());
    const int F = s0.floor2();
    const IndicatorLampCodes c = computeIndicatorLamps(view, F, s0.L);
    if (view.DrawFlag != 1)
        return;
    const ViewSpan s = codeFrame(Pic, view, 10, -5);
    if (!s.hasW)
        return;
    SeriesLine line(Pic, colours.Colour1);
    for (int i = F; i <= std::min(s.L, MaxBars); ++i) {
        const double k = i - F + 1;
        if (k > view.BarCount - F)
            break;
        const double x = s.W * k;
        if (i < s.L)
            line.segment(x, c.V[size_t(i)], s.W * (k + 1), c.V[size_t(i + 1)]);
        const int SO = c.SO[size_t(i)], SC = c.SC[size_t(i)];
        // A bar's marks go over its segment, and the next bar's segment over them.
        if ((SC == 2 || SC == 4) && (SO == 2 || SO == 4))
            line.flush();
        if (SC == 2 && SO == 2)
            Pic.Circle(x, -4, s.W / 2, colours.Colour2);
        if (SC == 4 && SO == 4)
            Pic.Circle(x, 9, s.W / 2, colours.Colour3);
        if ((SC == 2 && SO == 4) || (SC == 4 && SO == 2))
            segment(Pic, x, 9, x, -4, colours.Colour2);
    }
}

} // namespace indicators
