// How a polyline is drawn by pixel columns: the pixel column of a user x, and the split of a polyline into
// column strokes and the segments that join them. Only the pictures include this file.
#pragma once

#include "picture.h"

#include <cmath>

namespace platform {

// The pixel column a pixel position falls in (the nearest column edge), bounded so that it fits the
// integer.
inline long long columnOfPixel(double px) {
    if (!std::isfinite(px))
        return 0;
    const double v = (px < -1.0e9 ? -1.0e9 : px > 1.0e9 ? 1.0e9 : px) + 0.5;
    const long long c = static_cast<long long>(v); // toward zero; one less below zero gives the floor
    return double(c) > v ? c - 1 : c;
}

// The column a user x falls in (the nearest column edge, as a raster snaps it), with the scale and the width
// read once, for loops over many points.
struct ColumnMap {
    bool isPixels;
    double left, pixels, width;
    double inverse = 0; // 1 / width when known: a multiplication settles most points, see below
    long long operator()(double x) const {
        if (isPixels)
            return columnOfPixel(x);
        long long c;
        if (inverse != 0 && quick(x, c))
            return c;
        return columnOfPixel((x - left) * pixels / width);
    }
    // The column by the product with the inverse, when that settles it: the product differs from the
    // quotient by a few units in the last place, so a position farther than a millionth of a pixel from a
    // column edge falls in the same column either way. Nearer an edge, or far out, it says nothing.
    bool quick(double x, long long& column) const {
        const double px = (x - left) * pixels * inverse;
        if (!(px > -1.0e8 && px < 1.0e8))
            return false;
        const double v = px + 0.5;
        long long c = static_cast<long long>(v);
        c = double(c) > v ? c - 1 : c;
        const double frac = v - double(c);
        column = c;
        return frac > 1.0e-6 && frac < 1 - 1.0e-6;
    }
};

inline ColumnMap Picture::columnMap() const {
    return ColumnMap{scaleIsPixels_, scaleLeft_, double(pixelWidth()), scaleWidth_,
                     scaleIsPixels_ ? 0.0 : 1.0 / scaleWidth_};
}

template <class Pieces>
void Picture::splitPolyline(const QPointF* points, qsizetype count, bool byColumns, Pieces& out) const {
    if (!points || count < 2)
        return;
    const ColumnMap columnOf = columnMap();
    auto columnAt = [&](qsizetype i) { return columnOf(points[i].x()); };
    bool shared = false;
    if (byColumns) {
        long long previous = columnAt(0);
        for (qsizetype i = 1; i < count && !shared; ++i) {
            const long long c = columnAt(i);
            shared = c == previous;
            previous = c;
        }
    }
    if (!shared) {
        for (qsizetype i = 1; i < count; ++i)
            out.segment(points[i - 1].x(), points[i - 1].y(), points[i].x(), points[i].y());
        return;
    }
    // A column's segments all fall in it and so cover the span of its values; the segment between two
    // columns joins the last value of one to the first of the next.
    long long column = columnAt(0);
    double x = columnX(column);
    double lo = points[0].y(), hi = lo, last = lo;
    qsizetype runStart = 0; // the first point of the current column
    qsizetype guess = 0;    // how far past its first point the current column surely reaches, from the last
    for (qsizetype i = 1; i < count; ++i) {
        // A column after one of many points likely holds nearly as many. When x never falls back from the
        // column's first point to the guessed one and that one is still in the column, every point between
        // is too (the column only grows or only shrinks with x), and their columns need not be found.
        if (i == runStart + 1 && guess >= 2 && runStart + guess < count) {
            const qsizetype j = runStart + guess;
            bool rising = true;
            for (qsizetype k = runStart; k < j; ++k)
                rising = rising && points[k].x() <= points[k + 1].x();
            if (rising && columnAt(j) == column) {
                for (qsizetype k = i; k <= j; ++k) {
                    const double y = points[k].y();
                    lo = y < lo ? y : lo;
                    hi = y > hi ? y : hi;
                }
                last = points[j].y();
                i = j;
                continue;
            }
        }
        const long long c = columnAt(i);
        const double y = points[i].y();
        if (c != column) {
            out.stroke(column, x, lo, hi);
            const double next = columnX(c);
            out.segment(x, last, next, y);
            column = c;
            x = next;
            lo = hi = y;
            guess = i - runStart - 2;
            runStart = i;
        } else {
            lo = y < lo ? y : lo;
            hi = y > hi ? y : hi;
        }
        last = y;
    }
    out.stroke(column, x, lo, hi);
}

} // namespace platform
