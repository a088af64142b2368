// Frames of top-level windows.
#include "platform/ui/window_frame.h"

#include "platform/screen_room.h"

#include <QScreen>
#include <QWidget>

namespace platform {

namespace {

WindowFrame ownFrame(const QWidget& window) {
    return {window.frameGeometry().size() - window.size(), window.geometry().topLeft() - window.pos()};
}

bool framed(const QWidget& window) {
    return window.frameGeometry() != window.geometry();
}

} // namespace

WindowFrame frameOf(const QWidget& window, const QWidget& like) {
    return framed(window) ? ownFrame(window) : ownFrame(like);
}

void moveFrameTo(QWidget& window, QPoint at, const QWidget& like) {
    // Not yet created, the window takes the move as its frame's place when it is made.
    if (framed(window) || !window.testAttribute(Qt::WA_WState_Created))
        window.move(at);
    else
        window.move(at + ownFrame(like).offset);
}

void centreOnScreen(QWidget& window, const QWidget& like) {
    const QScreen* screen = like.screen();
    if (!screen)
        return;
    const QSize outer = window.size() + frameOf(window, like).extra;
    moveFrameTo(window, centredInRoom(outer, screen->availableGeometry()), like);
}

} // namespace platform
