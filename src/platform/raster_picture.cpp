// The raster picture: QPainter into a persistent RGB image and a transparent transient layer over it.
//
// What each layer holds: its image; its painter, open from the first primitive until the images are read
// (a flush); the pen and font last set on that painter; and the image's pixels while the painter is open.
// The transient layer is made when first drawn on.
//
// Direct writes. Most of a chart is solid one-pixel strokes, and the painter's cost per call is many times
// theirs, so such lines, boxes and points are written straight into the pixels, exactly as the painter
// sets them (held by the pixel tests against the painter picture): lines along an axis and boxes as filled
// rectangles (Layer::fill), other lines with both ends in the image by Layer::line, the painter's own walk.
// Everything else goes through the painter. Both write into the same pixels at once, in drawing order, so
// any mix of them stacks as the painter alone would.
//
// Two savings where a chart has many bars to a pixel column, each measured to earn its place in the full
// redraw: strokes handed over together that fall in one column are drawn from the last one back, passing
// over those that later ones cover (columnRun); a polyline's points in one column become one vertical
// stroke (polyline_columns.h), and a slot polyline finds a column's last point from the spacing.
//
// The change rule: no pixel of either layer is set unless drawn() has first noted a rectangle that covers
// it. The screen repaints only the changes (takeChanges), and the transient layer is cleared only where it
// was drawn on, so a pixel set outside what drawn() noted shows stale until something else repaints there,
// or outlives the transient layer's clear. So every drawing entry calls layer(), which opens the painter
// and notes nothing; then drawn() with the pixels it may touch, or drawnEverywhere() where it cannot tell
// (keepsDrawn() spares working that out once everything is noted anyway); then sets pixels. Clears and a
// resize note their own changes. Positions become pixel coordinates through the picture's one conversion
// (axisX, axisY); lines, boxes, points and polylines are then snapped to whole pixels by nearestPixel,
// while circles and text are placed at the unsnapped coordinates.
//
// The device pixel ratio. Everything above is in logical pixels; the images are of the device's size with
// its ratio set, so that the painter draws in logical pixels at the device's resolution. At ratio 1 the two
// grids are one. At another ratio the painter strokes a one-pixel line as a band one logical pixel wide
// centred on it, so that the edges of a solid stroke along an axis (a line's sides and flat ends, a box's
// fill and outline, a point) lie on half pixels, and each becomes the device pixel edge nearest to it
// (DeviceEdges). At a ratio of whole eighths that rule is exact, except for an edge that falls on a device
// pixel's centre, where the painter's own arithmetic decides: such strokes are written straight as device
// rectangles unless one of their edges falls there (never at an even ratio), and the painter draws the rest,
// other lines, and everything at other ratios. A fill's edges it rounds alike wherever they fall. Strokes of
// one column are not gathered there: a line and a fill of one column cover different device columns; a
// polyline's columns are only at an even ratio, where none of its edges can fall on a centre.
#include "raster_picture.h"

#include "ellipse_arcs.h"
#include "polyline_columns.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>
#include <optional>
#include <vector>

namespace platform {

QColor toQColor(Color c) {
    return QColor(colorRed(c), colorGreen(c), colorBlue(c));
}

Color fromQColor(const QColor& c) {
    const QColor rgb = c.toRgb();
    return rgbColor(rgb.red(), rgb.green(), rgb.blue());
}

namespace {

// 96 dots per inch, so that a font's point size gives the pixel size the programs were laid out with.
constexpr int DotsPerMeter = 3780;
// Coordinates are cut to the image plus this margin: the raster engine's fixed point would overflow on the
// far ends of a line through an extreme price.
constexpr double Margin = 4096;
// Curves with a radius beyond this many pixels are drawn as the stretches of them the image shows, as
// polylines that stray from the curve by at most the tolerance.
constexpr double LargeRadius = 1024;
constexpr double ArcTolerance = 0.2;
// A picture this large at a device ratio is made at ratio 1 instead: a number chart of the largest size the
// programs allow would need gigabytes at four times the pixels.
constexpr qint64 MaxScaledPixels = qint64(1) << 28;

// The pixel value of an opaque colour, the same in both image formats.
quint32 pixelOf(Color c) {
    return 0xff000000u | quint32(colorRed(c)) << 16 | quint32(colorGreen(c)) << 8 | quint32(colorBlue(c));
}

// The device pixels across a logical length: a part of a pixel counts whole. 0 beyond what an image holds.
int devicePixels(int logical, double ratio) {
    const double pixels = std::ceil(double(logical) * ratio - 1e-6);
    return pixels > 0 && pixels < double(std::numeric_limits<int>::max()) ? int(pixels) : 0;
}

// An image of w x h logical pixels at the ratio. Its resolution stays 96 dots per inch whatever the ratio:
// fonts take their logical size from it, and the painter scales them with everything else.
QImage makeImage(int w, int h, QImage::Format format, double ratio) {
    if (w <= 0 || h <= 0)
        return {};
    const int dw = devicePixels(w, ratio), dh = devicePixels(h, ratio);
    if (dw <= 0 || dh <= 0 || (ratio != 1 && qint64(dw) * dh > MaxScaledPixels))
        return {};
    QImage image(dw, dh, format);
    if (!image.isNull()) {
        image.setDotsPerMeterX(DotsPerMeter);
        image.setDotsPerMeterY(DotsPerMeter);
        image.setDevicePixelRatio(ratio);
    }
    return image;
}

// Where the painter puts an edge of a solid stroke along an axis, at a ratio of `eighths` / 8: the edge's
// logical position, given in half pixels (a line's sides lie half a pixel from its pixel, its ends and a
// fill's edges on whole pixels), times the ratio, to the nearest device pixel edge, halves up. In integers,
// so that it holds to the pixel.
struct DeviceEdges {
    long long eighths = 8;
    long long operator()(long long halfPixels) const { return (eighths * halfPixels + 8) >> 4; }
    // Whether the edge falls on a device pixel's centre, where the painter's arithmetic decides.
    bool onCentre(long long halfPixels) const { return ((eighths * halfPixels) & 15) == 8; }
    bool onCentre(long long a, long long b, long long c, long long d) const {
        return onCentre(a) || onCentre(b) || onCentre(c) || onCentre(d);
    }
};

// Liang-Barsky: the part of the segment inside the rectangle, if any. An end inside stays exactly where it
// is, so that it snaps to the pixel it snaps to uncut.
bool clipSegment(double& x1, double& y1, double& x2, double& y2, const QRectF& r) {
    double t0 = 0, t1 = 1;
    const double dx = x2 - x1, dy = y2 - y1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 - r.left(), r.right() - x1, y1 - r.top(), r.bottom() - y1};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    const double ox = x1, oy = y1;
    if (t0 > 0) {
        x1 = ox + t0 * dx;
        y1 = oy + t0 * dy;
    }
    if (t1 < 1) {
        x2 = ox + t1 * dx;
        y2 = oy + t1 * dy;
    }
    return true;
}

// A few pixel rectangles of an image, or all of it: where the transient layer was drawn on, or what changed
// since the changes were last taken. A rectangle joins the last one kept where their union is not much
// larger than the two (the rows of a profile, a label's pieces), and past MaxRects every new one joins it.
struct PixelRects {
    static constexpr size_t MaxRects = 64;
    std::vector<QRect> rects;
    bool all = false;

    void add(const QRect& r) {
        if (all || r.isEmpty())
            return;
        if (!rects.empty()) {
            QRect& last = rects.back();
            const QRect joined = last | r;
            if (rects.size() >= MaxRects || area(joined) <= 2 * (area(last) + area(r))) {
                last = joined;
                return;
            }
        }
        rects.push_back(r);
    }
    bool empty() const { return !all && rects.empty(); }
    void clear() {
        rects.clear();
        all = false;
    }
    static qint64 area(const QRect& r) { return qint64(r.width()) * r.height(); }
};

bool finiteStroke(const Stroke& s) {
    return std::isfinite(s.x1) && std::isfinite(s.y1) && std::isfinite(s.x2) && std::isfinite(s.y2);
}

// A segment in user units as the pixel line the painter draws: cut to the image of w x h pixels and its
// margin, ends snapped to pixels. False when nothing of it is near the image.
bool pixelLine(const PixelAxis& across, const PixelAxis& down, double w, double h, double x1, double y1,
               double x2, double y2, QLine& out) {
    double a = across(x1), b = down(y1), c = across(x2), e = down(y2);
    // Inside, both ends stay as they are; else the part near the image.
    const auto near = [](double v, double far) { return v >= -Margin && v <= far + Margin; };
    if (!(near(a, w) && near(c, w) && near(b, h) && near(e, h)) &&
        !clipSegment(a, b, c, e, QRectF(-Margin, -Margin, w + 2 * Margin, h + 2 * Margin)))
        return false;
    out = QLine(int(nearestPixel(a)), int(nearestPixel(b)), int(nearestPixel(c)), int(nearestPixel(e)));
    return true;
}

} // namespace

QPen toQPen(Color color, int style, int width) {
    QPen pen(toQColor(color));
    pen.setWidth(width);
    if (style == Transparent) {
        pen.setStyle(Qt::NoPen);
        return pen;
    }
    if (width > 1) {
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        return pen;
    }
    // Square corners as the window system draws them; a box of no width or height stays the line it is
    // (an ordinary miter would spike out of it). At ratio 1 the painter uses neither.
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::SvgMiterJoin);
    switch (style) {
    case Dash:
        pen.setDashPattern({18, 6});
        break;
    case Dot:
        pen.setDashPattern({3, 3});
        break;
    case DashDot:
        pen.setDashPattern({9, 6, 3, 6});
        break;
    case DashDotDot:
        pen.setDashPattern({9, 3, 3, 3, 3, 3});
        break;
    default:
        break;
    }
    return pen;
}

struct RasterPicture::Impl {
    // The pen and font a painter holds now, so that a run of primitives in one pen sets it once.
    struct PenKey {
        Color color = -1;
        int style = -1;
        int width = -1;
        bool operator==(const PenKey&) const = default;
    };

    struct Layer {
        QImage image;
        QPainter painter;
        PenKey pen;
        quint64 fontId = 0;    // the font last set on the painter
        uchar* bits = nullptr; // the image's pixels while the painter is open
        qsizetype bytesPerLine = 0;
        long long width = 0, height = 0;

        // Opens the painter; false when the image cannot be painted on.
        bool open() {
            if (painter.isActive())
                return true;
            if (image.isNull() || !painter.begin(&image))
                return false;
            pen = PenKey{};
            fontId = 0;
            // Beginning has made the image's pixels its own; the painter draws into these same bytes.
            bits = image.bits();
            bytesPerLine = image.bytesPerLine();
            width = image.width();
            height = image.height();
            return true;
        }
        void end() {
            if (painter.isActive())
                painter.end();
            bits = nullptr;
        }
        void clear(const QColor& colour) {
            image.fill(colour);
            if (painter.isActive())
                bits = image.bits();
        }
        quint32* row(long long y) const { return reinterpret_cast<quint32*>(bits + y * bytesPerLine); }

        // Sets the device pixels of columns x1 up to x2 and rows y1 up to y2 (x2 and y2 left out) that lie in
        // the image.
        void fillDevice(long long x1, long long y1, long long x2, long long y2, quint32 pixel) {
            x1 = std::max(x1, 0LL);
            y1 = std::max(y1, 0LL);
            x2 = std::min(x2, width);
            y2 = std::min(y2, height);
            for (long long y = y1; y < y2 && x1 < x2; ++y)
                std::fill(row(y) + x1, row(y) + x2, pixel);
        }

        // At ratio 1: sets the pixels of columns x1..x2 and rows y1..y2 (inclusive) that lie in the image.
        void fill(long long x1, long long y1, long long x2, long long y2, quint32 pixel) {
            x1 = std::max(x1, 0LL);
            y1 = std::max(y1, 0LL);
            x2 = std::min(x2, width - 1);
            y2 = std::min(y2, height - 1);
            if (x1 == x2) { // a column, the most common stroke of a chart
                for (long long y = y1; y <= y2; ++y)
                    row(y)[x1] = pixel;
                return;
            }
            for (long long y = y1; y <= y2 && x1 < x2; ++y)
                std::fill(row(y) + x1, row(y) + x2 + 1, pixel);
        }

        // At ratio 1: sets the pixels of a solid one-pixel line where it knows those the painter sets, and
        // says whether it did. Along an axis: from the smaller end up to but not including the larger (one
        // pixel for a line of no length), cut to the image. Any other line with both ends in the image:
        // walked along its longer axis from the smaller end up to but not including the larger, one pixel a
        // step, the other coordinate in 16.16 fixed point stepping by the slope (rounded toward zero) from
        // half a step in where the slope is positive: the painter's own walk for whole-pixel ends.
        bool line(const QLine& l, quint32 pixel) {
            long long x1 = l.x1(), y1 = l.y1(), x2 = l.x2(), y2 = l.y2();
            if (x1 == x2 && y1 == y2) {
                fill(x1, y1, x1, y1, pixel);
                return true;
            }
            if (x1 == x2) {
                fill(x1, std::min(y1, y2), x1, std::max(y1, y2) - 1, pixel);
                return true;
            }
            if (y1 == y2) {
                fill(std::min(x1, x2), y1, std::max(x1, x2) - 1, y1, pixel);
                return true;
            }
            if (std::min(x1, x2) < 0 || std::max(x1, x2) >= width || std::min(y1, y2) < 0 ||
                std::max(y1, y2) >= height)
                return false;
            const long long dx = x2 > x1 ? x2 - x1 : x1 - x2, dy = y2 > y1 ? y2 - y1 : y1 - y2;
            if (dx < dy) {
                if (y1 > y2) {
                    std::swap(x1, x2);
                    std::swap(y1, y2);
                }
                const long long inc = (x2 - x1) * 65536 / (y2 - y1);
                long long x = x1 * 65536 + (inc > 0 ? (32 * inc) >> 6 : 0);
                for (long long y = y1; y < y2; ++y, x += inc)
                    row(y)[x >> 16] = pixel;
            } else {
                if (x1 > x2) {
                    std::swap(x1, x2);
                    std::swap(y1, y2);
                }
                const long long inc = (y2 - y1) * 65536 / (x2 - x1);
                long long y = y1 * 65536 + (inc > 0 ? (32 * inc) >> 6 : 0);
                for (long long x = x1; x < x2; ++x, y += inc)
                    row(y >> 16)[x] = pixel;
            }
            return true;
        }
    };

    Layer persistent;
    Layer transient;
    int width = 0, height = 0; // of both images in logical pixels, read on every primitive
    double ratio = 1;          // device pixels per logical pixel
    double wantedRatio = 1;    // the ratio asked for: the images are remade at it on a resize
    bool scaled = false;       // ratio is not 1
    bool eighths = true;       // solid strokes along an axis may be written straight (ratio of whole eighths)
    bool even = true;          // and always are (ratio 1 or even): a polyline is drawn by its columns
    DeviceEdges edge;

    void setRatio(double r) {
        ratio = r;
        scaled = r != 1;
        eighths = r * 8 == std::floor(r * 8) && r >= 0.125 && r <= 32;
        even = r == 1 || (r >= 2 && r == 2 * std::floor(r / 2));
        edge.eighths = eighths ? (long long)(r * 8) : 8;
    }
    // The device pixels of a rectangle of logical pixels, every one that any of them touches.
    QRect deviceRect(const QRect& r) const {
        if (!scaled)
            return r;
        const int left = int(std::floor(r.left() * ratio)), top = int(std::floor(r.top() * ratio));
        const int right = int(std::ceil((r.right() + 1) * ratio)),
                  bottom = int(std::ceil((r.bottom() + 1) * ratio));
        return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
    }

    // The device rectangles the painter fills at a ratio of whole eighths, for solid one-pixel strokes given
    // by their pixels; false, having set nothing, where an edge falls on a device pixel's centre. A line
    // along an axis from (x1, y1) to (x2, y2): the band one pixel wide centred on it, between its ends;
    // nothing for a line of no length.
    bool axisLine(Layer& layer, long long x1, long long y1, long long x2, long long y2, quint32 pixel) const {
        if (x1 == x2 && y1 == y2)
            return true;
        long long left, top, right, bottom; // in half pixels
        if (x1 == x2) {
            left = 2 * x1 - 1, right = 2 * x1 + 1;
            top = 2 * std::min(y1, y2), bottom = 2 * std::max(y1, y2);
        } else {
            left = 2 * std::min(x1, x2), right = 2 * std::max(x1, x2);
            top = 2 * y1 - 1, bottom = 2 * y1 + 1;
        }
        if (edge.onCentre(left, top, right, bottom))
            return false;
        layer.fillDevice(edge(left), edge(top), edge(right), edge(bottom), pixel);
        return true;
    }
    // A filled box: the cells of columns l..r and rows t..b, both corners included. The painter rounds a
    // fill's edges alike wherever they fall.
    void cells(Layer& layer, long long l, long long t, long long r, long long b, quint32 pixel) const {
        layer.fillDevice(edge(2 * l), edge(2 * t), edge(2 * r + 2), edge(2 * b + 2), pixel);
    }
    // A box's outline with l <= r and t <= b: the four bands one pixel wide centred on its edges; a box of no
    // width or no height is the line between its corners.
    bool outline(Layer& layer, long long l, long long t, long long r, long long b, quint32 pixel) const {
        if (l == r || t == b)
            return axisLine(layer, l, t, r, b, pixel);
        if (edge.onCentre(2 * l - 1, 2 * l + 1, 2 * r - 1, 2 * r + 1) ||
            edge.onCentre(2 * t - 1, 2 * t + 1, 2 * b - 1, 2 * b + 1))
            return false;
        layer.fillDevice(edge(2 * l - 1), edge(2 * t - 1), edge(2 * r + 1), edge(2 * t + 1), pixel);
        layer.fillDevice(edge(2 * l - 1), edge(2 * b - 1), edge(2 * r + 1), edge(2 * b + 1), pixel);
        layer.fillDevice(edge(2 * l - 1), edge(2 * t + 1), edge(2 * l + 1), edge(2 * b - 1), pixel);
        layer.fillDevice(edge(2 * r - 1), edge(2 * t + 1), edge(2 * r + 1), edge(2 * b - 1), pixel);
        return true;
    }
    // A point: the square one pixel wide centred on it.
    bool dot(Layer& layer, long long x, long long y, quint32 pixel) const {
        if (edge.onCentre(2 * x - 1, 2 * x + 1, 2 * y - 1, 2 * y + 1))
            return false;
        layer.fillDevice(edge(2 * x - 1), edge(2 * y - 1), edge(2 * x + 1), edge(2 * y + 1), pixel);
        return true;
    }
    bool transientUsed = false;
    // The pixels drawn on the transient layer since it was last cleared: a mouse move clears and redraws
    // that layer, and a cross-hair or a label covers a sliver of it.
    PixelRects transientDrawn;
    // The pixels either layer changed since the changes were last taken, and who hears of the first.
    PixelRects changes;
    std::function<void()> listener;

    void endPainting() const {
        auto* self = const_cast<Impl*>(this);
        self->persistent.end();
        self->transient.end();
    }

    void usePen(Layer& layer, const Pen& pen) {
        const PenKey key{pen.color & 0xffffff, pen.style, pen.width};
        if (key == layer.pen)
            return;
        layer.pen = key;
        layer.painter.setPen(toQPen(pen.color, pen.style, pen.width));
    }

    // A line in pixels: written where its pixels are known, else drawn by the painter.
    void line(Layer& layer, const QLine& l, const Pen& pen) {
        if (solidOnePixel(pen)) {
            if (!scaled) {
                if (layer.line(l, pixelOf(pen.color)))
                    return;
            } else if (eighths && (l.x1() == l.x2() || l.y1() == l.y2()) &&
                       axisLine(layer, l.x1(), l.y1(), l.x2(), l.y2(), pixelOf(pen.color))) {
                return;
            }
        }
        usePen(layer, pen);
        layer.painter.drawLine(l);
    }
    struct PolylinePieces;
    std::vector<QLine> joins; // a polyline's joins for the painter, kept between polylines
    // Draws the n strokes of one pixel column x inside the image, solid and one pixel wide; false, having
    // drawn nothing, when one of them needs the painter.
    bool columnRun(Layer& layer, const PixelAxis& down, const Stroke* run, qsizetype n, long long x,
                   bool onPersistent);
    struct Span {
        long long top, bottom;
        quint32 pixel;
    };
    std::vector<Span> runSpans;
    // A box whose corners are whole pixels at most the margin beyond the image.
    void boxPixels(Layer& layer, long long l, long long t, long long r, long long b, const Pen& pen,
                   bool filled);
    // A box in user units: its corners snapped and held to the image and its margin, noted and drawn.
    void box(Layer& layer, const PixelAxis& across, const PixelAxis& down, double x1, double y1, double x2,
             double y2, const Pen& pen, bool filled, bool onPersistent) {
        constexpr long long M = (long long)Margin;
        auto held = [](long long v, long long far) { return std::clamp(v, -M, far + M); };
        const long long c1 = nearestPixel(across(x1)), c2 = nearestPixel(across(x2));
        const long long r1 = nearestPixel(down(y1)), r2 = nearestPixel(down(y2));
        const long long left = held(std::min(c1, c2), width), right = held(std::max(c1, c2), width);
        const long long top = held(std::min(r1, r2), height), bottom = held(std::max(r1, r2), height);
        drawn(onPersistent, double(left), double(top), double(right), double(bottom), pen.width + 2);
        boxPixels(layer, left, top, right, bottom, pen, filled);
    }

    // Notes a change of the pixels in r, or of all of them.
    void changed(const QRect& r) {
        const bool first = changes.empty();
        changes.add(r);
        if (first && !changes.empty() && listener)
            listener();
    }
    void changedEverywhere() {
        const bool first = changes.empty();
        changes.all = true;
        if (first && listener)
            listener();
    }

    // Fonts with their metrics, made when first needed (fonts need the GUI app). A few are kept, so that
    // text that switches between fonts (a number chart prints each cell in a face of its own and measures
    // in the picture's) makes no font twice.
    struct FontEntry {
        QString name;
        double size = -1;
        bool bold = false;
        QFont font;
        std::optional<QFontMetricsF> metrics;
        quint64 id = 0; // 0: an empty slot
        // Widths of texts measured in this font: a chart measures the same labels again and again, and
        // shaping a text costs microseconds.
        mutable QHash<QString, double> widths;
    };
    mutable std::array<FontEntry, 4> fonts;
    mutable int currentFont = -1;
    mutable int nextFontSlot = 0;
    mutable quint64 lastFontId = 0;

    const FontEntry& ensureFont(const QString& name, double size, bool bold) const {
        auto matches = [&](const FontEntry& e) {
            return e.id != 0 && e.size == size && e.bold == bold && e.name == name;
        };
        if (currentFont >= 0 && matches(fonts[size_t(currentFont)]))
            return fonts[size_t(currentFont)];
        for (size_t i = 0; i < fonts.size(); ++i) {
            if (matches(fonts[i])) {
                currentFont = int(i);
                return fonts[i];
            }
        }
        currentFont = nextFontSlot;
        nextFontSlot = (nextFontSlot + 1) % int(fonts.size());
        FontEntry& e = fonts[size_t(currentFont)];
        QFont f(name);
        f.setPointSizeF(size > 0 ? size : 9);
        f.setBold(bold);
        e.name = name;
        e.size = size;
        e.bold = bold;
        e.font = f;
        e.id = ++lastFontId;
        // Metrics of the image, so that points become the same pixels the text is drawn with.
        QImage& device = const_cast<QImage&>(persistent.image);
        e.metrics.emplace(f, device.isNull() ? nullptr : &device);
        e.widths.clear();
        return e;
    }
    // The paint device changed: metrics are made afresh.
    void dropFonts() {
        for (FontEntry& e : fonts)
            e = FontEntry{};
        currentFont = -1;
    }

    // The transient layer is made on its first use: many pictures never draw on it.
    void makeTransient() {
        if (!transient.image.isNull() || persistent.image.isNull())
            return;
        transient.image = makeImage(width, height, QImage::Format_ARGB32_Premultiplied, ratio);
        if (!transient.image.isNull())
            transient.image.fill(Qt::transparent);
    }

    // The layer to draw on, its painter open; null when there is nothing to draw on.
    Layer* layer(bool onPersistent) {
        Layer& l = onPersistent ? persistent : transient;
        if (!onPersistent)
            makeTransient();
        if (!l.open())
            return nullptr;
        if (!onPersistent)
            transientUsed = true;
        return &l;
    }

    // Notes pixels about to be drawn: the rectangle from (x1, y1) to (x2, y2) in pixels, widened by `pad`
    // on each side for the pen, antialiased edges and glyph overhang.
    void drawn(bool onPersistent, double x1, double y1, double x2, double y2, double pad) {
        if (!keepsDrawn(onPersistent))
            return;
        const double left = std::min(x1, x2) - pad, right = std::max(x1, x2) + pad;
        const double top = std::min(y1, y2) - pad, bottom = std::max(y1, y2) + pad;
        if (!(left <= right && top <= bottom)) {
            drawnEverywhere(onPersistent); // a position that is no number
            return;
        }
        const auto clamp = [](double v, int lo, int hi) {
            return int(std::clamp(std::floor(v), double(lo), double(hi)));
        };
        const QRect r(QPoint(clamp(left, -1, width), clamp(top, -1, height)),
                      QPoint(clamp(right, -1, width), clamp(bottom, -1, height)));
        const QRect inside = r.intersected(QRect(0, 0, width, height));
        if (!onPersistent)
            transientDrawn.add(inside);
        changed(inside);
    }
    void drawnEverywhere(bool onPersistent) {
        if (!onPersistent)
            transientDrawn.all = true;
        changedEverywhere();
    }
    // Whether drawn() keeps what it is told: a primitive that must compute its extent first asks.
    bool keepsDrawn(bool onPersistent) const {
        return !changes.all || (!onPersistent && !transientDrawn.all);
    }

    // Clears the transient layer: only the rectangles drawn on, while they are few and small.
    void clearTransient() {
        Layer& l = transient;
        if (!l.image.isNull()) {
            qint64 area = 0;
            for (const QRect& r : transientDrawn.rects)
                area += PixelRects::area(r);
            if (transientDrawn.all || area * 2 > qint64(width) * height) {
                l.clear(Qt::transparent);
                changedEverywhere();
            } else {
                uchar* bits = l.image.bits();
                const qsizetype bytesPerLine = l.image.bytesPerLine();
                const QRect device = l.image.rect();
                for (const QRect& r : transientDrawn.rects) {
                    const QRect d = deviceRect(r).intersected(device);
                    for (int y = d.top(); y <= d.bottom(); ++y)
                        std::fill_n(reinterpret_cast<quint32*>(bits + y * bytesPerLine) + d.left(), d.width(),
                                    0u);
                    changed(r);
                }
                if (l.painter.isActive())
                    l.bits = l.image.bits();
            }
        }
        transientDrawn.clear();
    }
};

RasterPicture::RasterPicture(int pixelWidth, int pixelHeight, double devicePixelRatio)
    : d(std::make_unique<Impl>()) {
    d->wantedRatio = devicePixelRatio >= 0.125 && devicePixelRatio <= 32 ? devicePixelRatio : 1;
    makeImages(pixelWidth, pixelHeight, d->wantedRatio, false);
}

// Makes the persistent image anew at the size and ratio (at ratio 1 when it cannot be made at this one),
// holding what the old one held: pixel for pixel when the ratio stays, else stretched to the new size.
void RasterPicture::makeImages(int pixelWidth, int pixelHeight, double ratio, bool keep) {
    d->endPainting();
    QImage persistent = makeImage(pixelWidth, pixelHeight, QImage::Format_RGB32, ratio);
    if (persistent.isNull() && ratio != 1) {
        ratio = 1;
        persistent = makeImage(pixelWidth, pixelHeight, QImage::Format_RGB32, ratio);
    }
    const QImage& old = d->persistent.image;
    if (!persistent.isNull()) {
        persistent.fill(toQColor(BackColor()));
        if (keep && !old.isNull() && ratio == d->ratio) {
            const int w = std::min(persistent.width(), old.width()),
                      h = std::min(persistent.height(), old.height());
            for (int y = 0; y < h; ++y)
                std::memcpy(persistent.scanLine(y), old.constScanLine(y), size_t(w) * 4);
        } else if (keep && !old.isNull()) {
            QPainter p(&persistent);
            p.drawImage(
                QRectF(0, 0, old.deviceIndependentSize().width(), old.deviceIndependentSize().height()), old);
        }
    }
    d->persistent.image = persistent;
    d->transient.image = QImage();
    d->transientDrawn.clear();
    d->transientUsed = false;
    d->setRatio(persistent.isNull() ? 1 : ratio);
    d->width = persistent.isNull() ? 0 : pixelWidth;
    d->height = persistent.isNull() ? 0 : pixelHeight;
    d->dropFonts();
}

RasterPicture::~RasterPicture() {
    d->endPainting();
}

int RasterPicture::pixelWidth() const {
    return d->width;
}
int RasterPicture::pixelHeight() const {
    return d->height;
}

void RasterPicture::resize(int pixelWidth, int pixelHeight) {
    if (pixelWidth == this->pixelWidth() && pixelHeight == this->pixelHeight())
        return;
    makeImages(pixelWidth, pixelHeight, d->wantedRatio, true);
    d->changedEverywhere();
}

void RasterPicture::setDevicePixelRatio(double ratio) {
    if (!(ratio >= 0.125 && ratio <= 32)) // also NaN
        ratio = 1;
    if (ratio == d->wantedRatio)
        return;
    d->wantedRatio = ratio;
    makeImages(d->width, d->height, ratio, true);
    d->changedEverywhere();
}

double RasterPicture::devicePixelRatio() const {
    return d->ratio;
}

void RasterPicture::flush() const {
    d->endPainting();
}

const QImage& RasterPicture::persistentImage() const {
    flush();
    return d->persistent.image;
}

const QImage& RasterPicture::transientImage() const {
    flush();
    d->makeTransient();
    return d->transient.image;
}

bool RasterPicture::hasTransient() const {
    return d->transientUsed;
}

QImage RasterPicture::composed() const {
    flush();
    QImage image = d->persistent.image.copy();
    if (d->transientUsed && !image.isNull()) {
        // Device pixel over device pixel, at any ratio: both seen at ratio 1, the layer through its own bits.
        const QImage& layer = d->transient.image;
        const QImage over(layer.constBits(), layer.width(), layer.height(), layer.bytesPerLine(),
                          layer.format());
        image.setDevicePixelRatio(1);
        {
            QPainter p(&image);
            p.drawImage(0, 0, over);
        }
        image.setDevicePixelRatio(d->ratio);
    }
    return image;
}

void RasterPicture::setChangeListener(std::function<void()> listener) {
    d->listener = std::move(listener);
}

QRegion RasterPicture::takeChanges() {
    QRegion region;
    if (d->changes.all)
        region = QRegion(0, 0, d->width, d->height);
    else
        for (const QRect& r : d->changes.rects)
            region += r;
    d->changes.clear();
    return region;
}

void RasterPicture::compose(QPainter& painter, const QRegion& region) const {
    flush();
    for (const QRect& r : region) {
        if (!d->scaled) {
            painter.drawImage(r.topLeft(), d->persistent.image, r);
            if (d->transientUsed)
                painter.drawImage(r.topLeft(), d->transient.image, r);
            continue;
        }
        // The device pixels under r, widened to whole ones, onto the same place.
        const QRectF source = d->deviceRect(r).intersected(d->persistent.image.rect());
        const QRectF target(source.topLeft() / d->ratio, source.size() / d->ratio);
        painter.drawImage(target, d->persistent.image, source);
        if (d->transientUsed)
            painter.drawImage(target, d->transient.image, source);
    }
}

void RasterPicture::drawLine(double x1, double y1, double x2, double y2, const Pen& pen, bool persistent) {
    Impl::Layer* layer = d->layer(persistent);
    QLine l;
    if (!layer || !pixelLine(axisX(), axisY(), d->width, d->height, x1, y1, x2, y2, l))
        return;
    d->drawn(persistent, l.x1(), l.y1(), l.x2(), l.y2(), pen.width + 2);
    d->line(*layer, l, pen);
}

void RasterPicture::drawBox(double x1, double y1, double x2, double y2, const Pen& pen, bool filled,
                            bool persistent) {
    if (Impl::Layer* layer = d->layer(persistent))
        d->box(*layer, axisX(), axisY(), x1, y1, x2, y2, pen, filled, persistent);
}

void RasterPicture::Impl::boxPixels(Layer& layer, long long l, long long t, long long r, long long b,
                                    const Pen& pen, bool filled) {
    const quint32 pixel = pixelOf(pen.color);
    if (filled && pen.width <= 1) {
        if (!scaled)
            layer.fill(l, t, r, b, pixel); // both corners are inside the filled area
        else if (eighths)
            cells(layer, l, t, r, b, pixel);
        else // the cells between the corners, both included
            layer.painter.fillRect(QRect(int(l), int(t), int(r - l + 1), int(b - t + 1)),
                                   toQColor(pen.color));
        return;
    }
    // The outline the painter draws when the box reaches at most a pixel beyond the image. At ratio 1: both
    // corners' rows and columns, ends included, and nothing for a box of no size. Farther out, where the
    // painter leaves some corners out, it draws.
    if (!filled && solidOnePixel(pen) && l >= -1 && t >= -1 && r <= width && b <= height) {
        if (scaled) {
            if (eighths && outline(layer, l, t, r, b, pixel))
                return;
        } else if (l == r && t == b) {
            return;
        } else if (l == r || t == b || r == l + 1) {
            layer.fill(l, t, r, b, pixel); // its four edges cover it
            return;
        } else {
            layer.fill(l, t, r, t, pixel);
            layer.fill(l, b, r, b, pixel);
            layer.fill(l, t + 1, l, b - 1, pixel);
            layer.fill(r, t + 1, r, b - 1, pixel);
            return;
        }
    }
    QPainter* p = &layer.painter;
    usePen(layer, Pen{pen.color, filled ? int(Solid) : pen.style, pen.width});
    const QRect rect(int(l), int(t), int(r - l), int(b - t));
    if (filled) {
        p->setBrush(QBrush(toQColor(pen.color)));
        p->drawRect(rect);
        p->setBrush(Qt::NoBrush);
    } else {
        p->drawRect(rect);
    }
}

void RasterPicture::drawStrokes(const Stroke* strokes, qsizetype count, int style, int width,
                                bool persistent) {
    Impl::Layer* layer = d->layer(persistent);
    if (!layer)
        return;
    const PixelAxis across = axisX(), down = axisY();
    const bool byColumns = solidOnePixel(Pen{0, style, width}) && !d->scaled;
    auto one = [&](const Stroke& s) {
        const Pen pen{s.color, style, width};
        if (s.kind != StrokeKind::Line) {
            d->box(*layer, across, down, s.x1, s.y1, s.x2, s.y2, pen, s.kind == StrokeKind::FilledBox,
                   persistent);
            return;
        }
        QLine l;
        if (!pixelLine(across, down, d->width, d->height, s.x1, s.y1, s.x2, s.y2, l))
            return;
        d->drawn(persistent, l.x1(), l.y1(), l.x2(), l.y2(), width + 2);
        d->line(*layer, l, pen);
    };
    for (qsizetype i = 0; i < count;) {
        const Stroke& s = strokes[i];
        if (!finiteStroke(s)) {
            ++i;
            continue;
        }
        const long long x = nearestPixel(across(s.x1));
        if (!byColumns || x < 0 || x >= d->width || nearestPixel(across(s.x2)) != x) {
            one(strokes[i++]);
            continue;
        }
        // The strokes that follow in the same pixel column (bars narrower than a pixel) go together; one that
        // is no number draws nothing, there as anywhere.
        auto inColumn = [&](const Stroke& t) {
            return !finiteStroke(t) || (nearestPixel(across(t.x1)) == x && nearestPixel(across(t.x2)) == x);
        };
        qsizetype j = i + 1;
        while (j < count && inColumn(strokes[j]))
            ++j;
        if (!d->columnRun(*layer, down, strokes + i, j - i, x, persistent)) {
            for (; i < j; ++i)
                if (finiteStroke(strokes[i]))
                    one(strokes[i]);
        }
        i = j;
    }
}

bool RasterPicture::Impl::columnRun(Layer& layer, const PixelAxis& down, const Stroke* run, qsizetype n,
                                    long long x, bool onPersistent) {
    // From the last stroke back. The rows lo..hi are covered by later strokes; every value between uLo and
    // uHi lies on one of those rows (rows follow values in order), so a stroke with both ends there changes
    // nothing and is passed over unconverted.
    if (runSpans.size() < size_t(n))
        runSpans.resize(size_t(n));
    Span* const kept = runSpans.data();
    size_t keptCount = 0;
    long long lo = 1, hi = 0; // none yet
    double uLo = INFINITY, uHi = -INFINITY;
    for (qsizetype k = n; k-- > 0;) {
        const Stroke& s = run[k];
        if ((s.y1 >= uLo && s.y1 <= uHi && s.y2 >= uLo && s.y2 <= uHi) || !finiteStroke(s))
            continue;
        const long long r1 = nearestPixel(down(s.y1)), r2 = nearestPixel(down(s.y2));
        long long top = std::min(r1, r2), bottom = std::max(r1, r2);
        if (s.kind == StrokeKind::Line) {
            bottom -= bottom > top; // the larger end is left out, unless it is the only pixel
        } else if (s.kind == StrokeKind::Box) {
            if (top < -1 || bottom > height)
                return false; // the painter's outline, corners far out
            if (top == bottom)
                continue; // an outline of no size
        }
        top = std::max(top, 0LL);
        bottom = std::min(bottom, (long long)height - 1);
        if (top > bottom)
            continue;
        if (top < lo || bottom > hi) { // else covered, its ends still worth noting
            // A span touching the one kept just before it in its pixel joins it: every stroke between them
            // lies on rows later ones cover (a candle's body and wicks become one span).
            const quint32 pixel = pixelOf(s.color);
            if (keptCount > 0 && kept[keptCount - 1].pixel == pixel &&
                top <= kept[keptCount - 1].bottom + 1 && bottom >= kept[keptCount - 1].top - 1) {
                kept[keptCount - 1].top = std::min(kept[keptCount - 1].top, top);
                kept[keptCount - 1].bottom = std::max(kept[keptCount - 1].bottom, bottom);
            } else {
                kept[keptCount++] = Span{top, bottom, pixel};
            }
            if (lo > hi) {
                lo = top, hi = bottom;
            } else if (bottom >= lo - 1 && top <= hi + 1) {
                lo = std::min(lo, top), hi = std::max(hi, bottom);
            }
        }
        // Where the covered rows reach the image's edge, rows beyond it count as covered too: what lands
        // there is cut to the edge (a volume bar's foot lies a row below the image).
        const bool toTop = lo == 0, toBottom = hi == (long long)height - 1;
        if ((r1 >= lo || toTop) && (r1 <= hi || toBottom))
            uLo = std::min(uLo, s.y1), uHi = std::max(uHi, s.y1);
        if ((r2 >= lo || toTop) && (r2 <= hi || toBottom))
            uLo = std::min(uLo, s.y2), uHi = std::max(uHi, s.y2);
    }
    for (size_t k = keptCount; k-- > 0;) {
        drawn(onPersistent, double(x), double(kept[k].top), double(x), double(kept[k].bottom), 3);
        layer.fill(x, kept[k].top, x, kept[k].bottom, kept[k].pixel);
    }
    return true;
}

void RasterPicture::drawCircle(double x, double y, double radius, const Pen& pen, double startAngle,
                               double endAngle, double aspect, bool persistent) {
    Impl::Layer* layer = d->layer(persistent);
    if (!layer)
        return;
    QPainter* p = &layer->painter;
    aspect = std::fabs(aspect);
    // Circles stay round on screen whatever the scale; the radius is measured along the longer axis.
    double rx, ry;
    if (aspect <= 1) {
        rx = std::fabs(radius * axisX().factor);
        ry = rx * aspect;
    } else {
        ry = std::fabs(radius * axisY().factor);
        rx = ry / aspect;
    }
    const double cx = toPixelX(x), cy = toPixelY(y);
    // Beyond this the points of a curve would lose their pixel.
    const double limit = 1e10;
    if (!std::isfinite(rx) || !std::isfinite(ry) || rx > limit || ry > limit || std::fabs(cx) > limit ||
        std::fabs(cy) > limit)
        return;
    // Entirely outside the image, its pen and the pixel the painter may round to: nothing to draw.
    const double outside = pen.width + 1.0;
    if (cx + rx < -outside || cy + ry < -outside || cx - rx > pixelWidth() + outside ||
        cy - ry > pixelHeight() + outside)
        return;
    // A negative angle also draws the radius to that end, as the window system does.
    const double twoPi = 2 * std::numbers::pi;
    const bool whole = std::isnan(startAngle);
    const double a1 = whole ? 0 : std::fmod(std::fabs(startAngle), twoPi);
    const double a2 = whole ? 0 : std::fmod(std::fabs(endAngle), twoPi);
    double span = std::fmod(a2 - a1, twoPi);
    if (span <= 0)
        span += twoPi;
    d->usePen(*layer, pen);
    // The painter's cost grows with the length of the whole curve, most of which a large one has outside
    // the image: such a curve is drawn as the stretches the image shows, and not at all when it shows none.
    const bool large = std::max(rx, ry) > LargeRadius;
    if (large)
        d->drawnEverywhere(persistent);
    else
        d->drawn(persistent, cx - rx, cy - ry, cx + rx, cy + ry, pen.width + 2);
    const double m = pen.width + 1.0;
    const QRectF image(-m, -m, pixelWidth() + 2 * m, pixelHeight() + 2 * m);
    if (large) {
        for (const AngleRange& stretch : visibleArcs(cx, cy, rx, ry, image, a1, span)) {
            // As close to the curve in device pixels at any ratio.
            const std::vector<QPointF> points = arcPoints(cx, cy, rx, ry, stretch, ArcTolerance / d->ratio);
            p->drawPolyline(points.data(), int(points.size()));
        }
    } else if (whole) {
        p->drawEllipse(QRectF(cx - rx, cy - ry, 2 * rx, 2 * ry));
        return;
    } else {
        const double toSixteenths = 16 * 180 / std::numbers::pi;
        p->drawArc(QRectF(cx - rx, cy - ry, 2 * rx, 2 * ry), int(std::lround(a1 * toSixteenths)),
                   int(std::lround(span * toSixteenths)));
    }
    auto radiusTo = [&](double a) {
        double x1 = cx, y1 = cy, x2 = cx + rx * std::cos(a), y2 = cy - ry * std::sin(a);
        if (!large || clipSegment(x1, y1, x2, y2, image))
            p->drawLine(QPointF(x1, y1), QPointF(x2, y2));
    };
    if (!whole && startAngle < 0)
        radiusTo(a1);
    if (!whole && endAngle < 0)
        radiusTo(a2);
}

void RasterPicture::drawPoint(double x, double y, const Pen& pen, bool persistent) {
    const long long px = pixelColumn(x), py = pixelRow(y);
    if (px < -pen.width || py < -pen.width || px > pixelWidth() + pen.width || py > pixelHeight() + pen.width)
        return;
    Impl::Layer* layer = d->layer(persistent);
    if (!layer)
        return;
    d->drawn(persistent, double(px), double(py), double(px), double(py), pen.width + 2);
    QPainter* p = &layer->painter;
    if (pen.width <= 1) {
        if (!d->scaled) {
            layer->fill(px, py, px, py, pixelOf(pen.color));
        } else if (!d->eighths || !d->dot(*layer, px, py, pixelOf(pen.color))) {
            d->usePen(*layer, Pen{pen.color, Solid, 1}); // a point has no dashes
            p->drawPoint(QPoint(int(px), int(py)));
        }
        return;
    }
    d->usePen(*layer, Pen{pen.color, Transparent, 1}); // no outline
    p->setBrush(toQColor(pen.color));
    p->drawEllipse(QPointF(double(px), double(py)), pen.width / 2.0, pen.width / 2.0);
    p->setBrush(Qt::NoBrush);
}

// The pieces of a solid one-pixel polyline (polyline_columns.h). Every pixel of the polyline is of one
// colour, so the order its pieces are written in does not matter: at another ratio than 1 the sloped joins,
// which the painter draws, are handed to it together once the rest is written (end()).
struct RasterPicture::Impl::PolylinePieces {
    void segment(double x1, double y1, double x2, double y2) {
        QLine l;
        if (!pixelLine(across, down, d.width, d.height, x1, y1, x2, y2, l))
            return;
        if (d.scaled && l.x1() != l.x2() && l.y1() != l.y2())
            d.joins.push_back(l);
        else
            d.line(layer, l, pen);
    }
    void end() {
        if (d.joins.empty())
            return;
        d.usePen(layer, pen);
        layer.painter.drawLines(d.joins.data(), int(d.joins.size()));
        d.joins.clear();
    }
    void stroke(long long column, long long top, long long bottom, bool bottomSet) {
        if (d.scaled) // at an even ratio, where no edge falls on a centre; a line of no length draws nothing
            d.axisLine(layer, column, top, column, bottom, pixel);
        else
            layer.fill(column, top, column, bottomSet ? bottom : bottom - 1, pixel);
    }
    Impl& d;
    Layer& layer;
    const PixelAxis &across, &down;
    const Pen& pen;
    quint32 pixel;
};

void RasterPicture::drawPolyline(const QPointF* points, qsizetype count, const Pen& pen, bool persistent) {
    if (!solidOnePixel(pen) || !d->even) {
        Picture::drawPolyline(points, count, pen, persistent);
        return;
    }
    Impl::Layer* layer = d->layer(persistent);
    if (!layer)
        return;
    const PixelAxis across = axisX(), down = axisY();
    if (d->keepsDrawn(persistent)) {
        double left = INFINITY, right = -INFINITY, top = INFINITY, bottom = -INFINITY;
        for (qsizetype i = 0; i < count; ++i) {
            const double x = across(points[i].x()), y = down(points[i].y());
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
        d->drawn(persistent, left, top, right, bottom, pen.width + 2);
    }
    Impl::PolylinePieces pieces{*d, *layer, across, down, pen, pixelOf(pen.color)};
    splitPolyline(PolylinePoints{points, count}, across, down, pieces);
    pieces.end();
}

bool RasterPicture::drawSlotPolyline(double slotWidth, long long firstSlot, const float* values,
                                     qsizetype count, const Pen& pen, bool persistent) {
    const PixelAxis across = axisX(), down = axisY();
    const SlotPoints points(slotWidth, firstSlot, values, count, across);
    if (!solidOnePixel(pen) || !d->even || !(slotWidth > 0) || !(across.factor > 0) ||
        !std::isfinite(points.x(0)) || !std::isfinite(points.x(count - 1)))
        return false;
    bool allFinite = true;
    for (qsizetype i = 0; i < count; ++i)
        allFinite &= std::isfinite(values[i]);
    if (!allFinite)
        return false; // a break in the line: drawn as points
    Impl::Layer* layer = d->layer(persistent);
    if (!layer)
        return true;
    if (d->keepsDrawn(persistent)) {
        const auto [least, greatest] = std::minmax_element(values, values + count);
        d->drawn(persistent, across(points.x(0)), down(*least), across(points.x(count - 1)), down(*greatest),
                 pen.width + 2);
    }
    Impl::PolylinePieces pieces{*d, *layer, across, down, pen, pixelOf(pen.color)};
    splitPolyline(points, across, down, pieces);
    pieces.end();
    return true;
}

void RasterPicture::drawText(double x, double y, const QString& text, double angleDegrees, Color color,
                             bool persistent) {
    const double px = toPixelX(x), py = toPixelY(y);
    if (std::fabs(px) > 1e6 || std::fabs(py) > 1e6)
        return;
    Impl::Layer* layer = d->layer(persistent);
    if (!layer)
        return;
    QPainter* p = &layer->painter;
    const Impl::FontEntry& font = d->ensureFont(FontName(), FontSize(), FontBold());
    if (layer->fontId != font.id) {
        p->setFont(font.font);
        layer->fontId = font.id;
    }
    d->usePen(*layer, Pen{color, Solid, 1});
    const double ascent = font.metrics->ascent();
    if (angleDegrees == 0) {
        const double lineHeight = font.metrics->height();
        d->drawn(persistent, px, py, px + textWidthPixels(text), py + lineHeight, lineHeight);
    } else {
        d->drawnEverywhere(persistent);
    }
    if (angleDegrees == 0) {
        p->drawText(QPointF(px, py + ascent), text);
        return;
    }
    p->save();
    p->translate(px, py);
    p->rotate(-angleDegrees); // counter-clockwise on screen
    p->drawText(QPointF(0, ascent), text);
    p->restore();
}

void RasterPicture::clearLayers(bool persistentToo) {
    if (persistentToo && !d->persistent.image.isNull()) {
        d->persistent.clear(toQColor(BackColor()));
        d->changedEverywhere();
    }
    // A transient layer that holds nothing is already clear.
    if (d->transientUsed)
        d->clearTransient();
    d->transientUsed = false;
}

void RasterPicture::showPersistentOnly() {
    if (!d->transientUsed)
        return;
    d->clearTransient();
    d->transientUsed = false;
}

double RasterPicture::textWidthPixels(const QString& text) const {
    const Impl::FontEntry& font = d->ensureFont(FontName(), FontSize(), FontBold());
    if (const auto it = font.widths.constFind(text); it != font.widths.constEnd())
        return *it;
    if (font.widths.size() >= 4096)
        font.widths.clear();
    const double width = font.metrics->horizontalAdvance(text);
    font.widths.insert(text, width);
    return width;
}

double RasterPicture::textHeightPixels() const {
    return d->ensureFont(FontName(), FontSize(), FontBold()).metrics->height();
}

} // namespace platform
