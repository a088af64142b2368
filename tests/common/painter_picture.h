// A picture that draws every primitive with QPainter alone, into one image: the plain reference against
// which tests hold the raster picture's own pixel writes. It places primitives by the pictures' one
// conversion (each end in the pixel Picture::pixelColumn and pixelRow give) and draws them as the painter
// draws them; polylines segment by segment, as every picture does by default.
#pragma once

#include "platform/picture.h"

#include <QImage>
#include <QPainter>
#include <QPen>
#include <cmath>
#include <string>

namespace testing_pictures {

class PainterPicture : public platform::Picture {
public:
    PainterPicture(int w, int h) : image_(w, h, QImage::Format_RGB32) {
        image_.setDotsPerMeterX(3780);
        image_.setDotsPerMeterY(3780);
        image_.fill(colour(BackColor()));
    }
    int pixelWidth() const override { return image_.width(); }
    int pixelHeight() const override { return image_.height(); }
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
    void drawCircle(double x, double y, double radius, const Pen& pen, double, double, double,
                    bool) override {
        // Whole circles with an aspect of 1 are all the bar styles draw.
        const double r = std::fabs(radius * axisX().factor);
        QPainter& p = painter(pen);
        p.drawEllipse(QRectF(toPixelX(x) - r, toPixelY(y) - r, 2 * r, 2 * r));
    }
    void drawPoint(double x, double y, const Pen& pen, bool) override {
        QPainter& p = painter(pen);
        p.drawPoint(QPoint(column(x), row(y)));
    }
    void drawText(double, double, const QString&, double, platform::Color, bool) override {}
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
        QPen q(colour(pen.color));
        q.setWidth(pen.width);
        q.setCapStyle(pen.width > 1 ? Qt::RoundCap : Qt::FlatCap);
        if (pen.width > 1)
            q.setJoinStyle(Qt::RoundJoin);
        painter_.setPen(q);
        return painter_;
    }
    void end() const {
        if (painter_.isActive())
            const_cast<QPainter&>(painter_).end();
    }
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
