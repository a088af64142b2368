// Val: the leading number of a text.
#include "platform/text_file.h"
#include "platform/val.h"
#include "platform/val_bytes.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <string>

using platform::Val;
using platform::ValBytes;
using platform::ValBytesFloat;
using platform::WholeNumber;

namespace {

// Blanks, tabs and line feeds are skipped anywhere, even inside an exponent ("\t1\n2" gives 12, "1
// e 2" gives 100), while a carriage return, form feed, vertical tab or comma ends the number. A
// "d" or "D" marks an exponent like "e". A sign must touch digits ("--5" gives 0). An exponent
// with no digits is ignored ("1e+" gives 1). An underflow gives 0.
TEST(Val, ReadsTheLeadingNumber) {
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"12abc", 12},   {" -3.5e2x", -350},
        {"1 000", 1000}, {"1,000", 1},
        {"abc", 0},      {"", 0},
        {".5", 0.5},     {"-.25", -0.25},
        {"+7", 7},       {"--5", 0},
        {"- 5", -5},     {"\t1\n2", 12},
        {"1\r2003", 1},  {"\t1\r\n2", 1},
        {"1\f2", 1},     {"1\v2", 1},
        {"\r5", 0},      {"\n 5", 5},
        {"1.2.3", 1.2},  {"1.", 1},
        {".", 0},        {"-", 0},
        {"1e", 1},       {"1e+", 1},
        {"2E3", 2000},   {"2d2", 200},
        {"2D-2", 0.02},  {"1 e 2", 100},
        {"007", 7},      {"0.000", 0},
        {"12%", 12},     {"3.14159", 3.14159},
        {"1e-400", 0},
    };
    // The text is put into the failure message between quotes, so a failing case is named even
    // when it holds blanks or control characters.
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(Val(QString::fromLatin1(c.text)), c.value) << '"' << c.text << '"';
}

// A character outside Latin-1 ends the number like any other non-digit, so a number before it
// still counts and one after it never does.
TEST(Val, StopsAtWideCharacters) {
    EXPECT_EQ(Val(QStringLiteral("800股")), 800);
    EXPECT_EQ(Val(QStringLiteral("股800")), 0);
    EXPECT_EQ(Val(QStringLiteral("１２")), 0); // full-width digits are not digits here
}

// Overflow gives HUGE_VAL with its sign. The exponent scales every digit read: "0." with 400 zeros
// then "1" is 1e-401, which gives 0, but the same digits with "e420" give 1e-401 times 1e420, that
// is 1e19.
TEST(Val, OverflowIsInfinityNotATrap) {
    EXPECT_EQ(Val(QStringLiteral("1e400")), HUGE_VAL);
    EXPECT_EQ(Val(QStringLiteral("-1e99999999999999")), -HUGE_VAL);
    EXPECT_EQ(Val(QStringLiteral("1") + QString(400, QLatin1Char('0'))), HUGE_VAL);
    EXPECT_EQ(Val(QStringLiteral("0.") + QString(400, QLatin1Char('0')) + QStringLiteral("1")), 0);
    EXPECT_DOUBLE_EQ(Val(QStringLiteral("0.") + QString(400, QLatin1Char('0')) + QStringLiteral("1e420")),
                     1e19);
}

// Unlike Val, the whole text must be one finite number. Blanks may stand around it but tabs may
// not, "d" is no exponent, and an overflow ("1e400") is refused while an underflow ("1e-400") is
// 0.
TEST(WholeNumber, AcceptsOnlyOneFiniteDecimalNumber) {
    const struct {
        const char* text;
        bool number;
        double value;
    } cases[] = {
        {" 1.5 ", true, 1.5}, {"-.5e3", true, -500}, {".95", true, 0.95}, {"1.234568E+07", true, 12345680},
        {"7.", true, 7},      {"+3", true, 3},       {"1e-400", true, 0}, {"0", true, 0},
        {"1 5", false, 0},    {"", false, 0},        {"   ", false, 0},   {"1e400", false, 0},
        {"--", false, 0},     {"-", false, 0},       {".", false, 0},     {"1e", false, 0},
        {"1e+", false, 0},    {"1.2.3", false, 0},   {"2d2", false, 0},   {"\t1", false, 0},
        {"1\t", false, 0},    {"abc", false, 0},     {"1,000", false, 0}, {"- 5", false, 0},
    };
    for (const auto& c : cases) {
        const auto got = WholeNumber(QString::fromLatin1(c.text));
        // ASSERT stops the case here, so *got is never read from an empty result.
        ASSERT_EQ(got.has_value(), c.number) << '"' << c.text << '"';
        if (c.number) {
            EXPECT_DOUBLE_EQ(*got, c.value) << '"' << c.text << '"';
        }
    }
    // A wide character after the digits spoils the whole text, and full-width digits are not read
    // as digits.
    EXPECT_FALSE(WholeNumber(QStringLiteral("5元")));
    EXPECT_FALSE(WholeNumber(QStringLiteral("１２")));
}

// Every field through Val (on the decoded text) and through both byte readers, which must agree with it to
// the bit: the byte readers take their own paths for plain numbers of each size.
void expectSameAsVal(const std::string& field) {
    // The bytes are decoded as GBK before Val sees them, so the byte readers are held to what Val
    // gives for the decoded text, bytes above 0x7F included.
    const double val = Val(platform::decodeGbk(QByteArray(field.data(), qsizetype(field.size()))));
    const double bytes = ValBytes(field);
    // The bits are compared rather than the values, so -0 against +0, or two different NaN
    // patterns, would show as a mismatch that == would let through.
    EXPECT_EQ(std::memcmp(&bytes, &val, sizeof val), 0) << '"' << field << "\" " << bytes << " vs " << val;
    // Digits right after the field must not count: the readers hand out fields cut from their lines.
    std::string padded = field + std::string(8, '9');
    // The view covers only the field, so a reader that looks past its end meets '9's and comes out
    // with a different value.
    const float f = ValBytesFloat(std::string_view(padded.data(), field.size()));
    // The float reader must give exactly Val's double narrowed to float, not a float it rounds
    // some other way.
    const float expected = static_cast<float>(val);
    EXPECT_EQ(std::memcmp(&f, &expected, sizeof f), 0) << '"' << field << "\" " << f << " vs " << expected;
}

TEST(ValBytes, GivesValsValueForEveryField) {
    const char* const cases[] = {
        // the word-at-a-time path: up to eight digits and one point
        "0",
        "7",
        "10.23",
        "123456",
        "12345678",
        "1234.5678",
        ".5",
        "5.",
        "-3.25",
        "+3.25",
        "-0",
        "+0",
        "0.0000001",
        "99999999",
        "16777217",
        "1677721.7",
        "9.999999",
        "00000001",
        ".",
        "-",
        "+",
        "-.",
        // exact decimal path: more digits, exponents
        "123456789",
        "1234567890123456789",
        "12345678901234567890",
        "9007199254740993",
        "0.1",
        "0.3",
        "1e5",
        "1E+05",
        "1.5e-3",
        "2e22",
        "2e23",
        "1e-22",
        "1e-23",
        "3.4028235e38",
        "3.4028236e38",
        "1.7976931348623157e308",
        "4.9e-324",
        "1e999",
        "-1e999",
        "1e-999",
        "1e",
        "1e+",
        "1e-",
        "1ee5",
        "1e5e5",
        "1.5.5",
        "--1",
        "+-1",
        "-+1",
        "1-",
        "1+2",
        "0000000000000000000001.5",
        "1e0001",
        "123.456e2",
        "0e999",
        "-0e-5",
        "1e100000",
        ".e5",
        "e5",
        // Val itself: other characters
        "1d5",
        "2D-2",
        "12abc",
        "0x10",
        "inf",
        "nan",
        "1,5",
        "1\t5",
        "1\n5",
        "1\r5",
        "\r5",
        "1 5",
        " 7",
        "12%",
        "\xbc\xdb\xb8\xf1",
        "5\xd4\xaa",
        "\xa3\xb1\xa3\xb2",
        "1\x80",
        "",
    };
    for (const char* c : cases)
        expectSameAsVal(c);
    // Random fields of number characters, where the paths part most often.
    const char alphabet[] = "0123456789012345678901234567890123456789..--++eEdD \t";
    // A fixed seed makes the 20000 fields the same on every run, so a failure can be repeated.
    std::uint64_t seed = 12345;
    for (int n = 0; n < 20000; ++n) {
        std::string field;
        seed = seed * 6364136223846793005ull + 1442695040888963407ull;
        // The top five bits give 0 to 31, so lengths run from 1 to 32.
        const int length = int(seed >> 59) + 1; // 1 to 32
        for (int i = 0; i < length; ++i) {
            seed = seed * 6364136223846793005ull + 1442695040888963407ull;
            // sizeof counts the closing NUL, hence the minus one: 52 characters, 40 of them
            // digits, so most fields are mostly numbers.
            field.push_back(alphabet[(seed >> 33) % (sizeof alphabet - 1)]);
        }
        expectSameAsVal(field);
    }
}

} // namespace
