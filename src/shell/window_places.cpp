// Opening places of windows over and inside the main window.
#include "shell/window_places.h"

#include <algorithm>

namespace shell {

QPoint placeOverArea(const QRect& area, QSize size, const QRect& screen) {
    int x = area.x() + std::max(0, (area.width() - size.width()) / 2);
    int y = area.y() + std::max(0, (area.height() - size.height()) / 2);
    // Onto the screen: past its right or bottom edge first, then its left or top edge wins.
    x = std::max(screen.left(), std::min(x, screen.x() + screen.width() - size.width()));
    y = std::max(screen.top(), std::min(y, screen.y() + screen.height() - size.height()));
    return {x, y};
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
