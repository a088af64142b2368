// Number text: the standard, plain, pane and zero-before-point forms for integers, singles and doubles.
#include "platform/number_text.h"

#include <gtest/gtest.h>
#include <limits>

using platform::NumberForm;
using platform::numText;

namespace {

// One expected text for each value and form, compared after QString::fromLatin1.
struct FloatCase {
    float value;
    NumberForm form;
    const char* expected;
};

// Standard puts a space before values that are not negative and a minus before negative ones, and
// drops the zero before the point. It keeps seven significant digits for singles: 1234567.4 gives
// " 1234567", while 12345678 needs eight and becomes " 1.234568E+07" with a signed two-digit
// exponent. At .001 the form is still positional, but 0.000999 gives " 9.99E-04" and 0.0001 gives
// " 1E-04". Negative zero prints as " 0".
const FloatCase floatCases[] = {
    FloatCase{0.5f, NumberForm::Standard, " .5"}, FloatCase{-0.5f, NumberForm::Standard, "-.5"},
    FloatCase{-0.125f, NumberForm::Standard, "-.125"},
    FloatCase{12345678.f, NumberForm::Standard, " 1.234568E+07"},
    FloatCase{10000000.f, NumberForm::Standard, " 1E+07"},
    FloatCase{15500000.f, NumberForm::Standard, " 1.55E+07"},
    FloatCase{9999999.f, NumberForm::Standard, " 9999999"}, FloatCase{10.12f, NumberForm::Standard, " 10.12"},
    FloatCase{1234567.4f, NumberForm::Standard, " 1234567"}, FloatCase{0.f, NumberForm::Standard, " 0"},
    FloatCase{-0.f, NumberForm::Standard, " 0"}, FloatCase{0.3636364f, NumberForm::Standard, " .3636364"},
    FloatCase{0.0001f, NumberForm::Standard, " 1E-04"}, FloatCase{0.001f, NumberForm::Standard, " .001"},
    FloatCase{0.00123f, NumberForm::Standard, " .00123"},
    FloatCase{0.000999f, NumberForm::Standard, " 9.99E-04"},
    FloatCase{-0.0001f, NumberForm::Standard, "-1E-04"}, FloatCase{100.f, NumberForm::Standard, " 100"},
    FloatCase{-3.75f, NumberForm::Standard, "-3.75"},
    // plain and pane
    FloatCase{0.5f, NumberForm::Plain, ".5"}, FloatCase{-0.5f, NumberForm::Plain, "-.5"},
    FloatCase{12.5f, NumberForm::Pane, " 12.5 "}, FloatCase{-12.5f, NumberForm::Pane, "-12.5 "},
    FloatCase{10000000.f, NumberForm::Plain, "1E+07"},
    // zero before the point
    FloatCase{0.05f, NumberForm::LeadingZero, "0.05"}, FloatCase{0.25f, NumberForm::LeadingZero, "0.25"},
    FloatCase{15000000.f, NumberForm::LeadingZero, "1.5E+07"},
    FloatCase{-0.5f, NumberForm::LeadingZero, "-0.5"}, FloatCase{12.f, NumberForm::LeadingZero, "12"},
    FloatCase{0.f, NumberForm::LeadingZero, "0"}};

// Plain drops the leading space, and Pane adds a trailing space after the sign space. LeadingZero
// has no leading space but writes 0 before the point, as "0.05" and "-0.5".
TEST(NumberText, Single) {
    for (const FloatCase& c : floatCases)
        EXPECT_EQ(numText(c.value, c.form), QString::fromLatin1(c.expected)) << "value " << c.value;
}

struct DoubleCase {
    double value;
    NumberForm form;
    const char* expected;
};

// Doubles keep fifteen significant digits, so 0.1 + 0.2 rounds to " .3" and 1/3 shows fifteen
// threes. 1e15 needs sixteen digits and turns exponential, and the exponent grows to three digits
// at 1E+301. Infinity and NaN print as words.
const DoubleCase doubleCases[] = {
    DoubleCase{0.1 + 0.2, NumberForm::Standard, " .3"},
    DoubleCase{1.0 / 3, NumberForm::Standard, " .333333333333333"},
    DoubleCase{12345678.0, NumberForm::Standard, " 12345678"},
    DoubleCase{123456789012345.0, NumberForm::Standard, " 123456789012345"},
    DoubleCase{1e15, NumberForm::Standard, " 1E+15"},
    DoubleCase{-2.5e-7, NumberForm::Standard, "-2.5E-07"},
    DoubleCase{1e300 * 10, NumberForm::Standard, " 1E+301"},
    DoubleCase{0.05, NumberForm::LeadingZero, "0.05"},
    DoubleCase{std::numeric_limits<double>::infinity(), NumberForm::Standard, " Inf"},
    DoubleCase{std::numeric_limits<double>::quiet_NaN(), NumberForm::Plain, "NaN"}};

TEST(NumberText, Double) {
    for (const DoubleCase& c : doubleCases)
        EXPECT_EQ(numText(c.value, c.form), QString::fromLatin1(c.expected)) << "value " << c.value;
}

struct IntCase {
    qint64 value;
    NumberForm form;
    const char* expected;
};

// Integers print every digit in every form: 20030621 stays positional although a single would need
// an exponent for it. The qint64 minimum, which has no positive counterpart, also prints in full.
const IntCase intCases[] = {
    IntCase{52, NumberForm::Standard, " 52"},
    IntCase{20030621, NumberForm::Standard, " 20030621"},
    IntCase{12345678, NumberForm::Standard, " 12345678"},
    IntCase{0, NumberForm::Standard, " 0"},
    IntCase{-7, NumberForm::Standard, "-7"},
    IntCase{52, NumberForm::Plain, "52"},
    IntCase{52, NumberForm::Pane, " 52 "},
    IntCase{-52, NumberForm::LeadingZero, "-52"},
    IntCase{std::numeric_limits<qint64>::min(), NumberForm::Standard, "-9223372036854775808"}};

TEST(NumberText, IntegersHaveAllDigitsNeverExponent) {
    for (const IntCase& c : intCases) {
        EXPECT_EQ(numText(c.value, c.form), QString::fromLatin1(c.expected));
        // The int overload is checked only for values an int can hold, so the qint64 minimum is
        // never narrowed.
        if (c.value >= std::numeric_limits<int>::min() && c.value <= std::numeric_limits<int>::max()) {
            EXPECT_EQ(numText(int(c.value), c.form), QString::fromLatin1(c.expected));
        }
    }
}

} // namespace
