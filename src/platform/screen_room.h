// Keeping a window on the screen.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <algorithm>

namespace platform {

// The top-left corner `at` of a window of outer size `size`, moved into `room` (the screen's available area)
// as far as the window fits there: off its right or bottom edge first, then its left or top edge wins, so
// that a window larger than the room shows its title bar and its left side.
inline QPoint keptInRoom(QPoint at, QSize size, const QRect& room) {
    return {std::max(room.left(), std::min(at.x(), room.x() + room.width() - size.width())),
            std::max(room.top(), std::min(at.y(), room.y() + room.height() - size.height()))};
}

// The top-left corner of a window of outer size `size` centred in `room`, kept in it as above when the
// window is the larger.
inline QPoint centredInRoom(QSize size, const QRect& room) {
    return keptInRoom(
        {room.x() + (room.width() - size.width()) / 2, room.y() + (room.height() - size.height()) / 2}, size,
        room);
}

} // namespace platform
