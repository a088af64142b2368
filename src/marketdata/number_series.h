// The number series the drawing tools, the time tools and the spiral projection share: Fibonacci and Lucas
// numbers, ratio levels, odd numbers, the Gann natural-day table and the synodic month.
#pragma once

#include <QtGlobal>
#include <array>
#include <optional>

namespace marketdata {

// The shared ratio tables of the retracement tools; entry j (1 to 5) of the original tables is [j - 1].
inline constexpr std::array<float, 5> GoldRatio{0.191f, 0.382f, 0.5f, 0.618f, 0.809f};
inline constexpr std::array<float, 5> EighthRatio{0.125f, 0.25f, 0.5f, 0.75f, 0.875f};

// Days of one synodic month: the unit of the spiral calendar.
inline constexpr double SynodicMonth = 29.5306;

// The 30 Gann natural-day counts; NaturalDays(n) gives entry n (1 to 30).
inline constexpr std::array<qint16, 30> NaturalDaysTable{7,   12,  18,  21,  28,  31,  42,  49,  57,  65,
                                                         85,  92,  112, 120, 150, 157, 175, 185, 222, 229,
                                                         237, 245, 265, 272, 292, 300, 330, 337, 355, 365};

// F(n) by Binet's formula, rounded half to even; negative n gives the signed F(-n) = (-1)^(n+1) F(n).
// Empty when the value leaves the 32-bit range (|n| of 47 or more).
std::optional<qint32> Fibonacci(qint16 n);
// 0 for n = 0, else F(n + 2) + F(n), the Lucas number L(n + 1). Empty when a term or the sum leaves the
// 32-bit range, or n + 2 leaves the 16-bit range.
std::optional<qint32> LucasNext(qint16 n);
// Ratio levels 0, 0.382, 0.5, 0.618, 1, then n - 4 + 0.618; 0 for negative n.
float FibRatio(qint16 n);
// 1 for n = 0, 2n + 1 for n from 1 to 14,999, else 0.
qint16 OddNumber(qint16 n);
// Entry n (1 to 30) of NaturalDaysTable, else 0.
qint16 NaturalDays(qint16 n);

} // namespace marketdata
