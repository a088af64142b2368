// Rounding to whole numbers, halves to even, with checked conversions to 16 and 32 bits.
#include "rounding.h"

#include <cfenv>
#include <cmath>
#include <limits>

namespace platform {

double roundHalfEven(double value) {
    // nearbyint follows the current rounding mode; set it here so that no caller's mode leaks in.
    const int mode = std::fegetround();
    if (mode == FE_TONEAREST)
        return std::nearbyint(value);
    std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint(value);
    std::fesetround(mode);
    return r;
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

} // namespace platform
