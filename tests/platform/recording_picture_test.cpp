// The recording picture: layers, Cls and refresh rules, and what each primitive keeps.
#include "platform/recording_picture.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// Cls with AutoRedraw on empties both layers: the persistent one, drawn while AutoRedraw was on,
// and the transient one, drawn while it was off. clsCount counts the call.
TEST(RecordingPicture, ClsWithAutoRedrawOnClearsBothLayers) {
    RecordingPicture pic(100, 100);
    pic.setAutoRedraw(true);
    pic.Line(0, 0, 10, 10);
    pic.setAutoRedraw(false);
    pic.Line(0, 10, 10, 0);
    pic.setAutoRedraw(true);
    pic.Cls();
    EXPECT_TRUE(pic.persistentOps().empty());
    EXPECT_TRUE(pic.transientOps().empty());
    EXPECT_EQ(pic.clsCount(), 1);
}

// With AutoRedraw off at the Cls, only the transient line goes. The line drawn while AutoRedraw
// was on stays and is still marked persistent.
TEST(RecordingPicture, ClsWithAutoRedrawOffKeepsThePersistentImage) {
    RecordingPicture pic(100, 100);
    pic.setAutoRedraw(true);
    pic.Line(0, 0, 10, 10);
    pic.setAutoRedraw(false);
    pic.Line(0, 10, 10, 0);
    pic.Cls();
    ASSERT_EQ(pic.persistentOps().size(), 1u);
    EXPECT_TRUE(pic.persistentOps()[0].persistent);
    EXPECT_TRUE(pic.transientOps().empty());
}

// ops() holds both layers, so there are two ops before Refresh. Refresh counts itself and leaves
// only the Box drawn with AutoRedraw on.
TEST(RecordingPicture, RefreshDropsTheTransientLayer) {
    RecordingPicture pic(100, 100);
    pic.setAutoRedraw(true);
    pic.Box(1, 1, 5, 5, rgbColor(255, 0, 0));
    pic.setAutoRedraw(false);
    pic.Line(0, 50, 100, 50, 0xff);
    ASSERT_EQ(pic.ops().size(), 2u);
    pic.Refresh();
    EXPECT_EQ(pic.refreshCount(), 1);
    ASSERT_EQ(pic.ops().size(), 1u);
    EXPECT_EQ(pic.ops()[0].kind, RecordedOp::Box);
}

// Setting the back colour to the value it already holds keeps the drawing. A different colour
// clears every op, including the one drawn with AutoRedraw on.
TEST(RecordingPicture, SameBackColourClearsNothingAnotherClearsAll) {
    RecordingPicture pic(100, 100);
    pic.setAutoRedraw(true);
    pic.Line(0, 0, 1, 1);
    pic.setBackColor(pic.BackColor());
    EXPECT_EQ(pic.ops().size(), 1u);
    pic.setBackColor(rgbColor(0, 0, 0));
    EXPECT_TRUE(pic.ops().empty());
}

TEST(RecordingPicture, KeepsThePenAndUserCoordinates) {
    RecordingPicture pic(800, 400);
    ASSERT_TRUE(pic.setScale(0, 12.0, 180, -4.0)); // upright price pane from 12 down to 8
    pic.setDrawStyle(Dot);
    pic.setDrawWidth(2);
    // Each op keeps the user coordinates as given (10.1, 180), not pixels, together with the pen
    // style and width current when it was drawn.
    pic.Line(0, 10.1, 180, 10.1, rgbColor(1, 2, 3));
    pic.FilledBox(3, 9, 4, 9.5, 0xff);
    pic.Circle(90, 10, 5, 0x00ff00, 0.5, 1.5, 0.8);
    pic.PSet(7, 8, 0x123456);
    pic.setForeColor(0xabcdef);
    pic.setCurrentX(2);
    pic.setCurrentY(11);
    // The text op takes its position from CurrentX/CurrentY and its colour from ForeColor, as
    // ops[4] checks.
    pic.PrintRotated(QStringLiteral("x"), 90);

    const auto ops = pic.ops();
    ASSERT_EQ(ops.size(), 5u);
    EXPECT_EQ(ops[0].kind, RecordedOp::Line);
    EXPECT_EQ(ops[0].y1, 10.1);
    EXPECT_EQ(ops[0].x2, 180);
    EXPECT_EQ(ops[0].color, rgbColor(1, 2, 3));
    EXPECT_EQ(ops[0].style, Dot);
    EXPECT_EQ(ops[0].width, 2);
    // No setAutoRedraw call came before this line, so the default gives a non-persistent op.
    EXPECT_FALSE(ops[0].persistent);
    EXPECT_EQ(ops[1].kind, RecordedOp::FilledBox);
    EXPECT_EQ(ops[2].kind, RecordedOp::Circle);
    EXPECT_EQ(ops[2].radius, 5);
    EXPECT_EQ(ops[2].startAngle, 0.5);
    EXPECT_EQ(ops[2].endAngle, 1.5);
    EXPECT_EQ(ops[2].aspect, 0.8);
    EXPECT_EQ(ops[3].kind, RecordedOp::Point);
    EXPECT_EQ(ops[4].kind, RecordedOp::Text);
    EXPECT_EQ(ops[4].angle, 90);
    EXPECT_EQ(ops[4].color, 0xabcdef);
    EXPECT_EQ(ops[4].x1, 2);
    EXPECT_EQ(ops[4].y1, 11);
}

// A NaN or infinite coordinate, a NaN radius or a negative radius each record nothing, and
// CurrentX stays 0.
TEST(RecordingPicture, NonFiniteCoordinatesDrawNothing) {
    RecordingPicture pic;
    pic.Line(0, NAN, 1, 1);
    pic.Box(INFINITY, 0, 1, 1, 0);
    pic.Circle(0, 0, NAN, 0);
    pic.Circle(0, 0, -1, 0);
    pic.PSet(NAN, 0, 0);
    EXPECT_TRUE(pic.ops().empty());
    EXPECT_EQ(pic.CurrentX(), 0);
}

// A start angle with a NaN end is recorded with both angles NaN.
TEST(RecordingPicture, OneMissingAngleDrawsTheWholeCurve) {
    RecordingPicture pic;
    pic.Circle(10, 10, 5, 0, 1.0, NAN);
    ASSERT_EQ(pic.ops().size(), 1u);
    EXPECT_TRUE(std::isnan(pic.ops()[0].startAngle));
    EXPECT_TRUE(std::isnan(pic.ops()[0].endAngle));
}

// At pixel scale a character is 8 wide, so "ab" is 16. "涨" counts 16, so "涨a" is 24. A multi-line
// width is the widest line ("abcd", 32). Height is 12 per line, and an empty string still counts
// as one line.
TEST(RecordingPicture, FixedMetrics) {
    RecordingPicture pic(800, 600);
    EXPECT_EQ(pic.TextWidth(QStringLiteral("ab")), 16);
    EXPECT_EQ(pic.TextWidth(QStringLiteral("涨a")), 24);
    EXPECT_EQ(pic.TextWidth(QStringLiteral("ab\nabcd")), 32);
    EXPECT_EQ(pic.TextHeight(QStringLiteral("x")), 12);
    EXPECT_EQ(pic.TextHeight(QStringLiteral("x\ny")), 24);
    EXPECT_EQ(pic.TextHeight(QString()), 12);
    // 800 pixels over 400 units gives 2 pixels a unit, so 16 pixels become 8. 600 pixels over -50
    // gives -12 pixels a unit, so 12 pixels become -1.
    ASSERT_TRUE(pic.setScale(0, 100, 400, -50)); // 2 pixels a unit across, 12 pixels down per unit
    EXPECT_DOUBLE_EQ(pic.TextWidth(QStringLiteral("ab")), 8);
    EXPECT_DOUBLE_EQ(pic.TextHeight(QStringLiteral("x")), -1);
}

TEST(RecordingPicture, PrintWithEmbeddedLineBreak) {
    RecordingPicture pic(800, 600);
    pic.setCurrentX(40);
    pic.setCurrentY(10);
    // "ab" is placed at (40, 10). CR LF starts "cde" at x 0, y 10 + 12 = 22. Its 3 × 8 = 24 pixels
    // leave CurrentX at 24.
    pic.Print(QStringLiteral("ab\r\ncde"), false);
    const auto ops = pic.ops();
    ASSERT_EQ(ops.size(), 2u);
    EXPECT_EQ(ops[0].x1, 40);
    EXPECT_EQ(ops[1].text, QStringLiteral("cde"));
    EXPECT_EQ(ops[1].x1, 0);
    EXPECT_EQ(ops[1].y1, 22);
    EXPECT_EQ(pic.CurrentX(), 24);
    EXPECT_EQ(pic.CurrentY(), 22);
}

TEST(RecordingPicture, ResizeKeepsTheUserScale) {
    RecordingPicture pic(200, 100);
    ASSERT_TRUE(pic.setScale(1, 20, 50, -10));
    // The resize keeps ScaleWidth and ScaleHeight, so the mapping stretches. x 1 + 50 = 51 is the
    // right edge (pixel 400), and y 20 - 10 = 10 is the bottom (pixel 300).
    pic.resize(400, 300);
    EXPECT_EQ(pic.ScaleWidth(), 50);
    EXPECT_EQ(pic.ScaleHeight(), -10);
    EXPECT_DOUBLE_EQ(pic.toPixelX(51), 400);
    EXPECT_DOUBLE_EQ(pic.toPixelY(10), 300);
}

} // namespace

TEST(RecordingPicture, TwipsAreFifteenToAPixelInUserUnits) {
    RecordingPicture pic(800, 600);
    // A pixel is 15 twips. At pixel scale, 15 twips is one unit.
    EXPECT_DOUBLE_EQ(pic.twipsToUnitsX(15), 1); // pixel scale
    pic.setScaleTopBottom(12000, 14, 8);        // 15 units a pixel
    // 10 twips is 2/3 of a pixel, which at 15 units a pixel is 10 units.
    EXPECT_DOUBLE_EQ(pic.twipsToUnitsX(10), 10);
    pic.setScaleTopBottom(400, 14, 8); // half a unit a pixel
    // 30 twips is 2 pixels, which at half a unit a pixel is 1 unit.
    EXPECT_DOUBLE_EQ(pic.twipsToUnitsX(30), 1);
}
