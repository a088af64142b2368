// The raster picture: QPainter into a persistent RGB image and a transparent transient layer. Painters stay
// open between primitives and end when the images are read.
#include "raster_picture.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace platform {

namespace {

// 96 dots per inch, so that a font's point size gives the pixel size the programs were laid out with.
constexpr int DotsPerMeter = 3780;
// Coordinates are cut to the image plus this margin: the raster engine's fixed point would overflow on the
// far ends of a line through an extreme price.
constexpr double Margin = 4096;

QColor toQColor(Color c) {
    return QColor(colorRed(c), colorGreen(c), colorBlue(c));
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

// Liang-Barsky: the part of the segment inside the rectangle, if any.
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
    x1 = ox + t0 * dx;
    y1 = oy + t0 * dy;
    x2 = ox + t1 * dx;
    y2 = oy + t1 * dy;
    return true;
}

} // namespace

struct RasterPicture::Impl {
    QImage persistent;
    QImage transient;
    mutable QPainter persistentPainter;
    mutable QPainter transientPainter;
    bool transientUsed = false;
    mutable bool changed = false;
    std::function<void()> listener;
    // The pen each painter holds now, so that a run of primitives in one pen sets it once.
    struct PenKey {
        Color color = -1;
        int style = -1;
        int width = -1;
        bool operator==(const PenKey&) const = default;
    };
    PenKey persistentPen, transientPen;

    // Font and metrics for the picture's current font, made when first needed (fonts need the GUI app).
    mutable QString fontName;
    mutable double fontSize = -1;
    mutable std::optional<QFont> font;
    mutable std::optional<QFontMetricsF> metrics;

    void endPainting() const {
        if (persistentPainter.isActive())
            persistentPainter.end();
        if (transientPainter.isActive())
            transientPainter.end();
    }

    void usePen(QPainter* p, const Pen& pen);

    void noteChange() {
        if (!changed) {
            changed = true;
            if (listener)
                listener();
        }
    }

    void ensureFont(const QString& name, double size) const {
        if (font && metrics && fontName == name && fontSize == size)
            return;
        QFont f(name);
        f.setPointSizeF(size > 0 ? size : 9);
        font = f;
        fontName = name;
        fontSize = size;
        // Metrics of the image, so that points become the same pixels the text is drawn with.
        QImage& device = const_cast<QImage&>(persistent);
        metrics.emplace(f, device.isNull() ? nullptr : &device);
    }

    QPainter* painter(bool onPersistent) {
        QImage& image = onPersistent ? persistent : transient;
        if (image.isNull())
            return nullptr;
        QPainter& p = onPersistent ? persistentPainter : transientPainter;
        if (!p.isActive()) {
            if (!p.begin(&image))
                return nullptr;
            (onPersistent ? persistentPen : transientPen) = PenKey{};
        }
        if (!onPersistent)
            transientUsed = true;
        noteChange();
        return &p;
    }
};

RasterPicture::RasterPicture(int pixelWidth, int pixelHeight) : d(std::make_unique<Impl>()) {
    d->persistent = makeImage(pixelWidth, pixelHeight, QImage::Format_RGB32);
    d->transient = makeImage(pixelWidth, pixelHeight, QImage::Format_ARGB32_Premultiplied);
    if (!d->persistent.isNull())
        d->persistent.fill(toQColor(BackColor()));
    if (!d->transient.isNull())
        d->transient.fill(Qt::transparent);
}

RasterPicture::~RasterPicture() {
    d->endPainting();
}

int RasterPicture::pixelWidth() const {
    return d->persistent.width();
}
int RasterPicture::pixelHeight() const {
    return d->persistent.height();
}

void RasterPicture::resize(int pixelWidth, int pixelHeight) {
    if (pixelWidth == this->pixelWidth() && pixelHeight == this->pixelHeight())
        return;
    d->endPainting();
    QImage persistent = makeImage(pixelWidth, pixelHeight, QImage::Format_RGB32);
    if (!persistent.isNull()) {
        persistent.fill(toQColor(BackColor()));
        if (!d->persistent.isNull()) {
            QPainter p(&persistent);
            p.drawImage(0, 0, d->persistent);
        }
    }
    d->persistent = persistent;
    d->transient = makeImage(pixelWidth, pixelHeight, QImage::Format_ARGB32_Premultiplied);
    if (!d->transient.isNull())
        d->transient.fill(Qt::transparent);
    d->transientUsed = false;
    d->metrics.reset(); // the paint device changed
    d->noteChange();
}

void RasterPicture::flush() const {
    d->endPainting();
    d->changed = false;
}

const QImage& RasterPicture::persistentImage() const {
    flush();
    return d->persistent;
}

const QImage& RasterPicture::transientImage() const {
    flush();
    return d->transient;
}

bool RasterPicture::hasTransient() const {
    return d->transientUsed;
}

QImage RasterPicture::composed() const {
    flush();
    QImage image = d->persistent.copy();
    if (d->transientUsed && !image.isNull()) {
        QPainter p(&image);
        p.drawImage(0, 0, d->transient);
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

double snap(double v) {
    return std::floor(v + 0.5);
}

} // namespace

void RasterPicture::Impl::usePen(QPainter* p, const Pen& pen) {
    PenKey& current = p == &persistentPainter ? persistentPen : transientPen;
    const PenKey key{pen.color & 0xffffff, pen.style, pen.width};
    if (key == current)
        return;
    current = key;
    p->setPen(makePen(pen.color, pen.style, pen.width));
}

void RasterPicture::drawLine(double x1, double y1, double x2, double y2, const Pen& pen, bool persistent) {
    QPainter* p = d->painter(persistent);
    if (!p)
        return;
    double a = toPixelX(x1), b = toPixelY(y1), c = toPixelX(x2), e = toPixelY(y2);
    const QRectF area(-Margin, -Margin, pixelWidth() + 2 * Margin, pixelHeight() + 2 * Margin);
    if (!clipSegment(a, b, c, e, area))
        return;
    d->usePen(p, pen);
    p->drawLine(QLine(int(snap(a)), int(snap(b)), int(snap(c)), int(snap(e))));
}

void RasterPicture::drawBox(double x1, double y1, double x2, double y2, const Pen& pen, bool filled,
                            bool persistent) {
    QPainter* p = d->painter(persistent);
    if (!p)
        return;
    auto clampX = [&](double v) { return std::clamp(snap(v), -Margin, pixelWidth() + Margin); };
    auto clampY = [&](double v) { return std::clamp(snap(v), -Margin, pixelHeight() + Margin); };
    const double left = clampX(std::min(toPixelX(x1), toPixelX(x2)));
    const double right = clampX(std::max(toPixelX(x1), toPixelX(x2)));
    const double top = clampY(std::min(toPixelY(y1), toPixelY(y2)));
    const double bottom = clampY(std::max(toPixelY(y1), toPixelY(y2)));
    if (filled && pen.width <= 1) {
        // Both corners are inside the filled area.
        p->fillRect(QRect(int(left), int(top), int(right - left) + 1, int(bottom - top) + 1),
                    toQColor(pen.color));
        return;
    }
    d->usePen(p, Pen{pen.color, filled ? int(Solid) : pen.style, pen.width});
    if (filled) {
        p->setBrush(QBrush(toQColor(pen.color)));
        p->drawRect(QRect(int(left), int(top), int(right - left), int(bottom - top)));
        p->setBrush(Qt::NoBrush);
    } else {
        p->drawRect(QRect(int(left), int(top), int(right - left), int(bottom - top)));
    }
}

void RasterPicture::drawCircle(double x, double y, double radius, const Pen& pen, double startAngle,
                               double endAngle, double aspect, bool persistent) {
    QPainter* p = d->painter(persistent);
    if (!p)
        return;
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
    const double limit = 1e7;
    if (!std::isfinite(rx) || !std::isfinite(ry) || rx > limit || ry > limit || std::fabs(cx) > limit ||
        std::fabs(cy) > limit)
        return;
    // Entirely outside the image: nothing to draw.
    if (cx + rx < 0 || cy + ry < 0 || cx - rx > pixelWidth() || cy - ry > pixelHeight())
        return;
    d->usePen(p, pen);
    const QRectF rect(cx - rx, cy - ry, 2 * rx, 2 * ry);
    if (std::isnan(startAngle)) {
        p->drawEllipse(rect);
        return;
    }
    // A negative angle also draws the radius to that end, as the window system does.
    const double twoPi = 2 * std::numbers::pi;
    const double a1 = std::fmod(std::fabs(startAngle), twoPi);
    const double a2 = std::fmod(std::fabs(endAngle), twoPi);
    double span = std::fmod(a2 - a1, twoPi);
    if (span <= 0)
        span += twoPi;
    const double toSixteenths = 16 * 180 / std::numbers::pi;
    p->drawArc(rect, int(std::lround(a1 * toSixteenths)), int(std::lround(span * toSixteenths)));
    auto radiusTo = [&](double a) {
        p->drawLine(QPointF(cx, cy), QPointF(cx + rx * std::cos(a), cy - ry * std::sin(a)));
    };
    if (startAngle < 0)
        radiusTo(a1);
    if (endAngle < 0)
        radiusTo(a2);
}

void RasterPicture::drawPoint(double x, double y, const Pen& pen, bool persistent) {
    const double px = snap(toPixelX(x)), py = snap(toPixelY(y));
    if (px < -pen.width || py < -pen.width || px > pixelWidth() + pen.width || py > pixelHeight() + pen.width)
        return;
    QPainter* p = d->painter(persistent);
    if (!p)
        return;
    if (pen.width <= 1) {
        p->fillRect(QRectF(px, py, 1, 1), toQColor(pen.color));
        return;
    }
    d->usePen(p, Pen{pen.color, Transparent, 1}); // no outline
    p->setBrush(toQColor(pen.color));
    p->drawEllipse(QPointF(px, py), pen.width / 2.0, pen.width / 2.0);
    p->setBrush(Qt::NoBrush);
}

void RasterPicture::drawText(double x, double y, const QString& text, double angleDegrees, Color color,
                             bool persistent) {
    const double px = toPixelX(x), py = toPixelY(y);
    if (std::fabs(px) > 1e6 || std::fabs(py) > 1e6)
        return;
    QPainter* p = d->painter(persistent);
    if (!p)
        return;
    d->ensureFont(FontName(), FontSize());
    p->setFont(*d->font);
    d->usePen(p, Pen{color, Solid, 1});
    const double ascent = d->metrics->ascent();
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
    d->endPainting();
    if (persistentToo && !d->persistent.isNull())
        d->persistent.fill(toQColor(BackColor()));
    if (!d->transient.isNull())
        d->transient.fill(Qt::transparent);
    d->transientUsed = false;
    d->noteChange();
}

void RasterPicture::showPersistentOnly() {
    if (!d->transientUsed)
        return;
    if (d->transientPainter.isActive())
        d->transientPainter.end();
    d->transient.fill(Qt::transparent);
    d->transientUsed = false;
    d->noteChange();
}

double RasterPicture::textWidthPixels(const QString& text) const {
    d->ensureFont(FontName(), FontSize());
    return d->metrics->horizontalAdvance(text);
}

double RasterPicture::textHeightPixels() const {
    d->ensureFont(FontName(), FontSize());
    return d->metrics->height();
}

} // namespace platform
