// What the parameter dialogs send, from what was typed.
#include "drawtools/parameter_dialogs.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Options 0 to 4 give the fixed presets whatever the box holds; CustomCycle reads the box, and
// options 6 and -1 give no value.
TEST(ParameterDialogs, CycleOfEachOption) {
    const qint16 presets[]{52, 144, 90, 180, 360};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(drawtools::CycleBarsOf(i, QStringLiteral("7")), presets[i]) << "presets ignore the box";
    struct Case {
        const char* typed;
        std::optional<qint16> cycle;
    };
    // The typed cycle is the leading number, after any blanks and before any trailing text,
    // rounded half to even (100.5 to 100, 101.5 to 102); text without a number gives 0, and a
    // result outside qint16 gives no value, so 32767.4 stays 32767 but 32767.5 rounds to 32768 and
    // fails.
    const Case typed[]{
        {"100.5", 100},
        {"101.5", 102},
        {"  77", 77},
        {"12.5abc", 12},
        {"abc", 0},
        {"", 0},
        {"-32768", -32768},
        {"32767.4", 32767},
        {"32767.5", std::nullopt},
        {"40000", std::nullopt},
        {"-32769", std::nullopt},
        {"1e400", std::nullopt},
    };
    for (const Case& c : typed)
        EXPECT_EQ(drawtools::CycleBarsOf(drawtools::CustomCycle, QString::fromLatin1(c.typed)), c.cycle)
            << c.typed;
    EXPECT_FALSE(drawtools::CycleBarsOf(6, QStringLiteral("52")).has_value());
    EXPECT_FALSE(drawtools::CycleBarsOf(-1, QStringLiteral("52")).has_value());
}

TEST(ParameterDialogs, RateIsTheLeadingNumberAsAFloat) {
    EXPECT_EQ(drawtools::RateOf(QStringLiteral("0.25")), 0.25f);
    EXPECT_EQ(drawtools::RateOf(QStringLiteral("12.5abc")), 12.5f);
    EXPECT_EQ(drawtools::RateOf(QStringLiteral("abc")), 0.f);
    EXPECT_EQ(drawtools::RateOf(QString()), 0.f);
    EXPECT_EQ(drawtools::RateOf(QStringLiteral("-.05")), -0.05f);
    // A number beyond float range becomes a signed infinity, even one past double range such as
    // 1e400, while 3e38 still fits.
    EXPECT_EQ(drawtools::RateOf(QStringLiteral("1e39")), INFINITY);
    EXPECT_EQ(drawtools::RateOf(QStringLiteral("-1e39")), -INFINITY);
    EXPECT_EQ(drawtools::RateOf(QStringLiteral("1e400")), INFINITY);
    EXPECT_EQ(drawtools::RateOf(QStringLiteral("3e38")), 3e38f);
}

TEST(ParameterDialogs, IntervalRoundsHalfToEvenWithinSixteenBits) {
    EXPECT_EQ(drawtools::IntervalOf(QStringLiteral("7")), 7);
    EXPECT_EQ(drawtools::IntervalOf(QStringLiteral("0")), 0);
    // 2.5 goes down to 2 and 3.5 up to 4 with its trailing text dropped; 40000 lies outside qint16
    // and gives no value.
    EXPECT_EQ(drawtools::IntervalOf(QStringLiteral("2.5")), 2);
    EXPECT_EQ(drawtools::IntervalOf(QStringLiteral("3.5x")), 4);
    EXPECT_EQ(drawtools::IntervalOf(QStringLiteral("-5")), -5);
    EXPECT_FALSE(drawtools::IntervalOf(QStringLiteral("40000")).has_value());
}

TEST(ParameterDialogs, MarkLosesOnlyTheBlanksAroundIt) {
    EXPECT_EQ(drawtools::MarkOf(QStringLiteral("  word  ")), QStringLiteral("word"));
    EXPECT_EQ(drawtools::MarkOf(QStringLiteral(" a b ")), QStringLiteral("a b"));
    // Only spaces are trimmed, so the leading tab stays; all blanks give an empty string.
    EXPECT_EQ(drawtools::MarkOf(QStringLiteral("\tword ")), QStringLiteral("\tword"));
    EXPECT_EQ(drawtools::MarkOf(QStringLiteral("   ")), QString());
    // A mark of 100000 characters comes back whole.
    const QString longMark(100000, QLatin1Char('x'));
    EXPECT_EQ(drawtools::MarkOf(QLatin1Char(' ') + longMark), longMark);
}

} // namespace
