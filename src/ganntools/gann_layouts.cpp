// The square of nine, the matrix and the hexagon, drawn at once.
#include "ganntools/gann_layouts.h"

#include "ganntools/rotated_text.h"
#include "platform/number_text.h"
#include "platform/rounding.h"

#include <array>
#include <cmath>

namespace ganntools {

namespace {

constexpr int Cell = 800;
constexpr int Inset = 30;

int twips(double v) {
    return platform::roundToInt(v);
}

void printCell(platform::Picture& pic, int column, int row, const QString& text) {
    PrintRotated(0, pic, CellFace, 8, Cell * column, Cell * row, text);
}

// The grid, the diagonal boxes and the middle row and column of the square and the matrix, on a picture
// sized for n cells a side. For an even n the middle falls between two rows and columns.
void drawGridFrame(int n, GannPicture& owner, GannChartTarget& target) {
    platform::Picture& pic = owner.picture();
    pic.setFontSize(8);
    const double size = n * Cell + 100;
    sizePicture(owner, target, size, size);
    target.GannCenterX = target.GannCenterY = float(n * Cell / 2.0);
    target.GannRadius = float(n * Cell + 50);
    for (int k = 1; k <= n; ++k) {
        pic.Line(Cell * k, 0, Cell * k, size, LightRed);
        pic.Line(0, Cell * k, size, Cell * k, LightRed);
    }
    auto box = [&](double column, double row, platform::Color colour) {
        pic.FilledBox(Cell * column + Inset, Cell * row + Inset, Cell * column + Cell - Inset,
                      Cell * row + Cell - Inset, colour);
    };
    for (int k = 0; k < n; ++k) {
        box(k, k, LightYellow);
        box(k, n - 1 - k, LightYellow);
    }
    const double mid = (n + 1) / 2.0 - 1;
    for (int k = 0; k < n; ++k) {
        box(k, mid, LightGreen);
        box(mid, k, LightGreen);
    }
}

} // namespace

std::vector<QPoint> squareOfNineOrder(int n) {
    std::vector<QPoint> order;
    if (n < 1)
        return order;
    order.reserve(size_t(n) * size_t(n));
    for (int w = 0; w <= (n + 1) / 2 - 2; ++w) {
        const int last = n - 1 - w;
        for (int c = last; c >= w; --c) // bottom row, right to left
            order.emplace_back(c, last);
        for (int r = n - 2 - w; r >= w + 1; --r) // left column, upwards
            order.emplace_back(w, r);
        for (int c = w; c <= last; ++c) // top row, left to right
            order.emplace_back(c, w);
        for (int r = w + 1; r <= n - 2 - w; ++r) // right column, downwards
            order.emplace_back(last, r);
    }
    const int mid = (n + 1) / 2 - 1;
    order.emplace_back(mid, mid);
    return order;
}

void drawSquareOfNine(int n, GannPicture& owner, GannChartTarget& target, const CellTexts& cells) {
    drawGridFrame(n, owner, target);
    platform::Picture& pic = owner.picture();
    const std::vector<QPoint> order = squareOfNineOrder(n);
    const qint64 last = qint64(order.size()) - 1;
    for (qint64 i = 0; i < last; ++i)
        printCell(pic, order[size_t(i)].x(), order[size_t(i)].y(), cells.cell(last - i));
    printCell(pic, order.back().x(), order.back().y(), cells.squareCentre());
}

void drawMatrix(int n, GannPicture& owner, GannChartTarget& target, const CellTexts& cells) {
    drawGridFrame(n, owner, target);
    platform::Picture& pic = owner.picture();
    qint64 k = 0;
    for (int c = 0; c < n; ++c) {
        for (int r = n - 1; r >= 0; --r)
            printCell(pic, c, r, cells.cell(k++));
    }
}

namespace {

struct Corner {
    float x = 0, y = 0;
};

// The hexagon's corners P1 to P6 for radius r around (cx, cy), P1 at 3 o'clock, clockwise on screen;
// P7 = P1 and P8 = P2 so that the edges and the dotted lines need no wrap.
std::array<Corner, 9> hexagonCorners(double cx, double cy, int r) {
    const double a = ChartPi / 3;
    const double dx = r * std::cos(a), dy = r * std::sin(a);
    std::array<Corner, 9> p;
    p[1] = {float(cx + r), float(cy)};
    p[2] = {float(cx + dx), float(cy + dy)};
    p[3] = {float(cx - dx), float(cy + dy)};
    p[4] = {float(cx - r), float(cy)};
    p[5] = {float(cx - dx), float(cy - dy)};
    p[6] = {float(cx + dx), float(cy - dy)};
    p[7] = p[1];
    p[8] = p[2];
    return p;
}

// Where the numbers of each edge stand: offsets of the inner numbers and of the corner number, and their
// angles.
struct EdgeText {
    int dx, dy, angle;       // inner numbers
    int cx, cy, cornerAngle; // the number on the edge's end corner
};
constexpr std::array<EdgeText, 7> EdgeTexts = {{
    {},
    {-100, -150, -60, 0, 0, -60},
    {-150, 0, 0, 0, 0, 0},
    {0, 150, 60, 0, 0, 60},
    {100, -250, -60, 50, -250, 0},
    {-150, -200, 0, -150, -230, 60},
    {-200, 0, 60, 0, 0, -120},
}};

} // namespace

void drawHexagon(int n, GannPicture& owner, GannChartTarget& target, const CellTexts& cells) {
    platform::Picture& pic = owner.picture();
    const int t = cells.hexagonInner(n);
    pic.setFontSize(11);
    const double size = (n + 1) * 600 + 2.2 * t;
    sizePicture(owner, target, size, size);
    const double cx = target.pictureTwips.width() / 2.0, cy = target.pictureTwips.height() / 2.0;
    PrintRotated(0, pic, CellFace, 8, twips(cx), twips(cy), cells.hexagonCentre());

    const int outer = twips(n * 300 + t);
    const auto p = hexagonCorners(cx, cy, outer);
    for (int k = 1; k <= 12; ++k)
        PrintOnArc(pic, platform::numText(30 * k), twips(cx), twips(cy), outer + 300, 450 - 30 * k);
    for (int i = 1; i <= 6; ++i)
        pic.Line(p[i].x, p[i].y, p[i + 1].x, p[i + 1].y, LightRed);
    pic.setDrawStyle(platform::Dot);
    for (int k = 1; k <= 3; ++k) {
        pic.Line(p[k].x, p[k].y, p[k + 3].x, p[k + 3].y, LightGreen);
        // Through the centre at right angles to an edge pair.
        pic.Line(2.0 * p[k].x - p[k + 1].x, 2.0 * p[k].y - p[k + 1].y, 2.0 * p[k + 3].x - p[k + 4].x,
                 2.0 * p[k + 3].y - p[k + 4].y, LightGreen);
    }
    pic.setDrawStyle(platform::Solid);

    qint64 k = 0;
    for (int w = 0; w < n; ++w) {
        const auto q = hexagonCorners(cx, cy, twips(w * 300 + t));
        const int e = w + 1;
        for (int i = 1; i <= 6; ++i) {
            const EdgeText& place = EdgeTexts[size_t(i)];
            pic.Line(q[i].x, q[i].y, q[i + 1].x, q[i + 1].y, LightCyan);
            for (int j = e - 1; j >= 1; --j) {
                const double x = q[i + 1].x + j * double(q[i].x - q[i + 1].x) / e;
                const double y = q[i + 1].y + j * double(q[i].y - q[i + 1].y) / e;
                PrintRotated(qint16(place.angle), pic, CellFace, 9, twips(x + place.dx), twips(y + place.dy),
                             cells.cell(k++));
            }
            pic.setForeColor(LightRed);
            PrintRotated(qint16(place.cornerAngle), pic, CellFace, 9, twips(q[i + 1].x + place.cx),
                         twips(q[i + 1].y + place.cy), cells.cell(k++));
            pic.setForeColor(Black);
        }
    }
    target.GannCenterX = float(target.pictureTwips.height() / 2.0);
    target.GannCenterY = float(target.pictureTwips.width() / 2.0);
    target.GannRadius = float((n - 1) * 300 + t);
}

} // namespace ganntools
