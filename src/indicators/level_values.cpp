// Values of the level grids, the month separators, the moving-cost profile and buy/sell system 1.
#include "indicators/indicator_values.h"
#include "marketdata/lunar.h"
#include "platform/number_text.h"
#include "platform/rounding.h"

#include <algorithm>
#include <cmath>

namespace indicators {

// The five fractions of the span above BottomValue come first, then the top, then the bottom last,
// which drawLevels labels a second time. For example, top 110 and bottom 100 give d = 10 and
// 101.91, 103.82, 105, 106.18, 108.09, 110, 100.
std::array<float, 7> goldenLevels(float TopValue, float BottomValue) {
    const double d = double(TopValue) - BottomValue;
    const double ratios[5] = {0.191, 0.382, 0.5, 0.618, 0.809};
    std::array<float, 7> L{};
    for (int m = 0; m < 5; ++m)
        L[m] = float(BottomValue + d * ratios[m]);
    L[5] = TopValue;
    L[6] = BottomValue;
    return L;
}

std::array<float, 12> percentLevels(float TopValue, float BottomValue, int DrawFlag) {
    std::array<float, 12> L{};
    // Any DrawFlag other than 1 leaves all twelve levels at zero.
    if (DrawFlag != 1)
        return L;
    const double d = double(TopValue) - BottomValue;
    // Ratios above 1 place levels above the top. For example, top 110 and bottom 100 make 1.125
    // give 111.25.
    const double ratios[10] = {1.125, 1.25, 1.5, 1.75, 1.875, 0.125, 0.25, 0.5, 0.75, 0.875};
    for (int m = 0; m < 10; ++m)
        L[m] = float(BottomValue + d * ratios[m]);
    L[10] = float(BottomValue + d);
    L[11] = BottomValue;
    return L;
}

QString gridLabel(float level) {
    // The value is rounded to two decimals, halves to even, before it is formatted.
    return platform::numText(platform::roundHalfEven(double(level) * 100) / 100,
                             platform::NumberForm::Standard);
}

bool solarMonthChanges(qint32 a, qint32 b) {
    // The comparison uses the two digits above the last two, so 20240131 against 20240201 compares
    // 1 with 2 and returns true. A zero date never counts as a change.
    return a != 0 && b != 0 && (a / 100) % 100 != (b / 100) % 100;
}

std::optional<std::pair<int, bool>> lunarMonth(const LunarCalendar& calendar, qint32 dateNum) {
    const std::optional<LunarDate> d = calendar.fromDateNum(dateNum);
    if (!d)
        return std::nullopt;
    // The leap flag travels with the month, so a leap month differs from the plain month of the
    // same number.
    return std::make_pair(d->month, d->leap);
}

std::optional<CostProfile> computeMovingCost(const IndicatorView& view, const ValueRange& range, int CurBar,
                                             int Mode) {
    if (Mode < 1)
        return std::nullopt;
    const double e = (double(range.TopValue) - range.BottomValue) / 200;
    // A flat range has no rows.
    if (e == 0 || !std::isfinite(e))
        return std::nullopt;
    const ViewSpan span = viewSpan(view, 0);
    // Up to the bar under the mouse, not beyond the last bar in view nor past the last bar loaded (the blank
    // slots after it carry no volume).
    const int last = std::min({CurBar, span.L, view.BarCount, MaxBars});
    CostProfile p;
    // In Mode 1, a bar without volume keeps the previous bar's price.
    float m = 0;
    for (int j = span.floor1(); j <= last; ++j) {
        const KLineRec& b = viewBar(view, j);
        if (Mode == 1) {
            if (b.Volume != 0)
                m = float(double(b.Amount) / b.Volume * 10);
        } else if (Mode == 2) {
            m = float((double(b.ClosePrice) + b.HighPrice + b.LowPrice) / 3);
        }
        // For example, bottom 100 and top 110 give e = 0.05, and a price of 104.02 gives 80.4,
        // which rounds to row 80.
        const double rr = platform::roundHalfEven((double(m) - range.BottomValue) / e);
        // A price below the range (or none at all) ends the profile; rows past the top count as the top row.
        if (!(rr >= 0))
            return std::nullopt;
        // Rows are clamped to 1 .. 200, so Acc needs at least 201 slots.
        const int r = rr < 1 ? 1 : (rr > 200 ? 200 : int(rr));
        p.Acc[size_t(r)] = float(double(p.Acc[size_t(r)]) + b.Volume);
    }
    for (int r = 1; r <= 200; ++r) {
        if (p.Acc[size_t(r)] > p.Max)
            p.Max = p.Acc[size_t(r)];
        p.Sum += p.Acc[size_t(r)];
    }
    return p;
}

std::vector<BuySellMark> computeBuySell1Marks(const IndicatorView& view, const KdjValues& kdj, int F, int L,
                                              int N) {
    std::vector<BuySellMark> marks;
    if (N < 1)
        return marks;
    // Entry v needs bar v + N, so v stops where v + N reaches L or MaxBars.
    const qint64 vEnd = std::min(qint64(L) - N, qint64(MaxBars));
    for (qint64 v64 = F; v64 <= vEnd; ++v64) {
        const int v = int(v64);
        if (qint64(v) + N > view.BarCount || v <= 1)
            break;
        const float K0 = kdj.K[size_t(v - 1)], D0 = kdj.D[size_t(v - 1)];
        const float K1 = kdj.K[size_t(v)], D1 = kdj.D[size_t(v)];
        const int b = N + (v - F);
        // A buy is an upward K/D cross with both new values at or below 20. A sell is a downward
        // cross with both old values at or above 80. Each mark goes on bar v + N.
        if (K0 < D0 && K1 > D1 && K1 <= 20.0f && D1 <= 20.0f)
            marks.push_back({v + N, b, true});
        else if (K0 > D0 && K1 < D1 && K0 >= 80.0f && D0 >= 80.0f)
            marks.push_back({v + N, b, false});
    }
    return marks;
}

} // namespace indicators
