// Enter on a focused button, in a window that is not a dialog and in a dialog with another default button,
// typed as a user types it: Tab to the button, then the key to whatever has the focus.
#include "platform/ui/button_keys.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

namespace {

void type(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, Qt::Key(key), modifiers);
}

// Tabs until `target` has the focus (at most once round the window).
void tabTo(QWidget* target) {
    for (int i = 0; i < 10 && !target->hasFocus(); ++i)
        type(Qt::Key_Tab);
    ASSERT_TRUE(target->hasFocus());
}

struct Window {
    QWidget window;
    QLineEdit* box = new QLineEdit(&window);
    QGroupBox* frame = new QGroupBox(&window);
    QPushButton* inFrame = new QPushButton(QStringLiteral("开始"), frame);
    QPushButton* button = new QPushButton(QStringLiteral("打开"), &window);
    QToolButton* tool = new QToolButton(&window);
    QCheckBox* check = new QCheckBox(&window);
    Window() {
        frame->setGeometry(0, 30, 100, 40);
        button->move(0, 80);
        tool->move(0, 110);
        check->move(0, 140);
        tool->setFocusPolicy(Qt::StrongFocus);
        platform::enterPressesFocusedButton(window);
        window.show();
        box->setFocus();
    }
};

TEST(EnterPressesFocusedButton, InAWindowThatIsNoDialog) {
    Window w;
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w.window));
    QSignalSpy inFrame(w.inFrame, &QPushButton::clicked), button(w.button, &QPushButton::clicked),
        tool(w.tool, &QToolButton::clicked);
    type(Qt::Key_Return); // in the box: no button
    EXPECT_EQ(inFrame.count() + button.count() + tool.count(), 0);
    tabTo(w.inFrame);
    type(Qt::Key_Return);
    EXPECT_EQ(inFrame.count(), 1);
    tabTo(w.button);
    type(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(button.count(), 1);
    tabTo(w.tool);
    type(Qt::Key_Return);
    EXPECT_EQ(tool.count(), 1);
    // A check box is no button to press: Enter leaves it as it is.
    tabTo(w.check);
    type(Qt::Key_Return);
    EXPECT_FALSE(w.check->isChecked());
    // With a modifier the key is someone else's.
    tabTo(w.button);
    type(Qt::Key_Return, Qt::ControlModifier);
    type(Qt::Key_Return, Qt::AltModifier);
    EXPECT_EQ(button.count(), 1);
    EXPECT_EQ(inFrame.count() + tool.count(), 2);
}

// Enter held down: the window system repeats the press, and the button is pressed once, not once a repeat.
TEST(EnterPressesFocusedButton, AKeyHeldDownPressesOnce) {
    Window w;
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w.window));
    QSignalSpy button(w.button, &QPushButton::clicked);
    tabTo(w.button);
    for (bool repeat : {false, true, true, true}) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), repeat);
        QApplication::sendEvent(w.button, &press);
    }
    QTest::keyRelease(w.button, Qt::Key_Return);
    EXPECT_EQ(button.count(), 1);
    EXPECT_TRUE(w.button->hasFocus());
}

TEST(EnterPressesFocusedButton, InADialogTheFocusedOneRatherThanTheDefault) {
    QDialog dialog;
    auto* box = new QLineEdit(&dialog);
    auto* ok = new QPushButton(QStringLiteral("确定"), &dialog);
    auto* quit = new QPushButton(QStringLiteral("退出"), &dialog);
    ok->move(0, 30);
    quit->move(0, 60);
    for (QPushButton* b : {ok, quit})
        b->setAutoDefault(false);
    ok->setDefault(true);
    platform::enterPressesFocusedButton(dialog);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    box->setFocus();
    QSignalSpy okClicked(ok, &QPushButton::clicked), quitClicked(quit, &QPushButton::clicked);
    tabTo(quit);
    type(Qt::Key_Return);
    EXPECT_EQ(quitClicked.count(), 1);
    EXPECT_EQ(okClicked.count(), 0);
    // From the box Enter still goes to the default button.
    tabTo(box);
    type(Qt::Key_Return);
    EXPECT_EQ(okClicked.count(), 1);
}

} // namespace
