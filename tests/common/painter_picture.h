// A picture that draws every primitive with QPainter alone, into one image: the plain reference against
// which tests hold the raster picture's own pixel writes. It places primitives by the pictures' one
// conversion (each end in the pixel Picture::pixelColumn and pixelRow give) and draws them as the painter
// draws them, in the window system's pens; polylines segment by segment, as every picture does by default.
// At a device pixel ratio its image has the device's size with the ratio set, and the painter draws in
// logical pixels on it.
#pragma once

#include "platform/picture.h"
#include "platform/raster_picture.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <cmath>
#include <numbers>
#include <string>

namespace testing_pictures {

class PainterPicture : public platform::Picture {
public:
    PainterPicture(int w, int h, double ratio = 1)
        : w_(w), h_(h),
          image_(int(std::ceil(w * ratio - 1e-6)), int(std::ceil(h * ratio - 1e-6)), QImage::Format_RGB32) {
        image_.setDotsPerMeterX(3780);
        image_.setDotsPerMeterY(3780);
        image_.setDevicePixelRatio(ratio);
        image_.fill(colour(BackColor()));
    }
    int pixelWidth() const override { return w_; }
    int pixelHeight() const override { return h_; }
    const QImage& image() const {
        end();
        return image_;
    }

protected:
    void drawLine(double x1, double y1, double x2, double y2, const Pen& pen, bool) override {
        QPainter& p = painter(pen);
        p.drawLine(QLine(column(x1), row(y1), column(x2), row(y2)));
    }
    void drawBox(double x1, double y1, double x2, double y2, const Pen& pen, bool filled, bool) override {
        const int a = column(x1), b = column(x2), c = row(y1), d = row(y2);
        const QRect r(std::min(a, b), std::min(c, d), std::abs(b - a), std::abs(d - c));
        if (filled && pen.width <= 1) {
            // A filled box holds both its corners: the rectangle between them, ends included.
            painter(pen).fillRect(QRect(r.x(), r.y(), r.width() + 1, r.height() + 1), colour(pen.color));
            return;
        }
        QPainter& p = painter(filled ? Pen{pen.color, platform::Solid, pen.width} : pen);
        if (filled)
            p.setBrush(colour(pen.color));
        p.drawRect(r);
        p.setBrush(Qt::NoBrush);
    }
    // The ellipse, or its arc from the start angle counter-clockwise to the end angle with a radius to each
    // end whose angle is negative; its radius along the longer axis on screen (the aspect's).
    void drawCircle(double x, double y, double radius, const Pen& pen, double startAngle, double endAngle,
                    double aspect, bool) override {
        aspect = std::fabs(aspect);
        const double rx =
            aspect <= 1 ? std::fabs(radius * axisX().factor) : std::fabs(radius * axisY().factor) / aspect;
        const double ry = aspect <= 1 ? rx * aspect : std::fabs(radius * axisY().factor);
        const QRectF box(toPixelX(x) - rx, toPixelY(y) - ry, 2 * rx, 2 * ry);
        QPainter& p = painter(pen);
        if (std::isnan(startAngle)) {
            p.drawEllipse(box);
            return;
        }
        const double twoPi = 2 * std::numbers::pi, sixteenths = 16 * 180 / std::numbers::pi;
        const double a1 = std::fmod(std::fabs(startAngle), twoPi), a2 = std::fmod(std::fabs(endAngle), twoPi);
        double span = std::fmod(a2 - a1, twoPi);
        if (span <= 0)
            span += twoPi;
        p.drawArc(box, int(std::lround(a1 * sixteenths)), int(std::lround(span * sixteenths)));
        for (const double a : {startAngle < 0 ? a1 : NAN, endAngle < 0 ? a2 : NAN})
            if (!std::isnan(a))
                p.drawLine(box.center(), box.center() + QPointF(rx * std::cos(a), -ry * std::sin(a)));
    }
    void drawPoint(double x, double y, const Pen& pen, bool) override {
        QPainter& p = painter(Pen{pen.color, platform::Solid, pen.width}); // a point has no dashes
        p.drawPoint(QPoint(column(x), row(y)));
    }
    // The text in the picture's font, its top-left corner at the point, turned counter-clockwise about it.
    void drawText(double x, double y, const QString& text, double angleDegrees, platform::Color color,
                  bool) override {
        QFont font(FontName());
        font.setPointSizeF(FontSize() > 0 ? FontSize() : 9);
        font.setBold(FontBold());
        QPainter& p = painter(Pen{color, platform::Solid, 1});
        p.setFont(font);
        const double ascent = QFontMetricsF(font, &image_).ascent();
        if (angleDegrees == 0) {
            p.drawText(QPointF(toPixelX(x), toPixelY(y) + ascent), text);
            return;
        }
        p.save();
        p.translate(toPixelX(x), toPixelY(y));
        p.rotate(-angleDegrees);
        p.drawText(QPointF(0, ascent), text);
        p.restore();
    }
    void clearLayers(bool) override {
        end();
        image_.fill(colour(BackColor()));
    }
    void showPersistentOnly() override {}
    double textWidthPixels(const QString& text) const override { return 8.0 * text.size(); }
    double textHeightPixels() const override { return 12; }

private:
    static QColor colour(platform::Color c) {
        return QColor(platform::colorRed(c), platform::colorGreen(c), platform::colorBlue(c));
    }
    int column(double x) const { return int(pixelColumn(x)); }
    int row(double y) const { return int(pixelRow(y)); }
    QPainter& painter(const Pen& pen) {
        if (!painter_.isActive())
            painter_.begin(&image_);
        painter_.setPen(platform::toQPen(pen.color, pen.style, pen.width));
        return painter_;
    }
    void end() const {
        if (painter_.isActive())
            const_cast<QPainter&>(painter_).end();
    }
    int w_, h_;
    QImage image_;
    QPainter painter_;
};

// The painter picture under the name the polyline tests give it: it draws a polyline as Line draws each of
// its segments, one after the other, the plain reference for the raster's drawing by pixel columns.
using SegmentPainterPicture = PainterPicture;

// The pixels in which two images of one size differ (the colour only), and where the first is: empty
// when none does.
inline std::string differingPixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size())
        return "sizes differ";
    long long differ = 0;
    std::string first;
    for (int y = 0; y < a.height(); ++y) {
        const auto* p = reinterpret_cast<const quint32*>(a.constScanLine(y));
        const auto* q = reinterpret_cast<const quint32*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            if ((p[x] & 0xffffff) != (q[x] & 0xffffff) && differ++ == 0)
                first = "first at " + std::to_string(x) + "," + std::to_string(y) + ": " +
                        std::to_string(p[x] & 0xffffff) + " against " + std::to_string(q[x] & 0xffffff);
        }
    }
    return differ == 0 ? std::string() : std::to_string(differ) + " pixels differ, " + first;
}

} // namespace testing_pictures
