// Placing top-level windows by their frames (title bar and borders included).
#pragma once

#include <QPoint>
#include <QSize>

class QWidget;

namespace platform {

// What the window system puts around `window`'s inner area: the frame's size less the inner size, and the
// inner area's offset in the frame. Until the window system has framed it (before its first showing), a
// window has none; then `like`'s (a framed window of the program) stands in.
struct WindowFrame {
    QSize extra;
    QPoint offset;
};
WindowFrame frameOf(const QWidget& window, const QWidget& like);

// Moves the top-level `window` so that its frame's top-left corner is at `at`. A window created but not yet
// framed takes a move as its inner area's place: it is moved by `like`'s frame offset more.
void moveFrameTo(QWidget& window, QPoint at, const QWidget& like);

// Moves the top-level `window` so that its frame is centred on the available area of the screen `like` is
// on, and kept in it (see centredInRoom).
void centreOnScreen(QWidget& window, const QWidget& like);

} // namespace platform
