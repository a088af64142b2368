// The main window offscreen: the load sequence, menus and toolbar by name, status bar, placement at close
// (normal, minimised, maximised), and the palette while minimised.
#include "shell/ui/main_window.h"

#include "chart/ui/chart_window.h"
#include "platform/settings_store.h"
#include "platform/ui/picture_box.h"
#include "shell/main_placement.h"
#include "shell/menu_table.h"
#include "shell/program_files.h"
#include "shell/toolbar_table.h"
#include "shell/ui/no_browser_view.h"

#include <QActionGroup>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest/QTest>
#include <functional>
#include <gtest/gtest.h>

using namespace shell;

namespace {

// Drives the main MDI window offscreen through gtest, building a frmMain in each test over a fresh
// settings file and a program folder inside a temporary directory. The window is handed the
// fixture's ChartShared, whose programFolder points under that directory, so files the window
// writes can be read back with file(). Tests that need chart data call EnsureSampleSeries before
// building the window. MDIForm_Load must run before any check that expects a chart child, the
// stored placement or the filled lists. Where one test opens several windows in turn, they share
// one SettingsStore, so the placement one close stores is what the next load reads.
struct MainWindowTest : ::testing::Test {
    QTemporaryDir dir;
    QString settingsFile;
    chart::ChartShared shared;

    void SetUp() override {
        // QTemporaryDir creates only its own folder, so the program folder is made here; it is
        // removed with the fixture.
        shared.programFolder = dir.path() + QStringLiteral("/program");
        QDir().mkpath(shared.programFolder);
        // Only a path is set here; nothing is written to it by the fixture.
        settingsFile = dir.filePath(QStringLiteral("settings.ini"));
    }
    // relative is appended as it stands, so it must begin with a slash, as in "/ver.txt". A file
    // that cannot be opened gives an empty array, so a missing file fails the comparison rather
    // than the read.
    QByteArray file(const QString& relative) {
        QFile f(shared.programFolder + relative);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

} // namespace

TEST_F(MainWindowTest, LoadOpensTheFirstChartFillsTheListsAndWritesTheFiles) {
    platform::SettingsStore store(settingsFile);
    frmMain w(shared, store, noBrowserView);
    w.MDIForm_Load();

    // At 15 twips a pixel, 1000 twips is 66.7 and rounds to 67, and 6500 is 433.3 and rounds to
    // 433.
    EXPECT_EQ(w.pos(), QPoint(67, 67)) << "1000 twips";
    EXPECT_EQ(w.size(), QSize(433, 433)) << "6500 twips";
    EXPECT_EQ(w.windowTitle(), MainCaption());
    // The load opens exactly one chart child.
    ASSERT_EQ(w.mdiArea()->subWindowList().size(), 1);
    ASSERT_NE(w.activeChart(), nullptr);
    EXPECT_EQ(w.activeChart()->Text1->text(), QStringLiteral("1a0001"));
    EXPECT_EQ(w.stockListModel()->rowCount(), 10) << "no data source: the ten index entries";
    EXPECT_EQ(shared.ColorSet[chart::ColorBack], 16777215);

    // Rows 1 and 9 of list 8 show the same text but carry different data, so the signal must send
    // the data; triggering row 9 proves it.
    ASSERT_EQ(w.toolbarList(8)->actions().size(), 16);
    ASSERT_EQ(w.toolbarList(9)->actions().size(), 6);
    QAction* row1 = w.toolbarList(8)->actions()[0];
    QAction* row9 = w.toolbarList(8)->actions()[8];
    EXPECT_EQ(row1->text(), row9->text());
    EXPECT_EQ(row1->data().toString(), QStringLiteral("不显示"));
    EXPECT_EQ(row9->data().toString(), QStringLiteral("主图不叠加"));
    // Each emission records the list number and the chosen row's data string.
    QSignalSpy chosen(&w, &frmMain::toolbarListChosen);
    row9->trigger();
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_EQ(chosen[0][0].toInt(), 8);
    EXPECT_EQ(chosen[0][1].toString(), QStringLiteral("主图不叠加"));

    // Item 1 of each drawing array is checked by the load.
    for (const char* name : {"mnuDrawAngle1", "mnuDrawGannZ1", "mnuDrawLouXuan1", "mnuDrawEight1"})
        EXPECT_TRUE(w.action(QString::fromLatin1(name), 1)->isChecked()) << name;
    EXPECT_TRUE(w.action(QStringLiteral("mnuViewToolbar"))->isChecked());
    EXPECT_FALSE(w.action(QStringLiteral("mnuDrawTools"))->isChecked());
    EXPECT_TRUE(QDir(diaryFolderPath(shared.programFolder)).exists());
    // ver.txt is written with exactly one CRLF line end.
    EXPECT_EQ(file(QStringLiteral("/ver.txt")).count("\r\n"), 1);
}

TEST_F(MainWindowTest, EveryMenuItemIsANamedActionWithItsShortcut) {
    platform::SettingsStore store(settingsFile);
    frmMain w(shared, store, noBrowserView);
    int items = 0;
    // walk is a std::function so the lambda can call itself through the captured reference; an
    // ASSERT inside it returns only from the current call.
    std::function<void(const std::vector<MenuNode>&)> walk = [&](const std::vector<MenuNode>& nodes) {
        for (const MenuNode& n : nodes) {
            if (n.kind == MenuNode::Submenu) {
                ASSERT_NE(w.menu(n.name), nullptr) << n.name.toStdString();
                EXPECT_EQ(w.menu(n.name)->title(), n.caption);
                walk(n.children);
            } else if (n.kind == MenuNode::Item) {
                QAction* a = w.action(n.name, n.index);
                ASSERT_NE(a, nullptr) << n.name.toStdString() << n.index;
                EXPECT_EQ(a->objectName(), n.name);
                EXPECT_EQ(a->text(), n.caption);
                EXPECT_EQ(a->shortcut(), QKeySequence(n.shortcut)) << n.name.toStdString();
                // An item is checkable exactly when the table gives it a check kind.
                EXPECT_EQ(a->isCheckable(), n.check != CheckKind::None) << n.name.toStdString();
                ++items;
            }
        }
    };
    walk(MenuBar());
    walk(PopupMenus());
    // Only Item nodes are counted; submenus and any other kinds are not.
    EXPECT_EQ(items, 57 + 42) << "menu bar and right-click menus";
    EXPECT_EQ(w.action(QStringLiteral("mnuFileExit"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+X")));
    // actions() counts separators as well as items.
    EXPECT_EQ(w.menu(QStringLiteral("mnuDrawAngle"))->actions().size(), 13);
}

TEST_F(MainWindowTest, RadioArraysAndFlipArraysBehaveAsGroups) {
    platform::SettingsStore store(settingsFile);
    frmMain w(shared, store, noBrowserView);
    QAction* grid2 = w.action(QStringLiteral("mnuZuoBiao1"), 2);
    QAction* grid3 = w.action(QStringLiteral("mnuZuoBiao1"), 3);
    // Triggering a second item of the grid array clears the first.
    grid2->trigger();
    grid3->trigger();
    EXPECT_FALSE(grid2->isChecked());
    EXPECT_TRUE(grid3->isChecked());
    grid3->trigger();
    EXPECT_TRUE(grid3->isChecked()) << "a radio item stays checked on a second click";

    // Unlike the grid array, this pair may end with neither item checked.
    QAction* cost1 = w.action(QStringLiteral("mnuMaCost1"), 1);
    QAction* cost2 = w.action(QStringLiteral("mnuMaCost1"), 2);
    cost1->trigger();
    EXPECT_TRUE(cost1->isChecked());
    cost2->trigger();
    EXPECT_FALSE(cost1->isChecked());
    cost2->trigger();
    EXPECT_FALSE(cost2->isChecked()) << "the second click clears it, leaving both clear";

    // The chart window may clear every mark of an array.
    w.setChecked(chart::MenuArray::mnuZuoBiao1, 3, false);
    // Clearing the only checked item leaves the group with none, so setChecked must get past the
    // group's exclusive rule.
    EXPECT_EQ(w.actionGroup(QStringLiteral("mnuZuoBiao1"))->checkedAction(), nullptr);
    // mnuCrossCur is a single item, addressed as index 1.
    w.setChecked(chart::MenuArray::mnuCrossCur, 1, true);
    EXPECT_TRUE(w.action(QStringLiteral("mnuCrossCur"))->isChecked());
    EXPECT_TRUE(w.isChecked(chart::MenuArray::mnuCrossCur, 1));
}

TEST_F(MainWindowTest, ToolbarButtonsByPosition) {
    platform::SettingsStore store(settingsFile);
    frmMain w(shared, store, noBrowserView);
    // The table is walked by position, separators included, so every slot of the toolbar is
    // checked.
    for (const ToolbarButton& b : ToolbarButtons()) {
        QAction* a = w.toolbarAction(b.position);
        ASSERT_NE(a, nullptr) << b.position;
        EXPECT_EQ(a->isSeparator(), b.kind == ButtonKind::Separator) << b.position;
        if (b.kind == ButtonKind::Separator)
            continue;
        // A key of the button's own follows its tip.
        EXPECT_EQ(a->toolTip().section(QStringLiteral(" ("), 0, 0), b.toolTip);
        // The key is kept as a property of the action and is what the click signal reports.
        EXPECT_EQ(a->property("key").toString(), b.key);
        EXPECT_FALSE(a->icon().isNull()) << b.position;
        // Toggles and group members are checkable; plain buttons are not.
        EXPECT_EQ(a->isCheckable(), b.kind == ButtonKind::Toggle || b.kind == ButtonKind::Group);
    }
    // With MenuButtonPopup the button itself still triggers and the arrow beside it opens its
    // list.
    EXPECT_EQ(w.toolbarButtonWidget(8)->popupMode(), QToolButton::MenuButtonPopup);

    // Buttons 5 and 6 belong to one period group; pressing 5 releases 6.
    w.setButtonDown(6, true);
    w.toolbarAction(5)->trigger();
    EXPECT_EQ(w.buttonValue(5), 1);
    EXPECT_EQ(w.buttonValue(6), 0) << "one of the period buttons at a time";
    // Releasing 5 directly leaves every period button up.
    w.setButtonDown(5, false);
    EXPECT_EQ(w.buttonValue(5), 0) << "another period presses none";

    // Each emission records the button's position and its key.
    QSignalSpy clicked(&w, &frmMain::toolbarButtonClicked);
    w.toolbarAction(10)->trigger();
    EXPECT_EQ(w.buttonValue(10), 1);
    ASSERT_EQ(clicked.size(), 1);
    EXPECT_EQ(clicked[0][0].toInt(), 10);
    EXPECT_EQ(clicked[0][1].toString(), QStringLiteral("K线倒置"));
    // setButtonValue only changes the pressed state; the spy count staying at 1 shows no command
    // ran.
    w.setButtonValue(12, 1);
    EXPECT_TRUE(w.isButtonDown(12));
    EXPECT_EQ(clicked.size(), 1) << "moving a button runs no command";
}

TEST_F(MainWindowTest, StatusBarPanels) {
    platform::SettingsStore store(settingsFile);
    frmMain w(shared, store, noBrowserView);
    EXPECT_EQ(w.statusPanel(1)->text(), QStringLiteral("状态"));
    // The M and d formats drop leading zeros from month and day.
    EXPECT_EQ(w.statusPanel(2)->text(), QDate::currentDate().toString(QStringLiteral("yyyy-M-d")));
    EXPECT_FALSE(w.statusPanel(3)->text().isEmpty());
    w.setStatusText(QStringLiteral("开 10.5"));
    EXPECT_EQ(w.statusPanel(1)->text(), QStringLiteral("开 10.5"));
    // Only panels 1 to 3 exist; a number past them gives nullptr.
    EXPECT_EQ(w.statusPanel(4), nullptr);
}

TEST_F(MainWindowTest, CloseStoresPlacementAfterTheChildrenUnlessMinimised) {
    // Sample data lets the chart load a series, so closing it has a code to write to gp.dat.
    EnsureSampleSeries(shared.programFolder);
    {
        platform::SettingsStore store(settingsFile);
        frmMain w(shared, store, noBrowserView);
        w.MDIForm_Load();
        w.show();
        w.move(90, 60);
        w.resize(500, 400);
        QSignalSpy ended(&w, &frmMain::programEnd);
        EXPECT_TRUE(w.close());
        EXPECT_EQ(ended.size(), 1);
        // gp.dat holds the open chart's code and a CRLF, written as the chart closes; finding it
        // after close() shows the children closed first.
        EXPECT_EQ(file(QStringLiteral("/gp.dat")), QByteArray("1a0001\r\n"))
            << "the chart window closed first";
        // The child is either removed or only hidden after the close.
        EXPECT_TRUE(w.mdiArea()->subWindowList().isEmpty() || w.mdiArea()->subWindowList()[0]->isHidden());
    }
    // A new store over the same file shows the placement reached the file, not only memory.
    platform::SettingsStore store(settingsFile);
    EXPECT_EQ(ReadPlacement(store, {}), fromPixels(QRect(90, 60, 500, 400)));

    {
        // The same store is reused, so this window starts at the placement stored above.
        frmMain w(shared, store, noBrowserView);
        w.MDIForm_Load();
        w.show();
        w.resize(300, 200);
        w.setWindowState(Qt::WindowMinimized);
        ASSERT_TRUE(w.isMinimized());
        w.close();
    }
    // The resize to 300 by 200 is not stored, because the window was minimised when it closed.
    EXPECT_EQ(ReadPlacement(store, {}), fromPixels(QRect(90, 60, 500, 400)))
        << "a minimised close stores nothing";

    QRect maximised;
    {
        frmMain w(shared, store, noBrowserView);
        w.MDIForm_Load();
        w.showMaximized();
        // The maximised frame is captured; these bounds, not the normal ones, are what gets
        // stored.
        maximised = QRect(w.pos(), w.size());
        w.close();
    }
    EXPECT_EQ(ReadPlacement(store, {}), fromPixels(maximised));
    frmMain next(shared, store, noBrowserView);
    next.MDIForm_Load();
    EXPECT_EQ(QRect(next.pos(), next.size()), maximised) << "the maximised bounds are used at the next start";
}

TEST_F(MainWindowTest, PaletteHidesWhileMinimisedOnlyWhenItsItemIsChecked) {
    platform::SettingsStore store(settingsFile);
    frmMain w(shared, store, noBrowserView);
    w.show();
    QWidget* palette = w.paletteWindow();
    ASSERT_NE(palette, nullptr);
    // The item is checked directly, so no trigger opens the palette here.
    w.action(QStringLiteral("mnuDrawTools"))->setChecked(true);
    palette->show();
    w.setWindowState(Qt::WindowMinimized);
    EXPECT_TRUE(palette->isHidden());
    w.setWindowState(Qt::WindowNoState);
    EXPECT_FALSE(palette->isHidden());

    w.action(QStringLiteral("mnuDrawTools"))->setChecked(false);
    // With the item clear, a restore must not show a palette that was hidden by hand.
    palette->hide();
    w.setWindowState(Qt::WindowMinimized);
    w.setWindowState(Qt::WindowNoState);
    EXPECT_TRUE(palette->isHidden()) << "with the item clear the palette stays closed";
}

// A window manager minimises the palette with its owner and leaves that state on it, in either order.
// Shown again with it, the palette is minimised at once and takes the main window along, at every restore.
TEST_F(MainWindowTest, PaletteComesBackNotMinimisedWhenTheMainWindowIsRestored) {
    platform::SettingsStore store(settingsFile);
    frmMain w(shared, store, noBrowserView);
    w.show();
    QWidget* palette = w.paletteWindow();
    QAction* tools = w.action(QStringLiteral("mnuDrawTools"));
    // Triggering the item checks it and opens the palette.
    tools->trigger();
    ASSERT_TRUE(palette->isVisible());
    // The minimised flag is added to the current state, so a maximised flag stays set.
    const auto minimise = [](QWidget* window) {
        window->setWindowState(window->windowState() | Qt::WindowMinimized);
    };
    for (const bool paletteFirst : {true, false}) {
        SCOPED_TRACE(paletteFirst ? "the palette minimised first" : "the main window minimised first");
        minimise(paletteFirst ? palette : &w);
        minimise(paletteFirst ? &w : palette);
        EXPECT_TRUE(palette->isHidden());
        // Only the main window is restored; the palette must follow, visible and no longer
        // minimised, with its item still checked.
        w.setWindowState(Qt::WindowNoState);
        EXPECT_TRUE(palette->isVisible());
        EXPECT_FALSE(palette->isMinimized());
        EXPECT_TRUE(tools->isChecked());
    }

    // Closed and opened again by its item, it comes back as a palette too.
    minimise(palette);
    // The item is checked, so this trigger clears it and closes the palette.
    tools->trigger();
    ASSERT_FALSE(palette->isVisible());
    // Opening it again must clear the minimised state it was closed with.
    tools->trigger();
    EXPECT_TRUE(palette->isVisible());
    EXPECT_FALSE(palette->isMinimized());
}

TEST_F(MainWindowTest, ChartWindowsAreTheActiveChildAndListedInTheWindowMenu) {
    platform::SettingsStore store(settingsFile);
    frmMain w(shared, store, noBrowserView);
    w.MDIForm_Load();
    // A new chart window becomes the active child, and ActiveForm agrees.
    chart::frmDrawPic* second = w.NewChartWindow();
    EXPECT_EQ(w.activeChart(), second);
    EXPECT_EQ(w.ActiveForm(), second);
    QMenu* windows = w.menu(QStringLiteral("mnuWindow"));
    // The window menu builds its list on aboutToShow, so emitting it fills the menu without
    // popping it up; each chart child is a checkable entry, two in all here.
    emit windows->aboutToShow();
    int listed = 0;
    for (QAction* a : windows->actions())
        listed += a->isCheckable() ? 1 : 0;
    EXPECT_EQ(listed, 2);

    auto* other = new QWidget;
    // addSubWindow wraps the plain widget in its own subwindow, which is then made active.
    w.mdiArea()->addSubWindow(other)->show();
    w.mdiArea()->setActiveSubWindow(w.mdiArea()->subWindowList().last());
    EXPECT_EQ(w.activeChart(), nullptr) << "a child that is no chart window receives no chart command";
}

TEST_F(MainWindowTest, CheckOnlyMarksOneItemOfTheArrayAsTheMenuTableHasIt) {
    platform::SettingsStore store(settingsFile);
    frmMain w(shared, store, noBrowserView);
    using M = chart::MenuArray;
    const std::pair<M, const char*> arrays[] = {
        {M::mnuZuoBiao1, "mnuZuoBiao1"},     {M::mnuDrawLouXuan1, "mnuDrawLouXuan1"},
        {M::mnuDrawAngle1, "mnuDrawAngle1"}, {M::mnuDrawGannZ1, "mnuDrawGannZ1"},
        {M::mnuDrawEight1, "mnuDrawEight1"}, {M::mnuDrawPs1, "mnuDrawPs1"},
        {M::mnugannset1, "mnugannset1"},     {M::mnuinputstr1, "mnuinputstr1"},
        {M::mnuTimeCoor1, "mnuTimeCoor1"}};
    for (const auto& entry : arrays) {
        const M menu = entry.first;
        const char* const name = entry.second; // a variable, not a binding: the lambda below reads it
        SCOPED_TRACE(name);
        // arrayIndices gives the numbers the menu table uses; at least two are needed so front and
        // back differ.
        const std::vector<int> items = arrayIndices(QString::fromLatin1(name));
        ASSERT_GE(items.size(), 2u);
        const auto checked = [&] {
            std::vector<int> out;
            for (int item : items)
                if (w.action(QString::fromLatin1(name), item)->isChecked())
                    out.push_back(item);
            return out;
        };
        // Checking the first item and then the last leaves only the last checked.
        w.checkOnly(menu, items.front());
        w.checkOnly(menu, items.back());
        EXPECT_EQ(checked(), std::vector<int>{items.back()}) << "the last item of the table too";
        // One past the last number has no item, so every mark of the array is cleared.
        w.checkOnly(menu, items.back() + 1);
        EXPECT_EQ(checked(), std::vector<int>{}) << "a number with no item clears the array";
    }
    // For the single item, 1 checks it and 0 clears it.
    w.checkOnly(M::mnuCrossCur, 1);
    EXPECT_TRUE(w.action(QStringLiteral("mnuCrossCur"))->isChecked());
    w.checkOnly(M::mnuCrossCur, 0);
    EXPECT_FALSE(w.action(QStringLiteral("mnuCrossCur"))->isChecked());
}

TEST_F(MainWindowTest, AtTheDefaultPlacementEveryPartOfTheFirstChartCanBeScrolledTo) {
    EnsureSampleSeries(shared.programFolder);
    platform::SettingsStore store(settingsFile);
    frmMain w(shared, store, noBrowserView);
    w.MDIForm_Load();
    w.show();
    // Events are processed so the MDI layout settles before anything is measured.
    QCoreApplication::processEvents();
    chart::frmDrawPic* chartWindow = w.activeChart();
    ASSERT_NE(chartWindow, nullptr);
    QMdiArea* area = w.mdiArea();
    ASSERT_EQ(w.size(), QSize(433, 433)) << "6500 twips";
    // The chart's parent is the MDI subwindow frame, whose height is compared with the visible
    // area.
    QWidget* frame = chartWindow->parentWidget();
    ASSERT_GT(frame->height(), area->viewport()->height()) << "the chart reaches past the area";

    // The chart opens at the top left of the area, its scale strip in view.
    EXPECT_EQ(frame->pos(), QPoint(0, 0));
    EXPECT_TRUE(
        area->viewport()->rect().contains(chartWindow->pScale->mapTo(area->viewport(), QPoint(0, 0))));

    // Every corner of each part comes into the area at some position of its scroll bars; the scrolled view
    // moves continuously between them, so every point of the part can be seen.
    QScrollBar* h = area->horizontalScrollBar();
    QScrollBar* v = area->verticalScrollBar();
    // Tries the four extreme scroll positions and stops at the first where the corner maps inside
    // the viewport; events are processed after each move so the scrolled geometry applies.
    const auto seen = [&](QWidget* part, QPoint corner) {
        for (int x : {h->minimum(), h->maximum()}) {
            for (int y : {v->minimum(), v->maximum()}) {
                h->setValue(x);
                v->setValue(y);
                QCoreApplication::processEvents();
                if (area->viewport()->rect().contains(part->mapTo(area->viewport(), corner)))
                    return true;
            }
        }
        return false;
    };
    const auto reachable = [&](QWidget* part) {
        const QRect r = part->rect();
        return seen(part, r.topLeft()) && seen(part, r.topRight()) && seen(part, r.bottomLeft()) &&
               seen(part, r.bottomRight());
    };
    const QList<QWidget*> parts{chartWindow->pPic1, chartWindow->pScale, chartWindow->tScale,
                                chartWindow->Command1};
    for (QWidget* part : parts)
        EXPECT_TRUE(reachable(part)) << part->objectName().toStdString();
}

// The marks a chart window's mouse reads, the status panel it writes and the context menu it opens.
TEST_F(MainWindowTest, ChartMouseReadsTheMarksWritesTheStatusAndOpensTheMenus) {
    platform::SettingsStore store(settingsFile);
    frmMain w(shared, store, noBrowserView);
    w.MDIForm_Load();
    w.show();
    // Checks go through the chart-facing base so they use what a chart window sees.
    chart::ChartMainWindow& main = w;
    for (const auto& [menu, name, index] : {std::tuple{chart::MenuArray::mnuGannChart, "mnuGannChart", -1},
                                            std::tuple{chart::MenuArray::mnuCycleCalc1, "mnuCycleCalc1", 1},
                                            std::tuple{chart::MenuArray::mnuCycleCalc1, "mnuCycleCalc1", 3},
                                            std::tuple{chart::MenuArray::mnuMaCost1, "mnuMaCost1", 1},
                                            std::tuple{chart::MenuArray::mnuMaCost1, "mnuMaCost1", 2}}) {
        // mnuGannChart is not an array: index -1 looks it up without an index, while isChecked
        // addresses it as item 1.
        const int item = index < 0 ? 1 : index;
        QAction* a = w.action(QString::fromLatin1(name), index);
        ASSERT_NE(a, nullptr) << name;
        a->setChecked(true);
        EXPECT_TRUE(main.isChecked(menu, item)) << name << " " << item;
        a->setChecked(false);
        EXPECT_FALSE(main.isChecked(menu, item)) << name << " " << item;
    }
    main.setStatusText(QStringLiteral("  日期：20030621"));
    EXPECT_EQ(w.statusPanel(1)->text(), QStringLiteral("  日期：20030621"));

    chart::frmDrawPic* chartWindow = w.activeChart();
    ASSERT_NE(chartWindow, nullptr);
    w.action(QStringLiteral("mnuGannChart"))->setChecked(true);
    // With mnuGannChart checked, this mouse-up on the price pane opens the mnuFaTuBiao menu.
    emit chartWindow->pPic1->mouseUp(2, 0, 10, 0);
    QMenu* sendToChart = w.menu(QStringLiteral("mnuFaTuBiao"));
    ASSERT_NE(sendToChart, nullptr);
    // Were the menu to run its own event loop, the emit would not return until it closed; this
    // check relies on a non-blocking show.
    EXPECT_TRUE(sendToChart->isVisible()) << "the menu at the pointer, without a nested loop";
    // The menu is closed and the mark cleared so teardown starts from a plain state.
    sendToChart->close();
    w.action(QStringLiteral("mnuGannChart"))->setChecked(false);
}

// Maximising or restoring a chart, or coming back to it, leaves the keyboard on its price pane, never on
// the rate box that 开始 shows, even when that box had it before: typing opens the quick search and the
// rate stays. Only a click puts the keyboard in the rate box, in an inactive chart too.
TEST_F(MainWindowTest, AChartTakesTheKeysInItsPricePaneWhenActivatedRestoredOrMaximised) {
    EnsureSampleSeries(shared.programFolder);
    platform::SettingsStore store(settingsFile);
    frmMain w(shared, store, noBrowserView);
    w.MDIForm_Load();
    w.resize(1000, 800);
    w.show();
    // The first chart's subwindow is taken before a second chart becomes active.
    auto* firstSub = qobject_cast<QMdiSubWindow*>(w.activeChart()->parentWidget());
    chart::frmDrawPic* chartWindow = w.NewChartWindow();
    auto* sub = qobject_cast<QMdiSubWindow*>(chartWindow->parentWidget());
    ASSERT_NE(firstSub, nullptr);
    ASSERT_NE(sub, nullptr);
    // Focus checks need an active top-level window, so the test waits for it.
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    // Clicking Command1 shows the rate box Text2.
    QTest::mouseClick(chartWindow->Command1, Qt::LeftButton);
    ASSERT_TRUE(chartWindow->Text2->isVisible());
    // The rate is kept to show later that typing leaves it unchanged.
    const QString rate = chartWindow->Text2->text();

    // Each step starts with the keyboard in the rate box, the case the test guards against.
    const auto clickTheRateBox = [&] {
        QTest::mouseClick(chartWindow->Text2, Qt::LeftButton);
        ASSERT_EQ(QApplication::focusWidget(), chartWindow->Text2);
    };
    const struct {
        const char* step;
        std::function<void()> act;
    } steps[] = {
        {"maximised", [&] { sub->showMaximized(); }},
        {"restored", [&] { sub->showNormal(); }},
        {"activated again",
         [&] {
             // Switching to the first chart and back re-activates the second.
             w.mdiArea()->setActiveSubWindow(firstSub);
             w.mdiArea()->setActiveSubWindow(sub);
         }},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.step);
        clickTheRateBox();
        s.act();
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), chartWindow->pPic1);
    }

    // A click on the rate box of a chart that is not active.
    w.mdiArea()->setActiveSubWindow(firstSub);
    QTest::mouseClick(chartWindow->Text2, Qt::LeftButton);
    EXPECT_EQ(w.mdiArea()->activeSubWindow(), sub);
    EXPECT_EQ(QApplication::focusWidget(), chartWindow->Text2) << "a click on the rate box";

    // A chart maximised and restored with the rate box shown, then a code typed.
    sub->showMaximized();
    sub->showNormal();
    QCoreApplication::processEvents();
    // The key goes wherever focus now is; the checks show it reached the price pane, which opened
    // the quick search with the digit.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_6);
    EXPECT_EQ(chartWindow->Text2->text(), rate);
    EXPECT_TRUE(chartWindow->Frame1->isVisible());
    EXPECT_EQ(chartWindow->Text1->text(), QStringLiteral("6"));
}
