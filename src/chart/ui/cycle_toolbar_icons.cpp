// The cycle toolbar's pictures: small line drawings of each button's object, red for the objects that
// start from the low, green for those that start from the high.
#include "chart/ui/cycle_toolbar_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <cmath>

namespace chart {

namespace {

constexpr int Size = 16;
const QColor LowColour(200, 30, 30);
const QColor HighColour(0, 130, 60);
const QColor LevelColour(40, 40, 40);

// y measured from the top; `fromLow` turns a figure drawn from the low upside down for the high.
struct Canvas {
    QPainter& p;
    bool fromLow;
    double y(double fromBottom) const { return fromLow ? Size - 1 - fromBottom : fromBottom; }
    void line(double x1, double b1, double x2, double b2) {
        p.drawLine(QPointF(x1, y(b1)), QPointF(x2, y(b2)));
    }
};

void fan(Canvas c) {
    for (const double t : {3.0, 1.0, 0.5, 0.25})
        c.line(1.5, 1.5, 1.5 + 13 * std::min(1.0, 1 / t), 1.5 + 13 * std::min(1.0, t));
    c.p.drawEllipse(QPointF(1.5, c.y(1.5)), 1.2, 1.2);
}

void channel(Canvas c) {
    c.line(1, 1, 14, 9);
    c.line(1, 6, 14, 14);
}

// Levels between the two anchors, the anchors marked by the end points of the diagonal.
void levels(QPainter& p, bool low, bool high) {
    p.setPen(QPen(LevelColour, 1));
    for (const double y : {2.5, 5.5, 8.0, 10.5, 13.5})
        p.drawLine(QPointF(3, y), QPointF(15, y));
    p.setPen(QPen(low ? LowColour : HighColour, 1.4));
    p.drawLine(QPointF(2, 13.5), QPointF(13, 2.5));
    if (low) {
        p.setBrush(LowColour);
        p.drawEllipse(QPointF(2, 13.5), 1.5, 1.5);
    }
    if (high) {
        p.setPen(QPen(HighColour, 1.4));
        p.setBrush(HighColour);
        p.drawEllipse(QPointF(13, 2.5), 1.5, 1.5);
    }
}

void spiral(Canvas c) {
    QPainterPath path;
    const QPointF centre(9, c.y(6));
    for (int i = 0; i <= 60; ++i) {
        const double a = i * 0.25;
        const double r = 0.45 * a;
        const QPointF pt(centre.x() + r * std::cos(a), centre.y() - r * std::sin(a) * (c.fromLow ? 1 : -1));
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    c.p.drawPath(path);
    c.line(1, 1, 5, 1);
}

void net(Canvas c) {
    const QPen pen = c.p.pen();
    c.p.setPen(QPen(LevelColour, 1));
    for (const double v : {1.5, 6.0, 10.5, 14.5}) {
        c.p.drawLine(QPointF(v, 1), QPointF(v, 15));
        c.p.drawLine(QPointF(1, v), QPointF(15, v));
    }
    c.p.setPen(pen);
    c.line(1.5, 1.5, 14.5, 14.5);
    c.line(1.5, 1.5, 14.5, 7.5);
    c.line(1.5, 1.5, 7.5, 14.5);
}

} // namespace

QIcon imgTool(int button) {
    if (button < 1 || button > 11)
        return {};
    QPixmap pixmap(Size, Size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    // The figures that start from the low; button 5 has both anchors.
    const bool fromLow = button == 1 || button == 3 || button == 6 || button == 8 || button == 10;
    p.setPen(QPen(fromLow ? LowColour : HighColour, 1.3));
    Canvas c{p, fromLow};
    switch (button) {
    case 1:
    case 2:
        fan(c);
        break;
    case 3:
    case 4:
        channel(c);
        break;
    case 5:
        levels(p, true, true);
        break;
    case 6:
        levels(p, true, false);
        break;
    case 7:
        levels(p, false, true);
        break;
    case 8:
    case 9:
        spiral(c);
        break;
    default:
        net(c);
        break;
    }
    p.end();
    return QIcon(pixmap);
}

} // namespace chart
