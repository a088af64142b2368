// Small drawing helpers the indicator procedures share: the walk over the bars in view, and no coordinate
// that is not finite reaches a picture.
#pragma once

#include "indicators/indicator_values.h"
#include "platform/picture.h"

#include <QPointF>
#include <algorithm>
#include <cmath>
#include <vector>

namespace indicators {

// The walk over the bars in view that every procedure draws: bars first .. last, never past MaxBars,
// oldest first, each with the x of its slot and of the slot right of it. Bar `first` stands in slot
// firstSlot (its x is W x firstSlot), each later bar one slot further right.
template <typename Draw>
void forEachBarInView(const ViewSpan& s, int first, qint64 last, int firstSlot, Draw&& draw) {
    const qint64 end = std::min<qint64>(last, MaxBars);
    for (int i = first; i <= end; ++i) {
        const double slot = double(i - first) + firstSlot;
        draw(i, s.W * slot, s.W * (slot + 1));
    }
}

inline bool finite4(double a, double b, double c, double d) {
    return std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d);
}

inline void segment(platform::Picture& pic, double x1, double y1, double x2, double y2, platform::Color c) {
    if (finite4(x1, y1, x2, y2))
        pic.Line(x1, y1, x2, y2, c);
}

// One series of segments, each from a bar's value to the next bar's, drawn as polylines: a segment that
// starts where the last one ended extends the line, any other starts a new one, and a segment with an end
// that is not finite is skipped. Flush before the pen changes and in the order the series are to be stacked.
class SeriesLine {
public:
    SeriesLine(platform::Picture& pic, platform::Color c) : pic_(pic), colour_(c) {}
    SeriesLine(const SeriesLine&) = delete;
    SeriesLine& operator=(const SeriesLine&) = delete;
    ~SeriesLine() { flush(); }

    void segment(double x1, double y1, double x2, double y2) {
        // The common case, kept small: the line goes on from where it ended. Exact comparison (QPointF's own
        // is fuzzy); a kept point is finite.
        if (size_ > 0 && size_ < ChunkPoints && points_[size_ - 1].x() == x1 &&
            points_[size_ - 1].y() == y1 && std::isfinite(x2) && std::isfinite(y2)) {
            points_[size_++] = QPointF(x2, y2);
            return;
        }
        restart(x1, y1, x2, y2);
    }
    void flush() {
        if (size_ >= 2)
            pic_.Polyline(points_.data(), qsizetype(size_), colour_);
        size_ = 0;
    }

private:
    // A new line, a break, or a full buffer: a long line goes out in pieces that share their end points, so
    // that its buffer stays small.
    void restart(double x1, double y1, double x2, double y2) {
        const bool extends = size_ > 0 && points_[size_ - 1].x() == x1 && points_[size_ - 1].y() == y1;
        if (!(extends ? std::isfinite(x2) && std::isfinite(y2) : finite4(x1, y1, x2, y2))) {
            flush();
            return;
        }
        if (points_.empty())
            points_.resize(ChunkPoints);
        const QPointF start = extends ? points_[size_ - 1] : QPointF(x1, y1);
        flush();
        points_[size_++] = start;
        points_[size_++] = QPointF(x2, y2);
    }

    static constexpr size_t ChunkPoints = 2048;
    platform::Picture& pic_;
    platform::Color colour_;
    std::vector<QPointF> points_; // ChunkPoints long once used; the line is its first size_
    size_t size_ = 0;
};

} // namespace indicators
