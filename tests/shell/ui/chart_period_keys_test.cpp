// The main window's 日/周/月 (its toolbar buttons and Alt+1/2/3) on a chart after a stray key, as the user
// types and clicks them: the chart shows its own stock in the new period, under a caption that names it.
#include "chart/ui/chart_window.h"
#include "platform/settings_store.h"
#include "platform/text_file.h"
#include "platform/ui/picture_box.h"
#include "shell/ui/main_window.h"
#include "shell/ui/no_browser_view.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFrame>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <memory>

namespace {

// `count` daily bars from 2 January 2003 in the GET text layout.
void writeDailyBars(const QString& folder, const QString& code, int count) {
    QStringList lines{QStringLiteral("Date,Open,High,Low,Close,Volume,OpenInt")};
    for (int i = 0; i < count; ++i) {
        const QDate day = QDate(2003, 1, 2).addDays(i);
        const double close = 10 + i * 0.5;
        lines << QStringLiteral("%1,%2,%3,%4,%5,%6,0")
                     .arg(day.toString(QStringLiteral("MM/dd/yyyy")))
                     .arg(close - 0.25)
                     .arg(close + 1)
                     .arg(close - 1)
                     .arg(close)
                     .arg(1000 + i);
    }
    ASSERT_TRUE(platform::writeGbkLines(folder + QLatin1Char('/') + code + QStringLiteral(".txt"), lines));
}

// A main window over a GET text source with 600003 (300 days: 44 weeks, 10 months; the last code) and
// 600000 (100 days), and a chart of 600003 in it with the keyboard on its price pane.
struct PeriodKeys : ::testing::Test {
    QTemporaryDir dir;
    chart::ChartShared shared;
    std::unique_ptr<platform::SettingsStore> store;
    std::unique_ptr<shell::frmMain> main;
    chart::frmDrawPic* chart = nullptr;

    void SetUp() override {
        shared.programFolder = dir.filePath(QStringLiteral("program"));
        shared.source.DataKind = 12; // GET text
        shared.source.DataPath = dir.filePath(QStringLiteral("quotes"));
        ASSERT_TRUE(QDir().mkpath(shared.programFolder) && QDir().mkpath(shared.source.DataPath));
        writeDailyBars(shared.source.DataPath, QStringLiteral("600003"), 300);
        writeDailyBars(shared.source.DataPath, QStringLiteral("600000"), 100);
        ASSERT_TRUE(platform::writeGbkLines(shared.programFolder + QStringLiteral("/gp.dat"), {"600003"}));
        store = std::make_unique<platform::SettingsStore>(dir.filePath(QStringLiteral("placement.ini")));
        main = std::make_unique<shell::frmMain>(shared, *store, shell::noBrowserView);
        main->FillToolbarMenus();
        main->show();
        chart = main->NewChartWindow();
        chart->pPic1->setFocus();
        QApplication::processEvents();
        ASSERT_EQ(QApplication::activeWindow(), main.get());
        ASSERT_EQ(chart->state().BarCount(), 300);
    }
    void TearDown() override { main.reset(); }

    void altKey(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key, Qt::AltModifier); }
    void clickButton(int position) {
        QWidget* button = main->tbToolBar()->widgetForAction(main->toolbarAction(position));
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // The chart shows 600003's `bars` in `period`, captioned by it, the search closed.
    void expectOwnStock(int period, int bars) {
        EXPECT_EQ(chart->state().Period, period);
        EXPECT_EQ(chart->state().BarCount(), bars);
        EXPECT_EQ(chart->windowTitle(),
                  QStringLiteral("600003 %1%2").arg(chart->state().BarsShown).arg(chart::periodWord(period)));
        EXPECT_TRUE(chart->Frame1->isHidden());
        EXPECT_EQ(chart->Text1->text(), QStringLiteral("600003"));
        EXPECT_EQ(QApplication::focusWidget(), chart->pPic1);
    }
};

TEST_F(PeriodKeys, EscapeThenWeekThenDay) {
    QTest::keyClick(chart->pPic1, Qt::Key_Escape);
    ASSERT_FALSE(chart->Frame1->isHidden());
    altKey(Qt::Key_2);
    expectOwnStock(2, 44);
    QTest::keyClick(chart->pPic1, Qt::Key_Escape);
    clickButton(5); // 日线
    expectOwnStock(1, 300);
    QTest::keyClick(chart->pPic1, Qt::Key_Escape);
    clickButton(6); // 周线
    expectOwnStock(2, 44);
}

TEST_F(PeriodKeys, ACodeTypedWithoutEnterThenMonth) {
    QTest::keyClick(chart->pPic1, Qt::Key_6);
    QTest::keyClicks(chart->Text1, QStringLiteral("00000"));
    ASSERT_EQ(chart->Text1->text(), QStringLiteral("600000"));
    altKey(Qt::Key_3);
    expectOwnStock(3, 10);
    QTest::keyClick(chart->pPic1, Qt::Key_6);
    QTest::keyClicks(chart->Text1, QStringLiteral("00000"));
    clickButton(7); // 月线
    expectOwnStock(3, 10);
}

TEST_F(PeriodKeys, PartOfACodeThenWeek) {
    QTest::keyClick(chart->pPic1, Qt::Key_6);
    QTest::keyClicks(chart->Text1, QStringLiteral("0"));
    altKey(Qt::Key_2);
    expectOwnStock(2, 44);
    QTest::keyClick(chart->pPic1, Qt::Key_6);
    QTest::keyClicks(chart->Text1, QStringLiteral("0"));
    altKey(Qt::Key_1);
    expectOwnStock(1, 300);
}

} // namespace
