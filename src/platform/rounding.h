// Whole numbers from fractions: nearest, halves to the even neighbour (never std::round or qRound).
#pragma once

#include <QtGlobal>
#include <optional>

namespace platform {

double roundHalfEven(double value); // 2.5 -> 2, 3.5 -> 4, -2.5 -> -2; NaN stays NaN

// roundHalfEven without a call, for loops over many values: the same for 0 <= value < 2^51 while
// nearestRoundingHolds() (a negative value that rounds to zero gives +0, not -0). Adding 2^52 + 2^51 leaves a
// sum between 2^52 and 2^53, where doubles are whole numbers, so the addition itself rounds to the nearest
// whole, halves to even (the added number is even); the subtraction is exact.
inline double roundHalfEvenSmall(double value) {
    constexpr double shift = 6755399441055744.0; // 2^52 + 2^51
    return (value + shift) - shift;
}
// The doubles nearest to 10^-k, k from 0 to 10; of internal linkage, so that readers reach them directly.
static constexpr double inversePowersOfTen[] = {1e0,  1e-1, 1e-2, 1e-3, 1e-4, 1e-5,
                                                1e-6, 1e-7, 1e-8, 1e-9, 1e-10};

// The float nearest to m / 10^k, for whole m from 0 to 2^24 and k from 0 to 10 (what float(m) / 1e<k>f
// gives), in one multiplication, which does not hold up the work after it as a division does. A point
// halfway between two floats is h = M * 2^e with M odd, 2^24 < M < 2^25. m / 10^k = h would make
// m = M * 5^k * 2^(e+k): above 2^24, or even against odd. So m / 10^k - h = (m - M * 5^k * 2^(e+k)) / 10^k
// is no zero, and scaled to a whole numerator it lies at least 1 / (M * 5^k) > 2^-49 of h away from h; the
// product with the double nearest 10^-k lies within 2^-52 of m / 10^k, so both round to the same float.
// Needs nearestRoundingHolds().
inline float floatOfDecimal(double m, int k) {
    return static_cast<float>(m * inversePowersOfTen[k]);
}

// The rounding mode is the default one and doubles are computed as doubles (no wider registers): what
// roundHalfEvenSmall and floatOfDecimal need. The programs never change the mode; a reader checks once
// before its loop.
bool nearestRoundingHolds();
std::optional<qint16> toInt16(double value); // empty when the rounded value is outside 16 bits or NaN
std::optional<qint32> toInt32(double value); // empty when the rounded value is outside 32 bits or NaN
int roundToInt(double value);                // rounded and clamped to the int range; NaN gives 0
qint16 clampInt16(long long value);          // a whole number held to -32768 .. 32767
// The value kept as a single: empty when it lies beyond the single range (or is NaN), where the conversion
// has no result.
std::optional<float> toSingle(double value);

} // namespace platform
