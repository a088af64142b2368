// Rounding to whole numbers, halves to even, with checked conversions to 16 and 32 bits.
#include "rounding.h"

#include <algorithm>
#include <cfenv>
#include <cfloat>
#include <cmath>
#include <limits>

namespace platform {

double roundHalfEven(double value) {
    // From 2^52 on every double is whole (and NaN and the infinities stay as they are).
    if (!(std::fabs(value) < 4503599627370496.0))
        return value;
    // Conversion to an integer truncates whatever the rounding mode, so no caller's mode leaks in and none
    // is read or set; below 2^52 the fraction and the neighbours are exact.
    const long long whole = static_cast<long long>(value);
    const double t = double(whole), fraction = value - t;
    double r = t;
    if (fraction > 0.5 || (fraction == 0.5 && (whole & 1)))
        r = t + 1;
    else if (fraction < -0.5 || (fraction == -0.5 && (whole & 1)))
        r = t - 1;
    return r == 0 ? std::copysign(0.0, value) : r; // -0.4 gives -0, as nearbyint does
}

bool nearestRoundingHolds() {
    return FLT_EVAL_METHOD == 0 && std::fegetround() == FE_TONEAREST;
}

namespace {
template <typename T> std::optional<T> checked(double value) {
    const double r = roundHalfEven(value);
    if (!(r >= double(std::numeric_limits<T>::min()) && r <= double(std::numeric_limits<T>::max())))
        return std::nullopt; // also NaN
    return T(r);
}
} // namespace

std::optional<qint16> toInt16(double value) {
    return checked<qint16>(value);
}
std::optional<qint32> toInt32(double value) {
    return checked<qint32>(value);
}

int roundToInt(double value) {
    if (std::isnan(value))
        return 0;
    const double r = roundHalfEven(value);
    if (r <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    if (r >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    return int(r);
}

qint16 clampInt16(long long value) {
    return qint16(
        std::clamp<long long>(value, std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max()));
}

std::optional<float> toSingle(double value) {
    if (!(std::fabs(value) <= double(std::numeric_limits<float>::max())))
        return std::nullopt;
    return float(value);
}

} // namespace platform
