// Many lines and boxes gathered and drawn through Picture::Strokes.
#pragma once

#include "picture.h"

#include <memory>

namespace platform {

// Lines and boxes gathered in drawing order and handed to the picture a few thousand at a time (a chart of
// 20,000 bars draws tens of thousands); a circle goes after the strokes gathered before it.
class StrokeBatch {
public:
    explicit StrokeBatch(Picture& pic) : pic_(pic) {}
    StrokeBatch(const StrokeBatch&) = delete;
    StrokeBatch& operator=(const StrokeBatch&) = delete;
    ~StrokeBatch() { flush(); }

    void Line(double x1, double y1, double x2, double y2, Color c) {
        add(StrokeKind::Line, x1, y1, x2, y2, c);
    }
    void Box(double x1, double y1, double x2, double y2, Color c) { add(StrokeKind::Box, x1, y1, x2, y2, c); }
    void FilledBox(double x1, double y1, double x2, double y2, Color c) {
        add(StrokeKind::FilledBox, x1, y1, x2, y2, c);
    }
    void Circle(double x, double y, double radius, Color c) {
        flush();
        pic_.Circle(x, y, radius, c);
    }
    void flush() {
        if (count_ > 0)
            pic_.Strokes(strokes_.get(), qsizetype(count_));
        count_ = 0;
    }

private:
    void add(StrokeKind kind, double x1, double y1, double x2, double y2, Color c) {
        if (!strokes_)
            strokes_ = std::make_unique_for_overwrite<Stroke[]>(Chunk);
        strokes_[count_++] = Stroke{kind, c, x1, y1, x2, y2};
        if (count_ == Chunk)
            flush();
    }
    static constexpr size_t Chunk = 2048;
    Picture& pic_;
    std::unique_ptr<Stroke[]> strokes_; // made with the first stroke
    size_t count_ = 0;
};

} // namespace platform
