// Points from bearings, text turned in a face of its own, and text along a circle.
#include "ganntools/chart_fixture.h"
#include "ganntools/rotated_text.h"

#include <gtest/gtest.h>

using namespace ganntools;
using ganntools_test::RecordingGannPicture;
using platform::RecordedOp;

namespace {

TEST(PolarToXY, BearingsRunClockwiseFromTwelve) {
    const struct {
        double angle;
        TwipPoint expected;
    } cases[] = {{90, {1500, 1000}}, {0, {1000, 500}},    {180, {1000, 1500}},
                 {270, {500, 1000}}, {450, {1500, 1000}}, {-90, {500, 1000}}};
    for (const auto& c : cases)
        EXPECT_EQ(PolarToXY(1000, 1000, c.angle, 500, 500), c.expected) << c.angle;
}

TEST(PolarToXY, HalfAxesMakeAnEllipseAndPointsRoundHalvesToEven) {
    EXPECT_EQ(PolarToXY(0, 0, 90, 300, 100), (TwipPoint{300, 0}));
    EXPECT_EQ(PolarToXY(0, 0, 180, 300, 100), (TwipPoint{0, 100}));
    // sin 30 degrees with pi as 3.141593 is a hair above one half: 5 x 0.50000005 = 2.50000025 -> 3.
    EXPECT_EQ(PolarToXY(0, 0, 30, 5, 5).x, 3);
    // cos 60 degrees is a hair below: 0 - 0.4999999 rounds to 0.
    EXPECT_EQ(PolarToXY(0, 0, 60, 1, 1).y, 0);
}

TEST(PrintRotated, AsksForTheCharacterHeightInPixelsHalvesToEven) {
    const struct {
        float points;
        int pixels;
    } cases[] = {{8, 11}, {9, 12}, {11, 15}, {1.875f, 2}, {3.375f, 4}, {0, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(rotatedFontPixelHeight(c.points), c.pixels) << c.points;
}

TEST(PrintRotated, PrintsInItsFaceAtItsCornerAndLeavesTheSurfaceFont) {
    RecordingGannPicture surface;
    platform::Picture& pic = surface.picture();
    pic.setFontName(QStringLiteral("宋体"));
    pic.setFontSize(9);
    pic.setForeColor(platform::rgbColor(255, 0, 0));
    PrintRotated(90, pic, QStringLiteral("arial"), 8, 1200, 3400, QStringLiteral(" 12.5"));
    pic.setCurrentX(0);
    pic.setCurrentY(0);
    pic.Print(QStringLiteral("x"));

    const auto texts = surface.texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, QStringLiteral(" 12.5"));
    EXPECT_EQ(texts[0].x1, 1200);
    EXPECT_EQ(texts[0].y1, 3400);
    EXPECT_EQ(texts[0].angle, 90);
    EXPECT_EQ(texts[0].fontName, QStringLiteral("arial"));
    EXPECT_DOUBLE_EQ(texts[0].fontSize, 8.25); // 11 pixels at 96 dots an inch
    EXPECT_EQ(texts[0].color, platform::rgbColor(255, 0, 0));
    EXPECT_FALSE(texts[0].fontBold);
    // The surface prints in its own font again.
    EXPECT_EQ(texts[1].fontName, QStringLiteral("宋体"));
    EXPECT_EQ(texts[1].fontSize, 9);
    EXPECT_EQ(pic.FontName(), QStringLiteral("宋体"));
    EXPECT_EQ(pic.FontSize(), 9);
}

TEST(PrintRotated, IsBoldWhenTheSurfaceFontIs) {
    RecordingGannPicture surface;
    surface.pic.setFontBold(true);
    PrintRotated(0, surface.pic, QStringLiteral("arial"), 9, 0, 0, QStringLiteral("7"));
    ASSERT_EQ(surface.texts().size(), 1u);
    EXPECT_TRUE(surface.texts()[0].fontBold);
    EXPECT_DOUBLE_EQ(surface.texts()[0].fontSize, 9); // 12 pixels
}

// The recording picture's characters are 8 pixels, 120 twips, wide.
constexpr double CharTwips = 120;

TEST(PrintOnArc, OneCharacterStandsAtTheStartTurnedByHalfItsWidth) {
    RecordingGannPicture surface;
    PrintOnArc(surface.pic, QStringLiteral("A"), 2000, 2000, 1000, 30);
    const auto texts = surface.texts();
    ASSERT_EQ(texts.size(), 1u);
    const TwipPoint start = PolarToXY(2000, 2000, 30, 1000, 1000);
    EXPECT_EQ(texts[0].x1, start.x);
    EXPECT_EQ(texts[0].y1, start.y);
    // A degree of radius 1000 is 17 twips (17.45 rounded): the middle of the character lies at
    // 30 + 60 / 17 = 33.53 degrees, and the text turns by 360 - 33.53, rounded: 326.
    EXPECT_EQ(texts[0].angle, 326);
    EXPECT_EQ(texts[0].fontName, surface.pic.FontName());
}

TEST(PrintOnArc, CharactersFollowTheCircleClockwiseFromTwelve) {
    RecordingGannPicture surface;
    PrintOnArc(surface.pic, QStringLiteral("AB"), 2000, 2000, 1000, 360);
    const auto texts = surface.texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, QStringLiteral("A"));
    EXPECT_EQ(texts[0].x1, 2000);
    EXPECT_EQ(texts[0].y1, 1000);
    EXPECT_EQ(texts[0].angle, -4); // 360 - (360 + 60 / 17)
    const TwipPoint second = PolarToXY(2000, 2000, 360 + CharTwips / 17, 1000, 1000);
    EXPECT_GT(second.x, 2000); // clockwise: to the right of twelve
    EXPECT_EQ(texts[1].x1, second.x);
    EXPECT_EQ(texts[1].y1, second.y);
    EXPECT_EQ(texts[1].angle, -11); // 360 - (360 + 180 / 17)
}

TEST(PrintOnArc, PrintsNothingWhenADegreeHasNoWidth) {
    RecordingGannPicture surface;
    PrintOnArc(surface.pic, QStringLiteral("30"), 0, 0, 28, 0); // 0.49 twips a degree
    EXPECT_TRUE(surface.texts().empty());
    PrintOnArc(surface.pic, QStringLiteral("30"), 0, 0, 29, 0); // 0.51: one twip
    EXPECT_EQ(surface.texts().size(), 2u);
    PrintOnArc(surface.pic, QStringLiteral("30"), 0, 0, 1000, NAN);
    EXPECT_EQ(surface.texts().size(), 2u);
}

} // namespace
