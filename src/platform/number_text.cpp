// Number text: integers with all their digits; single and double precision rounded to 7 or 15 significant
// digits, in positional form between 0.001 and the precision's power of ten, in exponent form outside.
#include "number_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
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

} // namespace platform
