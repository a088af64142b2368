// Number text: integers with all their digits; single and double precision rounded to 7 or 15 significant
// digits, in positional form between 0.001 and the precision's power of ten, in exponent form outside. The
// byte-buffer form for bulk output takes the plain path below only for values outside its exact range.
#include "number_text.h"

#include "rounding.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace platform {

namespace {

// The rounded significant digits (no trailing zeros) and the decimal exponent of the first one.
struct Digits {
    std::string digits;
    int exponent = 0;
};

Digits significantDigits(double magnitude, int precision) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*e", precision - 1, magnitude);
    // "d.ddddde+XX"; the point is skipped by position because the process locale may change it.
    const std::string s(buf);
    const auto e = s.find('e');
    Digits d;
    d.digits.push_back(s[0]);
    for (std::size_t i = 2; i < e; ++i)
        d.digits.push_back(s[i]);
    d.exponent = std::atoi(s.c_str() + e + 1);
    while (d.digits.size() > 1 && d.digits.back() == '0')
        d.digits.pop_back();
    return d;
}

QString withForm(const QString& unsignedText, bool negative, NumberForm form) {
    switch (form) {
    case NumberForm::Standard:
        return (negative ? QStringLiteral("-") : QStringLiteral(" ")) + unsignedText;
    case NumberForm::Plain:
    case NumberForm::LeadingZero:
        return negative ? QStringLiteral("-") + unsignedText : unsignedText;
    case NumberForm::Pane:
        return (negative ? QStringLiteral("-") : QStringLiteral(" ")) + unsignedText + QLatin1Char(' ');
    }
    return unsignedText;
}

QString floatingText(double value, int precision, NumberForm form) {
    if (std::isnan(value))
        return withForm(QStringLiteral("NaN"), false, form);
    const bool negative = std::signbit(value) && value != 0;
    if (std::isinf(value))
        return withForm(QStringLiteral("Inf"), negative, form);
    if (value == 0)
        return withForm(QStringLiteral("0"), false, form);

    const Digits d = significantDigits(std::fabs(value), precision);
    const bool leadingZero = form == NumberForm::LeadingZero;
    std::string out;
    if (d.exponent >= precision || d.exponent < -3) {
        out.push_back(d.digits[0]);
        if (d.digits.size() > 1) {
            out.push_back('.');
            out.append(d.digits, 1, std::string::npos);
        }
        char exp[16];
        std::snprintf(exp, sizeof exp, "E%c%02d", d.exponent < 0 ? '-' : '+', std::abs(d.exponent));
        out.append(exp);
    } else if (d.exponent < 0) {
        if (leadingZero)
            out.push_back('0');
        out.push_back('.');
        out.append(std::size_t(-d.exponent - 1), '0');
        out.append(d.digits);
    } else {
        const std::size_t whole = std::size_t(d.exponent) + 1;
        if (d.digits.size() <= whole) {
            out = d.digits;
            out.append(whole - d.digits.size(), '0');
        } else {
            out = d.digits.substr(0, whole);
            out.push_back('.');
            out.append(d.digits, whole, std::string::npos);
        }
    }
    return withForm(QString::fromLatin1(out.data(), qsizetype(out.size())), negative, form);
}

QString integerText(qint64 value, NumberForm form) {
    const bool negative = value < 0;
    // The magnitude as unsigned so that the smallest qint64 has one too.
    const quint64 magnitude = negative ? quint64(0) - quint64(value) : quint64(value);
    return withForm(QString::number(magnitude), negative, form);
}

} // namespace

QString numText(int value, NumberForm form) {
    return integerText(value, form);
}
QString numText(qint64 value, NumberForm form) {
    return integerText(value, form);
}
QString numText(float value, NumberForm form) {
    return floatingText(double(value), 7, form);
}
QString numText(double value, NumberForm form) {
    return floatingText(value, 15, form);
}

// ------------------------------------------------------------------------------------ byte-buffer form
//
// The fast path: a float has 24 significant bits, so for 10^-6 <= |v| < 10^7 the product |v| * 10^k
// (k <= 12, 5^k below 2^28) is exact in double and rounding it to the nearest whole number, halves to even
// (roundHalfEvenSmall, in the default rounding mode the programs keep), gives the seven digits exactly as
// the formatted conversion behind numText does; from 10^7 on a float is a whole number and the rounding is
// done on integers. Anything else takes numText itself. A test holds the two forms together over hard and
// random values.
namespace {

constexpr double Pow10[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12};

char* slowText(char* out, float value) {
    const QByteArray text = numText(value).toLatin1();
    const auto n = std::min<qsizetype>(text.size(), NumCharsMax);
    std::memcpy(out, text.constData(), size_t(n));
    return out + n;
}

// "00" to "99".
struct DigitPairs {
    char text[200];
    constexpr DigitPairs() : text() {
        for (int i = 0; i < 100; ++i) {
            text[2 * i] = char('0' + i / 10);
            text[2 * i + 1] = char('0' + i % 10);
        }
    }
};
constexpr DigitPairs Pairs;

// Seven rounded digits r (10^6 <= r < 10^7) with the decimal exponent e of the first, laid out as numText
// lays them: positional from 10^-3 to below 10^7, exponent form outside, no trailing zeros. Copies are of
// fixed width; the bytes past the returned end are scratch.
char* shape(char* out, bool negative, quint32 r, int e) {
    *out++ = negative ? '-' : ' ';
    const quint32 high = r / 10000; // 100 to 999
    const quint32 low = r % 10000;
    char d[16] = {};
    d[0] = char('0' + high / 100);
    std::memcpy(d + 1, Pairs.text + 2 * (high % 100), 2);
    std::memcpy(d + 3, Pairs.text + 2 * (low / 100), 2);
    std::memcpy(d + 5, Pairs.text + 2 * (low % 100), 2);
    d[7] = '0';
    // The digits without trailing zeros: the last byte of d[0..7] that is no '0' (d[0] never is).
    int n = 7;
    if constexpr (std::endian::native == std::endian::little) {
        quint64 word;
        std::memcpy(&word, d, 8);
        word ^= 0x3030303030303030ULL; // '0' bytes become 0
        const quint64 nonZero =
            (((word & 0x7f7f7f7f7f7f7f7fULL) + 0x7f7f7f7f7f7f7f7fULL) | word) & 0x8080808080808080ULL;
        n = (63 - std::countl_zero(nonZero)) / 8 + 1;
    } else {
        while (n > 1 && d[n - 1] == '0')
            --n;
    }
    if (e >= 0 && e < 7) {
        const int whole = e + 1;
        std::memcpy(out, d, 8);
        if (n <= whole)
            return out + whole;
        out[whole] = '.';
        std::memcpy(out + whole + 1, d + whole, 8);
        return out + n + 1;
    }
    if (e < 0 && e >= -3) {
        std::memcpy(out, ".00", 3);
        out += -e; // the point and -e - 1 zeros
        std::memcpy(out, d, 8);
        return out + n;
    }
    *out = d[0];
    int length = 1;
    if (n > 1) {
        out[1] = '.';
        std::memcpy(out + 2, d + 1, 8);
        length = n + 1;
    }
    out += length;
    *out++ = 'E';
    *out++ = e < 0 ? '-' : '+';
    const int a = e < 0 ? -e : e;
    std::memcpy(out, Pairs.text + 2 * a, 2);
    return out + 2;
}

// The text of whole / 10^decimals (whole < 10^7, decimals 0 or 3), no trailing zeros after the point and no
// zero before it.
char* wholeText(char* out, bool negative, quint32 whole, int decimals) {
    *out++ = negative ? '-' : ' ';
    char d[16] = {}; // the digits, then room for the fixed-width copies below
    const quint32 high = whole / 10000;
    const quint32 low = whole % 10000;
    d[0] = char('0' + high / 100);
    std::memcpy(d + 1, Pairs.text + 2 * (high % 100), 2);
    std::memcpy(d + 3, Pairs.text + 2 * (low / 100), 2);
    std::memcpy(d + 5, Pairs.text + 2 * (low % 100), 2);
    d[7] = '0';
    int first = 0; // leading zeros of the seven digits
    while (first < 6 && d[first] == '0')
        ++first;
    if (decimals == 0) {
        std::memcpy(out, d + first, 8);
        return out + 7 - first;
    }
    int last = 7; // end of the digits without trailing zeros among the decimals
    while (last > 4 && d[last - 1] == '0')
        --last;
    const int point = 4; // the three decimals are d[4..6]
    if (first > point)
        first = point;
    std::memcpy(out, d + first, 8);
    out += point - first;
    if (last == point)
        return out;
    *out = '.';
    std::memcpy(out + 1, d + point, 4);
    return out + 1 + last - point;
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
    if (a < 1e7 && a >= 1e-3) {
        const double thousandths = a * 1000; // exact (5^3 times 24 bits)
        const double k = roundHalfEvenSmall(thousandths);
        // A whole number of at most seven digits; or the float nearest to k / 1000 below 10000: k / 1000
        // has at most seven significant digits, and the float lies within half a unit of the seventh of
        // it (half a float step is below that unit's half at every decade up to 10000), so k / 1000 is
        // the seven-digit rounding itself.
        if (a == std::trunc(a))
            return wholeText(out, negative, quint32(a), 0);
        if (a < 10000 && float(k / 1000) == float(a))
            return wholeText(out, negative, quint32(k), 3);
    }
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
        // The decimal exponent by comparisons that are exact (products of |v| with 10^k, k <= 6, are).
        if (a >= 1)
            e = (a >= 1e1) + (a >= 1e2) + (a >= 1e3) + (a >= 1e4) + (a >= 1e5) + (a >= 1e6);
        else
            e = -1 - (a * 1e1 < 1) - (a * 1e2 < 1) - (a * 1e3 < 1) - (a * 1e4 < 1) - (a * 1e5 < 1);
        r = quint64(roundHalfEvenSmall(a * Pow10[6 - e]));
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
