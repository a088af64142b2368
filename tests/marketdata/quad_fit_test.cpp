// The least-squares parabola: exact parabolas near and far from 0, the window, and the failures.
#include "marketdata/quad_fit.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

using marketdata::QuadFit;

namespace {

struct Points {
    std::vector<float> x, y;
};

// Points i = 0 .. count - 1 at x = i + offset on y = a x² + b x + c (in double, stored as float).
Points parabola(int count, double offset, double a, double b, double c) {
    Points p;
    for (int i = 0; i < count; ++i) {
        const double x = i + offset;
        p.x.push_back(static_cast<float>(x));
        p.y.push_back(static_cast<float>(a * x * x + b * x + c));
    }
    return p;
}

} // namespace

TEST(QuadFit, ThreePointsOfXSquared) {
    const std::vector<float> x{0, 1, 2, 3}, y{0, 1, 4, 9};
    float A = -1, B = -1, C = -1;
    ASSERT_TRUE(QuadFit(3, 2, x, y, A, B, C));
    EXPECT_NEAR(A, 1, 1e-6);
    EXPECT_NEAR(B, 0, 1e-5);
    EXPECT_NEAR(C, 0, 1e-5);
}

TEST(QuadFit, ExactParabolasAtSmallAndLargeX) {
    const struct {
        double offset, a, b, c;
    } cases[] = {{0, 2, -3, 5},
                 {-5, 0.5, 1, -2},
                 {990, 0.001, -1.5, 600},
                 // y = 0.001 (x - 10005)² + 5: small values far from x = 0
                 {10000, 0.001, -20.01, 100105.025}};
    for (const auto& c : cases) {
        const Points p = parabola(12, c.offset, c.a, c.b, c.c);
        float A = 0, B = 0, C = 0;
        ASSERT_TRUE(QuadFit(11, 10, p.x, p.y, A, B, C)) << c.offset;
        // The fitted value at each point matches the stored y to the precision that float A, B and C allow.
        for (size_t i = 1; i < p.x.size(); ++i) {
            const double x = p.x[i];
            const double scale = std::abs(c.a) * x * x + std::abs(c.b * x) + std::abs(c.c);
            EXPECT_NEAR(double(A) * x * x + double(B) * x + C, p.y[i], 1e-5 + 2e-6 * scale)
                << c.offset << " at " << x;
        }
        EXPECT_NEAR(A, c.a, 1e-6 + 1e-4 * std::abs(c.a)) << c.offset;
    }
}

TEST(QuadFit, AtBar1000TheValueOfATrendParabolaIsRightToTheCent) {
    // x relative to the current bar, as the trend-fit overlay passes it: the value at the bar is C.
    std::vector<float> x(1001), y(1001);
    for (int i = 0; i <= 1000; ++i) {
        x[i] = static_cast<float>(i - 1000);
        const double xd = i;
        y[i] = static_cast<float>(0.00002 * xd * xd + 0.01 * xd + 12.34);
    }
    float A = 0, B = 0, C = 0;
    ASSERT_TRUE(QuadFit(1000, 10, x, y, A, B, C));
    EXPECT_NEAR(C, y[1000], 1e-4);
}

TEST(QuadFit, TheWindowIsEndMinusWindowToEnd) {
    // Points outside 990..1000 are far off the parabola and must not move the fit.
    Points p = parabola(1001, 0, 1, 0, 0);
    for (size_t i = 0; i < 990; ++i)
        p.y[i] = 1e6f;
    float A = 0, B = 0, C = 0;
    ASSERT_TRUE(QuadFit(1000, 10, p.x, p.y, A, B, C));
    EXPECT_NEAR(A, 1, 1e-5);
    EXPECT_NEAR(double(A) * 995 * 995 + double(B) * 995 + C, 995.0 * 995, 0.5);
}

TEST(QuadFit, FailsAndLeavesTheOutputsOnSingularWindowsAndBadIndices) {
    const Points p = parabola(20, 0, 1, 2, 3);
    const std::vector<float> same(20, 7.0f);
    std::vector<float> twoValues(20, 1.0f);
    for (size_t i = 0; i < 20; i += 2)
        twoValues[i] = 2.0f;
    const struct {
        int end, window;
        const std::vector<float>& x;
    } cases[] = {
        {5, 10, p.x},                     // a window of the single point 5
        {5, 5, p.x},                      // end - window is 0: the single point again
        {12, 1, p.x},                     // two points
        {12, 8, same},                    // every x equal
        {12, 8, twoValues}, {20, 3, p.x}, // past the end of the arrays
        {-1, 3, p.x},
    };
    for (const auto& c : cases) {
        float A = 11, B = 22, C = 33;
        EXPECT_FALSE(QuadFit(c.end, c.window, c.x, p.y, A, B, C)) << c.end << " " << c.window;
        EXPECT_EQ(A, 11);
        EXPECT_EQ(B, 22);
        EXPECT_EQ(C, 33);
    }
    float A = 0, B = 0, C = 0;
    EXPECT_TRUE(QuadFit(12, 2, p.x, p.y, A, B, C)); // three points suffice
}
