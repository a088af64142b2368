// Values of the three oscillators of the sub-chart pane: KDJ, RSI and MACD, by the chart's own formulas.
#include "indicators/indicator_values.h"
#include "indicators/sliding_window.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace indicators {

namespace {
Values newValues() {
    return Values(MaxBars + 2, 0.0f);
}
constexpr double Inf = std::numeric_limits<double>::infinity();
} // namespace

KdjValues computeKdj(const IndicatorView& view, int L, int N) {
    KdjValues r{newValues(), newValues(), newValues()};
    if (N < 1)
        return r;
    r.K[1] = r.D[1] = r.J[1] = 50;
    const qint64 vEnd64 = std::min(qint64(L) - N, qint64(MaxBars));
    if (vEnd64 < 2)
        return r;
    const int vEnd = int(vEnd64);
    // Entry v looks at bars v + 1 .. v + N; the window starts empty, so the extremes start at -inf / +inf.
    SlidingExtreme hh(true), ll(false);
    for (int j = 3; j <= N + 1; ++j) {
        hh.push(j, viewBar(view, j).HighPrice);
        ll.push(j, viewBar(view, j).LowPrice);
    }
    for (int v = 2; v <= vEnd; ++v) {
        const KLineRec& last = viewBar(view, v + N);
        hh.push(v + N, last.HighPrice);
        ll.push(v + N, last.LowPrice);
        hh.expireBefore(v + 1);
        ll.expireBefore(v + 1);
        const double HH = hh.empty() ? -Inf : hh.value();
        const double LL = ll.empty() ? Inf : ll.value();
        const double range = HH - LL;
        const double RSV = range > 0 ? (double(last.ClosePrice) - LL) / range * 100 : 0;
        r.K[v] = float(2.0 / 3.0 * r.K[v - 1] + 1.0 / 3.0 * RSV);
        r.D[v] = float(1.0 / 3.0 * r.K[v] + 2.0 / 3.0 * r.D[v - 1]);
        r.J[v] = float(3.0 * r.D[v] - 2.0 * r.K[v]);
    }
    return r;
}

Values computeRsi(const IndicatorView& view, int F, int L, int P) {
    Values r = newValues();
    if (P < 1)
        return r;
    const int first = std::max(F, P + 1);
    const int last = std::min(L, MaxBars);
    if (first > last)
        return r;
    // The window of entry i holds the P + 1 changes close(j + 1) - close(j), j = i - P .. i. Counting the
    // falls keeps "nothing falls" exactly 0 however the running sums round.
    auto change = [&](int j) {
        return double(viewBar(view, j + 1).ClosePrice) - double(viewBar(view, j).ClosePrice);
    };
    double up = 0, down = 0;
    int falls = 0;
    auto add = [&](int j, int sign) {
        const double c = change(j);
        if (c >= 0) {
            up += sign * c;
        } else {
            down -= sign * c;
            falls += sign;
        }
    };
    for (int j = first - P; j <= first; ++j)
        add(j, 1);
    for (int i = first; i <= last; ++i) {
        if (i > first) {
            add(i - P - 1, -1);
            add(i, 1);
        }
        const double Up = up / P;
        const double Down = falls > 0 ? down / P : 0.0;
        r[i] = Down != 0 ? float(100 - 100 / (Up / Down + 1)) : 0.0f;
    }
    return r;
}

std::optional<MacdValues> computeMacd(const IndicatorView& view, int L, const MacdPeriods& periods) {
    // 2 / (N + 1) cannot be formed for N = -1: such a MACD has no values at all.
    if (periods.ShortN == -1 || periods.LongN == -1 || periods.DeaN == -1)
        return std::nullopt;
    const double aS = 2.0 / (double(periods.ShortN) + 1);
    const double aL = 2.0 / (double(periods.LongN) + 1);
    const double aM = 2.0 / (double(periods.DeaN) + 1);
    MacdValues m{newValues(), newValues(), newValues()};
    Values ES = newValues(), EL = newValues();
    const double c1 = viewBar(view, 1).ClosePrice;
    ES[1] = float(aS * c1);
    EL[1] = float(aL * c1);
    m.DIF[1] = float(double(ES[1]) - EL[1]);
    m.DEA[1] = m.DIF[1];
    m.BAR[1] = 0;
    const int last = std::min(L, MaxBars);
    for (int i = 2; i <= last; ++i) {
        const double c = viewBar(view, i).ClosePrice;
        ES[i] = float(ES[i - 1] * (1 - aS) + c * aS);
        EL[i] = float(EL[i - 1] * (1 - aL) + c * aL);
        m.DIF[i] = float(double(ES[i]) - EL[i]);
        m.DEA[i] = float(m.DEA[i - 1] * (1 - aM) + double(m.DIF[i]) * aM);
        m.BAR[i] = float(((double(m.DIF[i - 1]) - m.DEA[i - 1]) + (double(m.DIF[i]) - m.DEA[i]) / 2) * 5);
    }
    return m;
}

MacdRange macdRange(const MacdValues& values, int F, int L, int BarCount) {
    float mx = -std::numeric_limits<float>::infinity();
    float mn = std::numeric_limits<float>::infinity();
    bool any = false;
    const int last = std::min({L, BarCount, MaxBars});
    for (int i = std::max(F, 2); i <= last; ++i) {
        const float hi = Max3(values.DIF[i], values.DEA[i], values.BAR[i]);
        const float lo = Min3(values.DIF[i], values.DEA[i], values.BAR[i]);
        if (hi > mx)
            mx = hi;
        if (lo < mn)
            mn = lo;
        any = true;
    }
    // No bar in view: the pane keeps the fixed range it has always had.
    if (!any || !std::isfinite(mx) || !std::isfinite(mn))
        return MacdRange{-10000.0f, 10000.0f, false};
    return MacdRange{mx, mn, false};
}

} // namespace indicators
