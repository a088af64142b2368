// The chart window offscreen as a user drives it: the mouse over the panes with the real drawing tools, the
// read-out in the status bar, the context menus, the keys, the quick search and the rate box.
#include "chart/ui/chart_window.h"

#include "chart/interaction/pane_mouse.h"
#include "chart/quote_files_fixture.h"
#include "common/recording_chart_window.h"
#include "common/recording_main_window.h"

#include "platform/ui/picture_box.h"

#include <QApplication>
#include <QFrame>
#include <QKeySequence>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStringListModel>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <map>

using namespace chart;

namespace {

using Main = test_fakes::RecordingMainWindow;

// A GET source with 600000 (kept as the last code, 200 bars) and 600036 (120 bars); the list shows
// named entries.
struct UserDrives : ::testing::Test {
    QTemporaryDir dir;
    ChartShared shared;
    QStringListModel model;
    Main main;

    void SetUp() override {
        chart_test::useTextSource(shared, dir.path(), "600000", chart_test::risingBars(200), model);
        chart_test::writeGetFile(shared.source.DataPath, "600036", chart_test::risingBars(120, 20));
        model.setStringList({"000001 平安银行", "600000 浦发银行", "600036 招商银行", "1a0001 上证指数"});
    }
    void showActive(QWidget& w) {
        w.show();
        QApplication::setActiveWindow(&w);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    }
    static int selectedRow(const frmDrawPic& w) {
        const QModelIndexList rows = w.List1->selectionModel()->selectedIndexes();
        return rows.size() == 1 ? rows.first().row() : -1;
    }
};

TEST_F(UserDrives, TypingACodeOpensTheSearchAndEnterLoadsIt) {
    frmDrawPic w(shared, &main, &model);
    showActive(w);
    ASSERT_EQ(w.state().BarCount(), 200);
    QTest::keyClick(w.pPic1, Qt::Key_6);
    ASSERT_TRUE(w.Frame1->isVisible());
    EXPECT_EQ(w.Frame1->geometry().bottomRight(), w.rect().bottomRight()) << "the client area's corner";
    EXPECT_EQ(w.Text1->text(), "6");
    EXPECT_EQ(w.Text1->cursorPosition(), 1);
    EXPECT_EQ(QApplication::focusWidget(), w.Text1);
    EXPECT_EQ(selectedRow(w), 1);

    QTest::keyClicks(w.Text1, "0003");
    EXPECT_EQ(w.Text1->text(), "60003");
    EXPECT_EQ(selectedRow(w), 2);
    QTest::keyClick(w.Text1, Qt::Key_Escape);
    EXPECT_TRUE(w.Frame1->isVisible()) << "Escape does not close the search";

    QTest::keyClick(w.Text1, Qt::Key_Return);
    EXPECT_EQ(w.Text1->text(), "600036");
    EXPECT_EQ(w.state().BarCount(), 120);
    EXPECT_TRUE(w.windowTitle().startsWith("600036 招商银行 ")) << w.windowTitle().toStdString();
    EXPECT_FALSE(w.Frame1->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), w.pPic1) << "the arrow keys work at once";
}

TEST_F(UserDrives, TypedCodeThatNoEntryHoldsLoadsAsTyped) {
    frmDrawPic w(shared, &main, &model);
    showActive(w);
    QTest::keyClick(w.pPic1, Qt::Key_6);
    ASSERT_EQ(selectedRow(w), 1);
    QTest::keyClicks(w.Text1, "00036x");
    EXPECT_EQ(selectedRow(w), 2) << "\"600036x\" matches nothing: the match of \"600036\" stays";
    QTest::keyClick(w.Text1, Qt::Key_Enter);
    EXPECT_EQ(w.state().Text1, "600036x");
    EXPECT_TRUE(w.windowTitle().startsWith("600036x")) << w.windowTitle().toStdString();
    EXPECT_EQ(w.state().BarCount(), 0) << "the code check finds no file";
}

TEST_F(UserDrives, KeysOnTheOtherPicturesAndControlCharacters) {
    frmDrawPic w(shared, &main, &model);
    w.commands().rCfmChk(2);
    showActive(w);
    QTest::keyClick(w.pPic1, Qt::Key_Space);
    EXPECT_FALSE(w.Frame1->isVisible()) << "Space is the redraw key";

    const QString caption = w.windowTitle();
    QTest::keyClick(w.pScale, Qt::Key_Down);
    EXPECT_EQ(w.windowTitle(), caption) << "the view keys work on the price pane only";
    EXPECT_FALSE(w.Frame1->isVisible());
    QTest::keyClick(w.pPic1, Qt::Key_Down);
    EXPECT_NE(w.windowTitle(), caption);
    EXPECT_TRUE(w.windowTitle().endsWith(QString::number(w.state().BarsShown) + " 日"));

    QTest::mouseClick(w.pPic2, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(QApplication::focusWidget(), w.pPic2) << "a click focuses the pane";
    QTest::keyClick(w.pPic2, Qt::Key_Escape);
    EXPECT_TRUE(w.Frame1->isVisible());
    EXPECT_EQ(w.Text1->text(), "") << "the frame opens, the control character is not kept";
    EXPECT_EQ(selectedRow(w), 1) << "an empty box chooses nothing: the loaded stock stays selected";
    QTest::keyClick(w.pScale2, Qt::Key_A);
    EXPECT_EQ(w.Text1->text(), "a");
}

// A control key on the chart opens the frame with nothing typed; Enter then leaves it without a load, so
// the chart keeps its stock and its drawings. Digits typed after the control key still search.
TEST_F(UserDrives, EnterWithNothingTypedClosesTheSearchAndLoadsNothing) {
    frmDrawPic w(shared, &main, &model);
    showActive(w);
    ASSERT_EQ(selectedRow(w), 1) << "the loaded stock's entry";
    // One straight line on the chart: a load would drop it.
    platform::Picture& pane = w.pPic1->picture();
    main.marks[{MenuArray::mnuDrawTools, 1}] = true;
    shared.CurDrawTool = 5;
    emit w.pPic1->mouseDown(1, 0, pane.fromPixelX(40), pane.fromPixelY(60));
    emit w.pPic1->mouseMove(1, 0, pane.fromPixelX(200), pane.fromPixelY(100));
    emit w.pPic1->mouseUp(1, 0, pane.fromPixelX(200), pane.fromPixelY(100));
    main.marks[{MenuArray::mnuDrawTools, 1}] = false;
    const int drawings = w.state().DrawList.DrawCount;
    ASSERT_EQ(drawings, 2);
    const QString caption = w.windowTitle();
    ASSERT_TRUE(caption.startsWith("600000")) << caption.toStdString();

    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Tab}) {
        SCOPED_TRACE(QKeySequence(key).toString().toStdString());
        QTest::keyClick(w.pPic1, key);
        ASSERT_TRUE(w.Frame1->isVisible());
        ASSERT_EQ(QApplication::focusWidget(), w.Text1);
        EXPECT_EQ(selectedRow(w), 1) << "the selection stays on the loaded stock";
        QTest::keyClick(w.Text1, Qt::Key_Return);
        EXPECT_FALSE(w.Frame1->isVisible()) << "Enter leaves the frame";
        EXPECT_EQ(w.state().BarCount(), 200) << "no stock loaded";
        EXPECT_EQ(w.state().DrawList.DrawCount, drawings) << "the drawings stay";
        EXPECT_EQ(w.windowTitle(), caption);
        EXPECT_EQ(w.Text1->text(), "600000") << "the box shows the chart's code again";
        EXPECT_EQ(w.state().Text1, "600000");
        EXPECT_EQ(selectedRow(w), 1);
        EXPECT_EQ(QApplication::focusWidget(), w.pPic1) << "the arrow keys work at once";
    }

    // Blanks only are nothing typed either.
    QTest::keyClick(w.pPic1, Qt::Key_Escape);
    QTest::keyClicks(w.Text1, "  ");
    QTest::keyClick(w.Text1, Qt::Key_Enter);
    EXPECT_FALSE(w.Frame1->isVisible());
    EXPECT_EQ(w.state().DrawList.DrawCount, drawings);
    EXPECT_EQ(w.Text1->text(), "600000");

    // A code typed after a control key searches and loads.
    QTest::keyClick(w.pPic1, Qt::Key_Escape);
    QTest::keyClicks(w.Text1, "60003");
    EXPECT_EQ(w.Text1->text(), "60003");
    EXPECT_EQ(selectedRow(w), 2);
    QTest::keyClick(w.Text1, Qt::Key_Return);
    EXPECT_EQ(w.Text1->text(), "600036");
    EXPECT_EQ(w.state().BarCount(), 120);
    EXPECT_TRUE(w.windowTitle().startsWith("600036 招商银行 ")) << w.windowTitle().toStdString();
    EXPECT_EQ(w.state().DrawList.DrawCount, 1) << "a load drops the drawings";
}

// 日/周/月 after a stray key on the chart: Escape (the frame opens, empty), a code typed without Enter, or
// part of one, then the period command (the main window's buttons and Alt+1/2/3 call GetMain). The chart
// shows its own stock in the new period under a caption that names it, the frame closes, the box shows the
// code again and the arrow keys work at once; 日 after it shows the daily bars again.
TEST_F(UserDrives, PeriodKeysAfterAStrayKeyShowTheChartsOwnStock) {
    frmDrawPic w(shared, &main, &model);
    showActive(w);
    ASSERT_EQ(w.state().BarCount(), 200);
    struct Stray {
        Qt::Key key;      // on the price pane
        const char* more; // typed into the code box after it
    };
    for (const Stray stray : {Stray{Qt::Key_Escape, ""}, Stray{Qt::Key_6, "00036"}, Stray{Qt::Key_6, "0"}}) {
        // 200 days from 2 January 2003: 30 weeks, 7 months.
        for (const auto& [period, bars] : {std::pair{2, 30}, std::pair{3, 7}, std::pair{1, 200}}) {
            SCOPED_TRACE(QKeySequence(stray.key).toString().toStdString() + stray.more + " then " +
                         std::to_string(period));
            QTest::keyClick(w.pPic1, stray.key);
            QTest::keyClicks(w.Text1, stray.more);
            ASSERT_TRUE(w.Frame1->isVisible());
            w.GetMain(qint16(period));
            EXPECT_EQ(w.state().BarCount(), bars) << "600000's bars";
            EXPECT_EQ(w.windowTitle(), "600000 " + QString::number(w.state().BarsShown) + periodWord(period));
            EXPECT_FALSE(w.Frame1->isVisible());
            EXPECT_EQ(w.Text1->text(), "600000");
            EXPECT_EQ(selectedRow(w), 1);
            EXPECT_EQ(QApplication::focusWidget(), w.pPic1);
        }
    }
}

// The search frame stays in the window's bottom right corner, clear of the candles, when the chart is
// resized or maximised while it is open.
TEST_F(UserDrives, TheSearchFrameKeepsToTheCornerWhenTheChartIsResized) {
    frmDrawPic w(shared, &main, &model);
    showActive(w);
    QTest::keyClick(w.pPic1, Qt::Key_6);
    ASSERT_TRUE(w.Frame1->isVisible());
    for (const QSize size : {QSize(1200, 800), QSize(400, 300), QSize(900, 700)}) {
        w.resize(size);
        EXPECT_EQ(w.Frame1->geometry().bottomRight(), w.rect().bottomRight()) << size.width();
        EXPECT_TRUE(w.Frame1->isVisible());
        EXPECT_EQ(w.Text1->text(), "6");
    }
}

// 买卖系统1 names the 开始 button "买卖系统-1": the button shows the whole caption, and the rate box hangs
// on its right side.
TEST_F(UserDrives, TheBuySellCaptionShowsWhole) {
    frmDrawPic w(shared, &main, &model);
    showActive(w);
    w.commands().ZhiBiaoSelect("买卖系统1");
    ASSERT_EQ(w.Command1->text(), "买卖系统-1");
    QStyleOptionButton option;
    option.initFrom(w.Command1);
    option.text = w.Command1->text();
    const QRect contents =
        w.Command1->style()->subElementRect(QStyle::SE_PushButtonContents, &option, w.Command1);
    EXPECT_GE(contents.width(), w.Command1->fontMetrics().horizontalAdvance(w.Command1->text()));
    EXPECT_TRUE(w.rect().contains(w.Command1->geometry()));
    w.Command1_Click();
    EXPECT_EQ(w.Picture1->x(), w.Command1->geometry().right() + 1);
    w.resize(800, 500);
    EXPECT_GE(w.Command1->width(), contents.width()) << "a layout keeps the width";
    EXPECT_EQ(w.Picture1->x(), w.Command1->geometry().right() + 1);
}

TEST_F(UserDrives, RateBoxTypingSpinnerAndTheRateDialog) {
    frmDrawPic w(shared, &main, &model);
    showActive(w);
    w.Command1_Click();
    w.Text2->clear();
    QTest::keyClicks(w.Text2, "12abc");
    EXPECT_EQ(w.state().Tools.BoDong, 12.f);
    w.Text2->setText("1e40");
    EXPECT_EQ(w.state().Tools.BoDong, 12.f) << "beyond a float: the rate stays";

    w.Text2->setText("0.01");
    w.UpDown1Down->click();
    EXPECT_EQ(w.Text2->text(), "0");
    EXPECT_EQ(w.state().Tools.BoDong, 0.f);
    w.UpDown1Up->click();
    w.UpDown1Up->click();
    EXPECT_EQ(w.Text2->text(), "0.02");
    EXPECT_FLOAT_EQ(w.state().Tools.BoDong, 0.02f);

    w.commands().SetBoDongLv(0.37f);
    EXPECT_EQ(w.Text2->text(), "0.37") << "the box shows the rate a tool's dialog set";
    EXPECT_FLOAT_EQ(w.state().Tools.BoDong, 0.37f);
}

TEST_F(UserDrives, MouseDrivesTheReadOutTheToolsAndTheMenus) {
    frmDrawPic w(shared, &main, &model);
    showActive(w);
    platform::Picture& pane = w.pPic1->picture();
    const QPoint at(w.pPic1->width() / 2, w.pPic1->height() / 2);
    QTest::mouseMove(w.pPic1, at);
    const int bar = BarUnder(w.state(), pane.ScaleWidth(), pane.fromPixelX(at.x()));
    EXPECT_EQ(w.state().Mouse.CurBar, bar);
    EXPECT_TRUE(main.status.startsWith("  日期：" + QString::number(w.state().Bars.at(bar).DateNum)))
        << main.status.toStdString();
    EXPECT_TRUE(w.tScale->picture().hasTransient()) << "the time label";

    QTest::mouseClick(w.pPic1, Qt::RightButton, {}, at);
    EXPECT_EQ(main.popups, QStringList{"mnuAnalyse"});
    EXPECT_EQ(w.state().Mouse.UpBarDate, w.state().Bars.at(bar).DateNum);

    // The straight line through the real drawing tools: drawn and stored at the release.
    main.marks[{MenuArray::mnuDrawTools, 1}] = true;
    shared.CurDrawTool = 5;
    const int before = w.state().DrawList.DrawCount;
    const QPoint from(40, 60), to(w.pPic1->width() - 80, w.pPic1->height() - 60);
    emit w.pPic1->mouseDown(1, 0, pane.fromPixelX(from.x()), pane.fromPixelY(from.y()));
    emit w.pPic1->mouseMove(1, 0, pane.fromPixelX(to.x()), pane.fromPixelY(to.y()));
    EXPECT_TRUE(w.pPic1->picture().hasTransient()) << "the preview";
    emit w.pPic1->mouseUp(1, 0, pane.fromPixelX(to.x()), pane.fromPixelY(to.y()));
    EXPECT_EQ(w.state().DrawList.DrawCount, before + 1);
    EXPECT_EQ(w.state().DrawList.at(before).DrawKind, 5);
    EXPECT_EQ(main.popups.size(), 1) << "no chart menu while the tools are on";
}

} // namespace

namespace {

// The pixel column of the vertical line a picture's transient layer holds at half its height; -1 for none.
int lineColumn(const platform::PictureBox* box) {
    const QImage image = box->picture().transientImage();
    if (image.isNull())
        return -1;
    for (int x = 0; x < image.width(); ++x) {
        if (qAlpha(image.pixel(x, image.height() / 2)) != 0)
            return x;
    }
    return -1;
}

} // namespace

// The sub pane's cross-hair line stands on the bar under the pointer: opened at the default size, resized,
// then two panes (each pane keeps the scale width it took first), then resized again.
TEST_F(UserDrives, TheCrossHairStandsOnTheSameBarInBothPanes) {
    frmDrawPic w(shared, &main, &model);
    showActive(w);
    w.resize(1500, 900);
    w.commands().rCfmChk(2);
    w.state().CrossCursor = 1;
    ASSERT_FALSE(w.pPic2->isHidden());
    ASSERT_NE(w.pPic1->picture().ScaleWidth(), w.pPic2->picture().ScaleWidth());
    for (const QSize size : {QSize(1500, 900), QSize(800, 500)}) {
        w.resize(size);
        ASSERT_EQ(w.pPic1->width(), w.pPic2->width());
        for (const int px : {3, 255, 700, w.pPic1->width() - 3}) {
            if (px >= w.pPic1->width())
                continue;
            QMouseEvent move(QEvent::MouseMove, QPointF(px, 40), w.pPic1->mapToGlobal(QPointF(px, 40)),
                             Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(w.pPic1, &move);
            const int column = lineColumn(w.pPic1);
            ASSERT_NE(column, -1);
            EXPECT_NEAR(column, px, 1) << size.width();
            EXPECT_EQ(lineColumn(w.pPic2), column) << size.width() << " at " << px;
        }
    }
}

// Two panes at the default size: with the cycle toolbar shown over the sub pane's strip, the value under
// the pointer stands where the toolbar leaves it readable.
TEST_F(UserDrives, TheSubPanesValueStaysReadableBesideTheCycleToolbar) {
    frmDrawPic w(shared, &main, &model);
    showActive(w);
    w.commands().rCfmChk(2);
    ASSERT_FALSE(w.pPic2->isHidden());
    const auto moveOnTheSubPane = [&w] {
        QMouseEvent move(QEvent::MouseMove, QPointF(100, 30), w.pPic2->mapToGlobal(QPointF(100, 30)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w.pPic2, &move);
    };
    const auto inked = [](const platform::PictureBox* box, const QRect& area) {
        const QImage image = box->picture().transientImage();
        for (int y = area.top(); y <= area.bottom() && y < image.height(); ++y) {
            for (int x = area.left(); x <= area.right() && x < image.width(); ++x) {
                if (qAlpha(image.pixel(x, y)) != 0)
                    return true;
            }
        }
        return false;
    };
    const QRect corner(0, 0, ScaleStripWidth, 12);
    moveOnTheSubPane();
    EXPECT_TRUE(inked(w.pScale2, corner)) << "the strip's top-left corner while nothing covers it";

    w.Command1_Click();
    ASSERT_FALSE(w.Picture3->isHidden());
    ASSERT_TRUE(w.Picture3->geometry().contains(w.pScale2->geometry().topLeft()));
    moveOnTheSubPane();
    EXPECT_FALSE(inked(w.pScale2, w.pScale2->rect()));
    EXPECT_TRUE(inked(w.pPic2, corner));
    EXPECT_FALSE(w.Picture3->geometry().intersects(corner.translated(w.pPic2->pos())));
}
