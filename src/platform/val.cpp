// Val: the leading number of a text, blanks, tabs and line feeds skipped anywhere, stopping at the first
// other character.
#include "val.h"

#include "char_classes.h"

#include <charconv>
#include <cmath>
#include <string>

namespace platform {

namespace {

bool skippedByVal(QChar c) {
    return isSkippedByVal(c.unicode());
}

// Text without blanks, read one character at a time.
class Reader {
public:
    // The constructor skips leading blanks, and take skips again after each character, so peek
    // never shows a blank: "1 000" reads as the digits 1000.
    explicit Reader(const QString& t) : text(t) { skip(); }
    bool atEnd() const { return pos >= text.size(); }
    QChar peek() const { return atEnd() ? QChar() : text.at(pos); }
    void take() {
        ++pos;
        skip();
    }

private:
    void skip() {
        while (pos < text.size() && skippedByVal(text.at(pos)))
            ++pos;
    }
    // A reference, not a copy: the text must outlive the reader, as Val's parameter does.
    const QString& text;
    qsizetype pos = 0;
};

} // namespace

double Val(const QString& text) {
    Reader r(text);
    bool negative = false;
    // The sign counts only before the first digit; a sign with no digits after it still gives 0.
    if (r.peek() == QLatin1Char('-') || r.peek() == QLatin1Char('+')) {
        negative = r.peek() == QLatin1Char('-');
        r.take();
    }
    std::string mantissa;
    bool anyDigit = false;
    bool point = false;
    // Position of the first significant digit relative to the point, to tell overflow from underflow.
    long long magnitude = 0;
    bool significant = false;
    while (!r.atEnd()) {
        const QChar c = r.peek();
        if (isAsciiDigit(c.unicode())) {
            anyDigit = true;
            if (c != QLatin1Char('0'))
                significant = true;
            if (!point && significant)
                ++magnitude;
            if (point && !significant)
                --magnitude;
            mantissa.push_back(char(c.unicode()));
        } else if (c == QLatin1Char('.') && !point) {
            point = true;
            mantissa.push_back('.');
        } else {
            break;
        }
        r.take();
    }
    // "abc", "-" and "." hold no digit and give 0 before any exponent is looked at.
    if (!anyDigit)
        return 0;

    long long exponent = 0;
    // At the end peek gives a null character, which matches neither letter.
    const QChar e = r.peek().toUpper();
    if (e == QLatin1Char('E') || e == QLatin1Char('D')) {
        r.take();
        bool expNegative = false;
        if (r.peek() == QLatin1Char('-') || r.peek() == QLatin1Char('+')) {
            expNegative = r.peek() == QLatin1Char('-');
            r.take();
        }
        while (!r.atEnd() && isAsciiDigit(r.peek().unicode())) {
            // Far beyond any double's range; keep the count bounded.
            if (exponent < 100000)
                exponent = exponent * 10 + (r.peek().unicode() - '0');
            r.take();
        }
        if (expNegative)
            exponent = -exponent;
    }

    // A mantissa of zeros gives +0 whatever the sign or exponent ("-0.0e999" included), so
    // from_chars never sees it.
    if (!significant)
        return 0.0;
    const std::string number = mantissa + "e" + std::to_string(exponent);
    double value = 0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    if (result.ec == std::errc::result_out_of_range)
        value = magnitude + exponent > 0 ? HUGE_VAL : 0.0;
    return negative ? -value : value;
}

std::optional<double> WholeNumber(const QString& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin) == QLatin1Char(' '))
        ++begin;
    while (end > begin && text.at(end - 1) == QLatin1Char(' '))
        --end;
    std::string number;
    number.reserve(std::size_t(end - begin));
    qsizetype i = begin;
    // Past the end this yields 0, which matches no sign, digit or letter, so each look ahead needs
    // no bounds check.
    const auto at = [&](qsizetype k) { return k < end ? text.at(k).unicode() : char16_t(0); };
    // The '+' is dropped because from_chars refuses a leading plus.
    if (at(i) == '+' || at(i) == '-') {
        if (at(i) == '-')
            number.push_back('-');
        ++i;
    }
    bool digits = false;
    bool point = false;
    for (; i < end; ++i) {
        const char16_t c = at(i);
        if (c >= '0' && c <= '9') {
            digits = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
        number.push_back(char(c));
    }
    if (!digits)
        return std::nullopt;
    if (at(i) == 'E' || at(i) == 'e') {
        number.push_back('e');
        ++i;
        if (at(i) == '+' || at(i) == '-')
            number.push_back(char(at(i++)));
        bool expDigits = false;
        for (; i < end && at(i) >= '0' && at(i) <= '9'; ++i) {
            expDigits = true;
            number.push_back(char(at(i)));
        }
        // Unlike Val, "1e" and "1e-" are refused: an exponent letter needs digits.
        if (!expDigits)
            return std::nullopt;
    }
    // Anything left over, an inner blank included ("1 5"), refuses the whole text.
    if (i != end)
        return std::nullopt;
    double value = 0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        // Underflow reads as zero; overflow is no finite number.
        const auto exponentAt = number.find('e');
        // A '-' after the 'e' means a negative exponent, so the range was missed on the small
        // side: "1e-400" gives 0, while "1e400" is refused.
        const bool tiny =
            exponentAt != std::string::npos && number.find('-', exponentAt) != std::string::npos;
        if (!tiny)
            return std::nullopt;
        return 0.0;
    }
    if (result.ec != std::errc() || result.ptr != number.data() + number.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace platform
