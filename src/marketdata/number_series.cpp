// The number series: Binet's formula in double precision, the ratio levels and the small tables.
#include "marketdata/number_series.h"

#include "platform/rounding.h"

#include <cmath>
#include <limits>

namespace marketdata {

std::optional<qint32> Fibonacci(qint16 n) {
    const double root5 = std::sqrt(5.0);
    const double phi = (1 + root5) / 2;
    const double psi = (1 - root5) / 2;
    // Past |n| = 46 the powers grow beyond 32 bits (or to infinity), which toInt32 refuses.
    return platform::toInt32((std::pow(phi, n) - std::pow(psi, n)) * (1 / root5));
}

std::optional<qint32> LucasNext(qint16 n) {
    if (n == 0)
        return 0;
    if (n > std::numeric_limits<qint16>::max() - 2)
        return std::nullopt;
    const auto ahead = Fibonacci(static_cast<qint16>(n + 2));
    const auto here = Fibonacci(n);
    if (!ahead || !here)
        return std::nullopt;
    const qint64 sum = qint64(*ahead) + *here;
    if (sum > std::numeric_limits<qint32>::max() || sum < std::numeric_limits<qint32>::min())
        return std::nullopt;
    return static_cast<qint32>(sum);
}

float FibRatio(qint16 n) {
    switch (n) {
    case 1:
        return 0.382f;
    case 2:
        return 0.5f;
    case 3:
        return 0.618f;
    case 4:
        return 1.0f;
    default:
        return n >= 5 ? static_cast<float>(n - 4 + 0.618) : 0.0f;
    }
}

qint16 OddNumber(qint16 n) {
    if (n == 0)
        return 1;
    return n > 0 && n < 15000 ? static_cast<qint16>(2 * n + 1) : 0;
}

qint16 NaturalDays(qint16 n) {
    return n >= 1 && n <= static_cast<int>(NaturalDaysTable.size())
               ? NaturalDaysTable[static_cast<size_t>(n - 1)]
               : 0;
}

} // namespace marketdata
