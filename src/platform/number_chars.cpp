// Number text into a byte buffer. A float has 24 significant bits, so for 10^-6 <= |v| < 10^7 the product
// |v| * 10^k (k <= 12, 5^k below 2^28) is exact in double and nearbyint rounds it to seven digits exactly as
// the formatted conversion behind numText does (ties to even); from 10^7 on a float is a whole number
// and the rounding is done on integers. Anything else takes numText itself.
#include "number_chars.h"

#include "number_text.h"

#include <cmath>
#include <cstring>

namespace platform {

namespace {

constexpr double Pow10[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12};

char* slowText(char* out, float value) {
    const QByteArray text = numText(value).toLatin1();
    const auto n = std::min<qsizetype>(text.size(), NumCharsMax);
    std::memcpy(out, text.constData(), size_t(n));
    return out + n;
}

// Seven rounded digits r (10^6 <= r < 10^7) with the decimal exponent e of the first, laid out as numText
// lays them: positional from 10^-3 to below 10^7, exponent form outside, no trailing zeros.
char* shape(char* out, bool negative, quint32 r, int e) {
    *out++ = negative ? '-' : ' ';
    char d[7];
    for (int i = 6; i >= 0; --i) {
        d[i] = char('0' + r % 10);
        r /= 10;
    }
    int n = 7;
    while (n > 1 && d[n - 1] == '0')
        --n;
    if (e >= 7 || e < -3) {
        *out++ = d[0];
        if (n > 1) {
            *out++ = '.';
            std::memcpy(out, d + 1, size_t(n - 1));
            out += n - 1;
        }
        *out++ = 'E';
        *out++ = e < 0 ? '-' : '+';
        const int a = e < 0 ? -e : e;
        *out++ = char('0' + a / 10);
        *out++ = char('0' + a % 10);
    } else if (e < 0) {
        *out++ = '.';
        for (int z = 0; z < -e - 1; ++z)
            *out++ = '0';
        std::memcpy(out, d, size_t(n));
        out += n;
    } else {
        const int whole = e + 1;
        if (n <= whole) {
            std::memcpy(out, d, size_t(n));
            out += n;
            for (int z = n; z < whole; ++z)
                *out++ = '0';
        } else {
            std::memcpy(out, d, size_t(whole));
            out += whole;
            *out++ = '.';
            std::memcpy(out, d + whole, size_t(n - whole));
            out += n - whole;
        }
    }
    return out;
}

} // namespace

char* appendNumText(char* out, float value) {
    if (value == 0) {
        *out++ = ' ';
        *out++ = '0';
        return out;
    }
    if (!std::isfinite(value))
        return slowText(out, value);
    const bool negative = value < 0;
    const double a = std::fabs(double(value));
    quint64 r = 0;
    int e = 0;
    if (a >= 1e7) {
        if (a >= 1e19)
            return slowText(out, value);
        const quint64 whole = quint64(a);
        quint64 p = 1;
        e = 6;
        while (whole / p >= 10000000) {
            p *= 10;
            ++e;
        }
        r = whole / p;
        const quint64 rest = whole % p;
        if (2 * rest > p || (2 * rest == p && (r & 1)))
            ++r;
    } else {
        if (a < 1e-6)
            return slowText(out, value);
        if (a >= 1) {
            while (e < 6 && a >= Pow10[e + 1])
                ++e;
        } else {
            e = -1;
            while (a * Pow10[-e] < 1)
                --e;
        }
        r = quint64(std::nearbyint(a * Pow10[6 - e]));
    }
    if (r >= 10000000) { // rounded up to the next power of ten
        r /= 10;
        ++e;
    }
    return shape(out, negative, quint32(r), e);
}

char* appendNumText(char* out, qint32 value) {
    *out++ = value < 0 ? '-' : ' ';
    quint32 m = value < 0 ? quint32(0) - quint32(value) : quint32(value);
    char digits[10];
    int n = 0;
    do {
        digits[n++] = char('0' + m % 10);
        m /= 10;
    } while (m);
    while (n)
        *out++ = digits[--n];
    return out;
}

} // namespace platform
