// Rounding halves to even, and the checked conversions that refuse values outside 16 or 32 bits.
#include "platform/rounding.h"

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

using namespace platform;

namespace {

// Ties go to the even neighbour for both signs, and other values go to the nearest whole number.
// -0.4 gives a zero that compares equal to 0. A value already whole, such as 1e20, comes back
// unchanged, and NaN stays NaN.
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
    // Under FE_UPWARD, rounding by the current mode would give 3 for 2.2. The mode is restored
    // before the check so that a failure cannot leave it set for later tests.
    std::fesetround(FE_UPWARD);
    const double r = roundHalfEven(2.2);
    std::fesetround(mode);
    EXPECT_EQ(r, 2);
}

// The value is rounded first, then range-checked. 32767.5 ties to the even 32768, which is out of
// range, while -32768.5 ties to the even -32768, which is in range.
TEST(Rounding, CheckedSixteenBits) {
    EXPECT_EQ(toInt16(32767.4), std::optional<qint16>(32767));
    EXPECT_EQ(toInt16(32767.5), std::nullopt); // rounds to 32768
    EXPECT_EQ(toInt16(-32768.5), std::optional<qint16>(-32768));
    EXPECT_EQ(toInt16(-32769), std::nullopt);
    EXPECT_EQ(toInt16(NAN), std::nullopt);
    EXPECT_EQ(toInt16(INFINITY), std::nullopt);
    EXPECT_EQ(toInt16(2.5), std::optional<qint16>(2));
}

// clampInt16 saturates at the 16-bit limits rather than wrapping, even for an argument far past 32
// bits.
TEST(Rounding, ClampToSixteenBits) {
    EXPECT_EQ(clampInt16(32767), 32767);
    EXPECT_EQ(clampInt16(32768), 32767);
    EXPECT_EQ(clampInt16(-32768), -32768);
    EXPECT_EQ(clampInt16(-32769), -32768);
    EXPECT_EQ(clampInt16(1LL << 40), 32767) << "no wrap through int";
    EXPECT_EQ(clampInt16(-7), -7);
}

TEST(Rounding, CheckedThirtyTwoBits) {
    // The same rule holds at 32 bits. 2147483647.5 ties to the even 2147483648, which is refused,
    // and -3.5 ties to -4.
    EXPECT_EQ(toInt32(2147483647.0), std::optional<qint32>(2147483647));
    EXPECT_EQ(toInt32(2147483647.5), std::nullopt);
    EXPECT_EQ(toInt32(-2147483648.0), std::optional<qint32>(std::numeric_limits<qint32>::min()));
    EXPECT_EQ(toInt32(-2147483649.0), std::nullopt);
    EXPECT_EQ(toInt32(-3.5), std::optional<qint32>(-4));
}

// roundToInt never fails: it saturates at the int limits and gives 0 for NaN.
TEST(Rounding, RoundToIntClamps) {
    EXPECT_EQ(roundToInt(1e12), std::numeric_limits<int>::max());
    EXPECT_EQ(roundToInt(-1e12), std::numeric_limits<int>::min());
    EXPECT_EQ(roundToInt(NAN), 0);
    EXPECT_EQ(roundToInt(-2.5), -2);
}

// toSingle refuses magnitudes above the largest float and non-finite values. A value too small for
// a float becomes zero and succeeds.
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

// The call-free rounding against roundHalfEven, on the halves (to even), beside them, and at random, over
// the range it is for.
TEST(Rounding, SmallFormRoundsAsRoundHalfEven) {
    // The comparisons below run only when nearestRoundingHolds is true; otherwise the test stops
    // here.
    ASSERT_TRUE(nearestRoundingHolds());
    std::vector<double> values = {0,
                                  0.5,
                                  1.5,
                                  2.5,
                                  3.5,
                                  0.49999999999999994,
                                  1e15 + 0.5,
                                  4503599627370495.5,
                                  4503599627370496.0,
                                  2251799813685247.5,
                                  0x1p51 - 1,
                                  0x1p51 - 0.5};
    // v runs 0.5, 2, 6.5, 20, … (three times plus a half) up to 2^51. Each v is added along with
    // its neighbouring doubles toward 0 and upward.
    for (double v = 0.5; v < 0x1p51; v = v * 3 + 0.5)
        for (double w : {v, std::nextafter(v, 0.0), std::nextafter(v, 0x1p52)})
            values.push_back(w);
    std::uint64_t seed = 7;
    for (int i = 0; i < 200000; ++i) {
        // A 64-bit linear congruential step, wrapping modulo 2^64 as unsigned arithmetic does.
        seed = seed * 6364136223846793005ull + 1442695040888963407ull;
        // A shift of 13 to 52 bits gives integers of widely varied size. Dividing by 2^0 to 2^15,
        // chosen by the top four bits, gives them fractional parts.
        values.push_back(double(seed >> (13 + seed % 40)) / double(1 << (seed >> 60)));
    }
    for (double v : values)
        if (v < 0x1p51) {
            EXPECT_EQ(roundHalfEvenSmall(v), roundHalfEven(v)) << std::hexfloat << v;
        }
}

// m / 10^k by one multiplication gives the float the float division gives: every m below 10^7 (the usual
// number's digits) for every k the usual number takes, and every whole number of cents up to 2^24.
TEST(Rounding, FloatOfDecimalIsTheFloatQuotient) {
    ASSERT_TRUE(nearestRoundingHolds());
    // Each power from 1e0 to 1e10 is exact in a float, so the reference is one correctly rounded
    // float division.
    constexpr float powers[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f, 1e8f, 1e9f, 1e10f};
    // Mismatches are counted rather than reported one by one, so the tens of millions of cases
    // yield at most one failure.
    int wrong = 0;
    for (int k = 0; k <= 7; ++k)
        for (int m = 0; m < 10000000; ++m)
            wrong += floatOfDecimal(m, k) != static_cast<float>(m) / powers[k];
    // Whole cents from 10^7 up to 2^24 (16777216), all with k = 2.
    for (int m = 10000000; m <= (1 << 24); ++m)
        wrong += floatOfDecimal(m, 2) != static_cast<float>(m) / powers[2];
    std::uint64_t seed = 11;
    for (int i = 0; i < 1000000; ++i) {
        seed = seed * 6364136223846793005ull + 1442695040888963407ull;
        // m is drawn from 0 to 2^24 inclusive and k from 0 to 10.
        const int m = int((seed >> 20) % ((1 << 24) + 1));
        const int k = int((seed >> 50) % 11);
        wrong += floatOfDecimal(m, k) != static_cast<float>(m) / powers[k];
    }
    EXPECT_EQ(wrong, 0);
}

} // namespace
