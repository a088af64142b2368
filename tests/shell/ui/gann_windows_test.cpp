// The Gann chart window plugged into the main window: F7 shows and hides it keeping its inputs, closing it
// unloads it, and the chart window's values reach it loaded hidden.
#include "chart/ui/chart_window.h"
#include "ganntools/ui/calculator.h"
#include "ganntools/ui/circle_window.h"
#include "ganntools/ui/day2day.h"
#include "ganntools/ui/frm_helix.h"
#include "ganntools/ui/ganpic.h"
#include "marketdata/ui/conversion_window.h"
#include "platform/messages.h"
#include "platform/settings_store.h"
#include "platform/ui/message_box.h"
#include "platform/ui/picture_box.h"
#include "shell/ui/gann_windows.h"
#include "shell/ui/main_commands_ui.h"
#include "shell/ui/main_window.h"
#include "shell/ui/no_browser_view.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <utility>

namespace {

struct GannWindowsFixture : ::testing::Test {
    QTemporaryDir dir;
    chart::ChartShared shared;
    std::unique_ptr<platform::SettingsStore> store;
    std::unique_ptr<shell::frmMain> main;
    shell::GannWindows* gann = nullptr;
    platform::RecordingMessageSink messages;

    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        platform::setMessageSink(&messages);
        shared.programFolder = dir.path();
        store = std::make_unique<platform::SettingsStore>(dir.filePath("placement.ini"));
        main = std::make_unique<shell::frmMain>(shared, *store, shell::noBrowserView);
        gann = &main->gannWindows();
        main->show();
    }
    void TearDown() override {
        main.reset();
        platform::setMessageSink(nullptr);
    }
    QAction* gannChart() { return main->action(QStringLiteral("mnuGannChart")); }
    // Lets a window that closed itself be deleted.
    static void settle() {
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST_F(GannWindowsFixture, F7ShowsAndHidesTheWindowKeepingItsInputs) {
    ASSERT_NE(gannChart(), nullptr);
    EXPECT_EQ(gannChart()->shortcut(), QKeySequence(Qt::Key_F7));
    EXPECT_EQ(gann->loadedGanpic(), nullptr); // loaded when first needed

    gannChart()->trigger();
    ganntools::ganpic* w = gann->loadedGanpic();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(gannChart()->isChecked());
    EXPECT_TRUE(w->isWindow()); // a top-level window of its own
    w->Text1->setText(QStringLiteral("7"));

    gannChart()->trigger();
    settle();
    EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(gannChart()->isChecked());
    ASSERT_EQ(gann->loadedGanpic(), w); // hidden, not unloaded

    gannChart()->trigger();
    EXPECT_EQ(gann->loadedGanpic(), w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->Text1->text(), QStringLiteral("7"));
}

TEST_F(GannWindowsFixture, ClosingTheWindowClearsTheItemAndTheNextShowingLoadsItAfresh) {
    gannChart()->trigger();
    ganntools::ganpic* w = gann->loadedGanpic();
    ASSERT_NE(w, nullptr);
    w->stx[1]->trigger();
    w->Text2->setText(QStringLiteral("99"));
    w->close();
    settle();
    EXPECT_FALSE(gannChart()->isChecked());
    EXPECT_EQ(gann->loadedGanpic(), nullptr);

    gannChart()->trigger();
    w = gann->loadedGanpic();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(gannChart()->isChecked());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("圆形图"));
    EXPECT_EQ(w->Text2->text(), QStringLiteral("1"));
    EXPECT_EQ(w->Text1->text(), QStringLiteral("15"));
}

// 时间 with no start date: the date message is the Gann chart window's own box, and after 确定 that window
// is active again, not the main window (which owned every box, and took the focus back from the box).
TEST_F(GannWindowsFixture, ItsMessageBoxIsItsOwnAndGivesTheFocusBackToIt) {
    platform::MessageBoxSink boxes(main.get());
    platform::setMessageSink(&boxes);
    gannChart()->trigger();
    ganntools::ganpic* w = gann->loadedGanpic();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([w] { return QApplication::activeWindow() == w; }));
    QTest::mouseClick(w->Option2, Qt::LeftButton);
    w->Text5->clear();
    QWidget* owner = nullptr;
    QString text;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        owner = box->parentWidget();
        text = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    EXPECT_EQ(text, QStringLiteral("输入的日期有误，请重新输入。"));
    EXPECT_EQ(owner, w);
    settle();
    EXPECT_EQ(QApplication::activeWindow(), w);
    EXPECT_TRUE(w->isVisible());
}

TEST_F(GannWindowsFixture, TheChartWindowsValuesLoadTheWindowHiddenWithoutDrawing) {
    chart::frmDrawPic* chartWindow = main->NewChartWindow();
    ASSERT_NE(chartWindow, nullptr);
    chartWindow->state().Bars.clear();
    chartWindow->state().Bars.append(KLineRec{20030620, 12, 13, 14, 11, 1, 1});
    chartWindow->state().Bars.append(KLineRec{20030621, 12, 13, 14.25f, 12.5f, 1, 1});
    chartWindow->state().Mouse.LastCurBar = 2;
    chartWindow->commands().SetGannTuBiao(1);

    ganntools::ganpic* w = gann->loadedGanpic();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(gannChart()->isChecked());
    EXPECT_EQ(w->Text2->text(), QStringLiteral(" 12.5"));
    EXPECT_EQ(w->Text5->text(), QStringLiteral(" 20030621"));
    EXPECT_FALSE(w->controller().jobRunning());
    EXPECT_EQ(w->Picture1->size(), QSize(641, 481)); // nothing drawn

    // The analyst then opens it and draws from the bar's date.
    gannChart()->trigger();
    EXPECT_EQ(gann->loadedGanpic(), w);
    w->Option2->setChecked(true);
    w->stx[1]->trigger();
    w->Text1->setText(QStringLiteral("3"));
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    EXPECT_TRUE(messages.texts.isEmpty());
    EXPECT_EQ(w->Picture1->size(), QSize(167, 167));
}

TEST_F(GannWindowsFixture, ClosingWhileTheWheelDrawsThenOpeningAgain) {
    gannChart()->trigger();
    ganntools::ganpic* w = gann->loadedGanpic();
    w->Text1->setText(QStringLiteral("35"));
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_TRUE(w->controller().jobRunning());
    w->close();
    for (int i = 0; i < 20; ++i)
        settle();
    EXPECT_EQ(gann->loadedGanpic(), nullptr);
    EXPECT_FALSE(gannChart()->isChecked());
    gannChart()->trigger();
    ASSERT_NE(gann->loadedGanpic(), nullptr);
    EXPECT_EQ(gann->loadedGanpic()->Command1->text(), QStringLiteral("开始"));
}

TEST_F(GannWindowsFixture, TheMainWindowTakesTheLoadedWindowWithIt) {
    gannChart()->trigger();
    QPointer<ganntools::ganpic> w = gann->loadedGanpic();
    ASSERT_TRUE(w);
    main.reset();
    EXPECT_TRUE(w.isNull());
}

// The four toggled tool windows: the menu item and the toolbar button open them; their own close box puts
// the button up and clears the item, and the next opening loads them afresh.
TEST_F(GannWindowsFixture, EachToggledToolWindowsCloseBoxReleasesItsItemAndButton) {
    const struct {
        const char* item;
        int button;
        std::function<QWidget*()> loaded;
        bool child; // in the main window's area
    } windows[] = {
        {"mnuGannCalc", 12, [this] { return static_cast<QWidget*>(gann->loadedCalculator()); }, false},
        {"mnuTimeRound", 13, [this] { return static_cast<QWidget*>(gann->loadedTimeCircle()); }, true},
        {"mnuPriceRound", 14, [this] { return static_cast<QWidget*>(gann->loadedPriceCircle()); }, true},
        {"mnuTimeCalc", 15, [this] { return static_cast<QWidget*>(gann->loadedDay2Day()); }, true},
    };
    for (const auto& w : windows) {
        QAction* item = main->action(QString::fromLatin1(w.item));
        ASSERT_NE(item, nullptr) << w.item;
        EXPECT_EQ(w.loaded(), nullptr);
        item->trigger();
        QWidget* window = w.loaded();
        ASSERT_NE(window, nullptr) << w.item;
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(main->buttonValue(w.button), 1);
        auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget());
        EXPECT_EQ(sub != nullptr, w.child) << w.item;
        QWidget* frame = sub ? static_cast<QWidget*>(sub) : window;
        if (sub) {
            EXPECT_EQ(sub->mdiArea(), main->mdiArea());
            EXPECT_FALSE(sub->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
            EXPECT_EQ(sub->minimumSize(), sub->maximumSize()); // fixed
            // Chart commands skip it: the active child is no chart window.
            main->mdiArea()->setActiveSubWindow(sub);
            EXPECT_EQ(main->activeChart(), nullptr);
        }
        frame->close(); // its own close box
        settle();
        EXPECT_FALSE(item->isChecked()) << w.item;
        EXPECT_EQ(main->buttonValue(w.button), 0);
        EXPECT_EQ(w.loaded(), nullptr);

        // The toolbar button opens it again; releasing the button unloads it.
        main->setButtonValue(w.button, 1);
        emit main->toolbarButtonClicked(w.button, QString());
        ASSERT_NE(w.loaded(), nullptr);
        EXPECT_TRUE(item->isChecked());
        main->setButtonValue(w.button, 0);
        emit main->toolbarButtonClicked(w.button, QString());
        settle();
        EXPECT_EQ(w.loaded(), nullptr);
        EXPECT_FALSE(item->isChecked());
    }
}

// Over a maximised chart, each fixed child opens with its caption at its own size, the chart stays
// maximised, and the item, the button and the window stay in step: the next press closes it.
TEST_F(GannWindowsFixture, FixedChildrenOverAMaximisedChartKeepTheirCaptionAndTheirMarks) {
    main->resize(1200, 900);
    chart::frmDrawPic* chartWindow = main->NewChartWindow();
    auto* chartSub = qobject_cast<QMdiSubWindow*>(chartWindow->parentWidget());
    ASSERT_NE(chartSub, nullptr);
    chartSub->showMaximized();
    settle();
    const struct {
        const char* item;
        int button;
        std::function<QWidget*()> loaded;
    } windows[] = {
        {"mnuTimeRound", 13, [this] { return static_cast<QWidget*>(gann->loadedTimeCircle()); }},
        {"mnuPriceRound", 14, [this] { return static_cast<QWidget*>(gann->loadedPriceCircle()); }},
        {"mnuTimeCalc", 15, [this] { return static_cast<QWidget*>(gann->loadedDay2Day()); }},
    };
    for (const auto& w : windows) {
        QAction* item = main->action(QString::fromLatin1(w.item));
        ASSERT_NE(item, nullptr) << w.item;
        item->trigger();
        settle();
        QWidget* window = w.loaded();
        ASSERT_NE(window, nullptr) << w.item;
        auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget());
        ASSERT_NE(sub, nullptr) << w.item;
        EXPECT_TRUE(sub->isVisible()) << w.item;
        EXPECT_FALSE(sub->isMaximized()) << w.item;
        EXPECT_EQ(sub->size(), sub->minimumSize()) << w.item;
        EXPECT_GT(window->y(), 0) << w.item; // below its caption
        EXPECT_EQ(main->mdiArea()->activeSubWindow(), sub) << w.item;
        EXPECT_TRUE(chartSub->isMaximized()) << w.item;
        EXPECT_TRUE(item->isChecked()) << w.item;
        EXPECT_EQ(main->buttonValue(w.button), 1) << w.item;

        item->trigger(); // the second press closes it
        settle();
        EXPECT_EQ(w.loaded(), nullptr) << w.item;
        EXPECT_FALSE(item->isChecked()) << w.item;
        EXPECT_EQ(main->buttonValue(w.button), 0) << w.item;
        EXPECT_TRUE(chartSub->isMaximized()) << w.item;
    }
    // A chart opened then still takes the maximised state over, as between charts.
    main->action(QStringLiteral("mnuTimeRound"))->trigger();
    chart::frmDrawPic* second = main->NewChartWindow();
    settle();
    EXPECT_TRUE(qobject_cast<QMdiSubWindow*>(second->parentWidget())->isMaximized());
    EXPECT_FALSE(chartSub->isMaximized());
    EXPECT_FALSE(qobject_cast<QMdiSubWindow*>(gann->loadedTimeCircle()->parentWidget())->isMaximized());
    EXPECT_TRUE(main->action(QStringLiteral("mnuTimeRound"))->isChecked());
}

// A key typed where the focus is in `window`, its first box or button taking it when it has none there.
void typeIn(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    window->activateWindow();
    // Not QTest::qWaitForWindowActive: a window owned by the main window counts as active with it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == window->window(); }));
    if (!window->isAncestorOf(QApplication::focusWidget())) {
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (w->focusPolicy() & Qt::TabFocus && w->isVisible()) {
                w->setFocus();
                break;
            }
        }
    }
    ASSERT_TRUE(window->isAncestorOf(QApplication::focusWidget()));
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

// Escape closes the tool windows as their close box does (GANN计算器 aside, where it is a key of its own),
// Ctrl+F4 the active child window, and F7 hides the Gann chart window from inside it as from the main window;
// the menu marks and toolbar buttons follow. Escape on a chart still opens the quick search.
TEST_F(GannWindowsFixture, EscapeClosesTheToolWindowsAndCtrlF4TheActiveChild) {
    const struct {
        const char* item;
        int button;
        std::function<QWidget*()> loaded;
    } children[] = {
        {"mnuTimeRound", 13, [this] { return static_cast<QWidget*>(gann->loadedTimeCircle()); }},
        {"mnuPriceRound", 14, [this] { return static_cast<QWidget*>(gann->loadedPriceCircle()); }},
        {"mnuTimeCalc", 15, [this] { return static_cast<QWidget*>(gann->loadedDay2Day()); }},
    };
    // A chart open behind them: two children in the area.
    chart::frmDrawPic* chartWindow = main->NewChartWindow();
    QPointer<QMdiSubWindow> chartFrame = qobject_cast<QMdiSubWindow*>(chartWindow->parentWidget());
    for (const auto& w : children) {
        QAction* item = main->action(QString::fromLatin1(w.item));
        for (const auto& [key, modifiers] :
             {std::pair{Qt::Key_Escape, Qt::KeyboardModifiers{}},
              std::pair{Qt::Key_F4, Qt::KeyboardModifiers{Qt::ControlModifier}}}) {
            item->trigger();
            ASSERT_NE(w.loaded(), nullptr) << w.item;
            typeIn(w.loaded(), key, modifiers);
            settle();
            EXPECT_EQ(w.loaded(), nullptr) << w.item << " " << key;
            EXPECT_FALSE(chartFrame.isNull()) << w.item << " " << key;
            EXPECT_FALSE(item->isChecked()) << w.item;
            EXPECT_EQ(main->buttonValue(w.button), 0) << w.item;
        }
    }

    main->action(QStringLiteral("mnuGannCalc"))->trigger();
    ASSERT_NE(gann->loadedCalculator(), nullptr);
    typeIn(gann->loadedCalculator(), Qt::Key_Escape);
    settle();
    ASSERT_NE(gann->loadedCalculator(), nullptr);
    EXPECT_TRUE(gann->loadedCalculator()->isVisible());
    EXPECT_TRUE(main->action(QStringLiteral("mnuGannCalc"))->isChecked());

    // The Gann chart window hides, keeping its chart and inputs, by Escape and by F7 inside it.
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_F7}) {
        gannChart()->trigger();
        ganntools::ganpic* ganpic = gann->loadedGanpic();
        ASSERT_NE(ganpic, nullptr);
        ganpic->Text1->setText(QStringLiteral("7"));
        typeIn(ganpic, key);
        settle();
        ASSERT_EQ(gann->loadedGanpic(), ganpic) << key;
        EXPECT_FALSE(ganpic->isVisible()) << key;
        EXPECT_FALSE(gannChart()->isChecked()) << key;
        EXPECT_EQ(ganpic->Text1->text(), QStringLiteral("7"));
    }

    main->action(QStringLiteral("mnuCycleCalc1"), 1)->trigger();
    ASSERT_NE(gann->loadedFrmHelix(), nullptr);
    typeIn(gann->loadedFrmHelix(), Qt::Key_Escape);
    settle();
    EXPECT_EQ(gann->loadedFrmHelix(), nullptr);

    ASSERT_FALSE(chartFrame.isNull());
    main->mdiArea()->setActiveSubWindow(chartFrame);
    chartWindow->pPic1->setFocus();
    typeIn(chartWindow->pPic1, Qt::Key_Escape);
    EXPECT_TRUE(chartWindow->Frame1->isVisible()) << "the quick search";
    typeIn(chartWindow, Qt::Key_F4, Qt::ControlModifier);
    settle();
    EXPECT_TRUE(chartFrame.isNull());
}

// In each window with a calendar, a double click on a date box opens it; Escape, typed where the calendar
// has the focus, closes the calendar alone and keeps what was typed; the next Escape closes the window.
TEST_F(GannWindowsFixture, EscapeInTheCalendarClosesTheCalendarAloneAndTheNextTheWindow) {
    main->NewChartWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    const struct {
        const char* item;
        int box; // the date box double-clicked
        std::function<QWidget*()> loaded;
        std::function<QLineEdit*(int)> dateBox;
        std::function<QLineEdit*()> typedBox;
        std::function<QWidget*()> calendar;
    } windows[] = {
        {"mnuTimeRound", 1, [this] { return static_cast<QWidget*>(gann->loadedTimeCircle()); },
         [this](int) { return gann->loadedTimeCircle()->Text1; },
         [this] { return gann->loadedTimeCircle()->Text2; },
         [this] { return static_cast<QWidget*>(gann->loadedTimeCircle()->MonthView1); }},
        {"mnuTimeCalc", 0, [this] { return static_cast<QWidget*>(gann->loadedDay2Day()); },
         [this](int i) { return gann->loadedDay2Day()->dayText[size_t(i)]; },
         [this] { return gann->loadedDay2Day()->text(7); },
         [this] { return static_cast<QWidget*>(gann->loadedDay2Day()->MonthView1); }},
        {"mnuTimeCalc", 1, [this] { return static_cast<QWidget*>(gann->loadedDay2Day()); },
         [this](int i) { return gann->loadedDay2Day()->dayText[size_t(i)]; },
         [this] { return gann->loadedDay2Day()->text(7); },
         [this] { return static_cast<QWidget*>(gann->loadedDay2Day()->MonthView1); }},
        {"mnuTimeCalc", 2, [this] { return static_cast<QWidget*>(gann->loadedDay2Day()); },
         [this](int i) { return gann->loadedDay2Day()->dayText[size_t(i)]; },
         [this] { return gann->loadedDay2Day()->text(7); },
         [this] { return static_cast<QWidget*>(gann->loadedDay2Day()->MonthView1); }},
    };
    for (const auto& w : windows) {
        const std::string name = std::string(w.item) + " box " + std::to_string(w.box);
        QAction* item = main->action(QString::fromLatin1(w.item));
        item->trigger();
        ASSERT_NE(w.loaded(), nullptr) << name;
        settle();
        QLineEdit* typed = w.typedBox();
        typed->setFocus();
        QTest::keyClicks(typed, QStringLiteral("25"));
        QTest::mouseDClick(w.dateBox(w.box), Qt::LeftButton);
        settle();
        QWidget* calendar = w.calendar();
        ASSERT_TRUE(calendar->isVisible()) << name;
        ASSERT_EQ(QApplication::activePopupWidget(), calendar) << name;

        // As the window system delivers it: to the pop-up, which holds the keyboard while it is open.
        QTest::keyClick(calendar->windowHandle(), Qt::Key_Escape);
        settle();
        ASSERT_NE(w.loaded(), nullptr) << name << ": the window stays";
        EXPECT_FALSE(calendar->isVisible()) << name;
        EXPECT_TRUE(w.loaded()->isVisible()) << name;
        EXPECT_TRUE(item->isChecked()) << name;
        EXPECT_TRUE(typed->text().endsWith(QStringLiteral("25"))) << name;

        ASSERT_NE(QApplication::focusWidget(), nullptr) << name;
        EXPECT_TRUE(w.loaded()->isAncestorOf(QApplication::focusWidget())) << name;
        QTest::keyClick(main->windowHandle(), Qt::Key_Escape);
        settle();
        EXPECT_EQ(w.loaded(), nullptr) << name << ": the second Escape closes the window";
        EXPECT_FALSE(item->isChecked()) << name;
    }
}

// 历法推导 and the tool children open where they can be used: the projection over the main window's area of
// child windows, below its title and menus; the price circle beside the time circle, not over its buttons.
TEST_F(GannWindowsFixture, ToolWindowsOpenOverTheAreaAndBesideEachOther) {
    main->setGeometry(0, 0, 800, 600);
    settle();
    const QRect area(main->mdiArea()->mapToGlobal(QPoint(0, 0)), main->mdiArea()->size());
    main->action(QStringLiteral("mnuCycleCalc1"), 1)->trigger();
    ganntools::FrmHelix* helix = gann->loadedFrmHelix();
    ASSERT_NE(helix, nullptr);
    EXPECT_TRUE(area.contains(helix->frameGeometry())) << "in " << area.x() << "," << area.y();

    main->action(QStringLiteral("mnuTimeRound"))->trigger();
    main->action(QStringLiteral("mnuPriceRound"))->trigger();
    const QWidget* timeFrame = gann->loadedTimeCircle()->parentWidget();
    const QWidget* priceFrame = gann->loadedPriceCircle()->parentWidget();
    EXPECT_FALSE(timeFrame->geometry().intersects(priceFrame->geometry()));
    const QRect inside(QPoint(0, 0), main->mdiArea()->viewport()->size());
    EXPECT_TRUE(inside.contains(priceFrame->geometry()));
    main->action(QStringLiteral("mnuTimeCalc"))->trigger();
    const QWidget* calcFrame = gann->loadedDay2Day()->parentWidget();
    EXPECT_FALSE(calcFrame->geometry().intersects(priceFrame->geometry()));
    EXPECT_FALSE(calcFrame->geometry().intersects(timeFrame->geometry()));
}

// In a main window of its default size, with its first chart, the area cannot show both circles: the price
// circle still leaves the time circle's buttons free, beside it, its corner in the area.
TEST_F(GannWindowsFixture, InASmallAreaThePriceCircleLeavesTheTimeCirclesButtonsFree) {
    main->setGeometry(67, 67, 433, 433);
    main->NewChartWindow();
    main->action(QStringLiteral("mnuTimeRound"))->trigger();
    main->action(QStringLiteral("mnuPriceRound"))->trigger();
    const QWidget* timeFrame = gann->loadedTimeCircle()->parentWidget();
    const QWidget* priceFrame = gann->loadedPriceCircle()->parentWidget();
    const ganntools::CircleWindow* time = gann->loadedTimeCircle();
    const QRect buttons(
        time->Command1->mapTo(main->mdiArea()->viewport(), QPoint(0, 0)),
        QSize(time->Command2->geometry().right() - time->Command1->x() + 1, time->Command1->height()));
    EXPECT_FALSE(priceFrame->geometry().intersects(buttons));
    EXPECT_FALSE(priceFrame->geometry().intersects(timeFrame->geometry()));
    EXPECT_TRUE(QRect(QPoint(0, 0), main->mdiArea()->viewport()->size()).contains(priceFrame->pos()));
}

// In a main window of its default size, its first chart scrolled to its right end, each tool child opened
// alone lies inside the area where it fits, and shows as much of itself as the area holds where it does
// not.
TEST_F(GannWindowsFixture, InASmallScrolledAreaEachToolChildOpensInside) {
    main->setGeometry(67, 67, 433, 433);
    main->NewChartWindow();
    settle();
    const struct {
        const char* item;
        std::function<QWidget*()> loaded;
    } children[] = {
        {"mnuTimeRound", [this] { return static_cast<QWidget*>(gann->loadedTimeCircle()); }},
        {"mnuPriceRound", [this] { return static_cast<QWidget*>(gann->loadedPriceCircle()); }},
        {"mnuTimeCalc", [this] { return static_cast<QWidget*>(gann->loadedDay2Day()); }},
    };
    for (const auto& w : children) {
        QScrollBar* across = main->mdiArea()->horizontalScrollBar();
        ASSERT_GT(across->maximum(), 0) << "the chart reaches past the area";
        across->setValue(across->maximum());
        settle();
        main->action(QString::fromLatin1(w.item))->trigger();
        settle();
        ASSERT_NE(w.loaded(), nullptr) << w.item;
        const QRect frame = w.loaded()->parentWidget()->geometry();
        const QRect inside(QPoint(0, 0), main->mdiArea()->viewport()->size());
        const QRect shown = inside.intersected(frame);
        EXPECT_EQ(shown.size(), frame.size().boundedTo(inside.size()))
            << w.item << " at " << frame.x() << "," << frame.y() << " " << frame.width() << "x"
            << frame.height() << " in " << inside.width() << "x" << inside.height();
        main->action(QString::fromLatin1(w.item))->trigger();
        settle();
    }
}

TEST_F(GannWindowsFixture, SetQCriLoadsTheProjectionHiddenAndCalculatesNothing) {
    chart::frmDrawPic* chartWindow = main->NewChartWindow();
    ASSERT_NE(chartWindow, nullptr);
    EXPECT_EQ(gann->loadedFrmHelix(), nullptr);
    chartWindow->state().Mouse.UpBarDate = 20030621;
    chartWindow->commands().SetQCri(2);
    ganntools::FrmHelix* w = gann->loadedFrmHelix();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->Text1[1]->text(), QStringLiteral("20030621"));
    EXPECT_EQ(w->List1->count(), 0);
    EXPECT_TRUE(messages.texts.isEmpty());

    // The cycle menu then shows it in number-count mode, keeping the date.
    main->action(QStringLiteral("mnuCycleCalc1"), 3)->trigger();
    EXPECT_EQ(main->CycleCalcKind(), 3);
    EXPECT_EQ(gann->loadedFrmHelix(), w);
    EXPECT_TRUE(w->isVisible());
    w->Form_Activate();
    EXPECT_EQ(w->Option1->text(), QStringLiteral("向前计数"));
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    EXPECT_EQ(w->List1->count(), 6);

    // Closing it changes nothing in the main window; an activation with no mode hides it and sets 0.
    w->close();
    settle();
    EXPECT_EQ(gann->loadedFrmHelix(), nullptr);
    EXPECT_TRUE(main->action(QStringLiteral("mnuCycleCalc1"), 3)->isChecked());
    EXPECT_EQ(main->CycleCalcKind(), 3);
    chartWindow->commands().SetQCri(1);
    w = gann->loadedFrmHelix();
    ASSERT_NE(w, nullptr);
    main->setCycleCalcKind(5);
    w->Form_Activate();
    EXPECT_EQ(main->CycleCalcKind(), 0);
    EXPECT_FALSE(w->isVisible());
}

} // namespace

// GANN计算器, 大师图表 and 历法推导, opened by their commands, are windows of their own owned by the main
// window: the window system keeps them above it (a click on the maximised main window leaves them in sight)
// and minimises and restores them with it.
TEST_F(GannWindowsFixture, TheTopLevelToolWindowsAreOwnedByTheMainWindow) {
    main->NewChartWindow();
    const struct {
        const char* name;
        std::function<void()> open;
        std::function<QWidget*()> loaded;
    } windows[] = {
        {"GANN计算器 by its button",
         [this] {
             main->setButtonValue(12, 1);
             emit main->toolbarButtonClicked(12, QString());
         },
         [this] { return static_cast<QWidget*>(gann->loadedCalculator()); }},
        {"大师图表 by F7", [this] { QTest::keyClick(main.get(), Qt::Key_F7); },
         [this] { return static_cast<QWidget*>(gann->loadedGanpic()); }},
        {"历法推导 by its menu", [this] { main->action(QStringLiteral("mnuCycleCalc1"), 1)->trigger(); },
         [this] { return static_cast<QWidget*>(gann->loadedFrmHelix()); }},
    };
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    for (const auto& w : windows) {
        w.open();
        QWidget* window = w.loaded();
        ASSERT_NE(window, nullptr) << w.name;
        EXPECT_TRUE(window->isVisible()) << w.name;
        EXPECT_TRUE(window->isWindow()) << w.name;
        EXPECT_EQ(window->parentWidget(), main.get()) << w.name;
        ASSERT_NE(window->windowHandle(), nullptr) << w.name;
        EXPECT_EQ(window->windowHandle()->transientParent(), main->windowHandle()) << w.name;
        // The X platform tells the window manager the owner (WM_TRANSIENT_FOR) only for a window of a kind
        // that has one: a plain window with a parent is stacked as any other.
        const Qt::WindowType kind = window->windowHandle()->type();
        EXPECT_TRUE(kind == Qt::Dialog || kind == Qt::Tool) << w.name;
    }
}

// GANN计算器, 大师图表 and 数据管理 open centred on the screen the main window is on, their frames included.
TEST_F(GannWindowsFixture, TheCalculatorTheGannChartAndTheConversionWindowOpenCentredOnTheScreen) {
    const struct {
        const char* name;
        std::function<QWidget*()> open;
    } windows[] = {
        {"GANN计算器",
         [this] {
             main->action(QStringLiteral("mnuGannCalc"))->trigger();
             return static_cast<QWidget*>(gann->loadedCalculator());
         }},
        {"大师图表",
         [this] {
             gannChart()->trigger();
             return static_cast<QWidget*>(gann->loadedGanpic());
         }},
        {"数据管理",
         [this] {
             main->action(QStringLiteral("mnuDataCont"))->trigger();
             return static_cast<QWidget*>(main->findChild<marketdata::DataCon*>());
         }},
    };
    const QRect room = main->screen()->availableGeometry();
    for (const auto& w : windows) {
        QWidget* window = w.open();
        ASSERT_NE(window, nullptr) << w.name;
        settle();
        const QRect frame = window->frameGeometry();
        EXPECT_TRUE(room.contains(frame)) << w.name;
        EXPECT_LE((frame.center() - room.center()).manhattanLength(), 2)
            << w.name << " at " << frame.x() << "," << frame.y() << " " << frame.width() << "x"
            << frame.height();
    }
}

// 时间计算器 opened from the menu, as the main window puts it into its area, has the focus in its first date
// box (above a chart too), and Tab goes on to the boxes of the same row.
TEST_F(GannWindowsFixture, TheTimeCalculatorOpensInItsFirstDateBox) {
    main->NewChartWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    main->action(QStringLiteral("mnuTimeCalc"))->trigger();
    ganntools::Day2Day* w = gann->loadedDay2Day();
    ASSERT_NE(w, nullptr);
    settle();
    EXPECT_EQ(QApplication::focusWidget(), w->dayText[1]);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), w->text(2));
}
