// The message sink of the window programs: a modal QMessageBox owned by the window that raised it.
#pragma once

#include "platform/messages.h"

#include <QPointer>
#include <QWidget>

namespace platform {

class MessageBoxSink : public MessageSink {
public:
    // `defaultOwner` owns the boxes raised while no window of the program is active.
    explicit MessageBoxSink(QWidget* defaultOwner = nullptr) : defaultOwner_(defaultOwner) {}
    void setDefaultOwner(QWidget* owner) { defaultOwner_ = owner; }

    // The box is owned by the active window (the one that raised it): centred on it, kept above it, and
    // the focus goes back to it when the box closes. An empty title shows the program's name, as the
    // window system does; the box is wide enough for the whole title.
    MessageAnswer show(const QString& text, const QString& title, MessageButtons buttons) override;

    // The window that owns a box shown now: the active window; while none is (as between two boxes, before
    // the window system has activated the window the first gave the focus back to), that window; else the
    // modal dialog, else the default owner.
    QWidget* owner() const;

private:
    QPointer<QWidget> defaultOwner_;
    QPointer<QWidget> focusGivenBack_; // until a window of the program is active again
    QObject activation_;               // receives the program's activations
    bool watching_ = false;
};

} // namespace platform
