// Val on a field of a code page 936 text held as bytes, for readers that go through millions of fields:
// the usual plain numbers ("10.23", "1.5E3") are read without building a string, everything else goes
// through Val itself. Each gives exactly what Val gives for the decoded field.
#pragma once

#include "rounding.h"

#include <cfloat>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace platform {

// Val(decodeGbk(field)).
double ValBytes(std::string_view field);

// static_cast<float>(ValBytes(field)); the usual field is read by usualNumber.
float ValBytesFloat(std::string_view field);

namespace detail {
// The rest of usualNumber: an exponent, or digits beyond what one float operation takes exactly.
const char* usualNumberRest(const char* p, std::uint64_t mantissa, std::ptrdiff_t digits, int decimals,
                            bool negative, float& out);

// usualNumber after its sign, if any: `negative` for a minus.
inline const char* unsignedUsualNumber(const char* p, bool negative, float& out) {
    // Up to 2^24 the digits are exact as a float and so is a power of ten up to 10^10 (5^10 < 2^24): the
    // float quotient rounds as the double one followed by the cast (53 >= 2 * 24 + 2), and floatOfDecimal
    // gives it.
    if (FLT_EVAL_METHOD != 0) // extended precision would round twice
        return nullptr;
    // Leading zeros count among the 19 digits: a field with more goes to Val.
    std::uint64_t mantissa = 0;
    const char* const first = p;
    unsigned digit;
    while ((digit = static_cast<unsigned char>(*p) - unsigned('0')) < 10) {
        mantissa = mantissa * 10 + digit;
        ++p;
    }
    std::ptrdiff_t digits = p - first;
    std::ptrdiff_t decimals = 0;
    if (*p == '.') {
        const char* const point = ++p;
        while ((digit = static_cast<unsigned char>(*p) - unsigned('0')) < 10) {
            mantissa = mantissa * 10 + digit;
            ++p;
        }
        decimals = p - point;
        digits += decimals;
    }
    // One test for all that is less usual: no digits or more than seven, or an exponent. Seven digits stay
    // below 2^24, with at most seven decimals.
    if ((static_cast<std::size_t>(digits - 1) > 6) | ((*p | 0x20) == 'e'))
        return usualNumberRest(p, mantissa, digits, static_cast<int>(decimals), negative, out);
    const float value = floatOfDecimal(static_cast<double>(mantissa), static_cast<int>(decimals));
    out = negative ? 0.0f - value : value; // Val gives +0 for zeros, whatever the sign: 0 - +0 is +0
    return p;
}

// usualNumber of a text that starts with a sign.
const char* signedUsualNumber(const char* text, float& out);
} // namespace detail

// The usual number at `text` as the float Val gives for it when its field ends right after it: an optional
// sign, digits with at most one point, an optional exponent (E or e, optional sign, digits), no more than 19
// digits, and a value two exact doubles give (digits worth at most 2^53, a power of ten up to 22). Gives the
// character after the number; nullptr when the text there is not of that form (Val alone then decides).
// The text must go on after the number with a character that is no digit (readers end their buffers with a
// NUL): the reading has no other bound. Inline, as readers call it for every field. Like ValBytes, it counts
// on the default rounding mode (nearestRoundingHolds()).
inline const char* usualNumber(const char* text, float& out) {
    // A signed number takes a call, so that no arithmetic on the first character decides where the digits
    // start: the place of every later character would then wait for that character's load.
    if (*text == '-' || *text == '+')
        return detail::signedUsualNumber(text, out);
    return detail::unsignedUsualNumber(text, false, out);
}

} // namespace platform
