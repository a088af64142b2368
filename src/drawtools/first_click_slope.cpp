// The first click's slope and its guards.
#include "drawtools/first_click_slope.h"

#include "platform/picture.h"

#include <cmath>

namespace drawtools {

namespace {

constexpr float MinRise = 0.001f;
constexpr double MinRunTwips = 15;

} // namespace

std::optional<float> firstClickSlope(const platform::Picture& pane, float x, float y, float SecondX,
                                     float SecondY) {
    // A click within 0.001 in price and 15 twips across of the point gives no slope; both must
    // hold, so a far click at the same price still reaches the level check.
    if (std::fabs(y - SecondY) <= MinRise && std::fabs(x - SecondX) <= float(pane.twipsToUnitsX(MinRunTwips)))
        return std::nullopt;
    if (SecondX == x)
        return std::nullopt;
    const float k = (SecondY - y) / (SecondX - x);
    // Level or non-finite slopes give none, since tool 7 divides by k.
    if (k == 0 || !std::isfinite(k))
        return std::nullopt;
    return k;
}

} // namespace drawtools
