// Button faces of the tool palette: a bevelled grey face and a figure in the tool's manner.
#include "drawtools/ui/palette_pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace drawtools {

namespace {

const QColor Face(0xC0, 0xC0, 0xC0);
const QColor Light(0xFF, 0xFF, 0xFF);
const QColor Shade(0x80, 0x80, 0x80);
const QColor Dark(0x00, 0x00, 0x00);
const QColor Ink(0x00, 0x00, 0x80);
const QColor Accent(0xC0, 0x00, 0x00);

void bevel(QPainter& p, bool pressed) {
    const int s = PalettePictureSize - 1;
    p.fillRect(0, 0, PalettePictureSize, PalettePictureSize, Face);
    const QColor topLeft = pressed ? Dark : Light;
    const QColor bottomRight = pressed ? Light : Dark;
    p.setPen(topLeft);
    p.drawLine(0, 0, s, 0);
    p.drawLine(0, 0, 0, s);
    p.setPen(bottomRight);
    p.drawLine(0, s, s, s);
    p.drawLine(s, 0, s, s);
    p.setPen(pressed ? Shade : Face);
    p.drawLine(1, 1, s - 1, 1);
    p.drawLine(1, 1, 1, s - 1);
    p.setPen(pressed ? Face : Shade);
    p.drawLine(1, s - 1, s - 1, s - 1);
    p.drawLine(s - 1, 1, s - 1, s - 1);
}

// The figures, in a 17 x 17 box with y growing downwards.
void figure(QPainter& p, int tool) {
    const QPen ink(Ink, 1), accent(Accent, 1);
    p.setPen(ink);
    switch (tool) {
    case 1: // a fan of Gann lines from the bottom left
        for (int y : {0, 5, 10})
            p.drawLine(1, 16, 16, y);
        p.drawLine(1, 16, 11, 0);
        p.drawLine(1, 16, 6, 0);
        break;
    case 2: // the resistance net: a frame crossed by its diagonals
        p.drawRect(1, 1, 15, 15);
        p.drawLine(1, 16, 16, 1);
        p.drawLine(1, 16, 16, 9);
        p.drawLine(1, 16, 9, 1);
        p.setPen(accent);
        p.drawLine(1, 1, 16, 16);
        break;
    case 3: // the eight-part square
        p.drawRect(1, 1, 15, 15);
        for (int v : {5, 9, 13}) {
            p.drawLine(v, 1, v, 16);
            p.drawLine(1, v, 16, v);
        }
        break;
    case 4: // one angle from a base line
        p.drawLine(1, 15, 16, 15);
        p.drawLine(1, 15, 15, 1);
        p.setPen(accent);
        p.drawArc(-6, 8, 14, 14, 0, 45 * 16);
        break;
    case 5: // a straight line
        p.drawLine(1, 15, 16, 2);
        p.setPen(accent);
        p.drawRect(0, 14, 2, 2);
        p.drawRect(15, 1, 2, 2);
        break;
    case 6: // the parallel net: two families of parallels
        for (int d : {-8, 0, 8}) {
            p.drawLine(1, 12 + d, 16, 4 + d);
            p.drawLine(1, 4 + d, 16, 12 + d);
        }
        break;
    case 7: // the balance fork
        p.drawLine(1, 9, 8, 9);
        p.drawLine(8, 3, 8, 15);
        for (int y : {3, 9, 15})
            p.drawLine(8, y, 16, y - 2);
        break;
    case 8: // arcs around a centre
        p.setPen(accent);
        p.drawPoint(2, 15);
        p.setPen(ink);
        for (int r : {5, 9, 13})
            p.drawArc(2 - r, 15 - r, 2 * r, 2 * r, 0, 90 * 16);
        break;
    case 9: // retracement bands between two prices
        p.drawLine(1, 1, 16, 1);
        p.drawLine(1, 16, 16, 16);
        p.setPen(accent);
        for (int y : {6, 9, 11})
            p.drawLine(3, y, 14, y);
        break;
    case 10: // golden section levels
        for (int y : {1, 4, 7, 10, 13, 16})
            p.drawLine(1, y, 16, y);
        p.setPen(accent);
        p.drawLine(1, 10, 16, 10);
        break;
    case 11: // percent levels
        p.drawEllipse(2, 2, 4, 4);
        p.drawEllipse(11, 11, 4, 4);
        p.drawLine(14, 2, 3, 15);
        break;
    case 12: // sevenths
        for (int i = 0; i <= 7; ++i)
            p.drawLine(6, 1 + 2 * i, 16, 1 + 2 * i);
        p.setPen(accent);
        p.drawLine(1, 2, 4, 2);
        p.drawLine(4, 2, 2, 9);
        break;
    case 13: // a statistics box
        p.drawRect(1, 3, 15, 11);
        p.setPen(accent);
        p.drawLine(4, 6, 13, 6);
        p.drawLine(4, 9, 13, 9);
        p.drawLine(4, 12, 10, 12);
        break;
    case 14: // natural-day marks in widening steps
        for (int x : {1, 3, 6, 10, 15})
            p.drawLine(x, 1, x, 16);
        break;
    case 15: // odd-square levels
        for (int y : {15, 14, 11, 6, 0})
            p.drawLine(1, y, 16, y);
        break;
    case 16: // turning days at equal steps
        for (int x : {1, 6, 11, 16})
            p.drawLine(x, 3, x, 16);
        p.setPen(accent);
        p.drawLine(1, 1, 16, 1);
        p.drawLine(13, 0, 16, 1);
        p.drawLine(13, 2, 16, 1);
        break;
    case 17: { // a spiral
        QPainterPath path(QPointF(8.5, 8.5));
        for (int i = 1; i <= 60; ++i) {
            const double a = i * 0.3, r = i * 0.13;
            path.lineTo(8.5 + r * std::cos(a), 8.5 + r * std::sin(a));
        }
        p.setRenderHint(QPainter::Antialiasing, false);
        p.drawPath(path);
        break;
    }
    case 18: // a ruler
        p.drawRect(1, 6, 15, 6);
        for (int x = 3; x < 16; x += 3)
            p.drawLine(x, 6, x, x % 2 ? 9 : 8);
        break;
    case 19: { // a value written on the chart
        p.setPen(accent);
        QFont f = p.font();
        f.setPixelSize(9);
        p.setFont(f);
        p.drawText(QRect(0, 0, 17, 17), Qt::AlignCenter, QStringLiteral("1.2"));
        break;
    }
    case 20: // a price distance
        p.drawLine(8, 1, 8, 16);
        p.drawLine(5, 4, 8, 1);
        p.drawLine(11, 4, 8, 1);
        p.drawLine(5, 13, 8, 16);
        p.drawLine(11, 13, 8, 16);
        break;
    case 21: // a time distance
        p.drawLine(1, 8, 16, 8);
        p.drawLine(4, 5, 1, 8);
        p.drawLine(4, 11, 1, 8);
        p.drawLine(13, 5, 16, 8);
        p.drawLine(13, 11, 16, 8);
        break;
    default:
        break;
    }
}

} // namespace

QPixmap palettePicture(int index, bool pressed) {
    QPixmap pixmap(PalettePictureSize, PalettePictureSize);
    QPainter p(&pixmap);
    bevel(p, pressed);
    // The pressed figure sits one pixel down and right, as a pushed button's does.
    const int offset = pressed ? 5 : 4;
    p.translate(offset, offset);
    figure(p, index + 1);
    return pixmap;
}

} // namespace drawtools
