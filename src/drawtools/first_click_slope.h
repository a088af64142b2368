// The slope that tools 6 and 7 take through their first click.
#pragma once

#include <optional>

namespace platform {
class Picture;
}

namespace drawtools {

// The slope (price per pane unit) of the line from (x, y) to the first click (SecondX, SecondY); none when
// the click lies within 0.001 in price and 15 twips across of the point, straight above or below it, or
// level with it, or the slope is no finite number. In single precision.
std::optional<float> firstClickSlope(const platform::Picture& pane, float x, float y, float SecondX,
                                     float SecondY);

} // namespace drawtools
