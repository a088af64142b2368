// The stretches of an ellipse inside a rectangle against the curve sampled point by point, on curves that
// cross edges and corners, touch them, enclose the rectangle or miss it; the join across the start of a
// whole curve; large curves; and the points along a stretch.
#include "platform/ellipse_arcs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace platform;

namespace {

constexpr double Pi = std::numbers::pi;

QPointF pointAt(double cx, double cy, double rx, double ry, double t) {
    return QPointF(cx + rx * std::cos(t), cy - ry * std::sin(t));
}

// Whether t (any turn) falls in one of the stretches.
bool covered(const std::vector<AngleRange>& ranges, double t) {
    for (const AngleRange& r : ranges) {
        const double s = r.from + std::fmod(std::fmod(t - r.from, 2 * Pi) + 2 * Pi, 2 * Pi);
        if (s <= r.to + 1e-12)
            return true;
    }
    return false;
}

struct Case {
    const char* name;
    double cx, cy, rx, ry;
    double start, span;
    size_t stretches;
};

const QRectF Rect(0, 0, 800, 600);

TEST(VisibleArcs, AgreeWithTheCurveSampledPointByPoint) {
    const std::vector<Case> cases{
        {"inside", 400, 300, 100, 100, 0, 2 * Pi, 1},
        {"encloses the rectangle", 400, 300, 600, 600, 0, 2 * Pi, 0},
        {"far away", 2000, 300, 100, 100, 0, 2 * Pi, 0},
        {"bounding box meets, curve misses", 860, 660, 80, 80, 0, 2 * Pi, 0},
        {"across the left edge", 0, 300, 100, 100, 0, 2 * Pi, 1},
        {"across the right edge", 800, 300, 100, 100, 0, 2 * Pi, 1},
        {"across a corner", 0, 0, 100, 100, 0, 2 * Pi, 1},
        {"across the bottom edge", 250, 600, 100, 100, 0, 2 * Pi, 1},
        {"across three edges off centre", 400, 200, 500, 330, 0, 2 * Pi, 3},
        {"across all four edges", 400, 300, 450, 350, 0, 2 * Pi, 4},
        {"wide ellipse across two edges", 400, 300, 900, 100, 0, 2 * Pi, 2},
        {"touches the top", 400, 100, 100, 100, 0, 2 * Pi, 1},
        {"an arc across the start", 0, 300, 100, 100, 1.5 * Pi, Pi, 1},
        {"an arc outside", 0, 300, 100, 100, 0.6 * Pi, 0.8 * Pi, 0},
        {"an arc across two edges", 400, 300, 450, 350, 0.1, 1.2, 1},
        {"an arc out and back in", 400, 300, 450, 350, 0.1, 2.4, 2},
        {"flat", 400, 300, 1000, 0, 0, 2 * Pi, 2},
        {"no radius", 400, 300, 0, 0, 0, 2 * Pi, 1},
        {"large, through the middle", 400, 300 + 1e5, 1e5, 1e5, 0, 2 * Pi, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto ranges = visibleArcs(c.cx, c.cy, c.rx, c.ry, Rect, c.start, c.span);
        EXPECT_EQ(ranges.size(), c.stretches);
        for (const AngleRange& r : ranges) {
            EXPECT_LT(r.from, r.to);
            EXPECT_GE(r.from, c.start - 2 * Pi);
            EXPECT_LE(r.to, c.start + c.span + 1e-12);
        }
        constexpr int Samples = 400000;
        int checked = 0;
        for (int i = 0; i <= Samples; ++i) {
            const double t = c.start + c.span * i / Samples;
            const QPointF p = pointAt(c.cx, c.cy, c.rx, c.ry, t);
            // Within a hair of an edge the sample cannot tell.
            const double margin = 1e-6 * std::max(1.0, std::max(c.rx, c.ry));
            const double dx = std::min(std::fabs(p.x() - Rect.left()), std::fabs(p.x() - Rect.right()));
            const double dy = std::min(std::fabs(p.y() - Rect.top()), std::fabs(p.y() - Rect.bottom()));
            if (dx < margin || dy < margin)
                continue;
            ++checked;
            const bool inside = Rect.contains(p);
            if (covered(ranges, t) != inside) {
                ADD_FAILURE() << "t " << t << " inside " << inside;
                break;
            }
        }
        EXPECT_GT(checked, Samples / 2);
    }
}

TEST(VisibleArcs, TheStretchesOfAWholeCurveThatMeetAtItsStartAreOne) {
    const auto ranges = visibleArcs(0, 300, 100, 100, Rect, 0, 2 * Pi);
    ASSERT_EQ(ranges.size(), 1u);
    EXPECT_NEAR(ranges[0].from, -Pi / 2, 1e-12);
    EXPECT_NEAR(ranges[0].to, Pi / 2, 1e-12);
}

// A curve of radius 1e6 to 1e9 whose top runs across the rectangle: one short stretch, its ends on the
// side edges, the curve inside between them and outside just beyond.
TEST(VisibleArcs, AHugeCurveShowsTheShortStretchThatCrosses) {
    for (const double r : {1e6, 1e8, 1e9}) {
        SCOPED_TRACE(r);
        const double cx = 300, cy = 300 + r; // the top at (300, 300)
        const auto ranges = visibleArcs(cx, cy, r, r, Rect, 0, 2 * Pi);
        ASSERT_EQ(ranges.size(), 1u);
        const AngleRange s = ranges[0];
        const QPointF a = pointAt(cx, cy, r, r, s.from), b = pointAt(cx, cy, r, r, s.to);
        EXPECT_NEAR(a.x(), 800, 1e-3);
        EXPECT_NEAR(b.x(), 0, 1e-3);
        EXPECT_NEAR(a.y(), 300 + 500.0 * 500 / (2 * r), 1e-3);
        EXPECT_NEAR(b.y(), 300 + 300.0 * 300 / (2 * r), 1e-3);
        const double w = s.to - s.from;
        EXPECT_TRUE(Rect.contains(pointAt(cx, cy, r, r, s.from + w / 2)));
        EXPECT_FALSE(Rect.contains(pointAt(cx, cy, r, r, s.from - w / 100)));
        EXPECT_FALSE(Rect.contains(pointAt(cx, cy, r, r, s.to + w / 100)));
    }
    // Moved down by a pixel more than the rectangle is high: nothing.
    EXPECT_TRUE(visibleArcs(300, 901 + 1e9, 1e9, 1e9, Rect, 0, 2 * Pi).empty());
}

TEST(VisibleArcs, NoNumberOrNoSpanGivesNothing) {
    EXPECT_TRUE(visibleArcs(NAN, 0, 10, 10, Rect, 0, 2 * Pi).empty());
    EXPECT_TRUE(visibleArcs(0, 0, INFINITY, 10, Rect, 0, 2 * Pi).empty());
    EXPECT_TRUE(visibleArcs(0, 0, -1, 10, Rect, 0, 2 * Pi).empty());
    EXPECT_TRUE(visibleArcs(400, 300, 10, 10, Rect, 0, 0).empty());
    EXPECT_TRUE(visibleArcs(400, 300, 10, 10, Rect, NAN, 1).empty());
}

TEST(ArcPoints, ChordsStayWithinTheToleranceAndEndOnTheStretchsEnds) {
    for (const double r : {10.0, 1500.0, 1e6}) {
        SCOPED_TRACE(r);
        const AngleRange s{0.3, 0.3 + std::min(2.0, 3000 / r)};
        const auto points = arcPoints(50, 60, r, r, s, 0.2);
        ASSERT_GE(points.size(), 2u);
        const QPointF first = pointAt(50, 60, r, r, s.from), last = pointAt(50, 60, r, r, s.to);
        EXPECT_EQ(points.front(), first);
        EXPECT_EQ(points.back(), last);
        double worst = 0;
        for (size_t i = 0; i + 1 < points.size(); ++i) {
            const QPointF mid = (points[i] + points[i + 1]) / 2;
            worst = std::max(worst, r - std::hypot(mid.x() - 50, mid.y() - 60));
        }
        EXPECT_LE(worst, 0.2 + 1e-6);
        EXPECT_GT(worst, 0.05); // and no more points than that needs
    }
}

} // namespace
