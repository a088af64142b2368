// The main window's commands offscreen: dispatch only to a chart window, window toggles against real and
// fake windows, the programs beside Quillon, printing into a PDF file, the lists and the cycle menu.
#include "chart/ui/chart_window.h"
#include "common/pdf_facts.h"
#include "ganntools/ui/circle_window.h"
#include "platform/settings_store.h"
#include "platform/text_file.h"
#include "platform/ui/picture_box.h"
#include "shell/toolbar_table.h"
#include "shell/ui/drawtools_plug.h"
#include "shell/ui/gann_windows.h"
#include "shell/ui/main_commands_ui.h"
#include "shell/ui/main_window.h"
#include "shell/ui/no_browser_view.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDate>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <memory>
#include <set>
#include <type_traits>
#include <utility>

namespace {

using shell::MainCommands;
using shell::ToggledWindow;

struct FakeToolWindow : shell::ToolWindow {
    bool shown = false;
    void open() override { shown = true; }
    void close() override {
        shown = false;
        notifyClosed();
    }
    bool isOpen() const override { return shown; }
    void closeBox() {
        shown = false;
        notifyClosed();
    }
};

// The main window with four of its windows watched instead of shown: the diaries, the spiral projection,
// the web windows and the settings dialog.
struct WatchedMain : shell::frmMain {
    using frmMain::frmMain;
    std::vector<QString> diaries;
    int helixShown = 0;
    qint16 kindWhenHelixShown = -1;
    QStringList browserAddresses;
    int settingsShown = 0;

    void openDiary(const QString& caption, const QString&) override { diaries.push_back(caption); }
    void showFrmHelix() override {
        ++helixShown;
        kindWhenHelixShown = CycleCalcKind();
    }
    void showFrmBrowser(const QString& StartingAddress) override { browserAddresses << StartingAddress; }
    void showSystemSet() override { ++settingsShown; }
};

struct MainFixture : ::testing::Test {
    QTemporaryDir dir;
    chart::ChartShared shared;
    std::unique_ptr<platform::SettingsStore> store;
    std::unique_ptr<WatchedMain> main;
    MainCommands* commands = nullptr;

    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        shared.programFolder = dir.path();
        store = std::make_unique<platform::SettingsStore>(dir.filePath("placement.ini"));
        main = std::make_unique<WatchedMain>(shared, *store, shell::noBrowserView);
        main->FillToolbarMenus();
        commands = &main->commands();
        main->show();
    }
    void TearDown() override {
        // Closing would store the placement and end the program; the windows just go.
        main.reset();
    }

    // The folder the commands look for the other programs in; each start is recorded, and works while
    // startsWork.
    QTemporaryDir programs;
    QStringList started;
    bool startsWork = true;
    void recordStarts() {
        commands->setProgramFolder(programs.path());
        commands->setProgramStarter([this](const QString& path) {
            started << path;
            return startsWork;
        });
    }

    QAction* item(const char* name, int index = -1) { return main->action(QString::fromLatin1(name), index); }
    void click(QAction* a) {
        ASSERT_NE(a, nullptr);
        a->trigger();
    }
    void clickButton(int position) { click(main->toolbarAction(position)); }
    QMdiSubWindow* addOtherChild(const QString& title) {
        auto* w = new QWidget;
        w->setWindowTitle(title);
        QMdiSubWindow* sub = main->mdiArea()->addSubWindow(w);
        sub->show();
        sub->resize(240, 160);
        main->mdiArea()->setActiveSubWindow(sub);
        return sub;
    }
    chart::frmDrawPic* chartWindow() {
        chart::frmDrawPic* w = main->NewChartWindow();
        w->state().DrawList.store(chart::DrawRecord{.DrawKind = 5, .MarkText = {}});
        return w;
    }
    void activate(QWidget* w) {
        main->mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(w->parentWidget()));
    }
    // `count` daily bars of `code` from 2 January 2003, rising by `step` from 10, in the GET text source
    // that the charts made after it read.
    void writeDailyBars(const QString& code, int count, double step) {
        const QString quotes = dir.filePath("quotes");
        ASSERT_TRUE(QDir().mkpath(quotes));
        QStringList lines{"Date,Open,High,Low,Close,Volume,OpenInt"};
        for (int i = 0; i < count; ++i) {
            const QDate d = QDate(2003, 1, 2).addDays(i);
            const double close = 10 + i * step;
            lines << QStringLiteral("%1,%2,%3,%4,%5,1000,0")
                         .arg(d.toString("MM/dd/yyyy"))
                         .arg(close)
                         .arg(close + 1)
                         .arg(close - 1)
                         .arg(close);
        }
        ASSERT_TRUE(platform::writeGbkLines(quotes + "/" + code + ".txt", lines));
        shared.source = DataSource{12, quotes};
    }
};

// Clicks every kind of chart command; the chart window `w` must not see any of them.
void clickChartCommands(MainFixture& f) {
    f.click(f.item("mnuCrossCur"));
    f.click(f.item("mnuZuoBiao1", 3));
    f.click(f.item("mnuShow1", 2));
    f.click(f.item("mnuDrawAngle1", 7));
    f.click(f.item("mnuFaSong1", 2));
    f.click(f.item("mnuKline1", 4));
    f.clickButton(10);
    f.clickButton(16);
    f.clickButton(21);
    f.clickButton(22);
}

TEST_F(MainFixture, ChartCommandsReachOnlyAChartWindow) {
    chart::frmDrawPic* chartWin = chartWindow();
    const chart::ChartState before = chartWin->state();
    ASSERT_EQ(main->activeChart(), chartWin);

    for (const char* other : {"600000", "Web 浏览器"}) { // a diary, a web window
        SCOPED_TRACE(other);
        addOtherChild(QString::fromUtf8(other));
        ASSERT_EQ(main->activeChart(), nullptr);
        const bool crossMark = item("mnuCrossCur")->isChecked();
        clickChartCommands(*this);
        // The mark of "十字光标" moves although nothing is sent.
        EXPECT_NE(item("mnuCrossCur")->isChecked(), crossMark);
        EXPECT_EQ(chartWin->state().CrossCursor, before.CrossCursor);
        EXPECT_EQ(chartWin->state().AxisMode, before.AxisMode);
        EXPECT_EQ(chartWin->state().Tools.DrawAngleKind, before.Tools.DrawAngleKind);
        EXPECT_EQ(chartWin->state().KLineSel, before.KLineSel);
        EXPECT_EQ(chartWin->state().Inverted, before.Inverted);
        EXPECT_EQ(chartWin->state().DrawList.at(1).DrawKind, 5);
        EXPECT_TRUE(main->diaries.empty());
    }
    item("mnuCrossCur")->setChecked(true);
    activate(chartWin); // its activation shows its own state again: the cross-hair is off
    EXPECT_FALSE(item("mnuCrossCur")->isChecked());
    click(item("mnuCrossCur"));
    EXPECT_EQ(chartWin->state().CrossCursor, 1);
    click(item("mnuCrossCur"));
    EXPECT_EQ(chartWin->state().CrossCursor, 0);
    click(item("mnuDrawAngle1", 7));
    EXPECT_EQ(chartWin->state().Tools.DrawAngleKind, 7);
    clickButton(16);
    EXPECT_EQ(main->diaries.size(), 1u);
    clickButton(22);
    EXPECT_EQ(chartWin->state().DrawList.at(1).DrawKind, 0);
}

TEST_F(MainFixture, NoChildSendsNothing) {
    ASSERT_EQ(main->ActiveForm(), nullptr);
    clickChartCommands(*this);
    EXPECT_TRUE(main->diaries.empty());
}

TEST_F(MainFixture, InvertButtonSendsItsNewValue) {
    chart::frmDrawPic* chartWin = chartWindow();
    clickButton(10);
    EXPECT_EQ(main->buttonValue(10), 1);
    EXPECT_EQ(chartWin->state().Inverted, 1);
    clickButton(10);
    EXPECT_EQ(chartWin->state().Inverted, 0);
}

TEST_F(MainFixture, TheInversionButtonAndTheChartAlwaysAgree) {
    // Three months of daily bars rising from 10 to 19, for the windows to load.
    writeDailyBars("600000", 90, 0.1);
    ASSERT_TRUE(platform::writeGbkLines(dir.filePath("gp.dat"), {"600000"}));

    chart::frmDrawPic* first = main->NewChartWindow();
    chart::frmDrawPic* second = main->NewChartWindow();
    ASSERT_EQ(first->state().BarCount(), 90);
    // The button, Inverted and the range tell the same story at every step.
    const auto agree = [this](chart::frmDrawPic* w, const char* step) {
        SCOPED_TRACE(step);
        const bool down = main->buttonValue(10) == 1;
        EXPECT_EQ(w->state().Inverted == 1, down);
        EXPECT_EQ(w->state().PriceTop < w->state().PriceBottom, down);
    };
    activate(first);
    agree(first, "opened");
    clickButton(10);
    ASSERT_EQ(first->state().Inverted, 1);
    agree(first, "turned over");
    clickButton(6);
    ASSERT_EQ(first->state().Period, 2);
    agree(first, "a weekly load");
    activate(second);
    agree(second, "the other chart");
    activate(first);
    agree(first, "back on the first");
    clickButton(10);
    EXPECT_EQ(first->state().Inverted, 1);
    agree(first, "turned over again");
    clickButton(10);
    EXPECT_EQ(first->state().Inverted, 0);
    agree(first, "upright again");
}

TEST_F(MainFixture, PeriodButtonsLoadThePeriod) {
    chart::frmDrawPic* chartWin = chartWindow();
    clickButton(6);
    EXPECT_EQ(chartWin->state().Period, 2);
    EXPECT_EQ(chartWin->state().DrawList.at(1).DrawKind, 0); // a load drops the drawings
    clickButton(7);
    EXPECT_EQ(chartWin->state().Period, 3);
    EXPECT_EQ(main->buttonValue(7), 1);
    EXPECT_EQ(main->buttonValue(6), 0);
}

// 日/周/月 after a stray key on the chart, with the user's keys and clicks: Escape, a code typed without
// Enter, or part of one, then Alt+1/2/3 or the toolbar button. The chart shows its own stock in the new
// period under a caption that names it; the search frame closes and the arrow keys work at once.
TEST_F(MainFixture, PeriodKeysAfterAStrayKeyShowTheChartsOwnStock) {
    writeDailyBars("600003", 300, 0.5); // 44 weeks, 10 months
    writeDailyBars("600000", 100, 0.5);
    ASSERT_TRUE(platform::writeGbkLines(dir.filePath("gp.dat"), {"600003"}));
    chart::frmDrawPic* chartWin = main->NewChartWindow();
    chartWin->pPic1->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), main.get());
    ASSERT_EQ(chartWin->state().BarCount(), 300);
    struct Case {
        const char* typed; // on the chart; empty for Escape
        Qt::Key altKey;    // with Alt, or
        int button;        // the toolbar button clicked
        int period, bars;
    };
    const Case cases[]{
        {"", Qt::Key_2, 0, 2, 44},
        {"", Qt::Key_unknown, 5, 1, 300},
        {"", Qt::Key_unknown, 6, 2, 44},
        {"600000", Qt::Key_3, 0, 3, 10},
        {"600000", Qt::Key_unknown, 7, 3, 10},
        {"60", Qt::Key_2, 0, 2, 44},
        {"60", Qt::Key_1, 0, 1, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " then " + (c.button ? "button " : "Alt ") +
                     std::to_string(c.period));
        if (*c.typed) {
            QTest::keyClick(chartWin->pPic1, c.typed[0]);
            QTest::keyClicks(chartWin->Text1, QString::fromLatin1(c.typed + 1));
        } else {
            QTest::keyClick(chartWin->pPic1, Qt::Key_Escape);
        }
        ASSERT_FALSE(chartWin->Frame1->isHidden());
        if (c.button)
            QTest::mouseClick(main->tbToolBar()->widgetForAction(main->toolbarAction(c.button)),
                              Qt::LeftButton);
        else
            QTest::keyClick(QApplication::focusWidget(), c.altKey, Qt::AltModifier);
        EXPECT_EQ(chartWin->state().Period, c.period);
        EXPECT_EQ(chartWin->state().BarCount(), c.bars) << "600003's bars";
        EXPECT_EQ(
            chartWin->windowTitle(),
            QStringLiteral("600003 %1%2").arg(chartWin->state().BarsShown).arg(chart::periodWord(c.period)));
        EXPECT_TRUE(chartWin->Frame1->isHidden());
        EXPECT_EQ(chartWin->Text1->text(), "600003");
        EXPECT_EQ(QApplication::focusWidget(), chartWin->pPic1);
    }
}

TEST_F(MainFixture, ToolbarListsSendTheirKeys) {
    chart::frmDrawPic* chartWin = chartWindow();
    const auto choose = [this](int position, const char* key) {
        for (QAction* entry : main->toolbarList(position)->actions()) {
            if (entry->data().toString() == QString::fromUtf8(key)) {
                entry->trigger();
                return;
            }
        }
        FAIL() << "no entry " << key;
    };
    choose(9, "江恩柱");
    EXPECT_EQ(chartWin->state().KLineSel, "江恩柱");
    choose(8, "Ma--平均价线");
    EXPECT_EQ(chartWin->state().MainSel, "Ma--平均价线");
    choose(8, "主图不叠加"); // the overlay row shown as "不显示"
    EXPECT_EQ(chartWin->state().MainSel, "主图不叠加");
    const QString sub = chartWin->state().SubSel;
    choose(8, "--");
    EXPECT_EQ(chartWin->state().SubSel, sub);
    EXPECT_EQ(chartWin->state().MainSel, "主图不叠加");
}

TEST_F(MainFixture, CalculatorToggleStaysInStepWhenItClosesItself) {
    QWidget calculator;
    calculator.setWindowTitle("Calculator");
    shell::WidgetToolWindow window(&calculator);
    commands->toggle(ToggledWindow::Calculator).setWindow(&window);

    clickButton(12);
    EXPECT_TRUE(calculator.isVisible());
    EXPECT_TRUE(item("mnuGannCalc")->isChecked());

    calculator.close(); // its own close box
    EXPECT_EQ(main->buttonValue(12), 0);
    EXPECT_FALSE(item("mnuGannCalc")->isChecked());

    click(item("mnuGannCalc"));
    EXPECT_TRUE(calculator.isVisible());
    EXPECT_EQ(main->buttonValue(12), 1);
    click(item("mnuGannCalc")); // checked: closes it
    EXPECT_FALSE(calculator.isVisible());
    EXPECT_EQ(main->buttonValue(12), 0);
}

TEST_F(MainFixture, ChildToolWindowClosingItselfClearsItsMark) {
    auto* circle = new QWidget;
    QMdiSubWindow* sub = main->mdiArea()->addSubWindow(circle);
    sub->hide();
    shell::WidgetToolWindow window(circle);
    commands->toggle(ToggledWindow::TimeCircle).setWindow(&window);
    click(item("mnuTimeRound"));
    EXPECT_TRUE(sub->isVisible());
    EXPECT_EQ(main->buttonValue(13), 1);
    sub->close();
    EXPECT_FALSE(item("mnuTimeRound")->isChecked());
    EXPECT_EQ(main->buttonValue(13), 0);
}

TEST_F(MainFixture, EveryToggleKeepsItsPair) {
    struct Pair {
        ToggledWindow which;
        const char* menu;
        int button;
    };
    for (const Pair& p :
         {Pair{ToggledWindow::Calculator, "mnuGannCalc", 12},
          Pair{ToggledWindow::TimeCircle, "mnuTimeRound", 13},
          Pair{ToggledWindow::PriceCircle, "mnuPriceRound", 14},
          Pair{ToggledWindow::Day2Day, "mnuTimeCalc", 15}, Pair{ToggledWindow::Tool, "mnuDrawTools", 0},
          Pair{ToggledWindow::ganpic, "mnuGannChart", 0}, Pair{ToggledWindow::GannSet, "mnuDrawGannZ2", 0}}) {
        SCOPED_TRACE(p.menu);
        FakeToolWindow window;
        commands->toggle(p.which).setWindow(&window);
        click(item(p.menu));
        EXPECT_TRUE(window.shown);
        if (p.button) {
            EXPECT_EQ(main->buttonValue(p.button), 1);
        }
        window.closeBox();
        EXPECT_FALSE(item(p.menu)->isChecked());
        if (p.button) {
            EXPECT_EQ(main->buttonValue(p.button), 0);
        }
        commands->toggle(p.which).setWindow(nullptr);
    }
}

// The main window is not made without the maker of its web windows' page views, nor the command layer
// without the windows of its toggles: a missing one does not build, where it used to leave a menu item
// that did nothing.
static_assert(!std::is_constructible_v<shell::frmMain, chart::ChartShared&, platform::SettingsStore&>);
static_assert(
    !std::is_constructible_v<shell::frmMain, chart::ChartShared&, platform::SettingsStore&, std::nullptr_t>);
static_assert(!std::is_constructible_v<MainCommands, shell::frmMain&>);

TEST_F(MainFixture, EveryToggleHasItsOwnWindowFromTheStart) {
    std::set<const shell::ToolWindow*> windows;
    for (const shell::ToggleBinding& b : shell::toggleBindings()) {
        SCOPED_TRACE(b.menuItem);
        const shell::ToolWindow* window = commands->toggle(b.window).window();
        EXPECT_NE(window, nullptr);
        windows.insert(window);
    }
    EXPECT_EQ(windows.size(), shell::toggleBindings().size());
    // Each toggle with the window of its own name: two swapped would still be seven windows.
    shell::DrawToolWindows& draw = main->drawToolWindows();
    shell::GannWindows& gann = main->gannWindows();
    const std::pair<ToggledWindow, const shell::ToolWindow*> own[] = {
        {ToggledWindow::Tool, &draw.paletteWindow()},
        {ToggledWindow::GannSet, &draw.gannSetWindow()},
        {ToggledWindow::ganpic, &gann.ganpicWindow()},
        {ToggledWindow::Calculator, &gann.calculatorWindow()},
        {ToggledWindow::TimeCircle, &gann.timeCircleWindow()},
        {ToggledWindow::PriceCircle, &gann.priceCircleWindow()},
        {ToggledWindow::Day2Day, &gann.day2dayWindow()}};
    for (const auto& [which, window] : own)
        EXPECT_EQ(commands->toggle(which).window(), window) << int(which);
}

TEST_F(MainFixture, UnpluggedToggleLeavesNoMark) {
    commands->toggle(ToggledWindow::PriceCircle).setWindow(nullptr);
    clickButton(14);
    EXPECT_EQ(main->buttonValue(14), 0);
    EXPECT_FALSE(item("mnuPriceRound")->isChecked());
}

void writeExecutable(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\nexit 0\n");
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST_F(MainFixture, AccountButtonStartsPennickOnlyWhenPresent) {
    recordStarts();
    clickButton(17);
    EXPECT_TRUE(started.isEmpty());
    writeExecutable(programs.filePath("pennick"));
    clickButton(17);
    ASSERT_EQ(started.size(), 1);
    EXPECT_EQ(started[0], programs.filePath("pennick"));
    EXPECT_TRUE(main->isVisible()); // Quillon goes on
}

// The toolbar buttons whose commands no menu item offers take no focus: each has a key, shown in its tip,
// that does what a click does, also with the toolbar hidden.
TEST_F(MainFixture, ToolbarCommandsThatNoMenuOffersAreReachedByTheirKeys) {
    const std::set<int> toolbarOnly{5, 6, 7, 10, 16, 17, 19, 20, 21, 22};
    std::set<QString> keys;
    for (const shell::ToolbarButton& b : shell::ToolbarButtons()) {
        if (b.kind == shell::ButtonKind::Separator)
            continue;
        QAction* a = main->toolbarAction(b.position);
        const QString key = a->shortcut().toString(QKeySequence::NativeText);
        EXPECT_EQ(!key.isEmpty(), toolbarOnly.count(b.position) == 1) << b.position;
        if (key.isEmpty())
            continue;
        EXPECT_EQ(a->toolTip(), QStringLiteral("%1 (%2)").arg(b.toolTip, key));
        EXPECT_TRUE(keys.insert(key).second) << "twice: " << key.toStdString();
    }
    // No menu item has one of these keys: a key held twice would run neither command.
    for (QAction* a : main->findChildren<QAction*>()) {
        if (a->objectName().startsWith(QLatin1String("mnu")) && !a->shortcut().isEmpty()) {
            EXPECT_EQ(keys.count(a->shortcut().toString(QKeySequence::NativeText)), 0u)
                << a->objectName().toStdString();
        }
    }

    recordStarts();
    writeExecutable(programs.filePath("pennick"));
    chart::frmDrawPic* chartWin = chartWindow();
    chartWin->pPic1->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), main.get());
    const auto press = [&](Qt::Key key) {
        QTest::keyClick(QApplication::focusWidget(), key, Qt::AltModifier);
    };

    press(Qt::Key_9); // 删除最新一画线
    EXPECT_EQ(chartWin->state().DrawList.at(1).DrawKind, 0);
    press(Qt::Key_2); // 周线
    EXPECT_EQ(chartWin->state().Period, 2);
    EXPECT_EQ(main->buttonValue(6), 1);
    press(Qt::Key_4); // K线倒置
    EXPECT_EQ(chartWin->state().Inverted, 1);
    EXPECT_EQ(main->buttonValue(10), 1);
    press(Qt::Key_5); // 操盘日记
    EXPECT_EQ(main->diaries.size(), 1u);
    press(Qt::Key_6); // 帐户管理
    EXPECT_EQ(started, QStringList{programs.filePath("pennick")});
    // Keys are no typing: the quick search stayed shut.
    EXPECT_TRUE(chartWin->Frame1->isHidden());

    click(item("mnuViewToolbar"));
    ASSERT_FALSE(main->tbToolBar()->isVisible());
    chartWin->pPic1->setFocus();
    press(Qt::Key_3); // 月线
    EXPECT_EQ(chartWin->state().Period, 3);
    EXPECT_EQ(main->buttonValue(7), 1);
    press(Qt::Key_1); // 日线
    EXPECT_EQ(chartWin->state().Period, 1);
}

TEST_F(MainFixture, UpdateCommandEndsQuillonOnlyOnceTheUpdateRuns) {
    int ends = 0;
    startsWork = false;
    recordStarts();
    commands->setImmediateEnd([&ends] { ++ends; });
    click(item("mnuNetNuvrel"));
    EXPECT_TRUE(started.isEmpty());
    EXPECT_EQ(ends, 0);
    writeExecutable(programs.filePath("nuvrel"));
    click(item("mnuNetNuvrel")); // cannot start: Quillon stays
    EXPECT_EQ(started.size(), 1);
    EXPECT_EQ(ends, 0);
    startsWork = true;
    click(item("mnuNetNuvrel"));
    EXPECT_EQ(ends, 1);
}

TEST_F(MainFixture, PrintsTheActiveChildIntoAPdfFile) {
    const QString pdf = dir.filePath("print.pdf");
    commands->setPrintFile(pdf);
    click(item("mnuFilePrint"));
    EXPECT_FALSE(QFile::exists(pdf)); // no child: nothing

    addOtherChild("600000"); // any kind of child prints
    clickButton(3);
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // The job named after the window's caption; a window wider than tall on a landscape page.
    EXPECT_EQ(testpdf::title(bytes), QStringLiteral("600000"));
    QList<QSizeF> pages = testpdf::pageSizes(bytes);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_GT(pages[0].width(), pages[0].height());

    addOtherChild(QStringLiteral("江恩四方图"))->resize(160, 300);
    click(item("mnuFilePrint"));
    file.close();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray tall = file.readAll();
    EXPECT_EQ(testpdf::title(tall), QStringLiteral("江恩四方图"));
    pages = testpdf::pageSizes(tall);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_LT(pages[0].width(), pages[0].height());
}

TEST_F(MainFixture, CycleCalculatorSetsItsKindAndShowsTheProjection) {
    click(item("mnuCycleCalc1", 3));
    EXPECT_EQ(main->CycleCalcKind(), 3);
    EXPECT_EQ(main->kindWhenHelixShown, 3);
    EXPECT_TRUE(item("mnuCycleCalc1", 3)->isChecked());
    EXPECT_FALSE(item("mnuCycleCalc1", 1)->isChecked());
    click(item("mnuCycleCalc1", 1));
    EXPECT_EQ(main->CycleCalcKind(), 1);
    EXPECT_EQ(main->helixShown, 2);
}

TEST_F(MainFixture, WebWindowMenuOpensANewOneEachTime) {
    click(item("mnuViewWebBrowser"));
    click(item("mnuViewWebBrowser"));
    const QStringList& addresses = main->browserAddresses;
    ASSERT_EQ(addresses.size(), 2);
    EXPECT_TRUE(addresses[0].startsWith("https://www.example.com"));
}

TEST_F(MainFixture, TilesTheChildrenOneAboveTheOther) {
    chart::frmDrawPic* a = chartWindow();
    chart::frmDrawPic* b = chartWindow();
    click(item("mnuWindowTileHorizontal"));
    const QRect ra = a->parentWidget()->geometry(), rb = b->parentWidget()->geometry();
    EXPECT_EQ(ra.width(), main->mdiArea()->viewport()->width());
    EXPECT_EQ(ra.width(), rb.width());
    EXPECT_NE(ra.top(), rb.top());
    click(item("mnuWindowTileVertical"));
    EXPECT_EQ(a->parentWidget()->height(), main->mdiArea()->viewport()->height());
    EXPECT_NE(a->parentWidget()->x(), b->parentWidget()->x());
}

// 层叠, 横向平铺 and 纵向平铺 with three charts, the one chosen in the 窗口 menu's list made first, in
// between or last: it stays the active chart and lies in front, every title bar shows, and 周 then changes
// the chart in front alone.
TEST_F(MainFixture, ArrangedChildrenHaveTheActiveChartInFrontAndEveryTitleBarInSight) {
    main->resize(900, 700);
    for (const char* arrangement : {"mnuWindowCascade", "mnuWindowTileHorizontal", "mnuWindowTileVertical"}) {
        for (int chosen = 0; chosen < 3; ++chosen) {
            const std::string name = std::string(arrangement) + " with chart " + std::to_string(chosen + 1);
            main->mdiArea()->closeAllSubWindows();
            QApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            ASSERT_TRUE(main->mdiArea()->subWindowList().isEmpty());
            const std::vector<chart::frmDrawPic*> charts{main->NewChartWindow(), main->NewChartWindow(),
                                                         main->NewChartWindow()};
            QMenu* windows = main->menu(QStringLiteral("mnuWindow"));
            emit windows->aboutToShow();
            const QString listed = QStringLiteral("&%1 ").arg(chosen + 1);
            for (QAction* a : windows->actions()) {
                if (a->text().startsWith(listed))
                    a->trigger();
            }
            ASSERT_EQ(main->activeChart(), charts[size_t(chosen)]) << name;

            click(item(arrangement));
            QApplication::processEvents();
            const QList<QMdiSubWindow*> stacked = main->mdiArea()->subWindowList(QMdiArea::StackingOrder);
            ASSERT_EQ(stacked.size(), 3) << name;
            EXPECT_EQ(stacked.last()->widget(), charts[size_t(chosen)]) << name << ": in front";
            EXPECT_EQ(main->activeChart(), charts[size_t(chosen)]) << name;
            // The start of each caption lies under no window above it.
            for (qsizetype i = 0; i < stacked.size(); ++i) {
                const int title = stacked[i]->widget()->y();
                ASSERT_GT(title, 0) << name;
                const QPoint caption = stacked[i]->pos() + QPoint(2 * title, title / 2);
                for (qsizetype above = i + 1; above < stacked.size(); ++above)
                    EXPECT_FALSE(stacked[above]->geometry().contains(caption))
                        << name << ": the title bar of the window " << i << " from the back";
            }

            clickButton(6); // 周
            for (size_t k = 0; k < charts.size(); ++k)
                EXPECT_EQ(charts[k]->state().Period, int(k) == chosen ? 2 : 1) << name << ", chart " << k + 1;
        }
    }
}

// 时间圆, of a fixed size taller and wider than its place, tiled before the active chart (made first, then
// clicked after the first chart): it reaches into the next place but covers no title bar, and the active
// chart is in front.
TEST_F(MainFixture, TiledATallToolChildCoversNoTitleBar) {
    main->resize(900, 700);
    for (const char* arrangement : {"mnuWindowTileHorizontal", "mnuWindowTileVertical"}) {
        main->mdiArea()->closeAllSubWindows();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        click(item("mnuTimeRound"));
        QWidget* circle = main->gannWindows().loadedTimeCircle();
        ASSERT_NE(circle, nullptr);
        auto* circleFrame = qobject_cast<QMdiSubWindow*>(circle->parentWidget());
        chart::frmDrawPic* first = main->NewChartWindow();
        chart::frmDrawPic* second = main->NewChartWindow();
        main->mdiArea()->setActiveSubWindow(circleFrame);
        activate(second);

        click(item(arrangement));
        QApplication::processEvents();
        const QList<QMdiSubWindow*> stacked = main->mdiArea()->subWindowList(QMdiArea::StackingOrder);
        ASSERT_EQ(stacked.size(), 3) << arrangement;
        EXPECT_EQ(stacked.last()->widget(), second) << arrangement << ": in front";
        for (qsizetype i = 0; i < stacked.size(); ++i) {
            const int title = stacked[i]->widget()->y();
            const QPoint caption = stacked[i]->pos() + QPoint(2 * title, title / 2);
            for (qsizetype above = i + 1; above < stacked.size(); ++above)
                EXPECT_FALSE(stacked[above]->geometry().contains(caption))
                    << arrangement << ": the title bar of " << stacked[i]->windowTitle().toStdString();
        }
        const QRect circlePlace = circleFrame->geometry();
        EXPECT_TRUE(circlePlace.intersects(first->parentWidget()->geometry()) ||
                    circlePlace.intersects(second->parentWidget()->geometry()))
            << arrangement << ": the circle is larger than its place";
        click(item("mnuTimeRound"));
    }
}

} // namespace

// A dialog that closes hands the focus back to the main window, whose shortcuts then reach their commands
// rather than the chart's quick search.
TEST_F(MainFixture, ShortcutsReachTheirCommandsWhenTheFocusComesBackFromADialog) {
    const int& opened = main->settingsShown;
    chart::frmDrawPic* chartWindow = main->NewChartWindow();
    chartWindow->pPic1->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), main.get());
    for (int round = 1; round <= 2; ++round) {
        {
            QDialog dialog(main.get());
            dialog.setModal(true);
            dialog.show();
            QApplication::processEvents();
            ASSERT_EQ(QApplication::activeWindow(), &dialog);
            dialog.close();
            QApplication::processEvents();
        }
        QApplication::processEvents();
        EXPECT_EQ(QApplication::activeWindow(), main.get()) << round;
        QTest::keyClick(chartWindow->pPic1, Qt::Key_I, Qt::ControlModifier);
        EXPECT_EQ(opened, round);
        EXPECT_TRUE(chartWindow->Frame1->isHidden()) << round;
    }
}

// A dialog of another top-level window (a message box of the Gann chart window) gives the focus back to
// that window, which the main window would otherwise cover.
TEST_F(MainFixture, TheFocusComesBackToTheWindowThatOwnsTheDialog) {
    QWidget gannChart;
    gannChart.setWindowTitle(QStringLiteral("江恩图表"));
    gannChart.show();
    gannChart.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&gannChart));
    {
        QDialog dialog(&gannChart);
        dialog.setModal(true);
        dialog.show();
        QApplication::processEvents();
        ASSERT_EQ(QApplication::activeWindow(), &dialog);
        dialog.close();
        QApplication::processEvents();
    }
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), &gannChart);
}
