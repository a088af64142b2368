// How the raster picture splits a polyline by pixel columns: where consecutive points share a column, the
// segments between them become one vertical stroke, and only the segments joining one column to the next are
// drawn as lines. Only the raster picture includes this file.
#pragma once

#include "picture.h"

#include <cmath>
#include <limits>

namespace platform {

// Points given one by one: each point's column is found.
struct PolylinePoints {
    const QPointF* points;
    qsizetype count;
    double x(qsizetype i) const { return points[i].x(); }
    double y(qsizetype i) const { return points[i].y(); }
    // The last point from point i on that lies in `column` (point i's), and the column of the one after it.
    qsizetype lastInColumn(qsizetype i, long long column, const PixelAxis& across, long long& next) const {
        while (i + 1 < count && (next = nearestPixel(across(x(i + 1)))) == column)
            ++i;
        return i;
    }
};

// Finite values at evenly spaced slots, x growing with the slot (a positive slot width on a scale growing
// rightward): point i at (slotWidth * (firstSlot + i), values[i]), as Picture::SlotPolyline places it. Where
// many slots share a column, its last point is guessed from where the column's right edge falls among the
// slots, then settled by the conversion itself: a guess off by a slot or two costs a step or two, and the
// columns of the points between are never found.
struct SlotPoints {
    SlotPoints(double slotWidth, long long firstSlot, const float* values, qsizetype count,
               const PixelAxis& across)
        : slotWidth(slotWidth), firstSlot(firstSlot), values(values), count(count),
          slotsPerPixel(1 / (across.factor * slotWidth)),
          slotAtOrigin(across.origin / slotWidth - double(firstSlot)) {}
    double slotWidth;
    long long firstSlot;
    const float* values;
    qsizetype count;
    double slotsPerPixel, slotAtOrigin; // for the guess only
    double x(qsizetype i) const { return slotWidth * double(firstSlot + i); }
    float y(qsizetype i) const { return values[i]; }
    qsizetype lastInColumn(qsizetype i, long long column, const PixelAxis& across, long long& next) const {
        auto columnAt = [&](qsizetype k) { return nearestPixel(across(x(k))); };
        const double edge = slotAtOrigin + (double(column) + 0.5) * slotsPerPixel;
        qsizetype j = i;
        if (edge > double(i))
            j = edge < double(count - 1) ? qsizetype(edge) : count - 1;
        while (j > i && columnAt(j) != column)
            --j;
        while (j + 1 < count && (next = columnAt(j + 1)) == column)
            ++j;
        return j;
    }
};

// Splits a polyline of at least two finite points into pieces whose pixels together are exactly those of its
// segments, each drawn as a solid one-pixel Line draws it: for each run of consecutive points in one pixel
// column, one vertical stroke with the pixels of the segments between them, and the segments that join one
// run to the next. Pieces has
//   segment(x1, y1, x2, y2)        in user units, and
//   stroke(column, top, bottom, bottomSet)
//                                  pixel rows top..bottom of pixel column `column` (top <= bottom), the
//                                  bottom row itself only when bottomSet; rows may lie outside the surface.
//
// Why a run is one stroke: a solid one-pixel line whose ends snap to one column sets, in that column, the
// rows from the smaller end's up to but not including the larger's, or (at ratio 1) the one row when both
// ends share it. So the segments between the points of a run set one unbroken span: from the least row of
// the run down to the greatest, the greatest row itself only where two consecutive points both lie on it
// (bottomSet; a picture drawing nothing for a line of no length ignores it). Rows grow with the
// value or against it, but always in its order, so the span is found from three values of the run: its first
// and last in row order and the last of the first ends of its segments.
template <class Points, class Pieces>
void splitPolyline(const Points& points, const PixelAxis& across, const PixelAxis& down, Pieces& out) {
    if (points.count < 2)
        return;
    const bool rowsGrow = down.factor >= 0;
    auto before = [rowsGrow](auto a, auto b) { return rowsGrow ? a < b : b < a; };
    auto rowOf = [&](double v) { return nearestPixel(down(v)); };
    qsizetype i = 0;
    long long column = nearestPixel(across(points.x(0)));
    for (;;) {
        long long next = column;
        const qsizetype j = points.lastInColumn(i, column, across, next);
        if (j > i) {
            // In row order: first, last, and the last of the segments' first ends.
            using Value = decltype(points.y(i));
            constexpr Value Far = std::numeric_limits<Value>::infinity();
            Value a = points.y(i), first = a, last = a, inner = rowsGrow ? -Far : Far;
            for (qsizetype k = i + 1; k <= j; ++k) {
                const auto b = points.y(k);
                const auto lesser = before(b, a) ? b : a;
                first = before(b, first) ? b : first;
                last = before(last, b) ? b : last;
                inner = before(inner, lesser) ? lesser : inner;
                a = b;
            }
            const long long bottom = rowOf(last);
            out.stroke(column, rowOf(first), bottom, rowOf(inner) == bottom);
        }
        if (j + 1 >= points.count)
            return;
        // The join is the segment between the two points themselves, as Line draws it.
        out.segment(points.x(j), points.y(j), points.x(j + 1), points.y(j + 1));
        column = next;
        i = j + 1;
    }
}

} // namespace platform
