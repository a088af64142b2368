// How a polyline is drawn by pixel columns: the pixel column of a user x, and the split of a polyline into
// column strokes and the segments that join them. Only the pictures include this file.
#pragma once

#include "picture.h"
#include "vector_state.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform {

// The nearest pixel of a pixel position, halves up (floor(v + 0.5)): the column or row a raster snaps it
// to. Bounded so that it fits the integer: beyond a billion pixels (infinities too) it stays there; NaN is 0.
inline long long nearestPixel(double px) {
    if (std::isnan(px))
        return 0;
    const double v = (px < -1.0e9 ? -1.0e9 : px > 1.0e9 ? 1.0e9 : px) + 0.5;
    const long long c = static_cast<long long>(v); // toward zero; one less below zero gives the floor
    return double(c) > v ? c - 1 : c;
}

// The nearest pixel column of a user x (or row of a user y), as a raster snaps it, with the scale and the
// size read once, for loops over many points.
struct PixelMap {
    bool isPixels;
    double left, pixels, width; // the scale's left (top), the pixels across (down) and its width (height)
    double inverse = 0; // 1 / width when known: a multiplication settles most points, see below
    long long operator()(double x) const {
        if (isPixels)
            return nearestPixel(x);
        if (inverse != 0) {
            // The product differs from the quotient by a few units in the last place, so a position
            // farther than a millionth of a pixel from a pixel edge falls in the same pixel either way;
            // nearer an edge, or far out, the quotient decides.
            const double px = (x - left) * pixels * inverse;
            if (px > -1.0e8 && px < 1.0e8) {
                const double v = px + 0.5;
                long long c = static_cast<long long>(v);
                c = double(c) > v ? c - 1 : c;
                const double frac = v - double(c);
                if (frac > 1.0e-6 && frac < 1 - 1.0e-6)
                    return c;
            }
        }
        return nearestPixel((x - left) * pixels / width);
    }
    // The pixels of a and b, each as above: both by the product in one go where it settles both, else each
    // alone. The integer part is the floor where the fraction it leaves is not below zero; below zero, the
    // position is not settled by it.
    void operator()(double a, double b, long long& pa, long long& pb) const {
#if defined(__SSE2__)
        if (!isPixels && inverse != 0) {
            const __m128d px = _mm_mul_pd(_mm_mul_pd(_mm_sub_pd(_mm_set_pd(b, a), _mm_set1_pd(left)),
                                                     _mm_set1_pd(pixels)),
                                          _mm_set1_pd(inverse));
            const __m128d v = _mm_add_pd(px, _mm_set1_pd(0.5));
            const __m128i c = _mm_cvttpd_epi32(v); // within the range, it fits 32 bits
            const __m128d frac = _mm_sub_pd(v, _mm_cvtepi32_pd(c));
            const __m128d settled =
                _mm_and_pd(_mm_and_pd(_mm_cmpgt_pd(px, _mm_set1_pd(-1.0e8)), _mm_cmplt_pd(px, _mm_set1_pd(1.0e8))),
                           _mm_and_pd(_mm_cmpgt_pd(frac, _mm_set1_pd(1.0e-6)),
                                      _mm_cmplt_pd(frac, _mm_set1_pd(1 - 1.0e-6))));
            if (_mm_movemask_pd(settled) == 3) {
                pa = _mm_cvtsi128_si32(c);
                pb = _mm_cvtsi128_si32(_mm_shuffle_epi32(c, _MM_SHUFFLE(1, 1, 1, 1)));
                return;
            }
        }
#endif
        pa = (*this)(a);
        pb = (*this)(b);
    }
};

inline PixelMap Picture::columnMap() const {
    return PixelMap{scaleIsPixels_, scaleLeft_, double(pixelWidth()), scaleWidth_,
                    scaleIsPixels_ ? 0.0 : 1.0 / scaleWidth_};
}

inline PixelMap Picture::rowMap() const {
    return PixelMap{scaleIsPixels_, scaleTop_, double(pixelHeight()), scaleHeight_,
                    scaleIsPixels_ ? 0.0 : 1.0 / scaleHeight_};
}

// A solid one-pixel line between two points whose ends snap to one pixel column sets, in that column, the
// rows from the smaller end's up to but not including the larger's, or the one row when both ends share it.
// So the segments between the points of a run in one column set one unbroken span: from the least row of
// the run down to the greatest, the greatest row itself only where two consecutive points both lie on it.
// Rows grow with the value or against it, but always in its order, so the span is found from three values
// of the run: its least and greatest in row order and the greatest of the lesser ends of its segments.
template <class Pieces>
void Picture::splitPolyline(const QPointF* points, qsizetype count, bool byColumns, Pieces& out) const {
    if (!points || count < 2)
        return;
    const PixelMap columnOf = columnMap();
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
    // Values in row order: y, or -y where rows grow upward (both exact).
    PixelMap rowOf = rowMap();
    rowOf.inverse = 0; // a few values a column: the quotient itself
    const double order = rowOf.isPixels || rowOf.width > 0 ? 1.0 : -1.0;
    struct Run {
        double least, greatest, inner, previous;
        void start(double v) {
            least = greatest = previous = v;
            inner = -INFINITY; // no segment yet
        }
        void take(double v) {
            least = v < least ? v : least;
            greatest = v > greatest ? v : greatest;
            const double lesser = v < previous ? v : previous;
            inner = lesser > inner ? lesser : inner;
            previous = v;
        }
    } run;
    auto finish = [&](long long column) {
        if (run.inner == -INFINITY)
            return; // a single point: only the segments to its neighbours draw here
        const long long top = rowOf(order * run.least), greatest = rowOf(order * run.greatest);
        out.stroke(column, top, rowOf(order * run.inner) == greatest ? greatest : greatest - 1);
    };
    long long column = columnAt(0);
    run.start(order * points[0].y());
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
                for (qsizetype k = i; k <= j; ++k)
                    run.take(order * points[k].y());
                i = j;
                continue;
            }
        }
        const long long c = columnAt(i);
        if (c != column) {
            finish(column);
            // The join is the segment between the two points themselves, as Line draws it.
            out.segment(points[i - 1].x(), points[i - 1].y(), points[i].x(), points[i].y());
            column = c;
            run.start(order * points[i].y());
            guess = i - runStart - 2;
            runStart = i;
        } else {
            run.take(order * points[i].y());
        }
    }
    finish(column);
}

inline bool Picture::slotPolylineByColumns(double slotWidth, long long firstSlot, const float* values,
                                           qsizetype count) const {
    if (!values || count < 2 || !(slotWidth > 0) || !std::isfinite(slotWidth * double(firstSlot)) ||
        !std::isfinite(slotWidth * double(firstSlot + count - 1)) || pixelWidth() <= 0 ||
        !(scaleIsPixels_ || scaleWidth_ > 0))
        return false;
    // A value is not finite when its exponent bits are all ones; four values at a time where the processor
    // compares four.
    qsizetype i = 0;
    std::uint32_t notFinite = 0;
#if defined(__SSE2__)
    const __m128i exponent = _mm_set1_epi32(0x7f800000);
    __m128i any = _mm_setzero_si128();
    for (; i + 4 <= count; i += 4) {
        const __m128i bits = _mm_loadu_si128(reinterpret_cast<const __m128i*>(values + i));
        any = _mm_or_si128(any, _mm_cmpeq_epi32(_mm_and_si128(bits, exponent), exponent));
    }
    notFinite = std::uint32_t(_mm_movemask_epi8(any));
#endif
    for (; i < count; ++i) {
        std::uint32_t bits;
        std::memcpy(&bits, values + i, sizeof bits);
        notFinite |= std::uint32_t((bits & 0x7f800000u) == 0x7f800000u);
    }
    return notFinite == 0;
}

// Of the finite values v[0] .. v[n] (n >= 1): the least, the greatest, the greatest of the lesser ends of the
// segments v[k - 1] .. v[k] and the least of their larger ends. All four are a least or greatest over the
// values or the segments, so four segments at a time where the processor compares four, the last four
// overlapping those before when n is not a multiple of four (a value taken twice changes none). Which of
// two equal values is kept does not matter: a zero's sign is the only difference, and both zeros share a row.
struct ColumnValues {
    float least, greatest, innerLow, innerHigh;
};

inline ColumnValues columnValues(const float* v, qsizetype n) {
#if defined(__SSE2__)
    if (n >= 4) {
        __m128 a = _mm_loadu_ps(v), b = _mm_loadu_ps(v + 1);
        __m128 least = _mm_min_ps(a, b), greatest = _mm_max_ps(a, b);
        __m128 innerLow = least, innerHigh = greatest;
        for (qsizetype k = 4; k < n; k += 4) {
            if (k > n - 4)
                k = n - 4; // the last four, overlapping
            a = _mm_loadu_ps(v + k);
            b = _mm_loadu_ps(v + k + 1);
            const __m128 lesser = _mm_min_ps(a, b), larger = _mm_max_ps(a, b);
            least = _mm_min_ps(least, lesser);
            greatest = _mm_max_ps(greatest, larger);
            innerLow = _mm_max_ps(innerLow, lesser);
            innerHigh = _mm_min_ps(innerHigh, larger);
        }
        // The four lanes to one: pairs swapped, then halves.
        auto across = [](__m128 x, auto pick) {
            x = pick(x, _mm_shuffle_ps(x, x, _MM_SHUFFLE(2, 3, 0, 1)));
            return _mm_cvtss_f32(pick(x, _mm_movehl_ps(x, x)));
        };
        auto minimum = [](__m128 x, __m128 y) { return _mm_min_ps(x, y); };
        auto maximum = [](__m128 x, __m128 y) { return _mm_max_ps(x, y); };
        return ColumnValues{across(least, minimum), across(greatest, maximum), across(innerLow, maximum),
                            across(innerHigh, minimum)};
    }
#endif
    ColumnValues c{v[0], v[0], -INFINITY, INFINITY};
    for (qsizetype k = 1; k <= n; ++k) {
        const float a = v[k - 1], b = v[k];
        const float lesser = a < b ? a : b, larger = a < b ? b : a;
        c.least = b < c.least ? b : c.least;
        c.greatest = b > c.greatest ? b : c.greatest;
        c.innerLow = lesser > c.innerLow ? lesser : c.innerLow;
        c.innerHigh = larger < c.innerHigh ? larger : c.innerHigh;
    }
    return c;
}

template <class Pieces>
void Picture::splitSlotPolyline(double slotWidth, long long firstSlot, const float* values, qsizetype count,
                                Pieces& out) const {
    clearUpperVectorHalves();
    const PixelMap columnOf = columnMap();
    const PixelMap rowOf = rowMap();
    const bool rowsGrow = rowOf.isPixels || rowOf.width > 0;
    auto xAt = [&](qsizetype i) { return slotWidth * double(firstSlot + i); };
    auto rowAt = [&](float v) { return rowOf(double(v)); };
    const double left = scaleIsPixels_ ? 0.0 : scaleLeft_;
    const double unitsPerPixel = scaleIsPixels_ ? 1.0 : scaleWidth_ / double(pixelWidth());
    const double slotsPerUnit = 1.0 / slotWidth; // for a first guess only
    const double near = unitsPerPixel * 1.0e-6;   // a millionth of a pixel
    const bool narrow = slotWidth < unitsPerPixel * 0.99;
    qsizetype i = 0;
    long long column = columnOf(xAt(0));
    long long lastRow = 0; // the row of the column's last value
    for (;;) {
        // The column's last point: near where its right edge falls among the slots, then found exactly (x and
        // so the column only grow with the slot, so any first guess past the column's first point serves).
        const double guess = (left + (double(column) + 0.5) * unitsPerPixel) * slotsPerUnit - double(firstSlot);
        qsizetype j = i;
        if (guess > double(i))
            j = guess < double(count - 1) ? qsizetype(guess) : count - 1; // toward zero: the floor, as positive
        long long next = column + 1;
        // Slots narrower than a pixel, the guessed point and the next farther than a millionth of a pixel
        // from the column's edges (far more than the conversions' rounding): the guessed point is the
        // column's last (its column is this one or a later, as the first's is this one) and the next is in
        // the next column. Else each is found.
        const double edge = left + (double(column) + 0.5) * unitsPerPixel;
        if (!(narrow && column > -100000000 && column < 100000000 && j + 1 < count && xAt(j) < edge - near &&
              xAt(j + 1) > edge + near && xAt(j + 1) < edge + unitsPerPixel - near)) {
            while (j > i && columnOf(xAt(j)) != column)
                --j;
            next = column;
            while (j + 1 < count && (next = columnOf(xAt(j + 1))) == column)
                ++j;
        }
        if (j > i) {
            // The span of the segments within the column, as splitPolyline finds it: rows from the least to
            // the greatest, the greatest only where two consecutive values both lie on it. In row order, the
            // least and greatest value and the greatest of the segments' lesser ends: where rows grow against
            // the value, its greatest, least and least of the larger ends.
            const ColumnValues c = columnValues(values + i, j - i);
            long long top, bottom, inner;
            rowOf(rowsGrow ? c.least : c.greatest, rowsGrow ? c.greatest : c.least, top, bottom);
            rowOf(rowsGrow ? c.innerLow : c.innerHigh, values[j], inner, lastRow);
            out.stroke(column, top, inner == bottom ? bottom : bottom - 1);
        } else {
            lastRow = rowAt(values[j]);
        }
        if (j + 1 >= count)
            return;
        // The join is the segment between the two points themselves, as Line draws it; its ends' pixels
        // are known or found at once.
        out.segment(column, lastRow, next, rowAt(values[j + 1]), xAt(j), values[j], xAt(j + 1), values[j + 1]);
        column = next;
        i = j + 1;
    }
}

} // namespace platform
