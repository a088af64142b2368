// The picture widget: mouse positions in user units with the programs' button and shift codes, resize,
// and the screen showing the transient layer over the persistent image.
#include "platform/ui/picture_box.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <utility>

using namespace platform;

namespace {

struct MouseCall {
    int button, shift;
    double x, y;
};

MouseCall take(QSignalSpy& spy) {
    const QList<QVariant> a = spy.takeFirst();
    return {a[0].toInt(), a[1].toInt(), a[2].toDouble(), a[3].toDouble()};
}

TEST(PictureBox, MouseInUserUnits) {
    PictureBox box;
    box.resize(200, 100);
    box.show();
    ASSERT_TRUE(box.picture().setScaleTopBottom(20, 12, 8));
    QSignalSpy down(&box, &PictureBox::mouseDown);
    QSignalSpy up(&box, &PictureBox::mouseUp);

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

TEST(PictureBox, ButtonAndShiftCodes) {
    EXPECT_EQ(PictureBox::buttonCode(Qt::LeftButton | Qt::RightButton), 3);
    EXPECT_EQ(PictureBox::buttonCode(Qt::NoButton), 0);
    EXPECT_EQ(PictureBox::shiftCode(Qt::ShiftModifier | Qt::ControlModifier), 3);
}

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
    QRegion painted;

protected:
    void paintEvent(QPaintEvent* event) override {
        painted += event->region();
        PictureBox::paintEvent(event);
    }
};

// Processes events until a paint has come, and gives the region painted since the last call.
QRegion paintedOnce(PaintedBox& box) {
    box.painted = QRegion();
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
    paintedOnce(box);

    // Two moves of a cross-hair: each repaints the lines it cleared and those it drew, no more than a few
    // pixels around them.
    const QRegion whole(0, 0, 400, 300);
    const int moves[][2] = {{100, 80}, {250, 190}};
    QRegion previous;
    pic.setAutoRedraw(false);
    for (const auto& m : moves) {
        pic.Cls();
        pic.Line(m[0], 0, m[0], 300, rgbColor(255, 0, 0));
        pic.Line(0, m[1], 400, m[1], rgbColor(255, 0, 0));
        const QRegion lines = QRegion(m[0], 0, 1, 300) + QRegion(0, m[1], 400, 1);
        const QRegion painted = paintedOnce(box);
        QRegion near;
        for (const QRect& r : lines + previous)
            near += r.adjusted(-4, -4, 4, 4);
        EXPECT_TRUE((lines + previous - painted).isEmpty()) << "the old and new lines are repainted";
        EXPECT_TRUE((painted - near).isEmpty()) << "and a few pixels around them, no more";
        previous = lines;
    }
    EXPECT_EQ(box.grab().toImage().pixelColor(100, 50), QColor(0, 128, 0)) << "the old line is gone";

    pic.setAutoRedraw(true);
    pic.Cls();
    EXPECT_EQ(paintedOnce(box), whole);
}

} // namespace
