// Positions and sizes given in twips (TwipsPerPixel to a pixel), as the windows lay out their controls.
#pragma once

#include "platform/picture.h"

#include <QRect>
#include <QSize>

namespace platform {

// The nearest whole pixel; half a pixel goes up.
inline int twipsToPixels(double twips) {
    return int(twips / TwipsPerPixel + 0.5);
}

inline QRect twipRect(int left, int top, int width, int height) {
    return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}

inline QSize twipSize(int width, int height) {
    return QSize(twipsToPixels(width), twipsToPixels(height));
}

} // namespace platform
