// A picture drawn into two images: the persistent image and the transient layer over it.
#pragma once

#include "picture.h"

#include <QColor>
#include <QImage>
#include <QPen>
#include <QRegion>
#include <functional>
#include <memory>

class QPainter;

namespace platform {

// A colour value as Qt's colour, and back (alpha dropped).
QColor toQColor(Color c);
Color fromQColor(const QColor& c);
// The window system's pen of a drawing style and width in pixels: styles apply to one-pixel pens only, wider
// ones are solid and round; a one-pixel pen has flat ends and square corners.
QPen toQPen(Color color, int style, int width);

// Sizes, positions and pen widths are in pixels of the screen's logical grid; the images hold the device's
// pixels (the logical size times the device pixel ratio, with that ratio set on them), and what is drawn
// into them is drawn at that resolution.
class RasterPicture : public Picture {
public:
    RasterPicture(int pixelWidth, int pixelHeight, double devicePixelRatio = 1);
    ~RasterPicture() override;

    int pixelWidth() const final; // final: its own conversions read the size without a virtual call
    int pixelHeight() const final;
    // Keeps the user scale; the persistent image keeps what fits, the new area takes the back colour.
    void resize(int pixelWidth, int pixelHeight);
    // The screen's device pixels per logical pixel. A new ratio makes the images anew at the device size,
    // holding what they showed stretched until it is drawn again; a ratio that is no number, or whose images
    // cannot be made, leaves the picture at ratio 1.
    void setDevicePixelRatio(double ratio);
    double devicePixelRatio() const;

    // Ends pending painting; the images are then complete.
    void flush() const;
    const QImage& persistentImage() const;
    const QImage& transientImage() const; // transparent where nothing transient was drawn
    bool hasTransient() const;
    // The persistent image with the transient layer over it, as the screen shows it.
    QImage composed() const;
    // Paints what composed() holds within `region` (logical pixels) at the same place of the painter's
    // device, pixel for pixel when the device has the picture's ratio.
    void compose(QPainter& painter, const QRegion& region) const;
    // The pixels changed since the changes were last taken: the rectangles the primitives and clears
    // touched, or the whole image (a clear of the persistent image, a resize, a curve larger than it).
    QRegion takeChanges();
    // Called on the first change after the changes were last taken (a widget schedules taking them there).
    void setChangeListener(std::function<void()> listener);

protected:
    void drawLine(double x1, double y1, double x2, double y2, const Pen& pen, bool persistent) override;
    void drawBox(double x1, double y1, double x2, double y2, const Pen& pen, bool filled,
                 bool persistent) override;
    void drawCircle(double x, double y, double radius, const Pen& pen, double startAngle, double endAngle,
                    double aspect, bool persistent) override;
    void drawPoint(double x, double y, const Pen& pen, bool persistent) override;
    void drawText(double x, double y, const QString& text, double angleDegrees, Color color,
                  bool persistent) override;
    void clearLayers(bool persistentToo) override;
    void drawPolyline(const QPointF* points, qsizetype count, const Pen& pen, bool persistent) override;
    bool drawSlotPolyline(double slotWidth, long long firstSlot, const float* values, qsizetype count,
                          const Pen& pen, bool persistent) override;
    void drawStrokes(const Stroke* strokes, qsizetype count, int style, int width, bool persistent) override;
    void showPersistentOnly() override;
    double textWidthPixels(const QString& text) const override;
    double textHeightPixels() const override;

private:
    void makeImages(int pixelWidth, int pixelHeight, double ratio, bool keep);

    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace platform
