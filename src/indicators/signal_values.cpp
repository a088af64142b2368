// Values of the position and volume signals: PBNS, BNS, the chaos oscillators and the lamps, built on the
// codes of where a bar's open and close stand within its own range.
#include "indicators/indicator_values.h"
#include "indicators/sliding_window.h"
#include "platform/rounding.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace indicators {

namespace {

Values newValues() {
    return Values(MaxBars + 2, 0.0f);
}
Codes newCodes() {
    return Codes(MaxBars + 2, 0);
}

// The set-up PBNS and BNS share: the bars from F to L (within the arrays) that have N bars behind them,
// from bar N + 1 on, none when N < 1; and the window before the first of them, bars first - N + 1 ..
// first - 1, handed to `enter` oldest first.
struct WindowedBars {
    int first = 1;
    int last = 0;
};
template <typename Enter> WindowedBars windowedBars(int F, int L, int N, Enter enter) {
    if (N < 1)
        return {};
    const WindowedBars bars{std::max(F, N + 1), std::min(L, MaxBars)};
    if (bars.first > bars.last)
        return {};
    for (int j = bars.first - N + 1; j < bars.first; ++j)
        enter(j);
    return bars;
}

// Division point m / n of the bar's range, rounded to a 32-bit float as the chart stored it.
float divisionPoint(float Lo, float Hi, int m, int n) {
    return float(double(Lo) + (double(Hi) - Lo) * m / n);
}

} // namespace

qint16 thirdsCode(float x, float Lo, float Hi) {
    const float T1 = divisionPoint(Lo, Hi, 1, 3), T2 = divisionPoint(Lo, Hi, 2, 3);
    if (x >= T2)
        return 1;
    if (x >= T1)
        return 2;
    if (x < T1)
        return 3;
    return 0; // no place for NaN
}

qint16 fifthsCode(float x, float Lo, float Hi) {
    if (x >= divisionPoint(Lo, Hi, 4, 5))
        return 1;
    if (x >= divisionPoint(Lo, Hi, 3, 5))
        return 2;
    if (x >= divisionPoint(Lo, Hi, 2, 5))
        return 3;
    const float Q1 = divisionPoint(Lo, Hi, 1, 5);
    if (x >= Q1)
        return 4;
    if (x < Q1)
        return 5;
    return 0;
}

PbnsValues computePbns(const IndicatorView& view, int F, int L, int N) {
    PbnsValues r{newValues(), newValues()};
    SlidingExtreme hh(true), ll(false);
    const WindowedBars bars = windowedBars(F, L, N, [&](int j) {
        hh.push(j, viewBar(view, j).HighPrice);
        ll.push(j, viewBar(view, j).LowPrice);
    });
    for (int i = bars.first; i <= bars.last; ++i) {
        const KLineRec& b = viewBar(view, i);
        hh.push(i, b.HighPrice);
        ll.push(i, b.LowPrice);
        hh.expireBefore(i - N + 1);
        ll.expireBefore(i - N + 1);
        if (hh.empty() || ll.empty())
            continue;
        const double d = hh.value() - ll.value();
        r.P[i] = d != 0 ? float((double(b.OpenPrice) - ll.value()) / d * 100) : 100.0f;
        // The previous raw value, not the previous weighted one; 0 before the first bar of this call.
        r.S[i] = float(0.333 * r.P[i] + 0.667 * r.P[i - 1]);
    }
    return r;
}

float bnsCode(float ratio) {
    if (ratio <= 0.2f)
        return 2;
    if (ratio >= 2.3f)
        return -2;
    return 0;
}

BnsValues computeBns(const IndicatorView& view, int F, int L, int N) {
    BnsValues r{newValues(), newValues()};
    double sum = 0;
    const WindowedBars bars = windowedBars(F, L, N, [&](int j) { sum += viewBar(view, j).Volume; });
    for (int i = bars.first; i <= bars.last; ++i) {
        // The bar enters the window and, after the first, the bar N before it leaves, in one step.
        const double leaving = i > bars.first ? viewBar(view, i - N).Volume : 0.0;
        sum += double(viewBar(view, i).Volume) - leaving;
        r.A[i] = float(sum / N);
        if (r.A[i - 1] != 0)
            r.B[i] = bnsCode(float(viewBar(view, i).Volume / double(r.A[i - 1])));
    }
    return r;
}

Codes computeChaosAdd(const IndicatorView& view, int F, int L) {
    Codes v = newCodes();
    for (int i = std::max(F, 1); i <= std::min(L, MaxBars); ++i) {
        const KLineRec& b = viewBar(view, i);
        v[i] = qint16(thirdsCode(b.OpenPrice, b.LowPrice, b.HighPrice) +
                      thirdsCode(b.ClosePrice, b.LowPrice, b.HighPrice));
    }
    return v;
}

Codes computeChaosAddSub(const IndicatorView& view, int F, int L) {
    Codes v = newCodes();
    for (int i = std::max(F, 1); i <= std::min(L, MaxBars); ++i) {
        const KLineRec& b = viewBar(view, i);
        const qint16 O = thirdsCode(b.OpenPrice, b.LowPrice, b.HighPrice);
        const qint16 C = thirdsCode(b.ClosePrice, b.LowPrice, b.HighPrice);
        v[i] = qint16(O > C ? O + C : O - C);
    }
    return v;
}

LampCodes computeSignalLamps(const IndicatorView& view, int F, int L) {
    LampCodes r{newCodes(), newCodes(), newCodes()};
    for (int i = std::max(F, 1); i <= std::min(L, MaxBars); ++i) {
        const KLineRec& b = viewBar(view, i);
        r.O[i] = fifthsCode(b.OpenPrice, b.LowPrice, b.HighPrice);
        r.C[i] = fifthsCode(b.ClosePrice, b.LowPrice, b.HighPrice);
        r.S[i] = qint16(r.O[i] + r.C[i]);
    }
    return r;
}

IndicatorLampCodes computeIndicatorLamps(const IndicatorView& view, int F, int L) {
    IndicatorLampCodes r{newCodes(), newCodes(), newCodes()};
    const int first = std::max(F, 1);
    const int last = std::min(L, MaxBars);
    for (int i = first; i <= last; ++i) {
        const KLineRec& b = viewBar(view, i);
        const qint16 O = fifthsCode(b.OpenPrice, b.LowPrice, b.HighPrice);
        const qint16 C = fifthsCode(b.ClosePrice, b.LowPrice, b.HighPrice);
        r.V[i] = qint16(O > C ? O + C : O - C);
        // Smoothed from 0 before the first bar of this call.
        const int prevO = i > first ? r.SO[i - 1] : 0;
        const int prevC = i > first ? r.SC[i - 1] : 0;
        r.SO[i] = qint16(platform::roundHalfEven((prevO + O) / 2.0));
        r.SC[i] = qint16(platform::roundHalfEven((prevC + C) / 2.0));
    }
    // Only the first bar is corrected, after the later bars were smoothed from its first value.
    if (first <= last) {
        if (r.SC[first] < 2)
            r.SC[first] = 3;
        if (r.SO[first] < 2)
            r.SO[first] = 3;
    }
    return r;
}

} // namespace indicators
