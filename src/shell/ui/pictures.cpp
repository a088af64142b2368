// Drawing of the toolbar icons, the window icon and the splash picture: small candle charts, arcs and
// symbols in a few flat colours.
#include "shell/ui/pictures.h"

#include "shell/program_files.h"
#include "shell/toolbar_table.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace shell {

namespace {

// The four flat colours the toolbar icons draw with; the icon candles use Red and Green, and the
// ink outlines use Ink.
const QColor Red(200, 40, 40);
const QColor Green(30, 140, 60);
const QColor Blue(30, 70, 160);
const QColor Ink(40, 40, 40);

// Draws the wick first as a one-pixel line from top to bottom at x, then fills the body over it,
// five pixels wide from x - 2 to x + 2. The body's height is bodyBottom - bodyTop, so equal values
// give no body. For example, candle(p, 8, 6, 9, 16, 19, Red) draws a wick over y 6 to 19 and a
// body over x 6 to 10, y 9 to 15.
void candle(QPainter& p, int x, int top, int bodyTop, int bodyBottom, int bottom, const QColor& c) {
    p.setPen(QPen(c, 1));
    p.drawLine(x, top, x, bottom);
    p.fillRect(QRect(x - 2, bodyTop, 5, bodyBottom - bodyTop), c);
}

// Centres the text over the whole ToolbarIconSize square in a 14-pixel bold copy of the painter's
// font. The font and pen stay set on the painter afterwards.
void label(QPainter& p, const QString& text, const QColor& c) {
    QFont f = p.font();
    f.setPixelSize(14);
    f.setBold(true);
    p.setFont(f);
    p.setPen(c);
    p.drawText(QRect(0, 0, ToolbarIconSize, ToolbarIconSize), Qt::AlignCenter, text);
}

// Chooses the drawing by the toolbar position, with coordinates laid out for the 25 x 25 square. A
// position with no case, such as 2, 4, 11 or 18, falls to default, draws nothing and leaves the
// pixmap as filled.
void drawIcon(QPainter& p, int position) {
    p.setRenderHint(QPainter::Antialiasing);
    switch (position) {
    case 1: // new chart: a sheet with candles
        p.setPen(Ink);
        p.setBrush(Qt::white);
        p.drawRect(3, 2, 18, 21);
        candle(p, 8, 6, 9, 16, 19, Red);
        candle(p, 15, 9, 11, 18, 21, Green);
        break;
    case 3: { // print: a printer
        p.setPen(Ink);
        p.setBrush(Qt::white);
        p.drawRect(7, 3, 11, 8);
        p.setBrush(QColor(170, 170, 170));
        p.drawRect(3, 10, 19, 8);
        p.setBrush(Qt::white);
        p.drawRect(7, 15, 11, 7);
        break;
    }
    // Positions 5 to 7 draw only one blue character each, centred by label.
    case 5:
        label(p, QStringLiteral("日"), Blue);
        break;
    case 6:
        label(p, QStringLiteral("周"), Blue);
        break;
    case 7:
        label(p, QStringLiteral("月"), Blue);
        break;
    case 8: { // indicator: a curve over bars
        p.setPen(QPen(Blue, 2));
        QPainterPath path(QPointF(2, 18));
        path.cubicTo(8, 2, 14, 22, 22, 6);
        p.drawPath(path);
        p.fillRect(QRect(4, 19, 3, 4), Green);
        p.fillRect(QRect(10, 17, 3, 6), Red);
        p.fillRect(QRect(16, 20, 3, 3), Green);
        break;
    }
    case 9: // K-line style: three candles
        candle(p, 6, 4, 8, 15, 19, Red);
        candle(p, 12, 8, 10, 19, 22, Green);
        candle(p, 18, 3, 5, 12, 17, Red);
        break;
    case 10: // inversion: arrows up and down
        p.setPen(QPen(Ink, 2));
        p.drawLine(8, 4, 8, 21);
        p.drawLine(8, 4, 4, 9);
        p.drawLine(8, 4, 12, 9);
        p.drawLine(17, 4, 17, 21);
        p.drawLine(17, 21, 13, 16);
        p.drawLine(17, 21, 21, 16);
        break;
    case 12: // Gann calculator: a keypad
        p.setPen(Ink);
        p.setBrush(QColor(230, 230, 210));
        p.drawRect(4, 2, 17, 21);
        p.fillRect(QRect(7, 5, 11, 4), QColor(120, 160, 120));
        // Draws a 3 x 3 keypad of 3-pixel keys on a 4-pixel pitch: the columns sit at x 7, 11 and
        // 15 and the rows at y 11, 15 and 19.
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                p.fillRect(QRect(7 + c * 4, 11 + r * 4, 3, 3), Ink);
        break;
    case 13: // time circle: a clock
        p.setPen(QPen(Blue, 2));
        // The clock face has radius 9 around (12, 12); the two hands start from that centre.
        p.drawEllipse(QPoint(12, 12), 9, 9);
        p.drawLine(12, 12, 12, 6);
        p.drawLine(12, 12, 17, 14);
        break;
    case 14: // price circle: a circle with a price mark
        p.setPen(QPen(Red, 2));
        p.drawEllipse(QPoint(12, 12), 9, 9);
        // label centres the mark in the 25-pixel square, which puts it within a pixel of the
        // circle's centre at (12, 12).
        label(p, QStringLiteral("¥"), Red);
        break;
    case 15: // time calculator: a calendar page
        p.setPen(Ink);
        p.setBrush(Qt::white);
        p.drawRect(3, 4, 19, 18);
        p.fillRect(QRect(3, 4, 19, 5), Red);
        // Draws the calendar days as 3 rows by 4 columns of 2-pixel dots: the columns sit at x 5,
        // 9, 13 and 17 and the rows at y 11, 14 and 17.
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 4; ++c)
                p.fillRect(QRect(5 + c * 4, 11 + r * 3, 2, 2), Ink);
        break;
    case 16: // diary: a book and a pen
        p.setPen(Ink);
        p.setBrush(QColor(90, 120, 180));
        p.drawRect(4, 3, 14, 19);
        p.setPen(QPen(Qt::white, 1));
        p.drawLine(7, 8, 15, 8);
        p.drawLine(7, 12, 15, 12);
        p.setPen(QPen(Red, 2));
        p.drawLine(13, 21, 22, 9);
        break;
    case 17: // accounts: coins
        p.setPen(Ink);
        p.setBrush(QColor(230, 190, 60));
        // Draws three stacked coins with their tops at y 15, 10 and 5. Each coin is drawn after
        // the one below it, so it covers that coin's top edge.
        for (int i = 0; i < 3; ++i)
            p.drawEllipse(QRect(5, 15 - i * 5, 15, 6));
        break;
    case 19:   // low cycle: a fan from a low
    case 20: { // high cycle: a fan from a high
        // Positions 19 and 20 share one drawing, mirrored top to bottom. The origin is the
        // bottom-left corner for 19 and the top-left corner for 20.
        const bool low = position == 19;
        const QPoint origin(3, low ? 21 : 3);
        p.setPen(QPen(low ? Red : Green, 1.5));
        // Draws four lines to x 22 whose end y steps 6 pixels away from the origin. For 19 the
        // ends are at y 15, 9, 3 and -3; the last lies above the square and is clipped. For 20 the
        // ends are at y 9, 15, 21 and 27.
        for (int k = 0; k < 4; ++k)
            p.drawLine(origin, QPoint(22, low ? 21 - 6 * (k + 1) : 3 + 6 * (k + 1)));
        break;
    }
    case 21: // remove the last drawing: a line and a back arrow
        p.setPen(QPen(Blue, 2));
        p.drawLine(3, 20, 14, 9);
        p.setPen(QPen(Red, 2));
        // Qt takes arc angles in sixteenths of a degree, so 270 * 16 is a three-quarter arc
        // starting at three o'clock and running counter-clockwise.
        p.drawArc(QRect(11, 4, 11, 11), 0, 270 * 16);
        break;
    case 22: // remove every drawing: lines crossed out
        p.setPen(QPen(Blue, 2));
        p.drawLine(3, 20, 21, 6);
        p.drawLine(3, 12, 21, 18);
        p.setPen(QPen(Red, 2.5));
        p.drawLine(5, 5, 20, 20);
        p.drawLine(20, 5, 5, 20);
        break;
    default:
        break;
    }
}

} // namespace

// Returns a null QIcon when toolbarButton knows no button at this position or the button is a
// separator. Otherwise it draws the icon into a fresh transparent pixmap.
QIcon toolbarIcon(int position) {
    const ToolbarButton* button = toolbarButton(position);
    if (!button || button->kind == ButtonKind::Separator)
        return {};
    QPixmap pixmap(ToolbarIconSize, ToolbarIconSize);
    // A new QPixmap's content is undefined until it is filled. The transparent fill lets the
    // toolbar show through wherever drawIcon paints nothing.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    drawIcon(p, position);
    // Ends the painter so the drawing is complete before the pixmap is wrapped in the icon.
    p.end();
    return QIcon(pixmap);
}

QIcon programIcon() {
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(20, 40, 90));
    // With no pen the rounded square has no outline; each candle sets its own pen after this.
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRect(0, 0, 32, 32), 6, 6);
    candle(p, 9, 6, 10, 20, 26, Red);
    candle(p, 16, 10, 13, 24, 28, QColor(90, 200, 120));
    candle(p, 23, 4, 7, 15, 19, Red);
    p.end();
    return QIcon(pixmap);
}

// Draws at any size: positions and font sizes scale with w and h. Only the candle wicks' 8-pixel
// ends and the 5-pixel bodies keep a fixed size.
QPixmap splashPicture(QSize size) {
    QPixmap pixmap(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, QColor(12, 24, 60));
    sky.setColorAt(1, QColor(40, 70, 130));
    p.fillRect(pixmap.rect(), sky);

    // A rising series of candles along the lower half, and a Gann fan from its first low.
    const int w = size.width(), h = size.height();
    const int count = 24;
    // Splits the width into count + 2 = 26 slots. Candle i sits at slot i + 1.5, so the first and
    // last candles each leave 1.5 slots of margin.
    const double step = double(w) / (count + 2);
    // The series starts at 82% of the height, and each candle opens at the previous candle's
    // close.
    double close = h * 0.82;
    for (int i = 0; i < count; ++i) {
        const double open = close;
        // The factor i * 7 % 5 cycles 0, 2, 4, 1, 3, which gives -1.2, 0.8, 2.8, -0.2 and 1.8
        // after subtracting 1.2. Each cycle sums to 4.0, so the closes climb on average. For
        // example, at h = 302 the first close moves from 247.64 down to 254.89.
        close = open - h * 0.02 * ((i * 7 % 5) - 1.2);
        const int x = int(step * (i + 1.5));
        // Screen y grows downward, so close < open is a rising candle, drawn red; a falling or
        // flat candle is green.
        const QColor c = close < open ? QColor(230, 80, 80) : QColor(90, 200, 120);
        // The wick reaches 8 pixels beyond each end of the body. The +1 on the body bottom gives a
        // flat candle a one-pixel body.
        candle(p, x, int(std::min(open, close) - 8), int(std::min(open, close)),
               int(std::max(open, close)) + 1, int(std::max(open, close) + 8), c);
    }
    p.setPen(QPen(QColor(240, 200, 80, 170), 1));
    // The fan starts below the first candle, at x = 1.5 slots and 90% of the height.
    const QPointF origin(step * 1.5, h * 0.9);
    // Each line rises by the remaining width times slope * 0.25. Slope 4 therefore rises as far as
    // it runs (45 degrees), and slope 0.25 rises one sixteenth of its run.
    for (double slope : {0.25, 0.5, 1.0, 2.0, 4.0})
        p.drawLine(origin, QPointF(w, origin.y() - (w - origin.x()) * slope * 0.25));

    QFont title = p.font();
    // The title is h / 6 pixels high, centred in a band h / 4 tall that starts at h / 10. The
    // subtitle band of h / 10 sits directly below it.
    title.setPixelSize(h / 6);
    title.setBold(true);
    p.setFont(title);
    p.setPen(Qt::white);
    p.drawText(QRect(0, h / 10, w, h / 4), Qt::AlignCenter, ProductName);
    // The subtitle font is copied from the painter's current font, which is the bold title font,
    // so bold is turned off explicitly.
    QFont sub = p.font();
    sub.setPixelSize(h / 16);
    sub.setBold(false);
    p.setFont(sub);
    p.setPen(QColor(220, 220, 240));
    p.drawText(QRect(0, h / 10 + h / 4, w, h / 10), Qt::AlignCenter, BuildLabel());
    p.end();
    return pixmap;
}

} // namespace shell
