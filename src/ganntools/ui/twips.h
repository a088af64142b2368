// Positions and sizes given in twips (15 a pixel), as the tool windows lay out their controls.
#pragma once

#include "platform/picture.h"

#include <QRect>
#include <QSize>

namespace ganntools {

inline int px(double twips) {
    return int(twips / platform::TwipsPerPixel + 0.5);
}

inline QRect twipRect(int left, int top, int width, int height) {
    return QRect(px(left), px(top), px(width), px(height));
}

inline QSize twipSize(int width, int height) {
    return QSize(px(width), px(height));
}

} // namespace ganntools
