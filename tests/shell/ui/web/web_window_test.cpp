// The web window over a real page view from the web-engine plugin, offscreen: two pages in a temporary
// folder, visited by the starting address, the address box and Back.
#include "shell/ui/browser_window.h"
#include "shell/web_plugin.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QUrl>

namespace {

// On failure ASSERT_TRUE here ends only this helper, not the test, so a page that was not written
// shows up later as a title wait that runs out.
void writePage(const QString& path, const QByteArray& html) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(html);
}

// Returns the combo box's entries in index order, so the expectations below spell out the address
// history with the most recent first.
QStringList items(const QComboBox* box) {
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

TEST(WebWindow, VisitsTwoPagesAndGoesBack) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    writePage(dir.filePath("a.html"), "<html><head><title>Page A</title></head><body>A</body></html>");
    writePage(dir.filePath("b.html"), "<html><head><title>Page B</title></head><body>B</body></html>");
    const QString a = QUrl::fromLocalFile(dir.filePath("a.html")).toString();
    const QString b = QUrl::fromLocalFile(dir.filePath("b.html")).toString();

    QMdiArea area;
    area.resize(800, 600);
    area.show();
    // The test needs the web plugin to load; without a view the window cannot be opened.
    std::unique_ptr<shell::BrowserView> view = shell::loadWebEngineView();
    ASSERT_NE(view, nullptr) << "the web plugin beside the test";
    shell::frmBrowser* browser = shell::openBrowserWindow(area, std::move(view), a);
    // qWaitFor keeps the event loop running for up to 20 seconds until the window title matches
    // the page's <title>.
    ASSERT_TRUE(QTest::qWaitFor([&] { return browser->windowTitle() == "Page A"; }, 20000))
        << browser->windowTitle().toStdString();
    EXPECT_EQ(items(browser->cboAddress()), QStringList{a});

    // An address typed and confirmed with Return goes to the top of the list, giving {b, a}.
    browser->cboAddress()->setEditText(b);
    QTest::keyClick(browser->cboAddress(), Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return browser->windowTitle() == "Page B"; }, 20000));
    EXPECT_EQ(items(browser->cboAddress()), (QStringList{b, a}));
    EXPECT_EQ(browser->cboAddress()->currentText(), b);

    // Going back moves a to the top rather than adding it again, so each address appears once: {a,
    // b}.
    browser->tbToolBar()->actions().at(0)->trigger(); // Back
    ASSERT_TRUE(QTest::qWaitFor([&] { return browser->windowTitle() == "Page A"; }, 20000));
    EXPECT_EQ(items(browser->cboAddress()), (QStringList{a, b}));
    EXPECT_FALSE(browser->model().loading());
}

} // namespace
