// Values of the price-pane overlays and the volume averages: EXPMA, moving averages, the high-low channel,
// the mid bands and the rolling trend fit.
#include "indicators/indicator_values.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace indicators {

namespace {

Values newValues() {
    return Values(MaxBars + 2, 0.0f);
}

const float KLineRec::*memberOf(BarField f) {
    switch (f) {
    case BarField::Open:
        return &KLineRec::OpenPrice;
    case BarField::Close:
        return &KLineRec::ClosePrice;
    case BarField::High:
        return &KLineRec::HighPrice;
    case BarField::Low:
        return &KLineRec::LowPrice;
    case BarField::Volume:
        return &KLineRec::Volume;
    }
    return nullptr;
}

// The bars of the view where the sliding windows read them: bar j's field, or 0 past the view's count and
// outside the series (an empty bar, as viewBar reads it), without a call per bar.
struct FieldReader {
    const KLineRec* bars;
    int count; // bars 1 .. count are stored and in the view
    const float KLineRec::*member;
    double operator()(int j) const { return j >= 1 && j <= count ? double(bars[j - 1].*member) : 0.0; }
};

// The bars first .. last whose windows of N bars are summed: F .. L with i > N, bounded to the work arrays.
// False when there is none.
bool windowBars(const IndicatorView& view, int F, int L, int N, BarField f, int& first, int& last,
                FieldReader& read) {
    if (N < 1)
        return false;
    first = std::max(F, N + 1);
    last = std::min(L, MaxBars);
    const float KLineRec::*member = memberOf(f);
    if (first > last || !member)
        return false;
    read = FieldReader{view.Bars.data(), std::min(view.BarCount, view.Bars.BarCount()), member};
    return true;
}

// The sums of the field over bars i - N + 1 .. i for every i of first .. last (windowBars), entry i - first
// of the returned buffer; null when there is none. The window slides: one pass whatever N. Sums of bar floats
// are exact in double for any real price or volume, so sliding gives the sums a fresh addition would.
const double* slidingSums(const IndicatorView& view, int F, int L, int N, BarField f, int& first, int& last) {
    FieldReader value{};
    if (!windowBars(view, F, L, N, f, first, last, value))
        return nullptr;
    thread_local std::vector<double> sums;
    sums.resize(size_t(last - first + 1));
    double sum = 0;
    for (int j = first - N + 1; j <= first; ++j)
        sum += value(j);
    for (int i = first; i <= last; ++i) {
        if (i > first)
            sum += value(i) - value(i - N);
        sums[size_t(i - first)] = sum;
    }
    return sums.data();
}

// Calls out(i, sum) with each sliding sum, in a loop of its own, where the divisions callers make do not
// wait on one another.
template <typename Out> void windowSums(const IndicatorView& view, int F, int L, int N, BarField f, Out out) {
    int first = 0, last = -1;
    const double* sums = slidingSums(view, F, L, N, f, first, last);
    if (!sums)
        return;
    for (int i = first; i <= last; ++i)
        out(i, sums[size_t(i - first)]);
}

} // namespace

Values computeExpma(const IndicatorView& view, int L, int N) {
    Values e = newValues();
    // Without a factor (N = -1) the line stays on the first close; it is never drawn then.
    const double a = N == -1 ? 0.0 : 2.0 / (double(N) + 1);
    e[1] = viewBar(view, 1).ClosePrice;
    const int last = std::min(L, MaxBars);
    for (int i = 2; i <= last; ++i)
        e[i] = float(e[i - 1] + (double(viewBar(view, i).ClosePrice) - e[i - 1]) * a);
    return e;
}

AverageSpan movingAverages(const IndicatorView& view, int F, int L, int N, BarField f,
                           std::vector<float>& out) {
    int first = 0, last = -1;
    FieldReader value{};
    if (!windowBars(view, F, L, N, f, first, last, value))
        return {};
    out.resize(size_t(last - first + 1));
    float* averages = out.data(); // bar i at averages[i - first]
    const double n = N;
    auto divide = [n](double sum) { return float(sum / n); };
    // The window slides as slidingSums does, each sum divided as it comes. Two bars' changes are added to
    // the running sum at once (every sum is exact, so the order of the additions does not matter), which
    // halves the chain of additions each waits on.
    double sum = 0;
    for (int j = first - N + 1; j <= first; ++j)
        sum += value(j);
    averages[0] = divide(sum);
    // Where both ends of the window are stored bars, read without a check.
    const int stored = std::min(last, value.count);
    int i = first + 1;
    auto change = [&](int k) {
        return double(value.bars[k - 1].*value.member) - double(value.bars[k - N - 1].*value.member);
    };
    for (; i < stored; i += 2) {
        const double d0 = change(i), d1 = change(i + 1);
        averages[i - first] = divide(sum + d0);
        sum += d0 + d1;
        averages[i + 1 - first] = divide(sum);
    }
    for (; i <= stored; ++i) {
        sum += change(i);
        averages[i - first] = divide(sum);
    }
    for (; i <= last; ++i) {
        sum += value(i) - value(i - N);
        averages[i - first] = divide(sum);
    }
    return AverageSpan{first, last};
}

Values computeMovingAverage(const IndicatorView& view, int F, int L, int N, BarField f) {
    Values ma = newValues();
    thread_local std::vector<float> averages;
    const AverageSpan span = movingAverages(view, F, L, N, f, averages);
    std::copy(averages.begin(), averages.begin() + (span.last - span.first + 1), ma.begin() + span.first);
    return ma;
}

ChannelValues computeHighLowChannel(const IndicatorView& view, int F, int L, int N) {
    ChannelValues c{newValues(), newValues()};
    windowSums(view, F, L, N, BarField::High, [&](int i, double sum) { c.UP[i] = float(1.2 * (sum / N)); });
    windowSums(view, F, L, N, BarField::Low, [&](int i, double sum) { c.DN[i] = float(0.9 * (sum / N)); });
    return c;
}

BandValues computeMidBands(const IndicatorView& view, int F, int L, int N) {
    BandValues b{newValues(), newValues()};
    windowSums(view, F, L, N, BarField::High, [&](int i, double sum) { b.AH[i] = float(sum / N); });
    windowSums(view, F, L, N, BarField::Low, [&](int i, double sum) { b.AL[i] = float(sum / N); });
    return b;
}

std::array<double, 9> midBandLevels(float AH, float AL) {
    const float M = float(double(AL) + (double(AH) - AL) / 2);
    std::array<double, 9> out{};
    out[0] = M;
    const double d[4] = {0.125, 0.25, 0.33, 0.375};
    for (int n = 0; n < 4; ++n) {
        out[1 + 2 * n] = M * (1 - d[n]);
        out[2 + 2 * n] = M * (1 + d[n]);
    }
    return out;
}

Values computeTrendFit(const IndicatorView& view, int F, int L, int N) {
    Values v = newValues();
    if (N < 1)
        return v;
    const int last = std::min(L, MaxBars);
    // x relative to the evaluated bar, in bars (u = j - i in -N .. 0): the same parabola as one through the
    // raw slot positions, evaluated at u = 0, so its value there is the constant term. Whole-number moments
    // keep the sums exact for any usual period, and depend on N only.
    double S[5] = {0, 0, 0, 0, 0};
    for (int d = -N; d <= 0; ++d) {
        const double u = d;
        double p = 1;
        for (double& s : S) {
            s += p;
            p *= u;
        }
    }
    const double det = S[4] * (S[2] * S[0] - S[1] * S[1]) - S[3] * (S[3] * S[0] - S[1] * S[2]) +
                       S[2] * (S[3] * S[1] - S[2] * S[2]);
    const bool solvable = N >= 2 && det != 0 && std::isfinite(det);
    // Sums of y, u y and u^2 y over the window. They slide with the window and are summed afresh every
    // 64 bars, so rounding cannot build up while a redraw stays one pass for any period.
    double T0 = 0, T1 = 0, T2 = 0;
    int summedFor = -1;
    auto sumAfresh = [&](int i) {
        T0 = T1 = T2 = 0;
        for (int j = i - N; j <= i; ++j) {
            const double y = viewBar(view, j).ClosePrice;
            const double u = j - i;
            T0 += y;
            T1 += u * y;
            T2 += u * u * y;
        }
        summedFor = i;
    };
    int slid = 0;
    for (int i = std::max(F, 1); i <= last; ++i) {
        const float close = viewBar(view, i).ClosePrice;
        float value = close;
        if (solvable && i - N >= 1) {
            if (summedFor == i - 1 && ++slid < 64) {
                // Every old point moves one bar further back; the oldest leaves, bar i enters at u = 0.
                const double yOld = viewBar(view, i - 1 - N).ClosePrice;
                const double n = N;
                T2 = (T2 - n * n * yOld) - 2 * (T1 + n * yOld) + (T0 - yOld);
                T1 = (T1 + n * yOld) - (T0 - yOld);
                T0 = T0 - yOld + close;
                summedFor = i;
            } else {
                sumAfresh(i);
                slid = 0;
            }
            const double C = (S[4] * (S[2] * T0 - S[1] * T1) - S[3] * (S[3] * T0 - S[2] * T1) +
                              T2 * (S[3] * S[1] - S[2] * S[2])) /
                             det;
            const float fitted = float(C);
            if (std::isfinite(C) && fitted != 0)
                value = fitted;
        }
        v[i] = value;
    }
    return v;
}

} // namespace indicators
