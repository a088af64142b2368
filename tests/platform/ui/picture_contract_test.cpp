// The picture contract, run on both implementations: scale, conversions, current position and text metrics.
#include "platform/raster_picture.h"
#include "platform/recording_picture.h"

#include <gtest/gtest.h>
#include <memory>

using namespace platform;

namespace {

// Each implementation is built at 400 by 200 pixels. The tests reach it through Picture&, so only
// the shared interface is checked, apart from resize.
template <typename T> class PictureContract : public ::testing::Test {
protected:
    T pic{400, 200};
};

using Implementations = ::testing::Types<RecordingPicture, RasterPicture>;
// Every typed test runs once on RecordingPicture and once on RasterPicture.
TYPED_TEST_SUITE(PictureContract, Implementations);

// With no scale set, the user units are pixels and follow a resize, so toPixelX stays the
// identity.
TYPED_TEST(PictureContract, DefaultScaleIsPixelsAndFollowsTheSize) {
    Picture& p = this->pic;
    EXPECT_EQ(p.ScaleLeft(), 0);
    EXPECT_EQ(p.ScaleTop(), 0);
    EXPECT_EQ(p.ScaleWidth(), 400);
    EXPECT_EQ(p.ScaleHeight(), 200);
    this->pic.resize(300, 100);
    EXPECT_EQ(p.ScaleWidth(), 300);
    EXPECT_EQ(p.ScaleHeight(), 100);
    EXPECT_EQ(p.toPixelX(17), 17);
}

// A zero width or height, and a NaN or infinite value in any part, make setScale return false and
// keep 10, 20, 100, -50. A negative height is accepted.
TYPED_TEST(PictureContract, ZeroOrNonFiniteScaleIsRefusedAndTheOldOneKept) {
    Picture& p = this->pic;
    ASSERT_TRUE(p.setScale(10, 20, 100, -50));
    const struct {
        double l, t, w, h;
    } refused[] = {{0, 0, 0, 10}, {0, 0, 10, 0}, {NAN, 0, 1, 1}, {0, INFINITY, 1, 1}, {0, 0, NAN, 1}};
    for (const auto& r : refused) {
        EXPECT_FALSE(p.setScale(r.l, r.t, r.w, r.h));
        EXPECT_EQ(p.ScaleLeft(), 10);
        EXPECT_EQ(p.ScaleTop(), 20);
        EXPECT_EQ(p.ScaleWidth(), 100);
        EXPECT_EQ(p.ScaleHeight(), -50);
    }
}

TYPED_TEST(PictureContract, ConversionsFollowTheScaleAndResize) {
    Picture& p = this->pic;
    // Height is 8 - 12 = -4. That gives 400/100 = 4 pixels a unit across and 200/-4 = -50 down, so
    // y 10 maps to (10 - 12) × -50 = 100. The pixelsTo conversions scale distances without the
    // offset.
    ASSERT_TRUE(p.setScaleTopBottom(100, 12, 8)); // upright price pane
    EXPECT_EQ(p.ScaleHeight(), -4);
    EXPECT_DOUBLE_EQ(p.toPixelX(50), 200);
    EXPECT_DOUBLE_EQ(p.toPixelY(12), 0);
    EXPECT_DOUBLE_EQ(p.toPixelY(8), 200);
    EXPECT_DOUBLE_EQ(p.toPixelY(10), 100);
    EXPECT_DOUBLE_EQ(p.fromPixelX(100), 25);
    EXPECT_DOUBLE_EQ(p.fromPixelY(50), 11);
    EXPECT_DOUBLE_EQ(p.pixelsToUnitsX(4), 1);
    EXPECT_DOUBLE_EQ(p.pixelsToUnitsY(50), -1);
    // After the resize it is 8 pixels a unit across and 25 down, so x 50 maps to 400 and y 10 to
    // 50.
    this->pic.resize(800, 100); // the mapping stretches
    EXPECT_EQ(p.ScaleWidth(), 100);
    EXPECT_DOUBLE_EQ(p.toPixelX(50), 400);
    EXPECT_DOUBLE_EQ(p.toPixelY(10), 50);
}

// Line leaves the current position at its end point; Cls returns it to ScaleLeft and ScaleTop, 5
// and 30, in both modes.
TYPED_TEST(PictureContract, ClsResetsTheCurrentPositionInBothModes) {
    Picture& p = this->pic;
    ASSERT_TRUE(p.setScale(5, 30, 10, -20));
    for (bool autoRedraw : {true, false}) {
        p.setAutoRedraw(autoRedraw);
        p.Line(6, 25, 9, 12);
        EXPECT_EQ(p.CurrentX(), 9);
        EXPECT_EQ(p.CurrentY(), 12);
        p.Cls();
        EXPECT_EQ(p.CurrentX(), 5);
        EXPECT_EQ(p.CurrentY(), 30);
    }
}

// Print with false moves x on by the text width and keeps y. Plain Print goes back to ScaleLeft
// and down one text height, even for an empty string.
TYPED_TEST(PictureContract, CurrentPositionAfterText) {
    Picture& p = this->pic;
    ASSERT_TRUE(p.setScale(0, 100, 200, -50));
    p.setCurrentX(10);
    p.setCurrentY(90);
    const double w = p.TextWidth(QStringLiteral("12.5"));
    const double h = p.TextHeight(QStringLiteral("12.5"));
    EXPECT_GT(w, 0);
    EXPECT_LT(h, 0); // the vertical scale grows upward
    p.Print(QStringLiteral("12.5"), false);
    EXPECT_DOUBLE_EQ(p.CurrentX(), 10 + w);
    EXPECT_DOUBLE_EQ(p.CurrentY(), 90);
    p.Print(QStringLiteral("12.5"));
    EXPECT_DOUBLE_EQ(p.CurrentX(), 0);
    EXPECT_DOUBLE_EQ(p.CurrentY(), 90 + h);
    p.Print(QString());
    EXPECT_DOUBLE_EQ(p.CurrentY(), 90 + 2 * h);
}

// At 20 units over 200 pixels, a unit is 10 pixels, so the height in units is the pixel height
// over 10. It takes the scale's sign and doubles for two lines.
TYPED_TEST(PictureContract, TextHeightCarriesTheSignOfTheScale) {
    Picture& p = this->pic;
    const double pixels = p.TextHeight(QStringLiteral("x"));
    EXPECT_GT(pixels, 0);
    ASSERT_TRUE(p.setScale(0, 0, 400, 20));
    EXPECT_DOUBLE_EQ(p.TextHeight(QStringLiteral("x")), pixels / 10);
    ASSERT_TRUE(p.setScale(0, 0, 400, -20));
    EXPECT_DOUBLE_EQ(p.TextHeight(QStringLiteral("x")), -pixels / 10);
    EXPECT_DOUBLE_EQ(p.TextHeight(QStringLiteral("x\ny")), -2 * pixels / 10);
}

TYPED_TEST(PictureContract, WiderTextIsWider) {
    Picture& p = this->pic;
    EXPECT_GT(p.TextWidth(QStringLiteral("1234567")), p.TextWidth(QStringLiteral("12")));
    EXPECT_EQ(p.TextWidth(QString()), 0);
}

TYPED_TEST(PictureContract, PenStateIsKept) {
    Picture& p = this->pic;
    // A width of 0 reads back as 1.
    p.setDrawWidth(0);
    EXPECT_EQ(p.DrawWidth(), 1);
    p.setDrawWidth(3);
    EXPECT_EQ(p.DrawWidth(), 3);
    p.setDrawStyle(DashDotDot);
    EXPECT_EQ(p.DrawStyle(), DashDotDot);
    p.setForeColor(rgbColor(10, 20, 30));
    EXPECT_EQ(colorRed(p.ForeColor()), 10);
    EXPECT_EQ(colorGreen(p.ForeColor()), 20);
    EXPECT_EQ(colorBlue(p.ForeColor()), 30);
    EXPECT_EQ(p.FontName(), QStringLiteral("宋体"));
}

} // namespace
