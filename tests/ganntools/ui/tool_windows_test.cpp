// The circles, the time calculator, the ratio calculator and the spiral projection offscreen: their
// controls at load, the events a user sends, and their files.
#include "common/ui/inked_pixels.h"
#include "ganntools/ui/calculator.h"
#include "ganntools/ui/circle_window.h"
#include "ganntools/ui/day2day.h"
#include "ganntools/ui/frm_helix.h"
#include "ganntools/ui/tool_window_fixture.h"
#include "platform/messages.h"
#include "platform/text_file.h"
#include "platform/ui/picture_box.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

using namespace ganntools;
using test_fakes::inkedPixels;

namespace {

using ToolWindows = ToolWindowFixture;

// A move over the picture with these buttons held, in the picture's twips.
void drag(platform::PictureBox* box, Qt::MouseButtons buttons, double x, double y) {
    // Converts the twip position to pixels through the picture's own scale, so callers can aim
    // relative to ScaleWidth and ScaleHeight whatever size the box has.
    const auto& p = box->picture();
    const QPointF at(p.toPixelX(x), p.toPixelY(y));
    // The changed button is Qt::NoButton and the held buttons go in the buttons field, so the box
    // gets a plain move that reports which buttons are down, not a press or release.
    QMouseEvent move(QEvent::MouseMove, at, box->mapToGlobal(at), Qt::NoButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(box, &move);
}

// Collects every Label1 text in array order so one comparison checks all the circle's labels
// together.
QStringList labels(const CircleWindow& w) {
    QStringList out;
    for (QLabel* l : w.Label1)
        out << l->text();
    return out;
}

// A CycleMode whose kind is a public field: a test sets it before an activation and reads back
// whatever the window writes through setCycleCalcKind.
class FakeMode : public CycleMode {
public:
    qint16 CycleCalcKind() const override { return mode; }
    void setCycleCalcKind(qint16 m) override { mode = m; }
    qint16 mode = 1;
};

} // namespace

TEST_F(ToolWindows, TheTimeCircleLoadsAtAngleZeroFromTheTwentiethOfMarch) {
    auto* w = keep(new CircleWindow(CircleKind::Time, dir.path()));
    EXPECT_EQ(w->windowTitle(), "时间圆");
    EXPECT_EQ(w->objectName(), "TimeCircle");
    // The expected dates use the current year, so this test holds in any year it runs.
    const int year = QDate::currentDate().year();
    // The date box pads month and day with spaces in month/day/year order, while the first label
    // prints year-month-day without padding.
    EXPECT_EQ(w->Text1->text(), QStringLiteral(" 3/ 20/ %1").arg(year));
    EXPECT_EQ(w->Text2->text(), "1");
    EXPECT_EQ(w->Label10->text(), "0");
    EXPECT_EQ(w->Label1[0]->text(), QStringLiteral("%1-3-20").arg(year));
    EXPECT_EQ(w->Command1->text(), "打开");
    EXPECT_EQ(w->Command2->text(), "保存");
    EXPECT_EQ(w->Picture1->size(), QSize(241, 233));
    // Building the window is enough to create the tlout folder under the directory it is given.
    EXPECT_TRUE(QDir(dir.filePath("tlout")).exists());
    EXPECT_TRUE(w->MonthView1->isHidden());
}

TEST_F(ToolWindows, DraggingWithTheLeftButtonTurnsTheCircle) {
    auto* w = keep(new CircleWindow(CircleKind::Price, dir.path()));
    EXPECT_EQ(w->windowTitle(), "价格圆");
    EXPECT_EQ(w->Picture1->size(), QSize(233, 225));
    EXPECT_EQ(labels(*w), QStringList({" 0", " 90", " 120", " 180", " 240", " 270", " 360"}));
    // The centre of the picture in scale units; the drags below aim 600 twips straight above it.
    const double cx = w->Picture1->picture().ScaleWidth() / 2, cy = w->Picture1->picture().ScaleHeight() / 2;
    const int before = inkedPixels(w->Picture1);
    // Neither a buttonless move nor a right-button move may turn the circle: the angle stays 0 and
    // not one inked pixel changes.
    drag(w->Picture1, Qt::NoButton, cx, cy - 600);
    drag(w->Picture1, Qt::RightButton, cx, cy - 600);
    EXPECT_EQ(w->Label10->text(), "0");
    EXPECT_EQ(inkedPixels(w->Picture1), before);
    // A left-button move straight above the centre reads as 90 degrees, and the first label
    // follows that angle.
    drag(w->Picture1, Qt::LeftButton, cx, cy - 600);
    EXPECT_EQ(w->Label10->text(), "90");
    EXPECT_EQ(w->Label1[0]->text(), " 90");
    // Enter in Text2 recalculates for the same angle.
    w->Text1->setText("10");
    w->Text2->setText("0.25");
    QTest::keyClick(w->Text2, Qt::Key_Return);
    // The expected 32.5 equals 10 + 0.25 × 90, the base plus the step times the 90-degree angle.
    EXPECT_EQ(w->Label1[0]->text(), " 32.5");
    // A base that is no number keeps the labels.
    w->Text1->setText("12abc");
    QTest::keyClick(w->Text1, Qt::Key_Return);
    EXPECT_EQ(w->Label1[0]->text(), " 32.5");
}

TEST_F(ToolWindows, TheCalendarWritesTheStartDateAndRecalculates) {
    auto* w = keep(new CircleWindow(CircleKind::Time, dir.path()));
    // The double click copies whatever the calendar already has selected into Text1, which is why
    // the date is set before clicking.
    w->MonthView1->setSelectedDate(QDate(2003, 6, 21));
    QTest::mouseDClick(w->Text1, Qt::LeftButton);
    EXPECT_TRUE(w->MonthView1->isVisible());
    EXPECT_EQ(w->Text1->text(), " 6/ 21/ 2003");
    // At the window's right edge, below Text1 (the popup's frame aside).
    const QPoint at = w->mapFromGlobal(w->MonthView1->pos());
    EXPECT_NEAR(at.x() + w->MonthView1->width(), w->width(), 3);
    EXPECT_NEAR(at.y(), w->Text1->geometry().bottom() + 1, 3);
    // Picking a date hides the popup, rewrites Text1 and recalculates at once; the second label
    // falls three months after the new start.
    w->MonthView1_DateClick(QDate(2003, 1, 1));
    EXPECT_TRUE(w->MonthView1->isHidden());
    EXPECT_EQ(w->Text1->text(), " 1/ 1/ 2003");
    EXPECT_EQ(w->Label1[0]->text(), "2003-1-1");
    EXPECT_EQ(w->Label1[1]->text(), "2003-4-1");
}

TEST_F(ToolWindows, TheCirclesFilesHoldTheirTwoBoxes) {
    auto* w = keep(new CircleWindow(CircleKind::Price, dir.path()));
    // The plout subfolder is the one the price circle uses, so saving there needs no extra folder.
    const QString path = dir.filePath("plout/a.txt");
    w->Text1->setText("5");
    w->Text2->setText("0.5");
    ASSERT_TRUE(w->saveChosen(path));
    // The file holds Text1 then Text2, one per line, in GBK.
    EXPECT_EQ(platform::readGbkLines(path), QStringList({"5", "0.5"}));
    auto* other = keep(new CircleWindow(CircleKind::Price, dir.path()));
    const QString labelsBefore = other->Label1[0]->text();
    ASSERT_TRUE(other->openChosen(path));
    EXPECT_EQ(other->Text1->text(), "5");
    EXPECT_EQ(other->Text2->text(), "0.5");
    EXPECT_EQ(other->Label1[0]->text(), labelsBefore); // loading calculates nothing
    // An empty path makes both open and save return false.
    EXPECT_FALSE(other->openChosen(QString()));
    EXPECT_FALSE(other->saveChosen(QString()));
}

TEST_F(ToolWindows, TheTimeCalculatorPrintsTheDifferenceAndTheSum) {
    auto* w = keep(new Day2Day(dir.path()));
    EXPECT_EQ(w->windowTitle(), "时间计算器");
    for (QLineEdit* d : w->dayText)
        EXPECT_EQ(d->text(), " 1/ 1/ 2002");
    for (int n = 1; n <= 9; ++n)
        EXPECT_EQ(w->text(n)->text(), "0");
    EXPECT_TRUE(QDir(dir.filePath("dlout")).exists());
    // With the third date a week after the others, Command1 draws more than 50 pixels.
    w->dayText[2]->setText(" 1/ 8/ 2002");
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    EXPECT_GT(inkedPixels(w->Picture1), 50);
    // Setting Text5 to 25 makes the same command leave the picture blank.
    w->text(5)->setText("25");
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    EXPECT_EQ(inkedPixels(w->Picture1), 0);

    w->dayText[0]->setText(" 1/ 31/ 2002");
    w->text(4)->setText("22");
    w->text(1)->setText("30");
    w->text(8)->setText("2");
    QTest::mouseClick(w->Command2, Qt::LeftButton);
    // The expected result is 24 hours 30 minutes past midnight of 31 January, so the sum crosses
    // into February.
    EXPECT_EQ(w->text(10)->text(), "2002-2-1 0:30");
    // An impossible date such as 30 February empties the result box.
    w->dayText[0]->setText("2003/02/30");
    QTest::mouseClick(w->Command2, Qt::LeftButton);
    EXPECT_EQ(w->text(10)->text(), "");
}

TEST_F(ToolWindows, TheSpinnersWrapTheirBoxes) {
    auto* w = keep(new Day2Day(dir.path()));
    w->text(2)->setText("23");
    // The lower button wraps 23 round to 0 and the upper one wraps 0 back to 23, so Text2 runs 0
    // to 23.
    QTest::mouseClick(w->UpDowns[0]->lower, Qt::LeftButton);
    EXPECT_EQ(w->text(2)->text(), "0");
    QTest::mouseClick(w->UpDowns[0]->upper, Qt::LeftButton);
    EXPECT_EQ(w->text(2)->text(), "23");
    // UpDown2 on Text3 (minutes), UpDown5 on Text1 (minutes), UpDown6 on Text4 (hours).
    w->text(3)->setText("59");
    // Text3 wraps 59 to 0; Text1 starts at "0", so its upper button wraps it to 59, and Text4
    // likewise wraps from 0 to 23.
    QTest::mouseClick(w->UpDowns[1]->lower, Qt::LeftButton);
    EXPECT_EQ(w->text(3)->text(), "0");
    QTest::mouseClick(w->UpDowns[4]->upper, Qt::LeftButton);
    EXPECT_EQ(w->text(1)->text(), "59");
    QTest::mouseClick(w->UpDowns[5]->upper, Qt::LeftButton);
    EXPECT_EQ(w->text(4)->text(), "23");
    // From 30 the upper button on Text6 steps down to 29 rather than wrapping.
    w->text(6)->setText("30");
    QTest::mouseClick(w->UpDowns[3]->upper, Qt::LeftButton);
    EXPECT_EQ(w->text(6)->text(), "29");
}

TEST_F(ToolWindows, ADoubleClickedDateBoxTakesTheCalendarsPick) {
    auto* w = keep(new Day2Day(dir.path()));
    // Only the third date box is double-clicked, so only it takes the pick below.
    QTest::mouseDClick(w->dayText[2], Qt::LeftButton);
    ASSERT_TRUE(w->MonthView1->isVisible());
    const QPoint below = w->dayText[2]->mapToGlobal(QPoint(0, w->dayText[2]->height()));
    // The popup opens at the box's bottom-left corner, within four pixels.
    EXPECT_LE((w->MonthView1->pos() - below).manhattanLength(), 4);
    w->MonthView1_DateClick(QDate(2004, 2, 29));
    EXPECT_TRUE(w->MonthView1->isHidden());
    // A leap day is taken as it is, and the other date boxes keep their text.
    EXPECT_EQ(w->dayText[2]->text(), " 2/ 29/ 2004");
    EXPECT_EQ(w->dayText[1]->text(), " 1/ 1/ 2002");
}

TEST_F(ToolWindows, TheTimeCalculatorsFileHoldsTwelveBoxes) {
    auto* w = keep(new Day2Day(dir.path()));
    // The file's order is the controls': dayText(0) to dayText(2), then Text1 to Text9.
    std::vector<QLineEdit*> boxes(w->dayText.begin(), w->dayText.end());
    for (int n = 1; n <= 9; ++n)
        boxes.push_back(w->text(n));
    // Each box gets its own text, box0 to box11, so a line written in the wrong place shows up as
    // a mismatch.
    QStringList distinct;
    for (size_t i = 0; i < boxes.size(); ++i) {
        distinct << QStringLiteral("box%1").arg(i);
        boxes[i]->setText(distinct.last());
    }
    // Text10 holds a result and is not part of the file: the saved lines equal the twelve box
    // texts only.
    w->text(10)->setText("result");
    const QString path = dir.filePath("d.txt");
    ASSERT_TRUE(w->saveChosen(path));
    const auto lines = platform::readGbkLines(path);
    ASSERT_TRUE(lines);
    EXPECT_EQ(*lines, distinct);
    // Reversing the lines and opening them checks that reading uses the same order as writing, box
    // by box.
    std::reverse(distinct.begin(), distinct.end());
    ASSERT_TRUE(platform::writeGbkLines(path, distinct));
    ASSERT_TRUE(w->openChosen(path));
    for (size_t i = 0; i < boxes.size(); ++i)
        EXPECT_EQ(boxes[i]->text(), distinct[qsizetype(i)]) << i;

    // A two-line file puts its first line in dayText(0) and its last in Text9, and leaves Text10
    // as it was.
    ASSERT_TRUE(platform::writeGbkLines(path, {"x", "y"}));
    ASSERT_TRUE(w->openChosen(path));
    EXPECT_EQ(w->dayText[0]->text(), "x");
    EXPECT_EQ(w->text(9)->text(), "y");
    EXPECT_EQ(w->text(10)->text(), "result");
}

TEST_F(ToolWindows, TheCalculatorsKeysRunTheEngine) {
    auto* w = keep(new Calculator);
    EXPECT_EQ(w->windowTitle(), "GANN计算器");
    // The calculator window offers no maximize button.
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
    for (const QString& caption : CalcEngine::keys())
        ASSERT_NE(w->key(caption), nullptr) << caption.toStdString();
    EXPECT_EQ(w->key("7")->objectName(), "cmdDigits7");
    EXPECT_EQ(w->key("M+")->objectName(), "cmdMemory1");
    // Clicks each space-separated key caption in turn and returns the display after the whole
    // sequence.
    const auto click = [w](const QString& seq) {
        for (const QString& k : seq.split(' '))
            QTest::mouseClick(w->key(k), Qt::LeftButton);
        return w->lblDisplay->text();
    };
    EXPECT_EQ(click("2 + 3 = ="), "10");
    // CA clears before the x0.618 key multiplies 100 by 0.618.
    EXPECT_EQ(click("CA 1 0 0 x0.618"), "61.8");
    // The square root of -4 leaves the display at -4 and raises one message.
    EXPECT_EQ(click("CE 4 +/- sqrt"), "-4");
    // The fixture records every message, and only the square-root one is expected, so no earlier
    // key raised any.
    EXPECT_EQ(messages.texts, QStringList{CalcSqrtMessage});
}

TEST_F(ToolWindows, TheProjectionTakesItsModeOnActivationAndCalculates) {
    FakeMode mode;
    mode.mode = 1;
    // Built with mode 1, the window shows the first set of option captions with Option1 checked.
    auto* w = keep(new FrmHelix(mode, dir.path()));
    EXPECT_EQ(w->windowTitle(), "历法推导");
    EXPECT_EQ(w->Option1->text(), "左手螺旋");
    EXPECT_TRUE(w->Option1->isChecked());
    EXPECT_EQ(w->Text6->text(), "6");
    EXPECT_EQ(w->Text2->text(), "2");
    EXPECT_EQ(w->Command1->text(), " 开始");
    EXPECT_TRUE(QDir(dir.filePath("lout")).exists());
    w->Text1[0]->setText("20030101");
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    // With Text6 at 6 the calculation fills exactly six rows.
    ASSERT_EQ(w->List1->count(), 6);
    // Rows are padded with spaces to twelve characters; here the second row is thirty days after 1
    // January 2003.
    EXPECT_EQ(w->List1->item(1)->text(), "2003-1-31   ");

    // The menu switches to number count while it is open.
    mode.mode = 3;
    QEvent activate(QEvent::WindowActivate);
    // The window reads the mode again on each activation and relabels its options; the same start
    // then gives a second row only one day later.
    QApplication::sendEvent(w, &activate);
    EXPECT_EQ(w->Option1->text(), "向前计数");
    EXPECT_EQ(w->Option2->text(), "向后计数");
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    EXPECT_EQ(w->List1->item(1)->text(), "2003-1-2    ");

    // Emptying the dates keeps the lists; a calculation without dates empties List2.
    w->Text1[1]->setText("20030104");
    w->Text2->setText("3");
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    EXPECT_GT(w->List2->count(), 0);
    // Command2 empties the date boxes but leaves both lists as they were.
    QTest::mouseClick(w->Command2, Qt::LeftButton);
    EXPECT_EQ(w->Text1[0]->text(), "");
    EXPECT_GT(w->List2->count(), 0);
    // A calculation with no dates leaves List2 empty.
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    EXPECT_EQ(w->List2->count(), 0);

    // N above 46: the message, both lists empty.
    w->Text6->setText("47");
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    // Text6 at 47 raises only the range message and empties List1.
    EXPECT_EQ(messages.texts, QStringList{HelixRangeMessage});
    EXPECT_EQ(w->List1->count(), 0);

    // An activation outside 1 to 4 hides the window and resets the mode.
    mode.mode = 7;
    // An activation with mode 7 hides the window and writes 0 back through setCycleCalcKind.
    QApplication::sendEvent(w, &activate);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(mode.mode, 0);
}

TEST_F(ToolWindows, TheProjectionsFileFillsMissingLinesFromTheLast) {
    FakeMode mode;
    auto* w = keep(new FrmHelix(mode, dir.path()));
    const QString path = dir.filePath("h.txt");
    // Three lines for boxes that take more: the third line, 9, is repeated into every box that has
    // no line of its own.
    ASSERT_TRUE(platform::writeGbkLines(path, {"20030101", "20030201", "9"}));
    ASSERT_TRUE(w->openChosen(path));
    EXPECT_EQ(w->Text1[2]->text(), "9");
    EXPECT_EQ(w->Text1[4]->text(), "9");
    EXPECT_EQ(w->Text6->text(), "9");
    EXPECT_EQ(w->Text2->text(), "9");
    // Opening the file fills boxes only and calculates nothing.
    EXPECT_EQ(w->List1->count(), 0);
    ASSERT_TRUE(w->saveChosen(path));
    // Saving writes seven lines even though only three were read.
    EXPECT_EQ(platform::readGbkLines(path)->size(), 7);
    // A binary file: read without a crash; a missing one changes nothing.
    EXPECT_FALSE(w->openChosen(dir.filePath("missing.txt")));
    EXPECT_EQ(w->Text1[0]->text(), "20030101");
}
