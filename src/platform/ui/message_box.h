// The message sink of the window programs: a modal QMessageBox.
#pragma once

#include "platform/messages.h"

#include <QPointer>
#include <QWidget>

namespace platform {

class MessageBoxSink : public MessageSink {
public:
    explicit MessageBoxSink(QWidget* parent = nullptr) : parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }
    // An empty title shows the program's name, as the window system does.
    MessageAnswer show(const QString& text, const QString& title, MessageButtons buttons) override;

private:
    QPointer<QWidget> parent_;
};

} // namespace platform
