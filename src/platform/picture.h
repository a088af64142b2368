// The drawing surface of every pane, preview, tool window and number chart.
// All drawing routines draw through this interface: a user scale, a persistent image and a transient layer,
// a pen, and primitives in user units. RasterPicture draws into images; RecordingPicture keeps what was
// drawn.
#pragma once

#include <QPointF>
#include <QString>
#include <QtGlobal>
#include <cmath>
#include <limits>
#include <vector>

namespace platform {

// 24-bit colour: red + 256 * green + 65536 * blue.
using Color = qint32;
constexpr Color rgbColor(int r, int g, int b) {
    return r + 256 * g + 65536 * b;
}
constexpr int colorRed(Color c) {
    return c & 0xff;
}
constexpr int colorGreen(Color c) {
    return (c >> 8) & 0xff;
}
constexpr int colorBlue(Color c) {
    return (c >> 16) & 0xff;
}

// Styles apply to one-pixel pens; wider pens draw solid. Transparent draws nothing, InsideSolid is solid.
enum DrawStyle {
    Solid = 0,
    Dash = 1,
    Dot = 2,
    DashDot = 3,
    DashDotDot = 4,
    Transparent = 5,
    InsideSolid = 6
};

// The one conversion of user units to pixels along an axis, used by every picture: (v - origin) * factor,
// the factor being the pixels across (down) over the scale's width (height), with the scale's left (top) as
// the origin. The pixel scale is origin 0 and factor 1, so that a position stays exactly itself. A factor
// beyond the doubles is held at the largest, so that the origin itself still maps to 0.
struct PixelAxis {
    double origin, factor;
    PixelAxis(double origin, double pixels, double units) : origin(origin), factor(pixels / units) {
        if (std::isinf(factor))
            factor = std::copysign(std::numeric_limits<double>::max(), factor);
    }
    double operator()(double v) const { return (v - origin) * factor; }
};

// The pixel a pixel position lies in: the nearest, halves up (floor(v + 0.5)), as every picture places a
// primitive's ends. Held within a billion pixels either way (infinities too) so that it fits; NaN is 0.
inline long long nearestPixel(double px) {
    const double v = px + 0.5;
    if (v >= 0 && v < 1.0e9)
        return static_cast<long long>(v); // toward zero, the floor of a value not below zero
    if (std::isnan(px))
        return 0;
    const double held = (px < -1.0e9 ? -1.0e9 : px > 1.0e9 ? 1.0e9 : px) + 0.5;
    const auto c = static_cast<long long>(held);
    return double(c) > held ? c - 1 : c;
}

// A line, outline or filled box, handed over with many others in one call (Picture::Strokes).
enum class StrokeKind : qint32 { Line, Box, FilledBox };
struct Stroke {
    StrokeKind kind;
    Color color;
    double x1, y1, x2, y2;
};

// Window sizes and a few distances are given in twips.
constexpr int TwipsPerPixel = 15;

class Picture {
public:
    virtual ~Picture() = default;

    // ---- Size in pixels of the surface.
    virtual int pixelWidth() const = 0;
    virtual int pixelHeight() const = 0;

    // ---- User scale. Height is negative when y grows upward. A zero width or height is refused (false)
    // and the old scale kept. The default scale is pixels: 0, 0, pixelWidth, pixelHeight.
    bool setScale(double left, double top, double width, double height);
    // Upright price pane: x from 0 to width, `top` at the top edge, `bottom` at the bottom edge.
    bool setScaleTopBottom(double width, double top, double bottom) {
        return setScale(0, top, width, bottom - top);
    }
    double ScaleLeft() const { return scaleIsPixels_ ? 0.0 : scaleLeft_; }
    double ScaleTop() const { return scaleIsPixels_ ? 0.0 : scaleTop_; }
    double ScaleWidth() const { return scaleIsPixels_ ? double(pixelWidth()) : scaleWidth_; }
    double ScaleHeight() const { return scaleIsPixels_ ? double(pixelHeight()) : scaleHeight_; }
    // Back to the pixel scale, which follows the size.
    void setPixelScale() { scaleIsPixels_ = true; }

    // ---- Conversions between user units and pixels.
    PixelAxis axisX() const {
        return scaleIsPixels_ ? PixelAxis{0, 1, 1} : PixelAxis{scaleLeft_, double(pixelWidth()), scaleWidth_};
    }
    PixelAxis axisY() const {
        return scaleIsPixels_ ? PixelAxis{0, 1, 1}
                              : PixelAxis{scaleTop_, double(pixelHeight()), scaleHeight_};
    }
    double toPixelX(double x) const { return axisX()(x); }
    double toPixelY(double y) const { return axisY()(y); }
    // The pixel column of a user x and the pixel row of a user y.
    long long pixelColumn(double x) const { return nearestPixel(toPixelX(x)); }
    long long pixelRow(double y) const { return nearestPixel(toPixelY(y)); }
    double fromPixelX(double px) const;
    double fromPixelY(double py) const;
    double pixelsToUnitsX(double pixels) const; // a width in pixels as user units (signed like the scale)
    double pixelsToUnitsY(double pixels) const;
    // A length in twips as user units: thresholds given in twips mean one distance on screen at any scale.
    double twipsToUnitsX(double twips) const { return pixelsToUnitsX(twips / TwipsPerPixel); }

    // ---- State.
    bool AutoRedraw() const { return autoRedraw_; }
    void setAutoRedraw(bool on) { autoRedraw_ = on; }
    Color ForeColor() const { return foreColor_; }
    void setForeColor(Color c) { foreColor_ = c; }
    Color BackColor() const { return backColor_; }
    // Setting a different back colour clears both layers (as the window system does); the same colour clears
    // nothing.
    void setBackColor(Color c);
    int DrawStyle() const { return drawStyle_; }
    void setDrawStyle(int style) { drawStyle_ = style; }
    int DrawWidth() const { return drawWidth_; }
    void setDrawWidth(int pixels) { drawWidth_ = pixels < 1 ? 1 : pixels; }
    QString FontName() const { return fontName_; }
    void setFontName(const QString& name) { fontName_ = name; }
    double FontSize() const { return fontSize_; }
    void setFontSize(double points) { fontSize_ = points; }
    bool FontBold() const { return fontBold_; }
    void setFontBold(bool bold) { fontBold_ = bold; }
    double CurrentX() const { return currentX_; }
    double CurrentY() const { return currentY_; }
    void setCurrentX(double x) { currentX_ = x; }
    void setCurrentY(double y) { currentY_ = y; }

    // ---- Layers. Cls with AutoRedraw on clears both layers; off, only the transient layer. Both reset
    // CurrentX/CurrentY to the scale's top-left. Refresh shows the persistent image again without the
    // transient layer.
    void Cls();
    void Refresh();

    // ---- Primitives in user units, drawn on the persistent image when AutoRedraw is on, else on the
    // transient layer. Non-finite coordinates draw nothing. A line or box moves the current position to its
    // (second) end, a circle or point to its centre, as the window system does.
    void Line(double x1, double y1, double x2, double y2) { Line(x1, y1, x2, y2, foreColor_); }
    void Line(double x1, double y1, double x2, double y2, Color color);
    void Box(double x1, double y1, double x2, double y2, Color color);       // outline
    void FilledBox(double x1, double y1, double x2, double y2, Color color); // filled and outlined in color
    // Circle, arc or ellipse. Angles in radians counter-clockwise from the positive x axis; both NaN for a
    // whole circle (one NaN angle counts as both). A negative angle draws the arc from its magnitude and a
    // radius to that end. Aspect = vertical radius / horizontal radius on screen; the radius is in horizontal
    // units when the aspect is at most 1, else in vertical units (as the window system draws it). A negative
    // radius draws nothing.
    void Circle(double x, double y, double radius, Color color, double startAngle = NAN,
                double endAngle = NAN, double aspect = 1.0);
    void PSet(double x, double y, Color color);
    // A line through the points: the pixels of Line from each point to the next; a non-finite point breaks
    // it. The current position moves to the last point.
    void Polyline(const QPointF* points, qsizetype count, Color color);
    void Polyline(const std::vector<QPointF>& points, Color color) {
        Polyline(points.data(), qsizetype(points.size()), color);
    }
    // The polyline through values at evenly spaced slots: point i at (slotWidth * (firstSlot + i),
    // values[i]), drawn as Polyline draws those points.
    void SlotPolyline(double slotWidth, long long firstSlot, const float* values, qsizetype count,
                      Color color);
    // Lines, outlines and filled boxes, each drawn as Line, Box or FilledBox draws it, in order: a chart
    // hands over thousands of bars' strokes at once. The current position moves as those calls move it.
    void Strokes(const Stroke* strokes, qsizetype count);
    // Text with its top-left corner at CurrentX/CurrentY in the fore colour, transparent background.
    // Without a line break CurrentX advances by the text's width; with one, x returns to ScaleLeft and y
    // moves one line down.
    void Print(const QString& text, bool lineBreak = true);
    // Text rotated counter-clockwise by angleDegrees around its top-left corner at CurrentX/CurrentY.
    void PrintRotated(const QString& text, double angleDegrees);
    double TextWidth(const QString& text) const;  // user units
    double TextHeight(const QString& text) const; // user units, carries the sign of the vertical scale

protected:
    // Implementations receive user coordinates and the pen; `persistent` says which layer.
    struct Pen {
        Color color;
        int style;
        int width;
    };
    virtual void drawLine(double x1, double y1, double x2, double y2, const Pen& pen, bool persistent) = 0;
    virtual void drawBox(double x1, double y1, double x2, double y2, const Pen& pen, bool filled,
                         bool persistent) = 0;
    virtual void drawCircle(double x, double y, double radius, const Pen& pen, double startAngle,
                            double endAngle, double aspect, bool persistent) = 0;
    virtual void drawPoint(double x, double y, const Pen& pen, bool persistent) = 0;
    virtual void drawText(double x, double y, const QString& text, double angleDegrees, Color color,
                          bool persistent) = 0;
    virtual void clearLayers(bool persistentToo) = 0;
    // A polyline of at least two finite points. The default draws each segment with drawLine.
    virtual void drawPolyline(const QPointF* points, qsizetype count, const Pen& pen, bool persistent);
    // A slot polyline of at least two values drawn as a whole, or false to have its points drawn as a
    // polyline (the default).
    virtual bool drawSlotPolyline(double slotWidth, long long firstSlot, const float* values, qsizetype count,
                                  const Pen& pen, bool persistent);
    // Strokes in the style and width given, in order; any coordinate may be unfinite (that stroke draws
    // nothing). The default draws each with drawLine or drawBox.
    virtual void drawStrokes(const Stroke* strokes, qsizetype count, int style, int width, bool persistent);
    virtual void showPersistentOnly() = 0;
    // Font metrics in pixels for the current font name and size.
    virtual double textWidthPixels(const QString& text) const = 0;
    virtual double textHeightPixels() const = 0;

    Pen pen(Color color) const { return Pen{color, drawStyle_, drawWidth_}; }

    // Solid and one pixel wide: the pen whose strokes a raster may set itself.
    static bool solidOnePixel(const Pen& pen) {
        return pen.width <= 1 && (pen.style == Solid || pen.style == InsideSolid);
    }

private:
    double scaleLeft_ = 0, scaleTop_ = 0, scaleWidth_ = 1, scaleHeight_ = 1;
    bool scaleIsPixels_ = true;
    bool autoRedraw_ = false;
    Color foreColor_ = 0;
    Color backColor_ = 0xffffff;
    int drawStyle_ = Solid;
    int drawWidth_ = 1;
    QString fontName_ = QStringLiteral("宋体");
    double fontSize_ = 9;
    bool fontBold_ = false;
    double currentX_ = 0, currentY_ = 0;
};

} // namespace platform
