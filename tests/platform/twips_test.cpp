// Twips to pixels, as the windows lay out their controls.
#include "platform/twips.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

TEST(Twips, NearestPixelWithHalvesUp) {
    const struct {
        double twips;
        int pixels;
    } cases[] = {{0, 0},    {7, 0},    {7.5, 1}, {8, 1},      {15, 1},     {22, 1},
                 {22.4, 1}, {22.5, 2}, {23, 2},  {7095, 473}, {3496, 233}, {3503, 234}};
    for (const auto& c : cases)
        EXPECT_EQ(twipsToPixels(c.twips), c.pixels) << c.twips;
    // For whole twips: whole-number division after adding the 7 twips below half a pixel.
    for (int twips = 0; twips <= 100000; ++twips)
        ASSERT_EQ(twipsToPixels(twips), (twips + 7) / 15) << twips;
}

TEST(Twips, RectAndSizeConvertEachValue) {
    EXPECT_EQ(twipRect(0, 120, 9615, 7215), QRect(0, 8, 641, 481));
    EXPECT_EQ(twipRect(8, 22, 23, 7), QRect(1, 1, 2, 0));
    EXPECT_EQ(twipSize(5760, 3600), QSize(384, 240));
    EXPECT_EQ(twipSize(3615, 3496), QSize(241, 233));
}

} // namespace
