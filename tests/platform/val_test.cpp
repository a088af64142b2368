// Val: the leading number of a text.
#include "platform/val.h"

#include <cmath>
#include <gtest/gtest.h>

using platform::Val;
using platform::WholeNumber;

namespace {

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
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(Val(QString::fromLatin1(c.text)), c.value) << '"' << c.text << '"';
}

TEST(Val, StopsAtWideCharacters) {
    EXPECT_EQ(Val(QStringLiteral("800股")), 800);
    EXPECT_EQ(Val(QStringLiteral("股800")), 0);
    EXPECT_EQ(Val(QStringLiteral("１２")), 0); // full-width digits are not digits here
}

TEST(Val, OverflowIsInfinityNotATrap) {
    EXPECT_EQ(Val(QStringLiteral("1e400")), HUGE_VAL);
    EXPECT_EQ(Val(QStringLiteral("-1e99999999999999")), -HUGE_VAL);
    EXPECT_EQ(Val(QStringLiteral("1") + QString(400, QLatin1Char('0'))), HUGE_VAL);
    EXPECT_EQ(Val(QStringLiteral("0.") + QString(400, QLatin1Char('0')) + QStringLiteral("1")), 0);
    EXPECT_DOUBLE_EQ(Val(QStringLiteral("0.") + QString(400, QLatin1Char('0')) + QStringLiteral("1e420")),
                     1e19);
}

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
        ASSERT_EQ(got.has_value(), c.number) << '"' << c.text << '"';
        if (c.number)
            EXPECT_DOUBLE_EQ(*got, c.value) << '"' << c.text << '"';
    }
    EXPECT_FALSE(WholeNumber(QStringLiteral("5元")));
    EXPECT_FALSE(WholeNumber(QStringLiteral("１２")));
}

} // namespace
