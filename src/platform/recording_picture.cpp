// The recording picture: keeps each primitive with its layer and pen, and fixed font metrics.
#include "recording_picture.h"

namespace platform {

// Negative sizes become zero, so the width and height are never below zero.
RecordingPicture::RecordingPicture(int pixelWidth, int pixelHeight)
    : width_(pixelWidth < 0 ? 0 : pixelWidth), height_(pixelHeight < 0 ? 0 : pixelHeight) {}

// Only the size changes. Recorded primitives stay, and the sizes are clamped as in the
// constructor.
void RecordingPicture::resize(int pixelWidth, int pixelHeight) {
    width_ = pixelWidth < 0 ? 0 : pixelWidth;
    height_ = pixelHeight < 0 ? 0 : pixelHeight;
}

// Returns a copy with every persistent primitive before every transient one, so the order follows
// the layers, not the call order. A transient line drawn before a persistent box comes out as box,
// then line.
std::vector<RecordedOp> RecordingPicture::ops() const {
    std::vector<RecordedOp> all = persistent_;
    all.insert(all.end(), transient_.begin(), transient_.end());
    return all;
}

// The layer flag is set here, so ops built by makeOp never carry a stale one, and the flag always
// matches the vector that holds the op.
void RecordingPicture::add(RecordedOp op, bool persistent) {
    op.persistent = persistent;
    (persistent ? persistent_ : transient_).push_back(std::move(op));
}

namespace {
// Fills only the fields every primitive shares. Kind-specific fields keep RecordedOp's defaults
// unless the caller sets them afterwards.
RecordedOp makeOp(RecordedOp::Kind kind, double x1, double y1, double x2, double y2, Color color, int style,
                  int width) {
    RecordedOp op;
    op.kind = kind;
    op.x1 = x1;
    op.y1 = y1;
    op.x2 = x2;
    op.y2 = y2;
    op.color = color;
    op.style = style;
    op.width = width;
    return op;
}
} // namespace

void RecordingPicture::drawLine(double x1, double y1, double x2, double y2, const Pen& pen, bool persistent) {
    add(makeOp(RecordedOp::Line, x1, y1, x2, y2, pen.color, pen.style, pen.width), persistent);
}

void RecordingPicture::drawBox(double x1, double y1, double x2, double y2, const Pen& pen, bool filled,
                               bool persistent) {
    add(makeOp(filled ? RecordedOp::FilledBox : RecordedOp::Box, x1, y1, x2, y2, pen.color, pen.style,
               pen.width),
        persistent);
}

void RecordingPicture::drawCircle(double x, double y, double radius, const Pen& pen, double startAngle,
                                  double endAngle, double aspect, bool persistent) {
    // A circle stores its centre in both coordinate pairs.
    RecordedOp op = makeOp(RecordedOp::Circle, x, y, x, y, pen.color, pen.style, pen.width);
    op.radius = radius;
    op.startAngle = startAngle;
    op.endAngle = endAngle;
    op.aspect = aspect;
    add(std::move(op), persistent);
}

void RecordingPicture::drawPoint(double x, double y, const Pen& pen, bool persistent) {
    add(makeOp(RecordedOp::Point, x, y, x, y, pen.color, pen.style, pen.width), persistent);
}

void RecordingPicture::drawText(double x, double y, const QString& text, double angleDegrees, Color color,
                                bool persistent) {
    // Text is recorded with a solid one-pixel pen and the font state at the moment of the call, so
    // later font changes leave it as it was.
    RecordedOp op = makeOp(RecordedOp::Text, x, y, x, y, color, Solid, 1);
    op.text = text;
    op.angle = angleDegrees;
    op.fontName = FontName();
    op.fontSize = FontSize();
    op.fontBold = FontBold();
    add(std::move(op), persistent);
}

void RecordingPicture::clearLayers(bool persistentToo) {
    // Counts every clear, whether or not the persistent layer goes too.
    ++clsCount_;
    transient_.clear();
    if (persistentToo)
        persistent_.clear();
}

void RecordingPicture::showPersistentOnly() {
    // Counted apart from clears, and it drops only the transient layer.
    ++refreshCount_;
    transient_.clear();
}

// Characters up to 0xff are narrow and others wide, with a surrogate pair counted once. "a", "é"
// and one emoji give two CharWidthPixels plus one WideCharWidthPixels.
double RecordingPicture::textWidthPixels(const QString& text) const {
    double w = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isLowSurrogate())
            continue; // the high half already counted the character
        w += c.unicode() <= 0xff ? CharWidthPixels : WideCharWidthPixels;
    }
    return w;
}

// The same height for any text or font.
double RecordingPicture::textHeightPixels() const {
    return LineHeightPixels;
}

} // namespace platform
