// Small drawing helpers the indicator procedures share: no coordinate that is not finite reaches a picture.
#pragma once

#include "platform/picture.h"

#include <cmath>

namespace indicators {

inline bool finite4(double a, double b, double c, double d) {
    return std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d);
}

inline void segment(platform::Picture& pic, double x1, double y1, double x2, double y2, platform::Color c) {
    if (finite4(x1, y1, x2, y2))
        pic.Line(x1, y1, x2, y2, c);
}

// A dotted level line across the whole width of the pane; the pen goes back to solid afterwards.
inline void dottedLevel(platform::Picture& pic, double y, platform::Color c) {
    pic.setDrawStyle(platform::Dot);
    segment(pic, 0, y, pic.ScaleWidth(), y, c);
    pic.setDrawStyle(platform::Solid);
}

} // namespace indicators
