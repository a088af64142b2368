// Opening places of windows over and inside the main window.
#include "shell/window_places.h"

#include "platform/screen_room.h"

#include <algorithm>

namespace shell {

QPoint placeOverArea(const QRect& area, QSize size, const QRect& screen) {
    const QPoint centred(area.x() + std::max(0, (area.width() - size.width()) / 2),
                         area.y() + std::max(0, (area.height() - size.height()) / 2));
    return platform::keptInRoom(centred, size, screen);
}

std::optional<QPoint> placeClearOf(QSize inside, QSize size, const QList<QRect>& others) {
    if (others.isEmpty())
        return std::nullopt;
    QList<QPoint> candidates{QPoint(0, 0)};
    for (const QRect& other : others)
        candidates << QPoint(other.x() + other.width(), other.y())
                   << QPoint(other.x(), other.y() + other.height());
    const QRect area(QPoint(0, 0), inside);
    std::optional<QPoint> best;
    qint64 bestShown = 0;
    for (const QPoint& at : candidates) {
        const QRect place(at, size);
        if (!area.contains(at) ||
            std::any_of(others.begin(), others.end(), [&](const QRect& o) { return o.intersects(place); }))
            continue;
        if (area.contains(place))
            return at;
        // Past the area's edge the area's scroll bars reach it; the more of it shows, the better.
        const QRect shown = area.intersected(place);
        if (const qint64 part = qint64(shown.width()) * shown.height(); part > bestShown) {
            best = at;
            bestShown = part;
        }
    }
    return best;
}

} // namespace shell
