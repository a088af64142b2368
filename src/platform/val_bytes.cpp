// Val on byte fields: an exact path for plain numbers of ordinary size, the usual number as a float in one
// pass, and Val itself for everything else.
#include "val_bytes.h"

#include "char_classes.h"
#include "text_file.h"
#include "val.h"

#include <cfloat>
#include <charconv>
#include <cstring>
#include <string>

namespace platform {

namespace {

// The characters of a plain number: anything else in a field sends it to Val.
bool isPlain(char c) {
    return isAsciiDigit(c) || c == '.' || c == '+' || c == '-' || c == 'e' || c == 'E';
}

// The leading number of a field, by the platform's Val rules: fields with a character other than digits,
// signs, points and E go through Val itself; plain ones are read by from_chars.
double valOfField(std::string_view field) {
    bool plain = !field.empty();
    for (char c : field)
        if (!isPlain(c)) {
            plain = false;
            break;
        }
    if (!plain)
        return field.empty() ? 0.0 : Val(decodeGbk(QByteArray(field.data(), qsizetype(field.size()))));

    size_t i = 0;
    bool negative = false;
    if (field[i] == '+' || field[i] == '-') {
        negative = field[i] == '-';
        ++i;
    }
    const size_t start = i;
    size_t digits = 0;
    while (i < field.size() && isAsciiDigit(field[i]))
        ++i, ++digits;
    if (i < field.size() && field[i] == '.') {
        ++i;
        while (i < field.size() && isAsciiDigit(field[i]))
            ++i, ++digits;
    }
    if (digits == 0)
        return 0.0;
    if (i < field.size() && (field[i] == 'e' || field[i] == 'E')) {
        size_t j = i + 1;
        if (j < field.size() && (field[j] == '+' || field[j] == '-'))
            ++j;
        if (j < field.size() && isAsciiDigit(field[j])) {
            while (j < field.size() && isAsciiDigit(field[j]))
                ++j;
            i = j;
        }
    }
    // from_chars takes no leading '+'; an exponent '+' is fine.
    std::string buffer;
    const char* first = field.data() + start;
    const char* last = field.data() + i;
    if (first != last && *first == '.') {
        buffer.assign("0");
        buffer.append(first, last);
        first = buffer.data();
        last = buffer.data() + buffer.size();
    }
    double value = 0;
    const auto result = std::from_chars(first, last, value);
    if (result.ec != std::errc())
        return Val(QString::fromLatin1(field.data(), qsizetype(field.size())));
    return negative ? -value : value;
}

// The usual field, "123.45" or "1.5E3": read without building any string. With digits worth at most 2^53
// and a power of ten up to 22, both numbers are exact doubles and one multiplication or division rounds as
// correctly as Val's from_chars. Only a field made of digits, signs,
// points and E is taken: Val would stop where this parse stops. False sends the field to valOfField.
bool plainNumber(std::string_view field, double& out) {
    static constexpr double powers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                        1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    if (FLT_EVAL_METHOD != 0) // extended precision would round twice
        return false;
    const char* p = field.data();
    const char* const end = p + field.size();
    bool negative = false;
    if (p < end && (*p == '+' || *p == '-'))
        negative = *p++ == '-';
    quint64 mantissa = 0;
    int significant = 0;
    int exponent = 0;
    bool anyDigit = false;
    for (; p < end && isAsciiDigit(*p); ++p) {
        anyDigit = true;
        if (mantissa == 0 && *p == '0')
            continue;
        if (++significant > 19)
            return false;
        mantissa = mantissa * 10 + quint64(*p - '0');
    }
    if (p < end && *p == '.') {
        for (++p; p < end && isAsciiDigit(*p); ++p) {
            anyDigit = true;
            --exponent;
            if (mantissa == 0 && *p == '0')
                continue;
            if (++significant > 19)
                return false;
            mantissa = mantissa * 10 + quint64(*p - '0');
        }
    }
    if (anyDigit && p < end && (*p == 'e' || *p == 'E')) {
        const char* q = p + 1;
        bool expNegative = false;
        if (q < end && (*q == '+' || *q == '-'))
            expNegative = *q++ == '-';
        if (q < end && isAsciiDigit(*q)) {
            int e = 0;
            for (; q < end && isAsciiDigit(*q); ++q) {
                if (e > 1000)
                    return false; // far outside the fast range: from_chars decides
                e = e * 10 + (*q - '0');
            }
            exponent += expNegative ? -e : e;
        }
        p = q; // Val takes "E" and a sign even without digits after them
    }
    for (const char* rest = p; rest < end; ++rest)
        if (!isPlain(*rest))
            return false;
    if (mantissa == 0) {
        out = 0.0; // Val gives +0 for no digits and for zeros, whatever the sign
        return true;
    }
    if (mantissa > (quint64(1) << 53) || exponent < -22 || exponent > 22)
        return false;
    const double value =
        exponent < 0 ? double(mantissa) / powers[-exponent] : double(mantissa) * powers[exponent];
    out = negative ? -value : value;
    return true;
}

} // namespace

double ValBytes(std::string_view field) {
    double value;
    return plainNumber(field, value) ? value : valOfField(field);
}

float ValBytesFloat(std::string_view field) {
    // usualNumber needs a character after the field: a usual number fits this buffer with its NUL.
    char text[32];
    if (!field.empty() && field.size() < sizeof text) {
        std::memcpy(text, field.data(), field.size());
        text[field.size()] = '\0';
        float value;
        if (usualNumber(text, value) == text + field.size())
            return value;
    }
    return static_cast<float>(ValBytes(field));
}

namespace detail {

const char* signedUsualNumber(const char* text, float& out) {
    return unsignedUsualNumber(text + 1, *text == '-', out);
}

const char* usualNumberRest(const char* p, std::uint64_t mantissa, std::ptrdiff_t digits, int decimals,
                            bool negative, float& out) {
    static constexpr double powers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                        1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    static constexpr float floatPowers[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f,
                                            1e6f, 1e7f, 1e8f, 1e9f, 1e10f};
    if (digits == 0 || digits > 19)
        return nullptr;
    int exponent = -decimals;
    if (*p == 'e' || *p == 'E') {
        const char* q = p + 1;
        const bool expNegative = *q == '-';
        if (*q == '-' || *q == '+')
            ++q;
        if (!isAsciiDigit(*q))
            return nullptr; // Val reads "1e" and "1e+" as 1
        int e = 0;
        for (; isAsciiDigit(*q); ++q) {
            if (e > 1000)
                return nullptr;
            e = e * 10 + (*q - '0');
        }
        exponent += expNegative ? -e : e;
        p = q;
    }
    float value;
    if (mantissa == 0) {
        value = 0.0f; // Val gives +0 for zeros, whatever the sign
        negative = false;
    } else if (mantissa <= (std::uint64_t(1) << 24) && exponent >= -10 && exponent <= 10) {
        // A product of exact floats rounds as the quotient does (see usualNumber).
        const float m = static_cast<float>(mantissa);
        value = exponent < 0 ? m / floatPowers[-exponent] : m * floatPowers[exponent];
    } else if (mantissa <= (std::uint64_t(1) << 53) && exponent >= -22 && exponent <= 22) {
        // Two exact doubles give the double Val gives, as in plainNumber.
        const double m = static_cast<double>(mantissa);
        value = static_cast<float>(exponent < 0 ? m / powers[-exponent] : m * powers[exponent]);
    } else {
        return nullptr;
    }
    out = negative ? -value : value;
    return p;
}

} // namespace detail

} // namespace platform
