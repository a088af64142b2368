// The base-information viewer offscreen: its frame and box, the file of the active chart's code, following
// another chart on activation, sources without files, and the F9 item's one viewer.
#include "chart/ui/chart_window.h"
#include "platform/settings_store.h"
#include "platform/text_file.h"
#include "shell/base_info.h"
#include "shell/ui/base_info_window.h"
#include "shell/ui/main_window.h"
#include "shell/ui/no_browser_view.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest/QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace shell;

namespace {

// Each test gets a shown main window over a temporary folder, with the program folder under
// "program" and a source of kind 0 whose data lives under "data".
struct BaseInfoWindowTest : ::testing::Test {
    QTemporaryDir dir;
    chart::ChartShared shared;
    std::unique_ptr<platform::SettingsStore> store;
    std::unique_ptr<frmMain> main;

    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        shared.programFolder = dir.filePath("program");
        QDir().mkpath(shared.programFolder);
        shared.source = DataSource{0, dir.filePath("data")};
        store = std::make_unique<platform::SettingsStore>(dir.filePath("placement.ini"));
        main = std::make_unique<frmMain>(shared, *store, noBrowserView);
        main->show();
    }
    // The main window holds references to shared and store, so it is destroyed first.
    void TearDown() override { main.reset(); }

    void put(const QString& relative, const QByteArray& bytes) {
        // Paths are relative to the source's DataPath, and missing folders are created.
        const QString path = shared.source.DataPath + QLatin1Char('/') + relative;
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        ASSERT_TRUE(platform::writeFileAtomically(path, bytes));
    }
    chart::frmDrawPic* chartOn(const QString& code) {
        // The viewer takes its code from the active chart, so typing the code into a new chart's
        // box is what selects the file.
        chart::frmDrawPic* w = main->NewChartWindow();
        w->Text1->setText(code);
        return w;
    }
    static QString shownText(const ReadTxt& viewer) { return viewer.RichTextBox1->toPlainText(); }
    // Activates a window as a click on it would, and waits until the window system has done so.
    static bool activate(QWidget* w) {
        w->activateWindow();
        // Window activation happens asynchronously, so this polls events for up to five seconds.
        return QTest::qWaitFor([w] { return QApplication::activeWindow() == w; }, 5000);
    }
};

TEST_F(BaseInfoWindowTest, WindowFrameAndBoxAtTheirPlaces) {
    shared.source.DataKind = 11;
    ReadTxt viewer(*main);
    EXPECT_EQ(viewer.size(), QSize(505, 363));
    EXPECT_TRUE(viewer.windowTitle().isEmpty());
    EXPECT_TRUE(viewer.isWindow());
    EXPECT_FALSE(viewer.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(viewer.RichTextBox1->geometry(), QRect(8, 16, 489, 337));
    EXPECT_EQ(viewer.RichTextBox1->parentWidget(), viewer.Frame1);
    EXPECT_TRUE(viewer.RichTextBox1->isReadOnly());
    EXPECT_EQ(viewer.RichTextBox1->font().pointSizeF(), 9);
    // A text-file source keeps the viewer as created: no caption and no information.
    EXPECT_TRUE(viewer.Frame1->title().isEmpty());
    EXPECT_EQ(shownText(viewer), QStringLiteral("没有发现资料"));
}

// The same code exists under both exchange folders, but the viewer shows the SHASE file for
// 600000. The caption pads the code with 29 spaces before it and 30 after, then adds the page-key
// hint. CRLF in the file shows as a single newline.
TEST_F(BaseInfoWindowTest, ShowsTheShanghaiFileOfTheActiveChartsCodeInChinese) {
    put("DATA/SZNSE/BASE/600000.TXT", platform::encodeGbk(QStringLiteral("深圳")));
    put("DATA/SHASE/BASE/600000.TXT", platform::encodeGbk(QStringLiteral("浦发银行\r\n主营业务：银行")));
    chartOn(QStringLiteral("600000"));
    ReadTxt viewer(*main);
    EXPECT_EQ(viewer.BaseCode, QStringLiteral("600000"));
    EXPECT_EQ(viewer.Frame1->title(),
              QString(29, ' ') + "600000" + QString(30, ' ') + "  PageUp , PageDown  ");
    EXPECT_EQ(shownText(viewer), QStringLiteral("浦发银行\n主营业务：银行"));
}

TEST_F(BaseInfoWindowTest, ActivationFollowsTheChartLastWorkedIn) {
    put("DATA/SZNSE/BASE/000001.TXT", platform::encodeGbk(QStringLiteral("平安银行")));
    chart::frmDrawPic* first = chartOn(QStringLiteral("000001"));
    // The viewer is a heap-allocated window. The QPointer lets the final delete do nothing if the
    // viewer has already gone.
    auto* viewer = new ReadTxt(*main);
    QPointer<ReadTxt> guard(viewer);
    viewer->show();
    ASSERT_TRUE(activate(viewer));
    EXPECT_EQ(shownText(*viewer), QStringLiteral("平安银行"));

    ASSERT_TRUE(activate(main.get()));
    chartOn(QStringLiteral("600001"));
    EXPECT_EQ(viewer->BaseCode, QStringLiteral("000001")) << "nothing changes until the viewer is activated";
    ASSERT_TRUE(activate(viewer));
    EXPECT_EQ(viewer->BaseCode, QStringLiteral("600001"));
    EXPECT_TRUE(viewer->Frame1->title().contains(QStringLiteral("600001")));
    EXPECT_EQ(shownText(*viewer), QStringLiteral("没有发现资料"));

    // Back to the first chart, then to a child that is no chart: the viewer keeps the first's text.
    ASSERT_TRUE(activate(main.get()));
    main->mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(first->parentWidget()));
    ASSERT_TRUE(activate(viewer));
    EXPECT_EQ(shownText(*viewer), QStringLiteral("平安银行"));
    // A plain QWidget sub-window is not a chart, so activating the viewer afterwards keeps the
    // last chart's code and text.
    QMdiSubWindow* other = main->mdiArea()->addSubWindow(new QWidget);
    other->show();
    ASSERT_TRUE(activate(main.get()));
    main->mdiArea()->setActiveSubWindow(other);
    ASSERT_TRUE(activate(viewer));
    EXPECT_EQ(viewer->BaseCode, QStringLiteral("000001"));
    EXPECT_EQ(shownText(*viewer), QStringLiteral("平安银行"));
    delete guard.data();
}

// An empty file shows empty text rather than the not-found text. Arbitrary bytes still show
// something, and a folder at the file's path counts as no file.
TEST_F(BaseInfoWindowTest, EmptyBinaryAndFolderFilesShowWithoutHarm) {
    put("DATA/SZNSE/BASE/000002.TXT", QByteArray());
    QByteArray binary(2048, '\0');
    for (int i = 0; i < binary.size(); ++i)
        binary[i] = char(i * 73 % 256);
    put("DATA/SHASE/BASE/000003.TXT", binary);
    ASSERT_TRUE(QDir().mkpath(shared.source.DataPath + "/DATA/SHASE/BASE/000004.TXT"));

    chartOn(QStringLiteral("000002"));
    ReadTxt empty(*main);
    EXPECT_EQ(shownText(empty), QString());
    chartOn(QStringLiteral("000003"));
    ReadTxt garbage(*main);
    EXPECT_FALSE(shownText(garbage).isEmpty());
    chartOn(QStringLiteral("000004"));
    ReadTxt folder(*main);
    EXPECT_EQ(shownText(folder), QStringLiteral("没有发现资料"));
    // A code that may not become part of a path finds nothing, though the caption shows it.
    chartOn(QStringLiteral("../../x"));
    ReadTxt odd(*main);
    EXPECT_TRUE(odd.Frame1->title().contains(QStringLiteral("../../x")));
    EXPECT_EQ(shownText(odd), QStringLiteral("没有发现资料"));
}

// F9 opens the viewer over the main window's area of child windows, below its title and menus, not at the
// screen's corner; a main window at the screen's edge keeps it on the screen.
TEST_F(BaseInfoWindowTest, TheViewerOpensOverTheMainWindowsArea) {
    chartOn(QStringLiteral("000001"));
    main->setGeometry(20, 20, 740, 560);
    QApplication::processEvents();
    // The MDI area is taken in global coordinates so that it compares with the viewer's frame
    // geometry.
    const QRect area(main->mdiArea()->mapToGlobal(QPoint(0, 0)), main->mdiArea()->size());
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    QTest::keyClick(main.get(), Qt::Key_F9);
    ReadTxt* viewer = main->findChild<ReadTxt*>();
    ASSERT_NE(viewer, nullptr);
    ASSERT_TRUE(viewer->isVisible());
    EXPECT_TRUE(area.contains(viewer->frameGeometry()));
    viewer->close();
    // Flushing deferred deletes removes the closed viewer, so the next findChild finds the new
    // one.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    const QRect screen = main->screen()->availableGeometry();
    // The main window is placed near the bottom-right corner of the available screen area.
    main->setGeometry(screen.right() - 400, screen.bottom() - 300, 380, 280);
    QApplication::processEvents();
    main->action(QStringLiteral("mnuBaseData"))->trigger();
    viewer = main->findChild<ReadTxt*>();
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(screen.contains(viewer->frameGeometry()));
}

TEST_F(BaseInfoWindowTest, TheMenuItemShowsOneViewer) {
    chartOn(QStringLiteral("000001"));
    QAction* item = main->action(QStringLiteral("mnuBaseData"));
    item->trigger();
    // topLevelWidgets includes the viewer because it is a window of its own even though it has a
    // parent.
    const auto viewers = [&] {
        QList<ReadTxt*> shown;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* v = qobject_cast<ReadTxt*>(w); v && v->isVisible())
                shown << v;
        }
        return shown;
    };
    ASSERT_EQ(viewers().size(), 1);
    ReadTxt* first = viewers().first();
    // A second trigger reuses the viewer that is already shown rather than opening another.
    item->trigger();
    ASSERT_EQ(viewers().size(), 1);
    EXPECT_EQ(viewers().first(), first);
    // Closed, it goes; the next opening starts afresh.
    QPointer<ReadTxt> gone(first);
    first->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(gone.isNull());
    item->trigger();
    ASSERT_EQ(viewers().size(), 1);
}

} // namespace
