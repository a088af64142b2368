// The about box offscreen: its controls, the build label that ver.txt holds, the two links opened through
// a stand-in for the desktop's handlers, and the ways it closes.
#include "platform/settings_store.h"
#include "platform/text_file.h"
#include "shell/product_links.h"
#include "shell/program_files.h"
#include "shell/ui/about_box.h"
#include "shell/ui/main_window.h"
#include "shell/ui/no_browser_view.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QtTest/QTest>
#include <gtest/gtest.h>

using namespace shell;

namespace {

// Takes the addresses the desktop would open.
class FakeShell : public QObject {
    Q_OBJECT
public:
    // Registers this object for http, https and mailto, so that QDesktopServices::openUrl calls
    // open here instead of the desktop's handler. The destructor removes the handlers again so
    // later tests see the desktop's own.
    FakeShell() {
        for (const char* scheme : {"http", "https", "mailto"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
    }
    ~FakeShell() override {
        for (const char* scheme : {"http", "https", "mailto"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
    // Every URL handed over, in order, with repeats kept.
    QList<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened << url; }
};

// SaveVer writes ver.txt as a single GBK line. The box's build label must show exactly that line.
TEST(AboutBox, ControlsAndTheBuildLabelOfVerTxt) {
    QTemporaryDir dir;
    ASSERT_TRUE(SaveVer(dir.path()));
    const auto lines = platform::readGbkLines(dir.filePath("ver.txt"));
    ASSERT_TRUE(lines && lines->size() == 1);

    AbouMme box;
    EXPECT_EQ(box.windowTitle(), QStringLiteral("关于"));
    EXPECT_EQ(box.size(), QSize(345, 288));
    // Neither the maximize nor the minimize hint may be set.
    EXPECT_FALSE(box.windowFlags() & (Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint));
    EXPECT_EQ(box.Label11->text(), lines->first());
    EXPECT_EQ(box.Label11->font().pointSizeF(), 7.5);
    EXPECT_EQ(box.Label5->text(), QStringLiteral("Quillon 2003"));
    EXPECT_EQ(box.Label5->font().pointSizeF(), 12);
    EXPECT_EQ(box.Command1->text(), QStringLiteral("确定"));
    EXPECT_EQ(box.Label2->text(), QStringLiteral("网  站："));
    EXPECT_EQ(box.Label3->text(), QStringLiteral("E-Mail:"));
    EXPECT_TRUE(box.Label2->font().bold());
    EXPECT_EQ(box.Label3->font().pointSizeF(), 10.5);
    EXPECT_EQ(box.Label1->text(), ProductSite);
    EXPECT_EQ(box.Label4->text(), MakerMail);
    for (QLabel* link : {box.Label1, box.Label4}) {
        EXPECT_EQ(link->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        EXPECT_TRUE(link->font().underline());
        EXPECT_EQ(link->font().pointSizeF(), 12);
        EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);
    }
    EXPECT_EQ(box.Image1->size(), QSize(54, 54));
    EXPECT_EQ(box.Image1->frameShape(), QFrame::Box);
    EXPECT_FALSE(box.Image1->pixmap().isNull());
}

// Each click asks the shell again, so three clicks give three URLs. The e-mail label's URL is
// "mailto:" followed by the address.
TEST(AboutBox, EachLinkClickAsksTheShellAgainAndTheBoxStaysOpen) {
    FakeShell shell;
    AbouMme box;
    box.show();
    QTest::mouseClick(box.Label1, Qt::LeftButton);
    QTest::mouseClick(box.Label4, Qt::LeftButton);
    QTest::mouseClick(box.Label1, Qt::LeftButton);
    ASSERT_EQ(shell.opened.size(), 3);
    EXPECT_EQ(shell.opened[0], QUrl(ProductSite));
    EXPECT_EQ(shell.opened[1], QUrl(QStringLiteral("mailto:") + MakerMail));
    EXPECT_EQ(shell.opened[2], QUrl(ProductSite));
    EXPECT_TRUE(box.isVisible());
    // The right button and a click on a plain label open nothing.
    QTest::mouseClick(box.Label4, Qt::RightButton);
    QTest::mouseClick(box.Label2, Qt::LeftButton);
    EXPECT_EQ(shell.opened.size(), 3);
}

// Both the OK button and close() hide the box.
TEST(AboutBox, OkAndTheCloseBoxBothClose) {
    AbouMme box;
    box.show();
    QTest::mouseClick(box.Command1, Qt::LeftButton);
    EXPECT_FALSE(box.isVisible());
    box.show();
    box.close();
    EXPECT_FALSE(box.isVisible());
}

TEST(AboutBox, TheHelpItemShowsItModallyOverTheMainWindow) {
    QTemporaryDir dir;
    chart::ChartShared shared;
    shared.programFolder = dir.path();
    platform::SettingsStore store(dir.filePath("placement.ini"));
    frmMain main(shared, store, noBrowserView);
    main.show();
    bool seen = false;
    // Triggering the item runs the modal box's own event loop and returns only once the box
    // closes. This zero-delay timer fires inside that loop, checks the box and closes it so that
    // trigger can return. If the box were not modal, trigger would return first and seen would
    // stay false.
    QTimer::singleShot(0, &main, [&] {
        auto* box = qobject_cast<AbouMme*>(QApplication::activeModalWidget());
        seen = box && box->parentWidget() == &main && box->isModal();
        if (box)
            box->close();
    });
    main.action(QStringLiteral("mnuHelpAbout"))->trigger();
    EXPECT_TRUE(seen);
}

} // namespace

#include "about_box_test.moc"
