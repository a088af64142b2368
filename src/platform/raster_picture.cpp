// The raster picture: QPainter into a persistent RGB image and a transparent transient layer. Painters stay
// open between primitives and end when the images are read. Solid one-pixel lines, boxes and points are
// written straight into the image, with the pixels the painter would set: most of a chart is such strokes,
// and the painter's cost per call is many times theirs.
#include "raster_picture.h"

#include "ellipse_arcs.h"
#include "polyline_columns.h"
#include "vector_state.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <bit>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <cmath>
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

// The pixel value of an opaque colour, the same in both image formats.
quint32 pixelOf(Color c) {
    return 0xff000000u | quint32(colorRed(c)) << 16 | quint32(colorGreen(c)) << 8 | quint32(colorBlue(c));
}

QImage makeImage(int w, int h, QImage::Format format) {
    if (w <= 0 || h <= 0)
        return {};
    QImage image(w, h, format);
    if (!image.isNull()) {
        image.setDotsPerMeterX(DotsPerMeter);
        image.setDotsPerMeterY(DotsPerMeter);
    }
    return image;
}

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

// The nearest pixel, halves up: floor(v + 0.5), without a library call for the values pictures meet.
double snap(double v) {
    const double s = v + 0.5;
    if (std::fabs(s) < 4.0e15) {
        const auto c = static_cast<long long>(s); // toward zero
        return double(c) > s ? double(c - 1) : double(c);
    }
    return std::floor(s); // whole already, or not finite
}

// Whole pixels of user coordinates by a product with the scale's factor, read from the scale once and kept
// while it stands: a chart converts tens of thousands of corners, and the quotient the conversion divides by
// costs many times the product. The product differs from the quotient by a few units in the last place, so a
// position farther than a millionth of a pixel from a pixel's edge snaps to the same pixel either way; nearer
// an edge, far out, or no number, it is left to the quotient.
struct QuickAxes {
    double left = NAN, top = NAN, width = NAN, height = NAN;
    int pixelWidth = -1, pixelHeight = -1;
    double kx = 0, ky = 0;
    double wide = 0, high = 0; // the farthest a pixel may lie right of and below the image's origin

    template <class Pic> const QuickAxes& follow(const Pic& pic) {
        const double l = pic.ScaleLeft(), t = pic.ScaleTop(), w = pic.ScaleWidth(), h = pic.ScaleHeight();
        const int pw = pic.pixelWidth(), ph = pic.pixelHeight();
        if (l != left || t != top || w != width || h != height || pw != pixelWidth || ph != pixelHeight) {
            left = l, top = t, width = w, height = h, pixelWidth = pw, pixelHeight = ph;
            kx = pw / w;
            ky = ph / h;
            wide = pw + Margin - 1;
            high = ph + Margin - 1;
        }
        return *this;
    }
    // The whole pixels of two positions along one axis (origin, factor and far bound of that axis), when the
    // products settle both: each more than a millionth of a pixel from a half and more than a pixel inside
    // the margin. Away from a half the snap is the nearest whole number, which adding and taking away
    // 1.5 x 2^52 leaves (the sum's low bits hold it); the two positions go together.
    static bool settle(double a, double b, double origin, double k, double far, long long& pa, long long& pb) {
        constexpr double Magic = 6755399441055744.0, Edge = 0.5 - 1.0e-6;
#if defined(__SSE2__)
        const __m128d p = _mm_mul_pd(_mm_sub_pd(_mm_set_pd(b, a), _mm_set1_pd(origin)), _mm_set1_pd(k));
        const __m128d magic = _mm_set1_pd(Magic);
        const __m128d t = _mm_add_pd(p, magic);
        const __m128d d = _mm_sub_pd(p, _mm_sub_pd(t, magic));
        const __m128d ok = _mm_and_pd(_mm_cmplt_pd(_mm_andnot_pd(_mm_set1_pd(-0.0), d), _mm_set1_pd(Edge)),
                                      _mm_and_pd(_mm_cmpgt_pd(p, _mm_set1_pd(1 - Margin)),
                                                 _mm_cmplt_pd(p, _mm_set1_pd(far))));
        if (_mm_movemask_pd(ok) != 3)
            return false;
        alignas(16) quint64 bits[2];
        _mm_store_si128(reinterpret_cast<__m128i*>(bits), _mm_castpd_si128(t));
        pa = static_cast<qint32>(static_cast<quint32>(bits[0]));
        pb = static_cast<qint32>(static_cast<quint32>(bits[1]));
        return true;
#else
        const double p[2] = {(a - origin) * k, (b - origin) * k};
        long long out[2];
        for (int i = 0; i < 2; ++i) {
            if (!(p[i] > 1 - Margin && p[i] < far))
                return false;
            const double t = p[i] + Magic;
            const double d = p[i] - (t - Magic);
            if (!(d > -Edge && d < Edge))
                return false;
            out[i] = static_cast<qint32>(static_cast<quint32>(std::bit_cast<quint64>(t)));
        }
        pa = out[0], pb = out[1];
        return true;
#endif
    }
    bool columns(double x1, double x2, long long& c1, long long& c2) const {
        return settle(x1, x2, left, kx, wide, c1, c2);
    }
    bool rows(double y1, double y2, long long& r1, long long& r2) const {
        return settle(y1, y2, top, ky, high, r1, r2);
    }
    // The four corners' whole pixels, when the products settle them all and each lies more than a pixel
    // inside the margin around the image: then snapping the quotients gives the same pixels, and cutting
    // to the margin changes nothing.
    bool corners(double x1, double y1, double x2, double y2, long long (&out)[4]) const {
        return columns(x1, x2, out[0], out[2]) && rows(y1, y2, out[1], out[3]);
    }
};

} // namespace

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
        QPainter painter; // draws through paint(), which first writes the columns held back
        PenKey pen;
        quint64 fontId = 0;    // the font last set on the painter
        uchar* bits = nullptr; // the image's pixels while the painter is open
        qsizetype bytesPerLine = 0;
        // Rows a full-width stroke was written on, with its pixel and the count of other writes at the time:
        // while no other write has come since, the same stroke again changes no pixel and is skipped (a
        // ladder of thousands of levels lands on a few hundred rows).
        quint64 writes = 1;
        std::vector<quint64> rowWrites;
        std::vector<quint32> rowPixel;

        // Spans of one pixel column written since the last other write, in drawing order. Where many bars
        // share a column, each writes its span over the ones before; held back and written from the last
        // one down, each pixel of the column is written once, with what the last span over it left.
        struct Span {
            long long top, bottom;
            quint32 pixel;
        };
        static constexpr size_t MaxSpans = 256;
        long long spanColumn = 0;
        // At most MaxSpans, kept in place: a chart holds back tens of thousands a redraw.
        struct Spans {
            std::array<Span, MaxSpans> items;
            size_t count = 0;
            bool empty() const { return count == 0; }
            size_t size() const { return count; }
            void clear() { count = 0; }
            void push_back(const Span& s) { items[count++] = s; }
            const Span& operator[](size_t i) const { return items[i]; }
        } spans;
        std::vector<quint64> covered; // while a column is written, a bit for each row already final

        void end() {
            if (painter.isActive()) {
                writeColumn();
                painter.end();
            }
            spans.clear();
            bits = nullptr;
        }
        // The painter, after the spans held back are written: whatever it draws comes after them.
        QPainter& paint() {
            writeColumn();
            return painter;
        }
        void writeRows(long long x, long long top, long long bottom, quint32 pixel) {
            uchar* p = bits + top * bytesPerLine + x * 4;
            const qsizetype step = bytesPerLine;
            const long long n = bottom - top + 1;
            auto row = [&](long long k) { *reinterpret_cast<quint32*>(p + k * step) = pixel; };
            if (n < 4) { // one to three rows, without a loop
                row(0), row(n >> 1), row(n - 1);
                return;
            }
            // Four rows a step (a volume bar's column is hundreds of rows), the last four overlapping those
            // before: every write is the same pixel.
            for (long long k = 0; k < n - 4; k += 4)
                row(k), row(k + 1), row(k + 2), row(k + 3);
            row(n - 4), row(n - 3), row(n - 2), row(n - 1);
        }
        // Holds back a span of column x, rows top..bottom, inside the image.
        void holdSpan(long long x, long long top, long long bottom, quint32 pixel) {
            if (!spans.empty() && (x != spanColumn || spans.size() >= MaxSpans))
                writeColumn();
            spanColumn = x;
            spans.push_back(Span{top, bottom, pixel});
        }
        // Writes the spans held back: from the last one down, each only on rows no later one has. The rows
        // the later spans cover make a few runs (bars side by side overlap, a jump leaves a gap): only what
        // lies outside them is new. Past MaxRuns runs, one bit a row says which rows are final.
        struct Run {
            long long lo, hi;
        };
        static constexpr int MaxRuns = 8;
        void writeColumn() {
            if (spans.empty())
                return;
            const long long x = spanColumn;
            size_t i = spans.size() - 1;
            Run runs[MaxRuns]; // in row order, apart by a row or more
            int count = 1;
            runs[0] = {spans[i].top, spans[i].bottom};
            writeRows(x, runs[0].lo, runs[0].hi, spans[i].pixel);
            while (i-- > 0) {
                const Span s = spans[i];
                int first = 0; // the first run that touches the span or lies below it
                while (first < count && runs[first].hi < s.top - 1)
                    ++first;
                int end = first; // runs first .. end - 1 touch the span
                long long y = s.top;
                for (; end < count && runs[end].lo <= s.bottom + 1; ++end) {
                    if (runs[end].lo > y)
                        writeRows(x, y, runs[end].lo - 1, s.pixel);
                    y = std::max(y, runs[end].hi + 1);
                }
                if (y <= s.bottom)
                    writeRows(x, y, s.bottom, s.pixel);
                if (first < end) { // the span and the runs it touches become one
                    runs[first] = {std::min(s.top, runs[first].lo), std::max(s.bottom, runs[end - 1].hi)};
                    std::copy(runs + end, runs + count, runs + first + 1);
                    count -= end - first - 1;
                } else if (count < MaxRuns) {
                    std::copy_backward(runs + first, runs + count, runs + count + 1);
                    runs[first] = {s.top, s.bottom};
                    ++count;
                } else {
                    writeByRows(x, i, runs, count, s);
                    break;
                }
            }
            spans.clear();
        }
        // The spans before `after` of column x from the last one down, the runs' rows and after's being final
        // already.
        void writeByRows(long long x, size_t after, const Run* runs, int count, const Span& written) {
            const size_t words = size_t(image.height() + 63) / 64;
            if (covered.size() != words)
                covered.assign(words, 0);
            long long firstWord = std::numeric_limits<long long>::max(), lastWord = -1;
            auto cover = [&](long long top, long long bottom, quint32 pixel, bool write) {
                firstWord = std::min(firstWord, top >> 6);
                lastWord = std::max(lastWord, bottom >> 6);
                for (long long y = top; y <= bottom;) {
                    const long long word = y >> 6, base = word << 6;
                    const long long end = std::min(bottom, base + 63); // the span's last row in this word
                    const int from = int(y - base), to = int(end - base);
                    const quint64 rows = (to == 63 ? ~0ULL : (1ULL << (to + 1)) - 1) & (~0ULL << from);
                    quint64 fresh = write ? rows & ~covered[size_t(word)] : 0;
                    covered[size_t(word)] |= rows;
                    while (fresh) {
                        const int first = std::countr_zero(fresh);
                        const int run = std::countr_one(fresh >> first);
                        writeRows(x, base + first, base + first + run - 1, pixel);
                        fresh &= run + first >= 64 ? 0 : ~0ULL << (first + run);
                    }
                    y = end + 1;
                }
            };
            for (int r = 0; r < count; ++r)
                cover(runs[r].lo, runs[r].hi, 0, false);
            cover(written.top, written.bottom, 0, false);
            for (size_t i = after; i-- > 0;)
                cover(spans[i].top, spans[i].bottom, spans[i].pixel, true);
            std::fill(covered.begin() + qsizetype(firstWord), covered.begin() + qsizetype(lastWord) + 1, 0);
        }
        // A full-width stroke of row y, skipped when the row holds it already.
        void fillRow(long long y, quint32 pixel) {
            writeColumn();
            if (y < 0 || y >= image.height())
                return;
            if (rowWrites.size() != size_t(image.height())) {
                rowWrites.assign(size_t(image.height()), 0);
                rowPixel.assign(size_t(image.height()), 0);
            }
            if (rowWrites[size_t(y)] == writes && rowPixel[size_t(y)] == pixel)
                return;
            quint32* row = reinterpret_cast<quint32*>(bits + y * bytesPerLine);
            std::fill(row, row + image.width(), pixel);
            rowWrites[size_t(y)] = writes;
            rowPixel[size_t(y)] = pixel;
        }
        // Sets the pixels of columns x1..x2 and rows y1..y2 (inclusive) that lie in the image.
        void fill(long long x1, long long y1, long long x2, long long y2, quint32 pixel) {
            ++writes;
            x1 = std::max(x1, 0LL);
            y1 = std::max(y1, 0LL);
            x2 = std::min(x2, (long long)image.width() - 1);
            y2 = std::min(y2, (long long)image.height() - 1);
            if (x1 > x2 || y1 > y2)
                return;
            if (x1 == x2) {
                // A column, the most common stroke of a chart.
                holdSpan(x1, y1, y2, pixel);
                return;
            }
            if (x2 == x1 + 1) {
                // Two columns (a bar narrower than a pixel that straddles two): each is held as a column.
                holdSpan(x1, y1, y2, pixel);
                holdSpan(x2, y1, y2, pixel);
                return;
            }
            writeColumn();
            for (long long y = y1; y <= y2; ++y) {
                quint32* row = reinterpret_cast<quint32*>(bits + y * bytesPerLine);
                std::fill(row + x1, row + x2 + 1, pixel);
            }
        }
    };

    // Writes a solid one-pixel line itself where it knows the pixels the painter sets, and says whether it
    // did. Along an axis: from the smaller end up to but not including the larger (one pixel for a line of
    // no length), cut to the image. Any other line with both ends in the image: walked along its longer
    // axis from the smaller end up to but not including the larger, one pixel a step, the other coordinate
    // in 16.16 fixed point stepping by the slope (rounded toward zero) from half a step in where the slope
    // is positive: the painter's own walk for whole-pixel ends.
    static bool directLine(Layer& layer, const QLine& l, quint32 pixel) {
        long long x1 = l.x1(), y1 = l.y1(), x2 = l.x2(), y2 = l.y2();
        if (x1 == x2 && y1 == y2) {
            layer.fill(x1, y1, x1, y1, pixel);
            return true;
        }
        if (x1 == x2) {
            layer.fill(x1, std::min(y1, y2), x1, std::max(y1, y2) - 1, pixel);
            return true;
        }
        if (y1 == y2) {
            if (std::min(x1, x2) <= 0 && std::max(x1, x2) - 1 >= layer.image.width() - 1)
                layer.fillRow(y1, pixel);
            else
                layer.fill(std::min(x1, x2), y1, std::max(x1, x2) - 1, y1, pixel);
            return true;
        }
        const long long w = layer.image.width(), h = layer.image.height();
        if (std::min(x1, x2) < 0 || std::max(x1, x2) >= w || std::min(y1, y2) < 0 || std::max(y1, y2) >= h)
            return false;
        ++layer.writes; // the walk below writes pixels without fill()
        layer.writeColumn();
        const long long dx = x2 > x1 ? x2 - x1 : x1 - x2, dy = y2 > y1 ? y2 - y1 : y1 - y2;
        if (dx < dy) {
            if (y1 > y2) {
                std::swap(x1, x2);
                std::swap(y1, y2);
            }
            const long long inc = (x2 - x1) * 65536 / (y2 - y1);
            long long x = x1 * 65536 + (inc > 0 ? (32 * inc) >> 6 : 0);
            uchar* row = layer.bits + y1 * layer.bytesPerLine;
            for (long long y = y1; y < y2; ++y, x += inc, row += layer.bytesPerLine)
                reinterpret_cast<quint32*>(row)[x >> 16] = pixel;
        } else {
            if (x1 > x2) {
                std::swap(x1, x2);
                std::swap(y1, y2);
            }
            const long long inc = (y2 - y1) * 65536 / (x2 - x1);
            long long y = y1 * 65536 + (inc > 0 ? (32 * inc) >> 6 : 0);
            for (long long x = x1; x < x2; ++x, y += inc)
                reinterpret_cast<quint32*>(layer.bits + (y >> 16) * layer.bytesPerLine)[x] = pixel;
        }
        return true;
    }

    Layer persistent;
    Layer transient;
    // Counts the draws and clears of either layer: the filled box last written straight into a layer is
    // still whole only while no other draw or clear has come after it.
    quint64 serial = 0;
    struct FilledRect {
        const Layer* layer = nullptr;
        long long l = 0, t = 0, r = 0, b = 0;
        quint32 pixel = 0;
        quint64 serial = 0;
    } lastFilled;
    int width = 0, height = 0; // of both images, read on every primitive
    QuickAxes axes;
    bool transientUsed = false;
    // The pixels drawn on the transient layer since it was last cleared, as a few rectangles (or all of
    // it): a mouse move clears and redraws that layer, and a cross-hair or a label covers a sliver of it.
    std::vector<QRect> transientDrawn;
    bool transientAllDrawn = false;
    static constexpr size_t MaxDrawnRects = 64;
    mutable bool changed = false;
    std::function<void()> listener;

    void endPainting() const {
        auto* self = const_cast<Impl*>(this);
        self->persistent.end();
        self->transient.end();
    }

    void usePen(Layer& layer, const Pen& pen);
    struct PolylinePieces;
    // Draws the n strokes of one pixel column; false, having drawn nothing, when one of them needs drawing on
    // its own.
    bool columnRun(Layer& layer, const QuickAxes& axes, const Stroke* run, qsizetype n, long long x);
    std::vector<Layer::Span> runSpans;
    // A box whose corners are whole pixels at most the margin beyond the image.
    void boxPixels(Layer& layer, long long l, long long t, long long r, long long b, const Pen& pen,
                   bool filled);

    void noteChange() {
        if (!changed) {
            changed = true;
            if (listener)
                listener();
        }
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
        transient.image = makeImage(width, height, QImage::Format_ARGB32_Premultiplied);
        if (!transient.image.isNull())
            transient.image.fill(Qt::transparent);
    }

    // The layer to draw on, its painter open. What the caller then draws counts as a write, unless it
    // counts its writes itself (a line).
    Layer* layer(bool onPersistent, bool countsItsWrites = false) {
        Layer& l = onPersistent ? persistent : transient;
        if (!onPersistent)
            makeTransient();
        if (l.image.isNull())
            return nullptr;
        if (!l.painter.isActive()) {
            if (!l.painter.begin(&l.image))
                return nullptr;
            l.pen = PenKey{};
            l.fontId = 0;
            // Beginning has made the image's pixels its own; the painter draws into these same bytes.
            l.bits = l.image.bits();
            l.bytesPerLine = l.image.bytesPerLine();
        }
        if (!onPersistent)
            transientUsed = true;
        ++serial;
        if (!countsItsWrites)
            ++l.writes;
        noteChange();
        return &l;
    }

    // Notes pixels about to be drawn: the rectangle from (x1, y1) to (x2, y2) in pixels, widened by `pad`
    // on each side for the pen, antialiased edges and glyph overhang. Only the transient layer keeps them.
    void drawn(bool onPersistent, double x1, double y1, double x2, double y2, double pad) {
        if (onPersistent || transientAllDrawn)
            return;
        const double left = std::min(x1, x2) - pad, right = std::max(x1, x2) + pad;
        const double top = std::min(y1, y2) - pad, bottom = std::max(y1, y2) + pad;
        if (!(left <= right && top <= bottom) || transientDrawn.size() >= MaxDrawnRects) {
            transientAllDrawn = true; // a position that is no number, or too many pieces
            return;
        }
        const QRect image(0, 0, width, height);
        const auto clamp = [](double v, int lo, int hi) {
            return int(std::clamp(std::floor(v), double(lo), double(hi)));
        };
        const QRect r(QPoint(clamp(left, -1, width), clamp(top, -1, height)),
                      QPoint(clamp(right, -1, width), clamp(bottom, -1, height)));
        const QRect inside = r.intersected(image);
        if (!inside.isEmpty())
            transientDrawn.push_back(inside);
    }
    void drawnEverywhere(bool onPersistent) {
        if (!onPersistent)
            transientAllDrawn = true;
    }

    // Clears the transient layer: only the rectangles drawn on, while they are few and small.
    void clearTransient() {
        ++serial;
        Layer& l = transient;
        if (!l.image.isNull()) {
            qint64 area = 0;
            for (const QRect& r : transientDrawn)
                area += qint64(r.width()) * r.height();
            if (transientAllDrawn || area * 2 > qint64(width) * height) {
                l.spans.clear(); // cleared with the rest
                l.image.fill(Qt::transparent);
            } else {
                l.writeColumn(); // inside the rectangles: cleared below
                uchar* bits = l.image.bits();
                const qsizetype bytesPerLine = l.image.bytesPerLine();
                for (const QRect& r : transientDrawn) {
                    for (int y = r.top(); y <= r.bottom(); ++y)
                        std::fill_n(reinterpret_cast<quint32*>(bits + y * bytesPerLine) + r.left(), r.width(),
                                    0u);
                }
            }
            ++l.writes; // a row kept as written may have been cleared
            if (l.painter.isActive())
                l.bits = l.image.bits();
        }
        transientDrawn.clear();
        transientAllDrawn = false;
    }

    // Clears a layer, its painter left open.
    void clear(Layer& l, const QColor& colour) {
        ++serial;
        if (l.image.isNull())
            return;
        l.spans.clear(); // cleared with the rest
        l.image.fill(colour);
        ++l.writes;
        if (l.painter.isActive())
            l.bits = l.image.bits();
    }
};

RasterPicture::RasterPicture(int pixelWidth, int pixelHeight) : d(std::make_unique<Impl>()) {
    d->persistent.image = makeImage(pixelWidth, pixelHeight, QImage::Format_RGB32);
    if (!d->persistent.image.isNull())
        d->persistent.image.fill(toQColor(BackColor()));
    d->width = d->persistent.image.width();
    d->height = d->persistent.image.height();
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
    d->endPainting();
    ++d->serial;
    QImage persistent = makeImage(pixelWidth, pixelHeight, QImage::Format_RGB32);
    if (!persistent.isNull()) {
        persistent.fill(toQColor(BackColor()));
        if (!d->persistent.image.isNull()) {
            QPainter p(&persistent);
            p.drawImage(0, 0, d->persistent.image);
        }
    }
    d->persistent.image = persistent;
    d->transient.image = QImage();
    d->transientDrawn.clear();
    d->transientAllDrawn = false;
    ++d->persistent.writes;
    ++d->transient.writes;
    d->width = d->persistent.image.width();
    d->height = d->persistent.image.height();
    d->transientUsed = false;
    d->dropFonts();
    d->noteChange();
}

void RasterPicture::flush() const {
    d->endPainting();
    d->changed = false;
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
        QPainter p(&image);
        p.drawImage(0, 0, d->transient.image);
    }
    return image;
}

void RasterPicture::setChangeListener(std::function<void()> listener) {
    d->listener = std::move(listener);
}

namespace {

// The window system's pens: styles apply to one-pixel pens only, wider ones are solid.
QPen makePen(Color color, int style, int width) {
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
    pen.setCapStyle(Qt::FlatCap);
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

// A segment in user units as the pixel line the painter draws: cut to the image and its margin, ends
// snapped to pixels. False when nothing of it is near the image.
bool pixelLine(const RasterPicture& pic, double x1, double y1, double x2, double y2, QLine& out) {
    double a = pic.toPixelX(x1), b = pic.toPixelY(y1), c = pic.toPixelX(x2), e = pic.toPixelY(y2);
    const double w = pic.pixelWidth(), h = pic.pixelHeight();
    // Inside, both ends stay as they are; else the part near the image.
    if (!(std::min(a, c) >= -Margin && std::max(a, c) <= w + Margin && std::min(b, e) >= -Margin &&
          std::max(b, e) <= h + Margin) &&
        !clipSegment(a, b, c, e, QRectF(-Margin, -Margin, w + 2 * Margin, h + 2 * Margin)))
        return false;
    out = QLine(int(snap(a)), int(snap(b)), int(snap(c)), int(snap(e)));
    return true;
}

// The same, settled by the products where they can.
bool pixelLine(const RasterPicture& pic, const QuickAxes& axes, double x1, double y1, double x2, double y2,
               QLine& out) {
    long long p[4];
    if (axes.corners(x1, y1, x2, y2, p)) {
        // The quotients' pixels; the far end computed from the near one as the cut does lands on the same.
        out = QLine(int(p[0]), int(p[1]), int(p[2]), int(p[3]));
        return true;
    }
    return pixelLine(pic, x1, y1, x2, y2, out);
}

} // namespace

void RasterPicture::Impl::usePen(Layer& layer, const Pen& pen) {
    const PenKey key{pen.color & 0xffffff, pen.style, pen.width};
    if (key == layer.pen)
        return;
    layer.pen = key;
    layer.painter.setPen(makePen(pen.color, pen.style, pen.width));
}

void RasterPicture::drawLine(double x1, double y1, double x2, double y2, const Pen& pen, bool persistent) {
    Impl::Layer* layer = d->layer(persistent, true);
    if (!layer)
        return;
    QLine l;
    if (!pixelLine(*this, d->axes.follow(*this), x1, y1, x2, y2, l))
        return;
    d->drawn(persistent, l.x1(), l.y1(), l.x2(), l.y2(), pen.width + 2);
    if (solidOnePixel(pen) && Impl::directLine(*layer, l, pixelOf(pen.color)))
        return;
    ++layer->writes;
    d->usePen(*layer, pen);
    layer->paint().drawLine(l);
}

void RasterPicture::drawBox(double x1, double y1, double x2, double y2, const Pen& pen, bool filled,
                            bool persistent) {
    Impl::Layer* layer = d->layer(persistent);
    if (!layer)
        return;
    const double w = d->width, h = d->height;
    long long corner[4];
    double left, right, top, bottom;
    if (d->axes.follow(*this).corners(x1, y1, x2, y2, corner)) {
        left = double(std::min(corner[0], corner[2])), right = double(std::max(corner[0], corner[2]));
        top = double(std::min(corner[1], corner[3])), bottom = double(std::max(corner[1], corner[3]));
    } else {
        auto clampX = [&](double v) { return std::clamp(snap(v), -Margin, w + Margin); };
        auto clampY = [&](double v) { return std::clamp(snap(v), -Margin, h + Margin); };
        // Each corner converted once: a chart draws tens of thousands of boxes.
        const double px1 = toPixelX(x1), px2 = toPixelX(x2), py1 = toPixelY(y1), py2 = toPixelY(y2);
        left = clampX(std::min(px1, px2));
        right = clampX(std::max(px1, px2));
        top = clampY(std::min(py1, py2));
        bottom = clampY(std::max(py1, py2));
    }
    const long long l = (long long)left, r = (long long)right, t = (long long)top, b = (long long)bottom;
    d->drawn(persistent, left, top, right, bottom, pen.width + 2);
    d->boxPixels(*layer, l, t, r, b, pen, filled);
}

void RasterPicture::Impl::boxPixels(Layer& layer, long long l, long long t, long long r, long long b,
                                    const Pen& pen, bool filled) {
    const quint32 pixel = pixelOf(pen.color);
    if (filled && pen.width <= 1) {
        // Both corners are inside the filled area.
        layer.fill(l, t, r, b, pixel);
        lastFilled = {&layer, l, t, r, b, pixel, serial};
        return;
    }
    // The outline the painter draws when the box reaches at most a pixel beyond the image: both corners'
    // rows and columns, ends included, and nothing for a box of no size. Farther out, where the painter
    // leaves some corners out, it draws.
    if (!filled && solidOnePixel(pen) && l >= -1 && t >= -1 && r <= width && b <= height) {
        if (l == r && t == b)
            return;
        // The outline of the box just filled in its colour (a bar filled and outlined) sets no new pixel.
        const FilledRect& f = lastFilled;
        if (f.layer == &layer && f.serial + 1 == serial && f.l == l && f.t == t && f.r == r && f.b == b &&
            f.pixel == pixel)
            return;
        if (l == r || t == b || r == l + 1) {
            layer.fill(l, t, r, b, pixel); // its four edges cover it
            return;
        }
        layer.fill(l, t, r, t, pixel);
        layer.fill(l, b, r, b, pixel);
        layer.fill(l, t + 1, l, b - 1, pixel);
        layer.fill(r, t + 1, r, b - 1, pixel);
        return;
    }
    QPainter* p = &layer.paint();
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
    // The transient layer notes where it is drawn on; other pens go through the painter.
    if (!persistent || !solidOnePixel(Pen{0, style, width})) {
        Picture::drawStrokes(strokes, count, style, width, persistent);
        return;
    }
    Impl::Layer* layer = d->layer(true, true);
    if (!layer)
        return;
    clearUpperVectorHalves(); // the loops below are two-lane arithmetic
    const QuickAxes& axes = d->axes.follow(*this);
    // A stroke on its own.
    auto one = [&](const Stroke& s) {
        const Pen pen{s.color, style, width};
        long long c[4];
        if (!axes.corners(s.x1, s.y1, s.x2, s.y2, c)) {
            // Far out, a hair from a pixel's edge, or no number: the stroke on its own.
            if (std::isfinite(s.x1) && std::isfinite(s.y1) && std::isfinite(s.x2) && std::isfinite(s.y2)) {
                if (s.kind == StrokeKind::Line)
                    drawLine(s.x1, s.y1, s.x2, s.y2, pen, true);
                else
                    drawBox(s.x1, s.y1, s.x2, s.y2, pen, s.kind == StrokeKind::FilledBox, true);
            }
            return;
        }
        ++d->serial; // what a primitive of its own counts
        if (s.kind == StrokeKind::Line) {
            const QLine l{int(c[0]), int(c[1]), int(c[2]), int(c[3])};
            if (!Impl::directLine(*layer, l, pixelOf(s.color))) {
                ++layer->writes;
                d->usePen(*layer, pen);
                layer->paint().drawLine(l);
            }
        } else {
            ++layer->writes;
            d->boxPixels(*layer, std::min(c[0], c[2]), std::min(c[1], c[3]), std::max(c[0], c[2]),
                         std::max(c[1], c[3]), pen, s.kind == StrokeKind::FilledBox);
        }
    };
    // Strokes that follow one another in one pixel column (bars narrower than a pixel) go together.
    for (qsizetype i = 0; i < count;) {
        long long c1, c2;
        if (!axes.columns(strokes[i].x1, strokes[i].x2, c1, c2) || c1 != c2 || c1 < 0 || c1 >= d->width) {
            one(strokes[i++]);
            continue;
        }
        // Positions between these lie in the column and a millionth of a pixel or more from its edges, where
        // the conversion gives the column: most strokes of the run need no conversion.
        // (Where the scale's origin lies a million pixels or more away, rounding could exceed that margin.)
        const double edge1 = axes.left + (double(c1) - 0.5 + 2.0e-6) / axes.kx;
        const double edge2 = axes.left + (double(c1) + 0.5 - 2.0e-6) / axes.kx;
        const bool nearOrigin = std::fabs(axes.left * axes.kx) < 1.0e6;
        const double inLo = nearOrigin ? std::min(edge1, edge2) : NAN, inHi = std::max(edge1, edge2);
        qsizetype j = i + 1;
        for (long long a, b; j < count; ++j) {
            const Stroke& s = strokes[j];
            if (!(s.x1 >= inLo && s.x1 <= inHi && s.x2 >= inLo && s.x2 <= inHi) &&
                !(axes.columns(s.x1, s.x2, a, b) && a == c1 && b == c1))
                break;
        }
        if (!d->columnRun(*layer, axes, strokes + i, j - i, c1)) {
            for (; i < j; ++i)
                one(strokes[i]);
        }
        i = j;
    }
}

bool RasterPicture::Impl::columnRun(Layer& layer, const QuickAxes& axes, const Stroke* run, qsizetype n,
                                    long long x) {
    // From the last stroke back. The rows lo..hi are covered by later strokes; every position between uLo and
    // uHi lies on one of those rows (rows follow positions in order), so a stroke with both ends there
    // changes nothing and is passed over unconverted.
    if (runSpans.size() < size_t(n))
        runSpans.resize(size_t(n));
    Layer::Span* const kept = runSpans.data();
    size_t keptCount = 0;
    long long lo = 1, hi = 0; // none yet
    double uLo = INFINITY, uHi = -INFINITY;
    FilledRect last{};
    for (qsizetype k = n; k-- > 0;) {
        const Stroke& s = run[k];
        if (s.y1 >= uLo && s.y1 <= uHi && s.y2 >= uLo && s.y2 <= uHi)
            continue;
        long long r1, r2;
        if (!axes.rows(s.y1, s.y2, r1, r2))
            return false;
        long long top = std::min(r1, r2), bottom = std::max(r1, r2);
        if (s.kind == StrokeKind::Line) {
            bottom -= bottom > top; // the larger end is left out, unless it is the only pixel
        } else if (s.kind == StrokeKind::Box) {
            if (top < -1 || bottom > height)
                return false; // the painter's outline, corners far out
            if (top == bottom)
                continue; // an outline of no size
        } else if (k == n - 1) {
            last = {&layer, x, top, x, bottom, pixelOf(s.color), serial + quint64(n)};
        }
        top = std::max(top, 0LL);
        bottom = std::min(bottom, (long long)height - 1);
        if (top > bottom)
            continue;
        if (top < lo || bottom > hi) { // else covered, its ends still worth noting
            // A span touching the one kept just before it in its pixel joins it: every stroke between them
            // lies on rows later ones cover (a candle's body and wicks become one span).
            // Chosen without a branch: which of the two it is depends on the prices.
            const quint32 pixel = pixelOf(s.color);
            const Layer::Span previous = keptCount > 0 ? kept[keptCount - 1] : Layer::Span{1, 0, ~pixel};
            const bool join = (previous.pixel == pixel) & (top <= previous.bottom + 1) &
                              (bottom >= previous.top - 1);
            const size_t at = keptCount - size_t(join);
            kept[at] = Layer::Span{join ? std::min(previous.top, top) : top,
                                   join ? std::max(previous.bottom, bottom) : bottom, pixel};
            keptCount = at + 1;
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
    serial += quint64(n);
    ++layer.writes;
    if (last.layer)
        lastFilled = last;
    for (size_t k = keptCount; k-- > 0;)
        layer.holdSpan(x, kept[k].top, kept[k].bottom, kept[k].pixel);
    return true;
}

void RasterPicture::drawCircle(double x, double y, double radius, const Pen& pen, double startAngle,
                               double endAngle, double aspect, bool persistent) {
    Impl::Layer* layer = d->layer(persistent);
    if (!layer)
        return;
    QPainter* p = &layer->paint();
    aspect = std::fabs(aspect);
    // Circles stay round on screen whatever the scale; the radius is measured along the longer axis.
    double rx, ry;
    if (aspect <= 1) {
        rx = std::fabs(radius * pixelWidth() / ScaleWidth());
        ry = rx * aspect;
    } else {
        ry = std::fabs(radius * pixelHeight() / ScaleHeight());
        rx = ry / aspect;
    }
    const double cx = toPixelX(x), cy = toPixelY(y);
    // Beyond this the points of a curve would lose their pixel.
    const double limit = 1e10;
    if (!std::isfinite(rx) || !std::isfinite(ry) || rx > limit || ry > limit || std::fabs(cx) > limit ||
        std::fabs(cy) > limit)
        return;
    // Entirely outside the image: nothing to draw.
    if (cx + rx < 0 || cy + ry < 0 || cx - rx > pixelWidth() || cy - ry > pixelHeight())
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
            const std::vector<QPointF> points = arcPoints(cx, cy, rx, ry, stretch, ArcTolerance);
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
    const double px = snap(toPixelX(x)), py = snap(toPixelY(y));
    if (px < -pen.width || py < -pen.width || px > pixelWidth() + pen.width || py > pixelHeight() + pen.width)
        return;
    Impl::Layer* layer = d->layer(persistent);
    if (!layer)
        return;
    d->drawn(persistent, px, py, px, py, pen.width + 2);
    if (pen.width <= 1) {
        layer->fill((long long)px, (long long)py, (long long)px, (long long)py, pixelOf(pen.color));
        return;
    }
    QPainter* p = &layer->paint();
    d->usePen(*layer, Pen{pen.color, Transparent, 1}); // no outline
    p->setBrush(toQColor(pen.color));
    p->drawEllipse(QPointF(px, py), pen.width / 2.0, pen.width / 2.0);
    p->setBrush(Qt::NoBrush);
}

// The pieces of a solid one-pixel polyline: what this file can write is written at once; the painter draws
// the other segments, one call each as Line would (a call with many lines joins them differently at their
// ends). Every pixel of the polyline is of one colour, so the order it is written in does not matter: the
// spans held back before it are written first, and then the column strokes and the joins of neighbouring
// columns inside the image gather into one run of rows a column, written when the next column begins.
struct RasterPicture::Impl::PolylinePieces {
    PolylinePieces(const RasterPicture& pic, Impl::Layer& layer, quint32 pixel)
        : pic(pic), layer(layer), pixel(pixel), width(layer.image.width()), height(layer.image.height()) {
        layer.writeColumn();
    }
    ~PolylinePieces() { writeRun(); }
    PolylinePieces(const PolylinePieces&) = delete;
    PolylinePieces& operator=(const PolylinePieces&) = delete;

    void segment(double x1, double y1, double x2, double y2) {
        QLine l;
        if (pixelLine(pic, x1, y1, x2, y2, l) && !Impl::directLine(layer, l, pixel)) {
            ++layer.writes;
            layer.paint().drawLine(l);
        }
    }
    // A segment whose ends snap to the given pixels: where they lie well inside the margin, the segment is
    // drawn whole and these are its ends.
    Q_ALWAYS_INLINE void segment(long long c1, long long r1, long long c2, long long r2, double x1, double y1,
                                 double x2, double y2) {
        const long long w = width, h = height;
        if (c2 == c1 + 1 && c1 >= 0 && c2 < w && std::min(r1, r2) >= 0 && std::max(r1, r2) < h) {
            // Two neighbouring columns in the image: the pixels directLine sets. Along no axis, its walk
            // steps by rows where they differ by two or more, and the left column holds every row from the
            // upper end down to the lower one's row before, except going up, where the upper end's row is
            // the right column's and the left column's rows start below it; else, a level step or a step of
            // one row, the left end's pixel alone.
            if (r2 - r1 >= 2) {
                add(c1, r1, r2 - 1);
            } else if (r1 - r2 >= 2) {
                add(c1, r2 + 1, r1 - 1);
                add(c2, r2, r2);
            } else {
                add(c1, r1, r1);
            }
            return;
        }
        otherSegment(c1, r1, c2, r2, x1, y1, x2, y2);
    }
    // Any other: as directLine or the painter draws it.
    Q_NEVER_INLINE void otherSegment(long long c1, long long r1, long long c2, long long r2, double x1,
                                     double y1, double x2, double y2) {
        const long long w = width, h = height, m = (long long)Margin - 1;
        if (std::min(c1, c2) < -m || std::max(c1, c2) > w + m || std::min(r1, r2) < -m || std::max(r1, r2) > h + m) {
            segment(x1, y1, x2, y2);
            return;
        }
        const QLine l{int(c1), int(r1), int(c2), int(r2)};
        if (!Impl::directLine(layer, l, pixel)) {
            ++layer.writes;
            layer.paint().drawLine(l);
        }
    }
    void stroke(long long column, long long top, long long bottom) {
        if (column >= 0 && column < width && top >= 0 && top <= bottom && bottom < height)
            add(column, top, bottom);
        else
            layer.fill(column, top, column, bottom, pixel);
    }

    const RasterPicture& pic;
    Impl::Layer& layer;
    quint32 pixel;
    const long long width, height; // read once, not per segment

private:
    // Rows top .. bottom of a column inside the image: joined to the run gathered when they touch it, else
    // the run is written and they begin the next.
    void add(long long column, long long top, long long bottom) {
        if (runBottom >= runTop && column == runColumn && top <= runBottom + 1 && bottom + 1 >= runTop) {
            runTop = std::min(runTop, top);
            runBottom = std::max(runBottom, bottom);
            return;
        }
        writeRun();
        runColumn = column;
        runTop = top;
        runBottom = bottom;
    }
    void writeRun() {
        if (runBottom < runTop)
            return;
        ++layer.writes;
        layer.writeRows(runColumn, runTop, runBottom, pixel);
        runBottom = runTop - 1;
    }
    long long runColumn = 0, runTop = 0, runBottom = -1; // none while runBottom < runTop
};

void RasterPicture::drawPolyline(const QPointF* points, qsizetype count, const Pen& pen, bool persistent) {
    if (!solidOnePixel(pen)) {
        Picture::drawPolyline(points, count, pen, persistent);
        return;
    }
    Impl::Layer* layer = d->layer(persistent);
    if (!layer)
        return;
    if (!persistent) {
        double left = INFINITY, right = -INFINITY, top = INFINITY, bottom = -INFINITY;
        for (qsizetype i = 0; i < count; ++i) {
            const double x = toPixelX(points[i].x()), y = toPixelY(points[i].y());
            if (!std::isfinite(x) || !std::isfinite(y))
                continue;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
        if (left <= right)
            d->drawn(persistent, left, top, right, bottom, pen.width + 2);
    }
    d->usePen(*layer, pen);
    Impl::PolylinePieces pieces(*this, *layer, pixelOf(pen.color));
    splitPolyline(points, count, true, pieces);
}

bool RasterPicture::drawSlotPolyline(double slotWidth, long long firstSlot, const float* values, qsizetype count,
                                     const Pen& pen, bool persistent) {
    // On the transient layer the points' extent is noted: drawn as points there.
    if (!solidOnePixel(pen) || !persistent || !slotPolylineByColumns(slotWidth, firstSlot, values, count))
        return false;
    Impl::Layer* layer = d->layer(persistent);
    if (!layer)
        return true;
    d->usePen(*layer, pen);
    Impl::PolylinePieces pieces(*this, *layer, pixelOf(pen.color));
    splitSlotPolyline(slotWidth, firstSlot, values, count, pieces);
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
    QPainter* p = &layer->paint();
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
    if (persistentToo)
        d->clear(d->persistent, toQColor(BackColor()));
    // A transient layer that holds nothing is already clear.
    if (d->transientUsed)
        d->clearTransient();
    d->transientUsed = false;
    d->noteChange();
}

void RasterPicture::showPersistentOnly() {
    if (!d->transientUsed)
        return;
    d->clearTransient();
    d->transientUsed = false;
    d->noteChange();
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
