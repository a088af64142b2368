// Pictures of the diary's and the web window's buttons: simple flat symbols on a 16- or 24-pixel grid.
#include "shell/ui/button_pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <cmath>
#include <functional>

namespace shell {

namespace {

// Colours shared by all pictures. Folder also fills the Home door and the Paste board; Paper fills
// sheets and the Stop cross.
const QColor Ink(40, 40, 40);
const QColor Paper(255, 255, 255);
const QColor Folder(226, 180, 60);
const QColor Blue(30, 70, 160);
const QColor Red(200, 40, 40);
const QColor Green(30, 140, 60);
const QColor Grey(150, 150, 150);

// Draws on a 16 x 16 grid whatever the pixmap's size.
QIcon drawn(int size, const std::function<void(QPainter&)>& draw) {
    QPixmap pixmap(size, size);
    // The transparent fill makes only the drawn shapes show against the toolbar.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // Scaling by size / 16 turns grid units into pixels. A 24-pixel web icon gets a factor of 1.5,
    // so grid point (8, 8) lands at (12, 12) and a 1-unit pen draws 1.5 pixels wide; 16-pixel
    // diary icons keep a factor of 1.
    p.scale(size / 16.0, size / 16.0);
    draw(p);
    // Painting is finished before the pixmap is wrapped in the icon.
    p.end();
    return QIcon(pixmap);
}

// Draws one letter centred on the grid. The 13-pixel size is in grid units, so on a 24-pixel icon
// it grows with the shapes.
void letter(QPainter& p, const QString& text, bool bold, bool italic, bool underline) {
    QFont f(QStringLiteral("Serif"));
    f.setPixelSize(13);
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    p.setFont(f);
    p.setPen(Ink);
    p.drawText(QRectF(0, 0, 16, 16), Qt::AlignCenter, text);
}

// Four text lines, aligned left (0), centred (1) or right (2).
void lines(QPainter& p, int align) {
    p.setPen(QPen(Ink, 1.4));
    // Lines alternate long and short, at y 3.5, 6.5, 9.5 and 12.5. For x: left gives 2 for both
    // widths; centred (8 - w/2) gives 2 for 12 and 4 for 8; right (14 - w) gives 2 and 6. So every
    // long line spans 2 to 14.
    const int widths[] = {12, 8, 12, 8};
    for (int i = 0; i < 4; ++i) {
        const int w = widths[i];
        const double x = align == 0 ? 2 : align == 1 ? 8 - w / 2.0 : 14 - w;
        p.drawLine(QPointF(x, 3.5 + i * 3), QPointF(x + w, 3.5 + i * 3));
    }
}

void sheet(QPainter& p, QRectF r) {
    p.setPen(QPen(Ink, 1));
    p.setBrush(Paper);
    p.drawRect(r);
    p.setPen(QPen(Grey, 1));
    // Grey rules run every 2.5 units, starting 3 below the top, stopping at least 1 above the
    // bottom, and inset 2 from each side.
    for (double y = r.top() + 3; y < r.bottom() - 1; y += 2.5)
        p.drawLine(QPointF(r.left() + 2, y), QPointF(r.right() - 2, y));
}

// An arrow pointing left, or mirrored to point right.
void arrow(QPainter& p, bool left, const QColor& c) {
    // Translating by 16 and then scaling x by -1 maps x to 16 - x, so the left-pointing polygon
    // points right. The transform stays on the painter, which drawn uses only for this one
    // picture.
    if (!left) {
        p.translate(16, 0);
        p.scale(-1, 1);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    // The tip is at (2, 8) and the head reaches back to x = 8. The shaft runs from there to x =
    // 14, between y 5.5 and 10.5.
    p.drawPolygon(QPolygonF{QPointF(2, 8), QPointF(8, 2), QPointF(8, 5.5), QPointF(14, 5.5),
                            QPointF(14, 10.5), QPointF(8, 10.5), QPointF(8, 14)});
}

} // namespace

// Keys are compared exactly, case included. Any other key falls through to the null icon at the
// end.
QIcon diaryButtonIcon(const QString& image) {
    const int s = DiaryIconSize;
    if (image == QLatin1String("Open")) {
        return drawn(s, [](QPainter& p) {
            p.setPen(QPen(Ink, 1));
            // darker(115) divides the folder colour's brightness by 1.15 for the back panel. The
            // slanted front is then drawn over it.
            p.setBrush(Folder.darker(115));
            p.drawRect(QRectF(1.5, 3.5, 12, 10));
            p.setBrush(Folder);
            QPainterPath front;
            front.moveTo(1.5, 13.5);
            front.lineTo(4, 7);
            front.lineTo(15, 7);
            front.lineTo(13.5, 13.5);
            front.closeSubpath();
            p.drawPath(front);
        });
    }
    if (image == QLatin1String("Save")) {
        return drawn(s, [](QPainter& p) {
            p.setPen(QPen(Ink, 1));
            p.setBrush(Blue);
            p.drawRect(QRectF(1.5, 1.5, 13, 13));
            p.setBrush(Paper);
            p.drawRect(QRectF(4, 1.5, 8, 5));
            p.setBrush(QColor(210, 210, 210));
            p.drawRect(QRectF(4, 9, 8, 5.5));
        });
    }
    if (image == QLatin1String("Print")) {
        return drawn(s, [](QPainter& p) {
            p.setPen(QPen(Ink, 1));
            p.setBrush(Paper);
            p.drawRect(QRectF(4.5, 1.5, 7, 5));
            p.setBrush(QColor(120, 120, 130));
            p.drawRect(QRectF(1.5, 6.5, 13, 6));
            p.setBrush(Paper);
            p.drawRect(QRectF(4.5, 10.5, 7, 4));
            p.fillRect(QRectF(11.5, 8, 1.5, 1.5), Green);
        });
    }
    if (image == QLatin1String("Cut")) {
        return drawn(s, [](QPainter& p) {
            p.setPen(QPen(Ink, 1.2));
            p.drawLine(QPointF(5, 1.5), QPointF(10.5, 10));
            p.drawLine(QPointF(11, 1.5), QPointF(5.5, 10));
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(Red, 1.5));
            p.drawEllipse(QPointF(4.5, 12), 2.5, 2.5);
            p.drawEllipse(QPointF(11.5, 12), 2.5, 2.5);
        });
    }
    if (image == QLatin1String("Copy")) {
        return drawn(s, [](QPainter& p) {
            sheet(p, QRectF(1.5, 1.5, 8, 10));
            // The second sheet is drawn after the first, so it overlaps it in front.
            sheet(p, QRectF(6.5, 4.5, 8, 10));
        });
    }
    if (image == QLatin1String("Paste")) {
        return drawn(s, [](QPainter& p) {
            p.setPen(QPen(Ink, 1));
            p.setBrush(Folder);
            p.drawRect(QRectF(1.5, 2.5, 10, 12));
            p.setBrush(Grey);
            p.drawRect(QRectF(4, 1, 5, 3));
            sheet(p, QRectF(7.5, 6.5, 7, 8));
        });
    }
    if (image == QLatin1String("Bold"))
        return drawn(s, [](QPainter& p) { letter(p, QStringLiteral("B"), true, false, false); });
    if (image == QLatin1String("Italic"))
        return drawn(s, [](QPainter& p) { letter(p, QStringLiteral("I"), false, true, false); });
    if (image == QLatin1String("Underline"))
        return drawn(s, [](QPainter& p) { letter(p, QStringLiteral("U"), false, false, true); });
    if (image == QLatin1String("Align Left"))
        return drawn(s, [](QPainter& p) { lines(p, 0); });
    if (image == QLatin1String("Center"))
        return drawn(s, [](QPainter& p) { lines(p, 1); });
    if (image == QLatin1String("Align Right"))
        return drawn(s, [](QPainter& p) { lines(p, 2); });
    if (image == QLatin1String("dat")) {
        return drawn(s, [](QPainter& p) {
            p.setPen(QPen(Ink, 1));
            p.setBrush(Paper);
            p.drawRect(QRectF(1.5, 2.5, 13, 12));
            p.fillRect(QRectF(2, 3, 12, 3), Red);
            p.setPen(Ink);
            QFont f = p.font();
            f.setPixelSize(8);
            f.setBold(true);
            p.setFont(f);
            p.drawText(QRectF(1.5, 6, 13, 8.5), Qt::AlignCenter, QStringLiteral("21"));
        });
    }
    if (image == QLatin1String("tim")) {
        return drawn(s, [](QPainter& p) {
            p.setPen(QPen(Ink, 1));
            p.setBrush(Paper);
            p.drawEllipse(QPointF(8, 8), 6.5, 6.5);
            p.setPen(QPen(Blue, 1.5));
            p.drawLine(QPointF(8, 8), QPointF(8, 3.5));
            p.drawLine(QPointF(8, 8), QPointF(11, 9.5));
        });
    }
    return {};
}

QIcon browserButtonIcon(const QString& key) {
    const int s = BrowserIconSize;
    if (key == QLatin1String("Back"))
        return drawn(s, [](QPainter& p) { arrow(p, true, Green); });
    if (key == QLatin1String("Forward"))
        return drawn(s, [](QPainter& p) { arrow(p, false, Green); });
    if (key == QLatin1String("Stop")) {
        return drawn(s, [](QPainter& p) {
            p.setPen(Qt::NoPen);
            p.setBrush(Red);
            QPolygonF octagon;
            for (int i = 0; i < 8; ++i) {
                // Vertices at 22.5 + 45i degrees on a radius of 6.5 give an octagon with flat top
                // and bottom edges. For i = 0, the angle of 22.5 degrees puts the vertex at about
                // (14.0, 10.5).
                const double a = (22.5 + 45 * i) * M_PI / 180;
                octagon << QPointF(8 + 6.5 * std::cos(a), 8 + 6.5 * std::sin(a));
            }
            p.drawPolygon(octagon);
            p.setPen(QPen(Paper, 1.6));
            p.drawLine(QPointF(5.5, 5.5), QPointF(10.5, 10.5));
            p.drawLine(QPointF(10.5, 5.5), QPointF(5.5, 10.5));
        });
    }
    if (key == QLatin1String("Refresh")) {
        return drawn(s, [](QPainter& p) {
            p.setPen(QPen(Blue, 1.8));
            p.setBrush(Qt::NoBrush);
            // Qt arc angles are in sixteenths of a degree, counter-clockwise from three o'clock.
            // Starting at 60 and spanning 280 leaves an 80-degree gap from 340 to 60 degrees on
            // the right side, and the arrowhead polygon sits near its upper end.
            p.drawArc(QRectF(2.5, 2.5, 11, 11), 60 * 16, 280 * 16);
            p.setPen(Qt::NoPen);
            p.setBrush(Blue);
            p.drawPolygon(QPolygonF{QPointF(9, 0.5), QPointF(13.5, 3), QPointF(9, 6)});
        });
    }
    if (key == QLatin1String("Home")) {
        return drawn(s, [](QPainter& p) {
            p.setPen(QPen(Ink, 1));
            p.setBrush(Red);
            p.drawPolygon(QPolygonF{QPointF(1, 8), QPointF(8, 1.5), QPointF(15, 8)});
            p.setBrush(Paper);
            p.drawRect(QRectF(3.5, 8, 9, 6.5));
            p.setBrush(Folder);
            p.drawRect(QRectF(7, 10, 2.5, 4.5));
        });
    }
    if (key == QLatin1String("Search")) {
        return drawn(s, [](QPainter& p) {
            p.setPen(QPen(Ink, 1.6));
            p.setBrush(QColor(200, 225, 250));
            p.drawEllipse(QPointF(6.5, 6.5), 4.5, 4.5);
            // The thicker pen makes the handle, drawn from the lens edge out to the lower right
            // corner.
            p.setPen(QPen(Ink, 2.5));
            p.drawLine(QPointF(10, 10), QPointF(14.5, 14.5));
        });
    }
    // Unknown keys give a null icon, so the toolbar action shows its text only.
    return {};
}

} // namespace shell
