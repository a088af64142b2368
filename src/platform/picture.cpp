// The picture rules shared by every implementation: scale, conversions, layers, current position and text.
#include "picture.h"

#include <QStringList>
#include <algorithm>

namespace platform {

namespace {

// Gives NaN and both infinities the same treatment: every primitive below uses it to refuse a
// coordinate before touching any state.
bool finite(double v) {
    return std::isfinite(v);
}

// A zero-sized surface still maps: one pixel stands in for it so that no conversion divides by zero.
double atLeastOne(int pixels) {
    return pixels < 1 ? 1.0 : double(pixels);
}

// Dropping every CR first makes CRLF and LF text split alike. Empty text still yields one empty
// line, so TextHeight("") is one line high.
QStringList textLines(const QString& text) {
    QString t = text;
    t.remove(QLatin1Char('\r'));
    return t.split(QLatin1Char('\n'));
}

} // namespace

// Any NaN, infinity or zero extent returns false before a field changes, so a refused call leaves
// the old scale in force. Negative extents are allowed and flip that axis.
bool Picture::setScale(double left, double top, double width, double height) {
    if (!finite(left) || !finite(top) || !finite(width) || !finite(height) || width == 0 || height == 0)
        return false;
    scaleLeft_ = left;
    scaleTop_ = top;
    scaleWidth_ = width;
    scaleHeight_ = height;
    scaleIsPixels_ = false;
    return true;
}

double Picture::fromPixelX(double px) const {
    return ScaleLeft() + pixelsToUnitsX(px);
}
double Picture::fromPixelY(double py) const {
    return ScaleTop() + pixelsToUnitsY(py);
}
// Example: scale width 200 on a 400-pixel surface turns 10 pixels into 5 units. In the pixel scale
// the value comes back unchanged.
double Picture::pixelsToUnitsX(double pixels) const {
    return scaleIsPixels_ ? pixels : pixels * scaleWidth_ / atLeastOne(pixelWidth());
}
double Picture::pixelsToUnitsY(double pixels) const {
    return scaleIsPixels_ ? pixels : pixels * scaleHeight_ / atLeastOne(pixelHeight());
}

// Point k joins point k+1, so count points give count-1 segments; fewer than two points draw
// nothing.
void Picture::drawPolyline(const QPointF* points, qsizetype count, const Pen& pen, bool persistent) {
    for (qsizetype i = 1; i < count; ++i)
        drawLine(points[i - 1].x(), points[i - 1].y(), points[i].x(), points[i].y(), pen, persistent);
}

// The early return keeps both layers when the colour is unchanged.
void Picture::setBackColor(Color c) {
    if (c == backColor_)
        return;
    backColor_ = c;
    clearLayers(true);
}

void Picture::Cls() {
    // The persistent image is cleared only while AutoRedraw is on; the transient layer is always
    // cleared.
    clearLayers(autoRedraw_);
    currentX_ = ScaleLeft();
    currentY_ = ScaleTop();
}

void Picture::Refresh() {
    showPersistentOnly();
}

void Picture::Line(double x1, double y1, double x2, double y2, Color color) {
    // Refusing before drawing also leaves CurrentX/CurrentY where they were.
    if (!finite(x1) || !finite(y1) || !finite(x2) || !finite(y2))
        return;
    drawLine(x1, y1, x2, y2, pen(color), autoRedraw_);
    currentX_ = x2;
    currentY_ = y2;
}

void Picture::Box(double x1, double y1, double x2, double y2, Color color) {
    if (!finite(x1) || !finite(y1) || !finite(x2) || !finite(y2))
        return;
    drawBox(x1, y1, x2, y2, pen(color), false, autoRedraw_);
    currentX_ = x2;
    currentY_ = y2;
}

void Picture::FilledBox(double x1, double y1, double x2, double y2, Color color) {
    if (!finite(x1) || !finite(y1) || !finite(x2) || !finite(y2))
        return;
    drawBox(x1, y1, x2, y2, pen(color), true, autoRedraw_);
    currentX_ = x2;
    currentY_ = y2;
}

void Picture::Circle(double x, double y, double radius, Color color, double startAngle, double endAngle,
                     double aspect) {
    // A negative radius or non-finite aspect returns here, so the current position stays put.
    if (!finite(x) || !finite(y) || !finite(radius) || radius < 0 || !finite(aspect))
        return;
    // An arc needs both angles; one missing angle draws the whole curve.
    if (!finite(startAngle) || !finite(endAngle))
        startAngle = endAngle = NAN;
    drawCircle(x, y, radius, pen(color), startAngle, endAngle, aspect, autoRedraw_);
    currentX_ = x;
    currentY_ = y;
}

void Picture::PSet(double x, double y, Color color) {
    if (!finite(x) || !finite(y))
        return;
    drawPoint(x, y, pen(color), autoRedraw_);
    currentX_ = x;
    currentY_ = y;
}

void Picture::Polyline(const QPointF* points, qsizetype count, Color color) {
    if (!points || count <= 0)
        return;
    const Pen p = pen(color);
    qsizetype start = 0;
    // Running i up to count itself makes the last pass flush the final run. Example with finite,
    // NaN, finite, finite: at i=1 the run holds one point and draws nothing; at i=4 points 2 and 3
    // are drawn and the position moves to point 3.
    for (qsizetype i = 0; i <= count; ++i) {
        // Times zero is zero for a finite coordinate and NaN otherwise: one test per point.
        if (i < count && points[i].x() * 0.0 + points[i].y() * 0.0 == 0.0)
            continue;
        // Point i ends a run of finite points (or the polyline).
        if (i - start >= 2) {
            drawPolyline(points + start, i - start, p, autoRedraw_);
            currentX_ = points[i - 1].x();
            currentY_ = points[i - 1].y();
        }
        start = i + 1;
    }
}

void Picture::SlotPolyline(double slotWidth, long long firstSlot, const float* values, qsizetype count,
                           Color color) {
    if (!values || count < 2)
        return;
    // An implementation that draws the whole slot polyline itself skips building points. The
    // position is set here because Polyline is not called on that path.
    if (drawSlotPolyline(slotWidth, firstSlot, values, count, pen(color), autoRedraw_)) {
        currentX_ = slotWidth * double(firstSlot + count - 1);
        currentY_ = values[count - 1];
        return;
    }
    // Kept between calls: an average of 20,000 bars is 320 kB of points.
    thread_local std::vector<QPointF> points;
    points.resize(static_cast<size_t>(count));
    for (qsizetype i = 0; i < count; ++i)
        points[size_t(i)] = QPointF(slotWidth * double(firstSlot + i), values[i]);
    Polyline(points.data(), count, color);
}

bool Picture::drawSlotPolyline(double, long long, const float*, qsizetype, const Pen&, bool) {
    return false;
}

void Picture::Strokes(const Stroke* strokes, qsizetype count) {
    if (!strokes || count <= 0)
        return;
    drawStrokes(strokes, count, drawStyle_, drawWidth_, autoRedraw_);
    // Scanning backward finds the last stroke drawStrokes could draw. If none is finite, the
    // position does not move.
    for (qsizetype i = count; i-- > 0;) {
        const Stroke& s = strokes[i];
        if (finite(s.x1) && finite(s.y1) && finite(s.x2) && finite(s.y2)) {
            currentX_ = s.x2;
            currentY_ = s.y2;
            break;
        }
    }
}

void Picture::drawStrokes(const Stroke* strokes, qsizetype count, int style, int width, bool persistent) {
    for (qsizetype i = 0; i < count; ++i) {
        const Stroke& s = strokes[i];
        if (!(finite(s.x1) && finite(s.y1) && finite(s.x2) && finite(s.y2)))
            continue;
        // Each stroke carries its own colour but shares the caller's style and width.
        const Pen pen{s.color, style, width};
        if (s.kind == StrokeKind::Line)
            drawLine(s.x1, s.y1, s.x2, s.y2, pen, persistent);
        else
            drawBox(s.x1, s.y1, s.x2, s.y2, pen, s.kind == StrokeKind::FilledBox, persistent);
    }
}

void Picture::Print(const QString& text, bool lineBreak) {
    if (!finite(currentX_) || !finite(currentY_))
        return;
    const QStringList lines = textLines(text);
    // A signed step in user units, so an upward-growing scale moves text down by a negative
    // amount.
    const double lineStep = pixelsToUnitsY(textHeightPixels());
    double x = currentX_;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            // An embedded line break starts the next line at the left edge.
            x = ScaleLeft();
            currentY_ += lineStep;
        }
        // An empty line draws nothing but still takes its line step.
        if (!lines[i].isEmpty())
            drawText(x, currentY_, lines[i], 0, foreColor_, autoRedraw_);
    }
    if (lineBreak) {
        currentX_ = ScaleLeft();
        currentY_ += lineStep;
    } else {
        // Example: "ab\ncd" without a break leaves CurrentX at ScaleLeft plus the width of "cd".
        // With a trailing newline it is ScaleLeft alone.
        currentX_ = x + pixelsToUnitsX(textWidthPixels(lines.last()));
    }
}

void Picture::PrintRotated(const QString& text, double angleDegrees) {
    if (!finite(currentX_) || !finite(currentY_) || !finite(angleDegrees) || text.isEmpty())
        return;
    // Unlike Print, the current position does not move.
    drawText(currentX_, currentY_, text, angleDegrees, foreColor_, autoRedraw_);
}

double Picture::TextWidth(const QString& text) const {
    double widest = 0;
    // For several lines the widest one decides the width.
    for (const QString& line : textLines(text))
        widest = std::max(widest, textWidthPixels(line));
    return pixelsToUnitsX(widest);
}

double Picture::TextHeight(const QString& text) const {
    // The line count comes from textLines, so a trailing newline counts as one more line.
    return pixelsToUnitsY(textHeightPixels() * double(textLines(text).size()));
}

} // namespace platform
