// The parts of an ellipse's outline that fall in a rectangle, and points along them: a raster picture draws
// a curve far larger than its image as the short arcs it can show, at the cost of those arcs rather than of
// the whole curve.
#pragma once

#include <QPointF>
#include <QRectF>
#include <vector>

namespace platform {

// A stretch of the outline by its parametric angle t (radians): the point at t is
// (cx + rx cos t, cy - ry sin t), so t grows counter-clockwise on a screen whose y grows downward.
struct AngleRange {
    double from = 0, to = 0; // from < to
};

// The stretches of the arc from `start` over `span` (0 < span <= 2 pi; 2 pi for the whole curve) that lie in
// `rect`, in order along the arc. Radii are at least 0. The stretches of a whole curve that meet at `start`
// are one stretch (its `from` then lies below `start`).
std::vector<AngleRange> visibleArcs(double cx, double cy, double rx, double ry, const QRectF& rect,
                                    double start, double span);

// Points along a stretch, both ends included, so close that no chord strays from the curve by more than
// `tolerance`.
std::vector<QPointF> arcPoints(double cx, double cy, double rx, double ry, AngleRange range,
                               double tolerance);

} // namespace platform
