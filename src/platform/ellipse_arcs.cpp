// Where an ellipse crosses a rectangle's edges, and the points of the stretches between.
#include "ellipse_arcs.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

namespace {

constexpr double TwoPi = 2 * std::numbers::pi;

// The point of the ellipse at angle t.
QPointF pointAt(double cx, double cy, double rx, double ry, double t) {
    return QPointF(cx + rx * std::cos(t), cy - ry * std::sin(t));
}

} // namespace

std::vector<AngleRange> visibleArcs(double cx, double cy, double rx, double ry, const QRectF& rect,
                                    double start, double span) {
    std::vector<AngleRange> out;
    if (!(span > 0) || !std::isfinite(span) || !std::isfinite(start) || !(rx >= 0) || !(ry >= 0) ||
        !std::isfinite(rx) || !std::isfinite(ry) || !std::isfinite(cx) || !std::isfinite(cy))
        return out;
    span = std::min(span, TwoPi);
    // The outline is wholly in or wholly out of the rectangle between two crossings of its edges, so each
    // stretch between neighbouring crossings is settled by its middle.
    std::vector<double> cuts{0, span};
    auto cutAt = [&](double t) {
        double s = std::fmod(t - start, TwoPi);
        if (s < 0)
            s += TwoPi;
        if (s > 0 && s < span)
            cuts.push_back(s);
    };
    // The square roots are formed from (r - d)(r + d): near a tangent the other half of the pair of angles
    // keeps its precision, which cos(t) = d / r would lose on a large curve.
    for (const double X : {rect.left(), rect.right()}) {
        const double d = X - cx; // rx cos t
        if (rx > 0 && std::fabs(d) <= rx) {
            const double s = std::sqrt((rx - d) * (rx + d));
            cutAt(std::atan2(s / rx, d / rx));
            cutAt(std::atan2(-s / rx, d / rx));
        }
    }
    for (const double Y : {rect.top(), rect.bottom()}) {
        const double d = cy - Y; // ry sin t
        if (ry > 0 && std::fabs(d) <= ry) {
            const double c = std::sqrt((ry - d) * (ry + d));
            cutAt(std::atan2(d / ry, c / ry));
            cutAt(std::atan2(d / ry, -c / ry));
        }
    }
    std::sort(cuts.begin(), cuts.end());
    for (size_t i = 0; i + 1 < cuts.size(); ++i) {
        const double from = cuts[i], to = cuts[i + 1];
        if (!(to > from))
            continue;
        const QPointF p = pointAt(cx, cy, rx, ry, start + (from + to) / 2);
        if (!(p.x() >= rect.left() && p.x() <= rect.right() && p.y() >= rect.top() && p.y() <= rect.bottom()))
            continue;
        if (!out.empty() && out.back().to == start + from)
            out.back().to = start + to;
        else
            out.push_back({start + from, start + to});
    }
    if (span == TwoPi && out.size() >= 2 && out.front().from == start && out.back().to == start + span) {
        out.front().from = out.back().from - TwoPi;
        out.pop_back();
    }
    return out;
}

std::vector<QPointF> arcPoints(double cx, double cy, double rx, double ry, AngleRange range,
                               double tolerance) {
    std::vector<QPointF> out;
    const double width = range.to - range.from;
    if (!(width >= 0) || !std::isfinite(width))
        return out;
    // A chord over the angle dt strays from a circle of radius r by r (1 - cos(dt / 2)).
    const double r = std::max(rx, ry);
    const double step =
        tolerance > 0 && r > tolerance ? 2 * std::acos(1 - tolerance / r) : std::numbers::pi / 2;
    // A stretch in a picture is at most as long as the picture's outline, so this bound is never reached
    // there; it only keeps a caller's odd curve from filling memory.
    constexpr double MaxPieces = 1 << 16;
    const auto pieces = qsizetype(std::clamp(std::ceil(width / step), 1.0, MaxPieces));
    out.reserve(size_t(pieces) + 1);
    for (qsizetype i = 0; i <= pieces; ++i) {
        const double t = i == pieces ? range.to : range.from + width * double(i) / double(pieces);
        out.push_back(pointAt(cx, cy, rx, ry, t));
    }
    return out;
}

} // namespace platform
