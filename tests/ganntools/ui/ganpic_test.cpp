// The Gann chart window offscreen: its controls at load, drawing through the window, the wheel drawn over
// event-loop turns and closed while it draws, saving, and a picture too large to be made.
#include "ganntools/ui/ganpic.h"
#include "platform/messages.h"
#include "platform/ui/picture_box.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using ganntools::ganpic;

namespace {

// Fixture for the Gann chart window: each test opens at most one window on a temporary folder,
// with messages recorded in `messages`, and the window is held by a QPointer because closing it
// can delete it before TearDown runs.
class GanpicWindow : public ::testing::Test {
protected:
    // The sink is set before any window exists, so messages from construction and from every click
    // land in `messages`.
    void SetUp() override { platform::setMessageSink(&messages); }
    void TearDown() override {
        // If the window already deleted itself, the QPointer is null and deleting null does
        // nothing; the window goes before the sink is cleared.
        delete window.data();
        platform::setMessageSink(nullptr);
    }
    ganpic& open() {
        // The folder passed here is where saving writes Tux.bmp, so each test saves into its own
        // temporary directory.
        window = new ganpic(dir.path());
        window->show();
        return *window;
    }
    // Lets the event loop run until the wheel has ended (bounded).
    void waitForWheel() {
        // The window is checked before the controller, so a window deleted during a turn ends the
        // loop; at most 2000 turns keep a stuck job from hanging the test.
        for (int i = 0; i < 2000 && window && window->controller().jobRunning(); ++i)
            QApplication::processEvents();
    }

    QTemporaryDir dir;
    platform::RecordingMessageSink messages;
    QPointer<ganpic> window;
};

TEST_F(GanpicWindow, LoadsWithItsCaptionControlsAndScrollRange) {
    ganpic& w = open();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("圆形图"));
    EXPECT_EQ(w.Text1->text(), QStringLiteral("15"));
    EXPECT_EQ(w.Text2->text(), QStringLiteral("1"));
    EXPECT_EQ(w.Text3->text(), QStringLiteral("1"));
    EXPECT_EQ(w.Text5->text(), QString());
    EXPECT_EQ(w.Command1->text(), QStringLiteral("开始"));
    EXPECT_EQ(w.Command2->text(), QStringLiteral("自动价差"));
    EXPECT_EQ(w.Command3->text(), QStringLiteral("保存"));
    EXPECT_TRUE(w.Option4->isChecked());
    EXPECT_EQ(w.Option5->text(), QStringLiteral("支持"));
    EXPECT_TRUE(w.Option1->isChecked());
    EXPECT_EQ(w.Option2->text(), QStringLiteral("时间"));
    EXPECT_EQ(w.mTux->title(), QStringLiteral("图形选择"));
    EXPECT_TRUE(w.stx[3]->isChecked());
    EXPECT_FALSE(w.stx[1]->isChecked());
    // Both bars start at 32767 before any chart is drawn.
    EXPECT_EQ(w.HScroll1->maximum(), 32767);
    EXPECT_EQ(w.VScroll1->maximum(), 32767);
    // At 15 twips a pixel: 9615 / 15 = 641 and 7215 / 15 = 481.
    EXPECT_EQ(w.Frame1->size(), QSize(641, 481)); // 9615 x 7215 twips
    EXPECT_EQ(w.Picture1->size(), w.Frame1->size());
    EXPECT_FALSE(w.windowFlags() & Qt::WindowMaximizeButtonHint);
    // Everything fits the window as it opens.
    EXPECT_TRUE(w.centralWidget()->rect().contains(w.HScroll1->geometry()));
    EXPECT_TRUE(w.centralWidget()->rect().contains(w.Frame2->geometry()));
}

TEST_F(GanpicWindow, DrawsASquareAndPansItWithTheScrollBars) {
    ganpic& w = open();
    // Choosing the square changes the caption and puts 13 in the first box.
    w.stx[1]->trigger();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("四方图"));
    EXPECT_EQ(w.Text1->text(), QStringLiteral("13"));
    w.Text1->setText(QStringLiteral("49"));
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    // A square of 49 is 49 x 800 + 100 = 39300 twips, and 39300 / 15 = 2620 pixels.
    EXPECT_EQ(w.Picture1->size(), QSize(2620, 2620)); // 39300 twips
    // The range is what lies below the frame, 39300 - 7215 = 32085; the page step is 39300 / 5 =
    // 7860 and the small step 39300 / 20 = 1965.
    EXPECT_EQ(w.VScroll1->maximum(), 32085);
    EXPECT_EQ(w.VScroll1->pageStep(), 7860);
    EXPECT_EQ(w.VScroll1->singleStep(), 1965);
    w.VScroll1->setValue(1500);
    w.HScroll1->setValue(300);
    // The bars count in twips: 300 / 15 = 20 pixels across and 1500 / 15 = 100 down, so the
    // picture moves by (-20, -100).
    EXPECT_EQ(w.Picture1->pos(), QPoint(-20, -100));
    // The chart's top left cell holds the highest value of the spiral.
    const QImage image = w.Picture1->picture().persistentImage();
    // 800 / 15 = 53 pixels in, on the chart's third row.
    EXPECT_EQ(image.pixelColor(800 / 15, 2).rgb() & 0xffffff, 0xff0000u); // the grid line at 800 twips
}

TEST_F(GanpicWindow, TheWheelDrawsOverEventLoopTurnsAndStops) {
    ganpic& w = open();
    w.Text1->setText(QStringLiteral("35"));
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    // While the wheel runs, the same button reads 停止 and a second click stops it.
    EXPECT_EQ(w.Command1->text(), QStringLiteral("停止"));
    EXPECT_TRUE(w.controller().jobRunning());
    QApplication::processEvents();
    QTest::mouseClick(w.Command1, Qt::LeftButton); // stop
    EXPECT_EQ(w.Command1->text(), QStringLiteral("开始"));
    // A stop does not end the job at once; the loop is run until the pending turns have finished.
    waitForWheel();
    EXPECT_FALSE(w.controller().jobRunning());
    QTest::mouseClick(w.Command1, Qt::LeftButton); // the whole wheel
    waitForWheel();
    EXPECT_EQ(w.Command1->text(), QStringLiteral("开始"));
    EXPECT_EQ(w.controller().target.GannDrawRun, 0);
    // Once the whole wheel is drawn, the scroll range is set from the drawn picture.
    EXPECT_GT(w.VScroll1->maximum(), 0);
}

TEST_F(GanpicWindow, ClosingWhileTheWheelDrawsUnloadsTheWindow) {
    ganpic& w = open();
    w.Text1->setText(QStringLiteral("35"));
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_TRUE(w.controller().jobRunning());
    w.close();
    // Deleted on close: the pending turns of the wheel find nothing.
    for (int i = 0; i < 50; ++i)
        QApplication::processEvents();
    // Outside a running event loop, processEvents leaves deferred deletions pending, so they are
    // sent by hand before the QPointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
}

TEST_F(GanpicWindow, SavesTheWholePictureAsTuxBmp) {
    ganpic& w = open();
    w.stx[4]->trigger();
    w.Text1->setText(QStringLiteral("20"));
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    QTest::mouseClick(w.Command3, Qt::LeftButton);
    const QImage saved(dir.filePath(QStringLiteral("Tux.bmp")));
    ASSERT_FALSE(saved.isNull());
    // 16100 twips / 15 = 1073.3 pixels, rounded up to whole pixels, 1074.
    EXPECT_EQ(saved.size(), QSize(1074, 1074)); // 20 x 800 + 100 twips, whole pixels
    EXPECT_TRUE(messages.texts.isEmpty());
}

TEST_F(GanpicWindow, ReadOnlyProgramFolderGivesAMessageAndTheWindowStaysUsable) {
    // A folder that does not exist makes saving fail, so open() is bypassed to pass this path.
    window = new ganpic(dir.filePath(QStringLiteral("missing/folder")));
    window->show();
    QTest::mouseClick(window->Command3, Qt::LeftButton);
    ASSERT_EQ(messages.texts.size(), 1);
    EXPECT_TRUE(messages.texts[0].contains(QStringLiteral("Tux.bmp")));
    window->stx[1]->trigger();
    window->Text1->setText(QStringLiteral("3"));
    QTest::mouseClick(window->Command1, Qt::LeftButton);
    // A square of 3 is 3 x 800 + 100 = 2500 twips, 166.7 pixels, rounded up to 167.
    EXPECT_EQ(window->Picture1->size(), QSize(167, 167));
}

TEST_F(GanpicWindow, APictureTooLargeToBeMadeLeavesTheFrameEmpty) {
    ganpic& w = open();
    // With a picture that cannot be made, the box is hidden and keeps a picture at most one pixel
    // wide.
    w.setSizeTwips(2000000000, 2000000000);
    EXPECT_FALSE(w.Picture1->isVisible());
    EXPECT_LE(w.Picture1->picture().pixelWidth(), 1);
    // 20,000 x 20,000 pixels at 4 bytes each is 1.6 billion bytes.
    w.setSizeTwips(300000, 300000); // 20,000 pixels a side: 1.6 gigabytes
    EXPECT_FALSE(w.Picture1->isVisible());
    // The next chart that fits is drawn.
    w.stx[1]->trigger();
    w.Text1->setText(QStringLiteral("3"));
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    EXPECT_TRUE(w.Picture1->isVisible());
    EXPECT_FALSE(w.Picture1->picture().persistentImage().isNull());
}

TEST_F(GanpicWindow, BoxesWrittenFromOutsideDrawNothing) {
    ganpic& w = open();
    // These setters only fill the boxes, leading spaces kept, and start no drawing.
    w.setText2(QStringLiteral(" 12.5"));
    w.setText5(QStringLiteral(" 20030621"));
    EXPECT_EQ(w.Text2->text(), QStringLiteral(" 12.5"));
    EXPECT_EQ(w.Text5->text(), QStringLiteral(" 20030621"));
    EXPECT_FALSE(w.controller().jobRunning());
    w.Option2->setChecked(true);
    w.stx[1]->trigger();
    w.Text1->setText(QStringLiteral("3"));
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    // Text5 already holds a date, so the time chart gets no date message.
    EXPECT_TRUE(messages.texts.isEmpty());
    EXPECT_EQ(w.Picture1->size(), QSize(167, 167));
}

// What the user types stays in the boxes through mouse moves, scrolling and the wheel's rings, and is
// what "开始" draws.
TEST_F(GanpicWindow, TypedInputsStayUntilACommandReadsThem) {
    ganpic& w = open();
    // The whole text is selected first, so the keys replace it as a user's typing would.
    auto type = [](QLineEdit* box, const char* text) {
        box->selectAll();
        QTest::keyClicks(box, QString::fromLatin1(text));
    };
    type(w.Text1, "7");
    type(w.Text2, "100");
    QTest::mouseClick(w.Option2, Qt::LeftButton);
    QTest::mouseClick(w.Option5, Qt::LeftButton);
    auto expectTyped = [&w](const char* when) {
        EXPECT_EQ(w.Text1->text(), QStringLiteral("7")) << when;
        EXPECT_EQ(w.Text2->text(), QStringLiteral("100")) << when;
        EXPECT_TRUE(w.Option2->isChecked()) << when;
        EXPECT_TRUE(w.Option5->isChecked()) << when;
    };
    QMouseEvent move(QEvent::MouseMove, QPointF(50, 60), w.Picture1->mapToGlobal(QPointF(50, 60)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w.Picture1, &move);
    expectTyped("after a mouse move");
    w.HScroll1->setValue(100);
    w.VScroll1->setValue(200);
    expectTyped("after scrolling");

    // A time chart without a start date: the typed choice is read.
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    // A time chart with Text5 empty gives GannDateMessage and draws nothing, while the typed
    // values stay in their boxes.
    ASSERT_EQ(messages.texts.size(), 1);
    EXPECT_EQ(messages.texts[0], ganntools::GannDateMessage);
    expectTyped("after the date message");

    // The wheel is the chart chosen at load, so this click starts the ring-by-ring job that reads
    // the boxes.
    QTest::mouseClick(w.Option1, Qt::LeftButton);
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    // Text1 gives 7, Text2 gives 100, and choosing Option5 gives 0.
    EXPECT_EQ(w.controller().F_lun, 7);
    EXPECT_EQ(w.controller().F_StartCoun, 100.0f);
    EXPECT_EQ(w.controller().F_ZcOZl, 0); // "支持"
    ASSERT_TRUE(w.controller().jobRunning());
    // Typing while the job runs must survive the turns that are still to come.
    type(w.Text3, "2.5"); // while the rings are drawn
    waitForWheel();
    EXPECT_EQ(w.Text3->text(), QStringLiteral("2.5"));
    EXPECT_EQ(w.Text1->text(), QStringLiteral("7"));
    EXPECT_EQ(w.Command1->text(), QStringLiteral("开始"));
}

TEST_F(GanpicWindow, DraggingPansTheChart) {
    ganpic& w = open();
    w.stx[1]->trigger();
    w.Text1->setText(QStringLiteral("49"));
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    w.VScroll1->setValue(10000);
    QTest::mousePress(w.Picture1, Qt::LeftButton, {}, QPoint(100, 800));
    QMouseEvent move(QEvent::MouseMove, QPointF(100, 1000), w.Picture1->mapToGlobal(QPointF(100, 1000)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w.Picture1, &move);
    // A drag of 200 pixels down moves the bar up by a tenth of its 32085 range, 3208.
    EXPECT_EQ(w.VScroll1->value(), 10000 - 3208); // a tenth of 32085, rounded
    // 10000 - 3208 = 6792 twips, and 6792 / 15 = 452.8, which rounds to 453 pixels above the
    // frame.
    EXPECT_EQ(w.Picture1->y(), -453);             // 6792 twips
}

} // namespace
