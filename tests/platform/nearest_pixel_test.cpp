// The pixel a pixel position lies in, the one snapping of every picture (the raster picture and the
// painter reference of the pixel tests both place ends by it, so those tests cannot see it change).
#include "platform/picture.h"

#include <gtest/gtest.h>

#include <iomanip>
#include <limits>

using namespace platform;

namespace {

TEST(NearestPixel, NearestWithHalvesUpHeldWithinABillionNaNAtZero) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double most = std::numeric_limits<double>::max();
    constexpr double tiny = std::numeric_limits<double>::denorm_min();
    const struct {
        double px;
        long long pixel;
    } cases[] = {
        {0, 0},
        {-0.0, 0},
        {tiny, 0},
        {-tiny, 0},
        {0.2, 0},
        {0.4999, 0},
        {0.7, 1},
        {3, 3},
        // Halves go up, toward the larger pixel: not to the even one, not away from zero.
        {0.5, 1},
        {1.5, 2},
        {2.5, 3},
        {-0.5, 0},
        {-1.5, -1},
        {-2.5, -2},
        // Below zero the nearest still, not the one toward zero.
        {-0.2, 0},
        {-0.5001, -1},
        {-0.7, -1},
        {-3, -3},
        {-3.2, -3},
        {-3.7, -4},
        {299.5, 300},
        // Near and past the hold of a billion either way.
        {999999999.4, 999999999},
        {999999999.5, 1000000000},
        {1e9, 1000000000},
        {1e9 + 0.7, 1000000000},
        {5e9, 1000000000},
        {most, 1000000000},
        {inf, 1000000000},
        {-999999999.5, -999999999},
        {-999999999.7, -1000000000},
        {-1e9, -1000000000},
        {-1e9 - 0.7, -1000000000},
        {-5e9, -1000000000},
        {-most, -1000000000},
        {-inf, -1000000000},
        // No number.
        {nan, 0},
        {-nan, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(nearestPixel(c.px), c.pixel) << std::setprecision(17) << c.px;
}

} // namespace
