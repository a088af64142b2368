// The palette's 42 button pictures, drawn by the program: a raised and a pressed face for each tool with
// a small figure of what the tool draws.
#pragma once

#include <QPixmap>

namespace drawtools {

constexpr int PalettePictureSize = 25; // pixels (375 twips)

// The picture of palette button `index` (tool index + 1), raised or pressed; an empty face outside 0..20.
QPixmap palettePicture(int index, bool pressed);

} // namespace drawtools
