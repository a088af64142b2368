// How much a picture box shows: its pixels that differ from its back colour (read at its bottom-right
// corner, which the tool windows' drawings never reach).
#pragma once

#include "platform/ui/picture_box.h"

#include <QImage>

namespace test_fakes {

inline int inkedPixels(platform::PictureBox* box) {
    const QImage image = box->grab().toImage();
    const QRgb back = image.pixel(image.width() - 1, image.height() - 1);
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) != back;
    return n;
}

} // namespace test_fakes
