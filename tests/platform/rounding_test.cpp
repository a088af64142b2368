// Rounding halves to even, and the checked conversions that refuse values outside 16 or 32 bits.
#include "platform/rounding.h"

#include <cfenv>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace platform;

namespace {

TEST(Rounding, HalvesGoToEven) {
    const struct {
        double in, out;
    } cases[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {0.5, 0},    {1.5, 2},
                 {2.4, 2}, {2.6, 3}, {-0.4, 0},  {0, 0},     {1e20, 1e20}};
    for (const auto& c : cases)
        EXPECT_EQ(roundHalfEven(c.in), c.out) << c.in;
    EXPECT_TRUE(std::isnan(roundHalfEven(NAN)));
}

TEST(Rounding, IgnoresTheCallersRoundingMode) {
    const int mode = std::fegetround();
    std::fesetround(FE_UPWARD);
    const double r = roundHalfEven(2.2);
    std::fesetround(mode);
    EXPECT_EQ(r, 2);
}

TEST(Rounding, CheckedSixteenBits) {
    EXPECT_EQ(toInt16(32767.4), std::optional<qint16>(32767));
    EXPECT_EQ(toInt16(32767.5), std::nullopt); // rounds to 32768
    EXPECT_EQ(toInt16(-32768.5), std::optional<qint16>(-32768));
    EXPECT_EQ(toInt16(-32769), std::nullopt);
    EXPECT_EQ(toInt16(NAN), std::nullopt);
    EXPECT_EQ(toInt16(INFINITY), std::nullopt);
    EXPECT_EQ(toInt16(2.5), std::optional<qint16>(2));
}

TEST(Rounding, ClampToSixteenBits) {
    EXPECT_EQ(clampInt16(32767), 32767);
    EXPECT_EQ(clampInt16(32768), 32767);
    EXPECT_EQ(clampInt16(-32768), -32768);
    EXPECT_EQ(clampInt16(-32769), -32768);
    EXPECT_EQ(clampInt16(1LL << 40), 32767) << "no wrap through int";
    EXPECT_EQ(clampInt16(-7), -7);
}

TEST(Rounding, CheckedThirtyTwoBits) {
    EXPECT_EQ(toInt32(2147483647.0), std::optional<qint32>(2147483647));
    EXPECT_EQ(toInt32(2147483647.5), std::nullopt);
    EXPECT_EQ(toInt32(-2147483648.0), std::optional<qint32>(std::numeric_limits<qint32>::min()));
    EXPECT_EQ(toInt32(-2147483649.0), std::nullopt);
    EXPECT_EQ(toInt32(-3.5), std::optional<qint32>(-4));
}

TEST(Rounding, RoundToIntClamps) {
    EXPECT_EQ(roundToInt(1e12), std::numeric_limits<int>::max());
    EXPECT_EQ(roundToInt(-1e12), std::numeric_limits<int>::min());
    EXPECT_EQ(roundToInt(NAN), 0);
    EXPECT_EQ(roundToInt(-2.5), -2);
}

TEST(Rounding, CheckedSingle) {
    const double max = std::numeric_limits<float>::max();
    EXPECT_EQ(toSingle(0.1), std::optional<float>(0.1f));
    EXPECT_EQ(toSingle(max), std::optional<float>(std::numeric_limits<float>::max()));
    EXPECT_EQ(toSingle(-max), std::optional<float>(-std::numeric_limits<float>::max()));
    EXPECT_EQ(toSingle(1e39), std::nullopt);
    EXPECT_EQ(toSingle(-1e39), std::nullopt);
    EXPECT_EQ(toSingle(INFINITY), std::nullopt);
    EXPECT_EQ(toSingle(NAN), std::nullopt);
    EXPECT_EQ(toSingle(1e-50), std::optional<float>(0.0f)); // below the smallest single: zero, not a failure
}

} // namespace
