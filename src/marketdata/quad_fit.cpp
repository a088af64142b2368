// Least-squares parabola: normal equations in x centred and scaled to [-1, 1], solved by Cramer's rule.
#include "marketdata/quad_fit.h"

#include <algorithm>
#include <cmath>

namespace marketdata {

namespace {

double det3(const double m[3][3]) {
    return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
           m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
           m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
}

} // namespace

bool QuadFit(int EndIdx, int Window, std::span<const float> X, std::span<const float> Y, float& A, float& B,
             float& C) {
    const long long start =
        static_cast<long long>(EndIdx) - Window > 0 ? static_cast<long long>(EndIdx) - Window : EndIdx;
    if (start < 0 || EndIdx < start || static_cast<size_t>(EndIdx) >= X.size() ||
        static_cast<size_t>(EndIdx) >= Y.size())
        return false;
    const auto first = static_cast<size_t>(start);
    const auto last = static_cast<size_t>(EndIdx);
    const double n = static_cast<double>(last - first + 1);

    double mean = 0;
    for (size_t i = first; i <= last; ++i)
        mean += X[i];
    mean /= n;
    double half = 0;
    for (size_t i = first; i <= last; ++i)
        half = std::max(half, std::abs(X[i] - mean));
    if (!(half > 0) || !std::isfinite(half))
        return false;

    // Sums in t = (x - mean) / half, which lies in [-1, 1], so the system's scale does not depend on x.
    double s1 = 0, s2 = 0, s3 = 0, s4 = 0, t0 = 0, t1 = 0, t2 = 0;
    for (size_t i = first; i <= last; ++i) {
        const double t = (X[i] - mean) / half;
        const double y = Y[i];
        const double tt = t * t;
        s1 += t;
        s2 += tt;
        s3 += tt * t;
        s4 += tt * tt;
        t0 += y;
        t1 += t * y;
        t2 += tt * y;
    }
    const double m[3][3] = {{s4, s3, s2}, {s3, s2, s1}, {s2, s1, n}};
    const double det = det3(m);
    // With t in [-1, 1] the determinant of a well-posed system is of the order of n³; far below that the
    // points have fewer than three distinct x (up to rounding).
    if (!(std::abs(det) > 1e-10 * n * n * n))
        return false;
    const double ma[3][3] = {{t2, s3, s2}, {t1, s2, s1}, {t0, s1, n}};
    const double mb[3][3] = {{s4, t2, s2}, {s3, t1, s1}, {s2, t0, n}};
    const double mc[3][3] = {{s4, s3, t2}, {s3, s2, t1}, {s2, s1, t0}};
    const double a = det3(ma) / det;
    const double b = det3(mb) / det;
    const double c = det3(mc) / det;

    // Back to the caller's x: y = a t² + b t + c with t = (x - mean) / half.
    const double qa = a / (half * half);
    const double qb = b / half - 2 * qa * mean;
    const double qc = qa * mean * mean - b / half * mean + c;
    if (!std::isfinite(qa) || !std::isfinite(qb) || !std::isfinite(qc))
        return false;
    A = static_cast<float>(qa);
    B = static_cast<float>(qb);
    C = static_cast<float>(qc);
    return true;
}

} // namespace marketdata
