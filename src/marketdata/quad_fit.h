// Least-squares parabola over a window of points, for the trend-fit overlay.
#pragma once

#include <span>

namespace marketdata {

// Fits y = A x² + B x + C through the points (X[i], Y[i]) for i = EndIdx - Window to EndIdx (just EndIdx
// when EndIdx - Window is not above 0). Computed in double with x centred on the window, A, B and C given
// back in the caller's x. False, with A, B and C unchanged, when the system is singular or nearly so (fewer
// than three distinct x), when an index lies outside X or Y, or when the result is not finite.
bool QuadFit(int EndIdx, int Window, std::span<const float> X, std::span<const float> Y, float& A, float& B,
             float& C);

} // namespace marketdata
