// The web window offscreen over the fake page view: its controls and their places, Enter and list choices
// in the address box, the title, and the main window's menu item opening a new one each time.
#include "chart/ui/chart_window.h"
#include "platform/settings_store.h"
#include "shell/browser_fixture.h"
#include "shell/product_links.h"
#include "shell/ui/browser_window.h"
#include "shell/ui/diary_window.h"
#include "shell/ui/main_window.h"
#include "shell/ui/no_browser_view.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <algorithm>

namespace {

using testing_browser::FakeBrowserView;

const QString A = QStringLiteral("https://a.example/");
const QString B = QStringLiteral("https://b.example/");

struct BrowserWindow : ::testing::Test {
    QMdiArea area;
    FakeBrowserView* view = nullptr;
    shell::frmBrowser* browser = nullptr;

    void SetUp() override {
        area.resize(900, 700);
        area.show();
    }
    void open(const QString& start) {
        auto fake = std::make_unique<FakeBrowserView>(new QWidget);
        view = fake.get();
        view->titles[A] = QStringLiteral("Page A");
        view->titles[B] = QStringLiteral("Page B");
        browser = shell::openBrowserWindow(area, std::move(fake), start);
    }
    QStringList items() const {
        QStringList out;
        for (int i = 0; i < browser->cboAddress()->count(); ++i)
            out << browser->cboAddress()->itemText(i);
        return out;
    }
    // Typed into the box, which has the focus (its line edit passes it on), and Enter.
    void enter(const QString& text) {
        browser->cboAddress()->setEditText(text);
        QTest::keyClick(browser->cboAddress(), Qt::Key_Return);
    }
};

TEST_F(BrowserWindow, ControlsAndTheirPlaces) {
    open(QString());
    EXPECT_EQ(browser->parentWidget()->size(), shell::frmBrowser::OpeningSize);
    EXPECT_TRUE(browser->windowTitle().isEmpty());
    QStringList keys;
    for (QAction* a : browser->tbToolBar()->actions()) {
        keys << a->text();
        EXPECT_EQ(a->toolTip(), a->text());
        EXPECT_FALSE(a->icon().isNull());
    }
    EXPECT_EQ(keys, shell::browserButtonKeys());
    EXPECT_EQ(browser->lblAddress()->text(), QStringLiteral("地址(&A):"));
    EXPECT_TRUE(browser->cboAddress()->isEditable());
    EXPECT_EQ(browser->cboAddress()->insertPolicy(), QComboBox::NoInsert);

    const auto check = [&] {
        const QSize client = browser->size();
        EXPECT_EQ(browser->tbToolBar()->geometry(), QRect(0, 0, client.width(), 36));
        const QRect strip = browser->picAddress()->geometry();
        EXPECT_EQ(strip.top(), 36);
        EXPECT_EQ(strip.width(), client.width());
        // The label, then the box below it, each whole inside the strip, in whatever font.
        const QRect label = browser->lblAddress()->geometry();
        const QRect box = browser->cboAddress()->geometry();
        EXPECT_TRUE(browser->picAddress()->rect().contains(label)) << label.bottom() << " " << strip.height();
        EXPECT_TRUE(browser->picAddress()->rect().contains(box)) << box.bottom() << " " << strip.height();
        EXPECT_EQ(box.left(), 3);
        EXPECT_EQ(box.top(), label.bottom() + 2);
        EXPECT_EQ(box.width(), client.width() - 7);
        EXPECT_GE(box.height(), browser->cboAddress()->sizeHint().height());
        // The strip is the form's 45 pixels, taller only as far as the box needs.
        EXPECT_EQ(strip.height(), std::max(45, box.bottom() + 2));
        // The page right below the strip.
        EXPECT_EQ(browser->brwWebBrowser()->geometry(),
                  QRect(3, strip.bottom() + 1, client.width() - 7, client.height() - strip.bottom() - 1 - 7));
    };
    check();
    browser->parentWidget()->resize(640, 480);
    check();
}

// A font taller than the form was made for (a Chinese desktop's, a large one chosen by the user) makes the
// strip taller: the address box stays whole and the page below it.
TEST_F(BrowserWindow, TheAddressBoxIsWholeInATallFont) {
    // The program's font from the start: the application's, and the area's, made before this test.
    struct TallFont {
        QWidget& area;
        const QFont before = QApplication::font();
        explicit TallFont(QWidget& a) : area(a) {
            QFont tall = before;
            tall.setPixelSize(30);
            QApplication::setFont(tall);
            area.setFont(tall);
        }
        ~TallFont() { QApplication::setFont(before); }
    } tallFont(area);
    open(QString());
    ASSERT_EQ(browser->cboAddress()->font().pixelSize(), 30);
    ASSERT_EQ(browser->lblAddress()->font().pixelSize(), 30);
    const QRect strip = browser->picAddress()->geometry();
    const QRect label = browser->lblAddress()->geometry();
    const QRect box = browser->cboAddress()->geometry();
    EXPECT_GE(label.height(), 30);
    EXPECT_TRUE(browser->picAddress()->rect().contains(box)) << box.bottom() << " " << strip.height();
    EXPECT_GT(box.top(), label.bottom());
    EXPECT_GT(browser->brwWebBrowser()->geometry().top(), strip.bottom());
}

TEST_F(BrowserWindow, EnterLoadsAndTheListFollowsFinishedLoads) {
    open(QString());
    EXPECT_TRUE(view->calls.isEmpty());
    enter(QStringLiteral("a.example"));
    EXPECT_EQ(view->calls, QStringList{QStringLiteral("navigate http://a.example")});
    EXPECT_EQ(browser->cboAddress()->count(), 0); // Enter inserts nothing
    EXPECT_EQ(browser->windowTitle(), shell::BrowserWorkingTitle);
    view->titles[QStringLiteral("http://a.example")] = QStringLiteral("A site");
    view->finishLoad();
    EXPECT_EQ(browser->windowTitle(), QStringLiteral("A site"));
    EXPECT_EQ(items(), QStringList{QStringLiteral("http://a.example")});

    enter(B);
    view->finishLoad();
    EXPECT_EQ(items(), (QStringList{B, QStringLiteral("http://a.example")}));
    // Enter on a text that is in the list loads it once; also when the key reaches the line edit.
    enter(B);
    QTest::keyClick(browser->cboAddress()->lineEdit(), Qt::Key_Enter);
    EXPECT_EQ(view->calls.mid(2),
              (QStringList{QStringLiteral("navigate ") + B, QStringLiteral("navigate ") + B}));
    view->finishLoad();
    view->calls = view->calls.mid(0, 2);
    EXPECT_EQ(browser->cboAddress()->currentText(), B);

    // A choice from the list loads it and moves it up.
    emit browser->cboAddress()->activated(1);
    EXPECT_EQ(view->calls.last(), QStringLiteral("navigate http://a.example"));
    EXPECT_EQ(view->calls.size(), 3);
    view->finishLoad();
    EXPECT_EQ(items(), (QStringList{QStringLiteral("http://a.example"), B}));
}

TEST_F(BrowserWindow, StartsAtTheStartingAddressAndTheToolbarActs) {
    open(A);
    EXPECT_EQ(items(), QStringList{A});
    EXPECT_EQ(view->calls, QStringList{QStringLiteral("navigate ") + A});
    view->finishLoad();
    EXPECT_EQ(browser->windowTitle(), QStringLiteral("Page A"));
    browser->tbToolBar()->actions().at(4)->trigger(); // Home
    EXPECT_EQ(view->calls.last(), QStringLiteral("navigate ") + shell::ProductHomePage);
    browser->tbToolBar()->actions().at(2)->trigger(); // Stop
    EXPECT_EQ(browser->windowTitle(), QStringLiteral("Page A"));
}

// Back, Forward, Stop, Refresh and Home answer a web browser's keys wherever the focus is in the window: the
// page or the address box.
TEST_F(BrowserWindow, TheToolbarAnswersTheBrowserKeys) {
    open(A);
    view->finishLoad();
    enter(B);
    view->finishLoad();
    area.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&area));
    QWidget* page = browser->brwWebBrowser();
    page->setFocusPolicy(Qt::StrongFocus);
    const struct {
        QWidget* focus;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QString call;
    } keys[] = {
        {page, Qt::Key_Left, Qt::AltModifier, QStringLiteral("back")},
        {page, Qt::Key_Right, Qt::AltModifier, QStringLiteral("forward")},
        {page, Qt::Key_F5, {}, QStringLiteral("reload")},
        {page, Qt::Key_Escape, {}, QStringLiteral("stop")},
        {browser->cboAddress()->lineEdit(), Qt::Key_Home, Qt::AltModifier,
         QStringLiteral("navigate ") + shell::ProductHomePage},
        {browser->cboAddress()->lineEdit(), Qt::Key_Escape, {}, QStringLiteral("stop")},
    };
    for (const auto& k : keys) {
        k.focus->setFocus();
        const qsizetype before = view->calls.size();
        QTest::keyClick(k.focus, k.key, k.modifiers);
        ASSERT_EQ(view->calls.size(), before + 1) << k.call.toStdString();
        EXPECT_EQ(view->calls.last(), k.call);
    }
}

// The views the maker below has made.
std::vector<FakeBrowserView*> made;

std::unique_ptr<shell::BrowserView> makeFakeView() {
    auto view = std::make_unique<FakeBrowserView>(new QWidget);
    made.push_back(view.get());
    return view;
}

TEST(BrowserMenu, EachChoiceOpensAnotherWindowAtTheHomePage) {
    QTemporaryDir dir;
    chart::ChartShared shared;
    shared.programFolder = dir.path();
    platform::SettingsStore store(dir.filePath("placement.ini"));
    made.clear();
    shell::frmMain main(shared, store, makeFakeView);
    main.show();
    QAction* item = main.action(QStringLiteral("mnuViewWebBrowser"));
    ASSERT_NE(item, nullptr);
    item->trigger();
    item->trigger();
    int browsers = 0;
    for (QMdiSubWindow* sub : main.mdiArea()->subWindowList())
        browsers += qobject_cast<shell::frmBrowser*>(sub->widget()) ? 1 : 0;
    EXPECT_EQ(browsers, 2);
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(made[1]->calls, QStringList{QStringLiteral("navigate ") + shell::ProductHomePage});
    // A chart command does not go to a web window.
    EXPECT_EQ(main.activeChart(), nullptr);
}

TEST(BrowserMenu, AViewThatCannotBeMadeOpensNoWindow) {
    QTemporaryDir dir;
    chart::ChartShared shared;
    shared.programFolder = dir.path();
    platform::SettingsStore store(dir.filePath("placement.ini"));
    // As the plugin loader does when the web engine cannot be loaded (it tells why itself).
    shell::frmMain main(shared, store, shell::noBrowserView);
    main.show();
    const qsizetype before = main.mdiArea()->subWindowList().size();
    main.action(QStringLiteral("mnuViewWebBrowser"))->trigger();
    EXPECT_EQ(main.mdiArea()->subWindowList().size(), before);
}

// Cascaded, the diaries and the web window keep their opening sizes (not a bare title bar), as the charts
// keep theirs; tiling still sizes them to the area.
TEST(WindowArrangement, CascadeKeepsTheDiariesAndTheWebWindowAtTheirOpeningSizes) {
    QTemporaryDir dir;
    chart::ChartShared shared;
    shared.programFolder = dir.path();
    platform::SettingsStore store(dir.filePath("placement.ini"));
    shell::frmMain main(shared, store, makeFakeView);
    main.resize(1000, 750);
    main.show();
    chart::frmDrawPic* chartWindow = main.NewChartWindow();
    main.openDiary(QStringLiteral("600000"), QString());
    main.openDiary(QStringLiteral("600001"), QString());
    main.mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(chartWindow->parentWidget()));
    main.action(QStringLiteral("mnuViewWebBrowser"))->trigger();
    main.action(QStringLiteral("mnuWindowCascade"))->trigger();
    QList<QMdiSubWindow*> subs = main.mdiArea()->subWindowList();
    ASSERT_EQ(subs.size(), 4);
    const QSize chartSize = subs.takeFirst()->size();
    EXPECT_EQ(chartSize, chartWindow->parentWidget()->sizeHint());
    QList<QPoint> places;
    for (QMdiSubWindow* sub : subs) {
        const bool web = qobject_cast<shell::frmBrowser*>(sub->widget()) != nullptr;
        EXPECT_EQ(sub->size(), web ? shell::frmBrowser::OpeningSize : shell::frmtext::OpeningSize)
            << sub->windowTitle().toStdString();
        places << sub->pos();
    }
    EXPECT_NE(places[0], places[1]);
    EXPECT_NE(places[1], places[2]);
    // Each lies over the ones above it, so that every title bar shows, a large chart's included.
    int top = -1;
    for (QMdiSubWindow* sub : main.mdiArea()->subWindowList(QMdiArea::StackingOrder)) {
        EXPECT_GT(sub->y(), top) << sub->windowTitle().toStdString();
        top = sub->y();
    }

    main.action(QStringLiteral("mnuWindowTileHorizontal"))->trigger();
    for (QMdiSubWindow* sub : subs)
        EXPECT_EQ(sub->width(), main.mdiArea()->viewport()->width());
}

// In a main window of its default size, the web window opens inside the area, its close box in sight.
TEST(WindowArrangement, TheWebWindowOpensInsideASmallArea) {
    QTemporaryDir dir;
    chart::ChartShared shared;
    shared.programFolder = dir.path();
    platform::SettingsStore store(dir.filePath("placement.ini"));
    shell::frmMain main(shared, store, makeFakeView);
    main.resize(433, 433);
    main.show();
    main.NewChartWindow();
    main.action(QStringLiteral("mnuViewWebBrowser"))->trigger();
    QMdiSubWindow* sub = main.mdiArea()->currentSubWindow();
    ASSERT_NE(qobject_cast<shell::frmBrowser*>(sub->widget()), nullptr);
    const QRect inside(QPoint(0, 0), main.mdiArea()->viewport()->size());
    EXPECT_TRUE(inside.contains(sub->geometry()))
        << sub->x() << "," << sub->y() << " " << sub->width() << "x" << sub->height() << " in "
        << inside.width() << "x" << inside.height();
}

} // namespace
