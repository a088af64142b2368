// The message box sink: shows the text and maps the pressed button to the answer.
#include "platform/ui/message_box.h"

#include "common/ui/box_answerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// Presses the button of the open box once it is shown; records the box's text and title.
void pressWhenShown(QMessageBox::StandardButton button, QString* text, QString* title) {
    QTimer::singleShot(0, [=] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        *text = box->text();
        *title = box->windowTitle();
        if (QAbstractButton* b = box->button(button))
            b->click();
        else
            box->reject();
    });
}

TEST(MessageBoxSink, AnswersWithThePressedButton) {
    const struct {
        MessageButtons buttons;
        QMessageBox::StandardButton press;
        MessageAnswer answer;
    } cases[] = {
        {MessageButtons::Ok, QMessageBox::Ok, MessageAnswer::Ok},
        {MessageButtons::OkCancel, QMessageBox::Cancel, MessageAnswer::Cancel},
        {MessageButtons::YesNo, QMessageBox::Yes, MessageAnswer::Yes},
        {MessageButtons::YesNo, QMessageBox::No, MessageAnswer::No},
        {MessageButtons::YesNoCancel, QMessageBox::Cancel, MessageAnswer::Cancel},
        {MessageButtons::YesNoDefaultNo, QMessageBox::Yes, MessageAnswer::Yes},
    };
    MessageBoxSink sink;
    for (const auto& c : cases) {
        QString text, title;
        pressWhenShown(c.press, &text, &title);
        EXPECT_EQ(sink.show(QStringLiteral("已经运行！"), QStringLiteral("提示"), c.buttons), c.answer);
        EXPECT_EQ(text, QStringLiteral("已经运行！"));
        EXPECT_EQ(title, QStringLiteral("提示"));
    }
}

// Enter, as a keyboard user answers, presses the default button: Yes, but No where No is the default.
TEST(MessageBoxSink, EnterPressesTheDefaultButton) {
    MessageBoxSink sink;
    test_fakes::BoxAnswerer enter;
    EXPECT_EQ(sink.show(QStringLiteral("删除?"), QStringLiteral("t"), MessageButtons::YesNo),
              MessageAnswer::Yes);
    EXPECT_EQ(sink.show(QStringLiteral("卖出?"), QStringLiteral("t"), MessageButtons::YesNoDefaultNo),
              MessageAnswer::No);
    EXPECT_EQ(enter.seen.size(), 2);
}

TEST(MessageBoxSink, EmptyTitleShowsTheProgramName) {
    QApplication::setApplicationName(QStringLiteral("Quillon"));
    MessageBoxSink sink;
    QString text, title;
    pressWhenShown(QMessageBox::Ok, &text, &title);
    sink.show(QStringLiteral("x"), QString(), MessageButtons::Ok);
    EXPECT_EQ(title, QStringLiteral("Quillon"));
}

// What a box showed of itself while it was open.
struct SeenBox {
    QWidget* owner = nullptr;
    QRect frame;
    QString title;
};

void pressOkWhenShown(SeenBox* seen) {
    QTimer::singleShot(0, [=] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        seen->owner = box->parentWidget();
        seen->frame = box->frameGeometry();
        seen->title = box->windowTitle();
        box->button(QMessageBox::Ok)->click();
    });
}

// The box of the window that raised it: owned by it (kept above it), centred on it, and the focus back
// on it after 确定, not on another window of the program (the main window, which owned every box).
TEST(MessageBoxSink, TheActiveWindowOwnsTheBoxAndHasTheFocusBack) {
    const QRect screen = QApplication::primaryScreen()->availableGeometry();
    QWidget main;
    main.setGeometry(screen);
    main.show();
    // Away from the main window's centre, with room around it for the box.
    QWidget raiser;
    raiser.setGeometry(screen.x() + screen.width() / 2, screen.y() + screen.height() / 2, screen.width() / 3,
                       screen.height() / 3);
    raiser.show();
    raiser.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&raiser));
    MessageBoxSink sink(&main);
    EXPECT_EQ(sink.owner(), &raiser);

    SeenBox seen;
    pressOkWhenShown(&seen);
    EXPECT_EQ(sink.show(QStringLiteral("输入的日期有误，请重新输入。"), QString(), MessageButtons::Ok),
              MessageAnswer::Ok);
    EXPECT_EQ(seen.owner, &raiser);
    const QPoint off = seen.frame.center() - raiser.frameGeometry().center();
    EXPECT_LE(off.manhattanLength(), 4) << "centred on the window that raised it";
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), &raiser);
}

// A window's button raises two boxes in a row (as 数据管理's OK does for two missing folders). Between them
// no window is active until the window system hands the focus back; the second box is still the raiser's, and
// after it the keys go to the raiser, not to the main window.
TEST(MessageBoxSink, TwoBoxesInARowAreBothTheRaisersAndTheFocusGoesBackToIt) {
    const QRect screen = QApplication::primaryScreen()->availableGeometry();
    QWidget main;
    main.setGeometry(screen);
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    MessageBoxSink sink(&main);
    QWidget raiser;
    raiser.setGeometry(screen.x() + 40, screen.y() + 40, 300, 200);
    auto* ok = new QPushButton(QStringLiteral("确定"), &raiser);
    QObject::connect(ok, &QPushButton::clicked, [&] {
        sink.show(QStringLiteral("没有发现原目录"), QString(), MessageButtons::Ok);
        sink.show(QStringLiteral("没有发现原目录"), QString(), MessageButtons::Ok);
    });
    raiser.show();
    raiser.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&raiser));
    ok->setFocus();

    test_fakes::BoxAnswerer answer;
    QTest::keyClick(ok, Qt::Key_Space);
    ASSERT_EQ(answer.seen.size(), 2);
    EXPECT_EQ(answer.seen[0].owner, &raiser);
    EXPECT_EQ(answer.seen[1].owner, &raiser) << "the second box, raised while no window was active";
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() != nullptr; }));
    EXPECT_EQ(QApplication::activeWindow(), &raiser);
    EXPECT_EQ(QApplication::focusWidget(), ok);

    // Once another window has been active, a box raised while none is goes to the default owner again.
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    QApplication::setActiveWindow(nullptr);
    ASSERT_EQ(QApplication::activeWindow(), nullptr);
    EXPECT_EQ(sink.owner(), &main);
}

// Qt leaves 50 pixels beside the title text; a window manager's icon and buttons take more, and cut a
// short box's title ("Pe…ck").
TEST(MessageBoxSink, TheBoxIsWideEnoughForItsWholeTitleBesideTheTitleBarButtons) {
    for (const QString& title :
         {QStringLiteral("Pennick"), QStringLiteral("Quillon"), QStringLiteral("提示")}) {
        SCOPED_TRACE(title.toStdString());
        MessageBoxSink sink;
        QWidget* box = nullptr;
        int width = 0;
        QTimer::singleShot(0, [&] {
            box = QApplication::activeModalWidget();
            if (!box)
                return;
            width = box->width();
            static_cast<QMessageBox*>(box)->button(QMessageBox::Ok)->click();
        });
        sink.show(QStringLiteral("x"), title, MessageButtons::Ok);
        ASSERT_NE(box, nullptr);
        QFont bold = QApplication::font("QMdiSubWindowTitleBar");
        bold.setBold(true);
        EXPECT_GE(width, QFontMetrics(bold).horizontalAdvance(title) + 100);
    }
}

} // namespace
