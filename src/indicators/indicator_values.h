// The value series behind each indicator, computed apart from the drawing so that both are tested alone.
// A series is indexed by entry 1 to MaxBars (index 0 and MaxBars + 1 unused, always 0); a value never
// computed stays 0. Doubles inside, 32-bit floats stored, as the chart has always shown them.
#pragma once

#include "indicators/indicator_types.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

class LunarCalendar;

namespace indicators {

using Values = std::vector<float>; // MaxBars + 2 entries
using Codes = std::vector<qint16>; // MaxBars + 2 entries

// Where a procedure's bars lie: F0 = BarCount - BarsShown - ScrollPos, L = BarCount - ScrollPos, the
// slot width W and whether it could be formed (no slots: nothing is placed).
struct ViewSpan {
    int F0 = 0;
    int L = 0;
    double W = 0;
    bool hasW = false;
    int floor1() const { return F0 <= 0 ? 1 : F0; } // raised to 1, as the candles
    int floor2() const { return F0 <= 1 ? 2 : F0; } // raised to 2
};
ViewSpan viewSpan(const IndicatorView& view, double scaleWidth);

// The bar of the view: empty above BarCount and outside the series.
const KLineRec& viewBar(const IndicatorView& view, int i);

float Max3(float A, float B, float C);
float Min3(float A, float B, float C);

// ---- KDJ: entry v (2 .. L - N) from the N bars v + 1 .. v + N belongs to bar v + N; entry 1 is 50.
struct KdjValues {
    Values K, D, J;
};
KdjValues computeKdj(const IndicatorView& view, int L, int N);

// ---- RSI of period P for bars F .. L: entry i belongs to bar i + 1; 0 when nothing falls.
Values computeRsi(const IndicatorView& view, int F, int L, int P);

// ---- MACD from bar 1 to L, both averages seeded from 0. Empty when a factor 2 / (N + 1) cannot be formed.
struct MacdValues {
    Values DIF, DEA, BAR;
};
std::optional<MacdValues> computeMacd(const IndicatorView& view, int L, const MacdPeriods& periods);
// Range of DIF, DEA and BAR over bars F2 .. min(L, BarCount); the fixed -10,000 / 10,000 when empty.
MacdRange macdRange(const MacdValues& values, int F, int L, int BarCount);

// ---- EXPMA of the close from the first close; entry i belongs to bar i (1 .. L).
Values computeExpma(const IndicatorView& view, int L, int N);

// ---- Moving averages over bars i - N + 1 .. i for the bars F .. L with i > N.
enum class BarField { Open, Close, High, Low, Volume };
Values computeMovingAverage(const IndicatorView& view, int F, int L, int N, BarField field);
// The same averages of bars first .. last (last < first: none) in out[i - first], for a redraw that reads
// only those: no array of every bar to allocate and clear.
struct AverageSpan {
    int first = 0, last = -1;
};
AverageSpan movingAverages(const IndicatorView& view, int F, int L, int N, BarField field,
                           std::vector<float>& out);

struct ChannelValues {
    Values UP, DN; // 1.2 x average high, 0.9 x average low
};
ChannelValues computeHighLowChannel(const IndicatorView& view, int F, int L, int N);

struct BandValues {
    Values AH, AL; // average high, average low
};
BandValues computeMidBands(const IndicatorView& view, int F, int L, int N);
// The nine band values of one bar in drawing order: M, then M x (1 -+ d) for d = 0.125, 0.25, 0.33, 0.375.
std::array<double, 9> midBandLevels(float AH, float AL);

// ---- Trend fit: the least-squares parabola of the closes of bars i - N .. i evaluated at bar i, for
// i = F .. L; the close where no parabola exists (fewer than three points) or where it gives exactly 0.
Values computeTrendFit(const IndicatorView& view, int F, int L, int N);

// ---- PBNS: P the open's place in the N-bar range (100 for a flat range), S = 0.333 P + 0.667 P(i - 1).
struct PbnsValues {
    Values P, S;
};
PbnsValues computePbns(const IndicatorView& view, int F, int L, int N);

// ---- BNS: A the N-bar average volume, B = 2 / 0 / -2 by the volume over the previous average.
struct BnsValues {
    Values A, B;
};
BnsValues computeBns(const IndicatorView& view, int F, int L, int N);
float bnsCode(float ratio); // 2 at or below 0.2, -2 at or above 2.3, else 0

// ---- Position codes of a price within the bar's own range: 1 the top part, 3 (thirds) or 5 (fifths) the
// bottom part.
qint16 thirdsCode(float x, float Lo, float Hi);
qint16 fifthsCode(float x, float Lo, float Hi);

Codes computeChaosAdd(const IndicatorView& view, int F, int L);    // O + C, thirds
Codes computeChaosAddSub(const IndicatorView& view, int F, int L); // O + C when O > C, else O - C, thirds
struct LampCodes {
    Codes O, C, S; // fifths codes of the open and the close, S = O + C
};
LampCodes computeSignalLamps(const IndicatorView& view, int F, int L);
struct IndicatorLampCodes {
    Codes V, SO, SC; // add/subtract value and the smoothed open and close codes
};
IndicatorLampCodes computeIndicatorLamps(const IndicatorView& view, int F, int L);

// ---- Level grids.
std::array<float, 7> goldenLevels(float TopValue, float BottomValue);
std::array<float, 12> percentLevels(float TopValue, float BottomValue, int DrawFlag);
QString gridLabel(float level); // rounded to 0.01 (halves to even), with the blank of a non-negative number

// ---- Month separators: whether the bar after `a` starts a new month.
bool solarMonthChanges(qint32 a, qint32 b);
// (month, leap) of a date; empty when the calendar has no lunar date for it.
std::optional<std::pair<int, bool>> lunarMonth(const LunarCalendar& calendar, qint32 dateNum);

// ---- Moving-cost profile: 200 price rows of volume from bar F1 to CurBar (at most L).
struct CostProfile {
    std::array<float, 201> Acc{}; // rows 1 to 200
    float Max = 0;
    double Sum = 0;
};
// Empty when the procedure ends without a profile: a flat range, a price below the range, or no price.
std::optional<CostProfile> computeMovingCost(const IndicatorView& view, const ValueRange& range, int CurBar,
                                             int Mode);

// ---- Buy/sell system 1: the bars that carry a mark.
struct BuySellMark {
    int bar = 0;     // the bar v + N
    int slot = 0;    // b = N + (v - F): the mark's x is W x slot
    bool buy = true; // "▲" under the low, else "▼" over the high
};
std::vector<BuySellMark> computeBuySell1Marks(const IndicatorView& view, const KdjValues& kdj, int F, int L,
                                              int N);

} // namespace indicators
