// Whole numbers from fractions: nearest, halves to the even neighbour (never std::round or qRound).
#pragma once

#include <QtGlobal>
#include <optional>

namespace platform {

double roundHalfEven(double value);          // 2.5 -> 2, 3.5 -> 4, -2.5 -> -2; NaN stays NaN
std::optional<qint16> toInt16(double value); // empty when the rounded value is outside 16 bits or NaN
std::optional<qint32> toInt32(double value); // empty when the rounded value is outside 32 bits or NaN
int roundToInt(double value);                // rounded and clamped to the int range; NaN gives 0
qint16 clampInt16(long long value);          // a whole number held to -32768 .. 32767
// The value kept as a single: empty when it lies beyond the single range (or is NaN), where the conversion
// has no result.
std::optional<float> toSingle(double value);

} // namespace platform
