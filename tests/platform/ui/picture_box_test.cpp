// The picture widget: mouse positions in user units with the programs' button and shift codes, resize,
// the screen showing the transient layer over the persistent image, and the screen's pixel ratio.
#include "platform/ui/picture_box.h"

#include "common/painter_picture.h"
#include "common/ui/two_screens.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <utility>

using namespace platform;

namespace {

// The arguments of one mouse signal, in the order the signals carry them: button code, shift code,
// then x and y in user units.
struct MouseCall {
    int button, shift;
    double x, y;
};

// Removes the oldest emission from the spy and unpacks its four arguments; the spy must hold one,
// so callers assert the count first.
MouseCall take(QSignalSpy& spy) {
    const QList<QVariant> a = spy.takeFirst();
    return {a[0].toInt(), a[1].toInt(), a[2].toDouble(), a[3].toDouble()};
}

// The scale puts 20 units over 200 pixels (10 pixels a unit) and 12 down to 8 over 100 pixels (25
// pixels a unit, growing upward). So pixel (100, 50) gives x 10 and y 12 - 50/25 = 10, and (20,
// 25) gives 2 and 11.
TEST(PictureBox, MouseInUserUnits) {
    PictureBox box;
    box.resize(200, 100);
    box.show();
    ASSERT_TRUE(box.picture().setScaleTopBottom(20, 12, 8));
    QSignalSpy down(&box, &PictureBox::mouseDown);
    QSignalSpy up(&box, &PictureBox::mouseUp);

    // Button codes are left 1, right 2 and middle 4; shift codes are shift 1, control 2 and alt 4,
    // so control with alt gives 6.
    const struct {
        Qt::MouseButton button;
        Qt::KeyboardModifiers mods;
        QPoint pos;
        int code, shift;
        double x, y;
    } cases[] = {
        {Qt::LeftButton, Qt::NoModifier, {100, 50}, 1, 0, 10, 10},
        {Qt::RightButton, Qt::ShiftModifier, {20, 25}, 2, 1, 2, 11},
        {Qt::MiddleButton, Qt::ControlModifier | Qt::AltModifier, {50, 75}, 4, 6, 5, 9},
    };
    // Each press and release must emit exactly one signal of each kind. take empties both spies,
    // so the counts of 1 hold again for the next case.
    for (const auto& c : cases) {
        QTest::mousePress(&box, c.button, c.mods, c.pos);
        QTest::mouseRelease(&box, c.button, c.mods, c.pos);
        ASSERT_EQ(down.count(), 1);
        ASSERT_EQ(up.count(), 1);
        const MouseCall d = take(down);
        EXPECT_EQ(d.button, c.code);
        EXPECT_EQ(d.shift, c.shift);
        EXPECT_DOUBLE_EQ(d.x, c.x);
        EXPECT_DOUBLE_EQ(d.y, c.y);
        const MouseCall u = take(up);
        EXPECT_EQ(u.button, c.code);
        EXPECT_DOUBLE_EQ(u.y, c.y);
    }
}

// No scale is set, so the default pixel scale applies and user units equal the widget position. At
// least one move must arrive; only the first is checked, and it reports the held left button as 1.
TEST(PictureBox, MoveReportsTheButtonsHeld) {
    PictureBox box;
    box.resize(100, 100);
    box.show();
    QSignalSpy move(&box, &PictureBox::mouseMove);
    QTest::mousePress(&box, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QTest::mouseMove(&box, QPoint(30, 40));
    ASSERT_GE(move.count(), 1);
    const MouseCall m = take(move);
    EXPECT_EQ(m.button, 1);
    EXPECT_DOUBLE_EQ(m.x, 30);
    EXPECT_DOUBLE_EQ(m.y, 40);
    QTest::mouseRelease(&box, Qt::LeftButton, Qt::NoModifier, QPoint(30, 40));
}

// The static codes add up their flags: left 1 plus right 2 gives 3, no button gives 0, and shift 1
// plus control 2 gives 3.
TEST(PictureBox, ButtonAndShiftCodes) {
    EXPECT_EQ(PictureBox::buttonCode(Qt::LeftButton | Qt::RightButton), 3);
    EXPECT_EQ(PictureBox::buttonCode(Qt::NoButton), 0);
    EXPECT_EQ(PictureBox::shiftCode(Qt::ShiftModifier | Qt::ControlModifier), 3);
}

// The pixel size follows the widget while the user scale stays at 10 units, so a unit grows from
// 10 to 30 pixels across.
TEST(PictureBox, ResizeKeepsTheScaleAndSignals) {
    PictureBox box;
    box.resize(100, 100);
    box.show();
    ASSERT_TRUE(box.picture().setScale(0, 0, 10, 10));
    QSignalSpy resized(&box, &PictureBox::resized);
    box.resize(300, 150);
    EXPECT_GE(resized.count(), 1);
    EXPECT_EQ(box.picture().pixelWidth(), 300);
    EXPECT_EQ(box.picture().pixelHeight(), 150);
    EXPECT_EQ(box.picture().ScaleWidth(), 10);
}

// FilledBox is drawn with AutoRedraw on, so it goes to the persistent image; Line is drawn with it
// off, so it goes to the transient layer and shows over the fill. After Refresh, row 30 shows the
// green fill again.
TEST(PictureBox, ScreenShowsTheTransientLayerOverThePersistentImage) {
    PictureBox box;
    box.resize(100, 60);
    box.show();
    RasterPicture& pic = box.picture();
    pic.setAutoRedraw(true);
    pic.FilledBox(0, 0, 99, 59, rgbColor(0, 128, 0));
    pic.setAutoRedraw(false);
    pic.Line(0, 30, 99, 30, rgbColor(255, 0, 0));
    QImage shown = box.grab().toImage();
    EXPECT_EQ(shown.pixelColor(50, 30), QColor(255, 0, 0));
    EXPECT_EQ(shown.pixelColor(50, 10), QColor(0, 128, 0));
    pic.Refresh();
    shown = box.grab().toImage();
    EXPECT_EQ(shown.pixelColor(50, 30), QColor(0, 128, 0));
}

// A picture box that keeps the region each paint was asked for.
class PaintedBox : public PictureBox {
public:
    // The union of every paint region asked for since paintedOnce last reset it.
    QRegion painted;

protected:
    // The region is added before the base class paints, so drawing itself is unchanged.
    void paintEvent(QPaintEvent* event) override {
        painted += event->region();
        PictureBox::paintEvent(event);
    }
};

// Processes events until a paint has come, and gives the region painted since the last call.
QRegion paintedOnce(PaintedBox& box) {
    box.painted = QRegion();
    // Fails the test if no paint arrives in time. The processEvents after it gathers paints queued
    // just behind the first one.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !box.painted.isEmpty(); }));
    QCoreApplication::processEvents();
    return std::exchange(box.painted, QRegion());
}

TEST(PictureBox, AMoveRepaintsOnlyWhatItChangedAndAClearEverything) {
    PaintedBox box;
    box.resize(400, 300);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    RasterPicture& pic = box.picture();
    pic.setAutoRedraw(true);
    pic.FilledBox(0, 0, 399, 299, rgbColor(0, 128, 0));
    // Takes up the paint of the full fill, so the first move is measured alone.
    paintedOnce(box);

    // Two moves of a cross-hair: each repaints the lines it cleared and those it drew, no more than a few
    // pixels around them.
    const QRegion whole(0, 0, 400, 300);
    // The first move has no previous lines to clear.
    const int moves[][2] = {{100, 80}, {250, 190}};
    QRegion previous;
    pic.setAutoRedraw(false);
    for (const auto& m : moves) {
        // With AutoRedraw off, Cls removes the cross-hair drawn by the last move.
        pic.Cls();
        pic.Line(m[0], 0, m[0], 300, rgbColor(255, 0, 0));
        pic.Line(0, m[1], 400, m[1], rgbColor(255, 0, 0));
        // The one-pixel-wide regions that the two new lines cover.
        const QRegion lines = QRegion(m[0], 0, 1, 300) + QRegion(0, m[1], 400, 1);
        const QRegion painted = paintedOnce(box);
        QRegion near;
        // Grows each rectangle of the old and new lines by 4 pixels on every side, the most a
        // repaint may reach.
        for (const QRect& r : lines + previous)
            near += r.adjusted(-4, -4, 4, 4);
        EXPECT_TRUE((lines + previous - painted).isEmpty()) << "the old and new lines are repainted";
        EXPECT_TRUE((painted - near).isEmpty()) << "and a few pixels around them, no more";
        previous = lines;
    }
    // Pixel (100, 50) lies on the first vertical line; after the second move it shows the fill
    // again.
    EXPECT_EQ(box.grab().toImage().pixelColor(100, 50), QColor(0, 128, 0)) << "the old line is gone";

    // With AutoRedraw on, Cls clears the persistent image, so exactly the whole 400 by 300 widget
    // must be repainted.
    pic.setAutoRedraw(true);
    pic.Cls();
    EXPECT_EQ(paintedOnce(box), whole);
}

// A window moved to the screen of ratio 2 and back: the picture takes each ratio, its owner hears of it
// once the move has been handled and draws again, and the screen shows the picture pixel for pixel.
TEST(PictureBoxTwoScreens, AWindowMovedToAScreenOfAnotherRatioDrawsAtIt) {
    if (!test_fakes::twoScreens())
        GTEST_SKIP() << "needs the platform of two screens";
    QWidget window;
    window.setGeometry(100, 100, 300, 200);
    // The window owns the box and deletes it with itself.
    auto* box = new PictureBox(&window);
    box->setGeometry(10, 10, 161, 101);
    RasterPicture& pic = box->picture();
    // Counts calls of draw, so each change of ratio can be checked to cause exactly one redraw.
    int drawn = 0;
    auto draw = [&] {
        ++drawn;
        pic.setAutoRedraw(true);
        pic.Cls();
        // 2415 units over 161 pixels is 15 units a pixel; the top is 100 and the values grow
        // upward over 101 pixels.
        pic.setScale(0, 100, 2415, -100);
        pic.Line(150, 90, 2250, 20, rgbColor(255, 0, 0));
        pic.Box(300, 80, 900, 10, rgbColor(0, 0, 255));
        pic.setCurrentX(100);
        pic.setCurrentY(60);
        pic.Print(QStringLiteral("交:5 12.34"));
    };
    QObject::connect(box, &PictureBox::pixelRatioChanged, draw);
    // Drawn once at ratio 1 before the window is shown; later draws come only from the signal.
    draw();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(pic.devicePixelRatio(), 1);

    for (const double ratio : {2.0, 1.0}) {
        SCOPED_TRACE("to the screen of ratio " + std::to_string(ratio));
        const int before = drawn;
        // Per the test's own comment, x 1700 puts the window on the screen of ratio 2 and x 100
        // brings it back.
        window.move(ratio == 2 ? 1700 : 100, 100);
        ASSERT_EQ(box->devicePixelRatioF(), ratio);
        // The picture must take the new ratio during the move itself; the owner's redraw comes
        // later, through the event loop.
        EXPECT_EQ(pic.devicePixelRatio(), ratio) << "taken with the move";
        ASSERT_TRUE(QTest::qWaitFor([&] { return drawn > before; })) << "the owner draws again";
        EXPECT_EQ(drawn, before + 1) << "once";
        // The persistent image is in device pixels: at ratio 2 it is 322 by 202.
        EXPECT_EQ(pic.persistentImage().size(), QSize(161, 101) * ratio);
        // The reference draws the same line and box without the text; only the pixel at logical
        // (30, 30), scaled to device pixels, is compared.
        testing_pictures::PainterPicture painter(161, 101, ratio);
        painter.setAutoRedraw(true);
        painter.setScale(0, 100, 2415, -100);
        painter.Line(150, 90, 2250, 20, rgbColor(255, 0, 0));
        painter.Box(300, 80, 900, 10, rgbColor(0, 0, 255));
        EXPECT_EQ(pic.persistentImage().pixelColor(QPoint(30, 30) * ratio),
                  painter.image().pixelColor(QPoint(30, 30) * ratio));
        const QImage shown = box->grab().toImage();
        EXPECT_EQ(shown.devicePixelRatio(), ratio);
        // differingPixels returns an empty string when the images match. The grab is converted to
        // RGB32 before it is compared with the composed layers.
        EXPECT_EQ(
            testing_pictures::differingPixels(shown.convertToFormat(QImage::Format_RGB32), pic.composed()),
            "");
    }
}

} // namespace
