// The message box sink: shows the text and maps the pressed button to the answer.
#include "platform/ui/message_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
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

TEST(MessageBoxSink, EmptyTitleShowsTheProgramName) {
    QApplication::setApplicationName(QStringLiteral("Quillon"));
    MessageBoxSink sink;
    QString text, title;
    pressWhenShown(QMessageBox::Ok, &text, &title);
    sink.show(QStringLiteral("x"), QString(), MessageButtons::Ok);
    EXPECT_EQ(title, QStringLiteral("Quillon"));
}

} // namespace
