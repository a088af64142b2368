// Fixed colours of the classic 16-colour palette, which the programs draw frames, grids and number charts in
// where no colour of the colour table applies.
#pragma once

#include "platform/picture.h"

namespace platform::palette {

constexpr Color Black = rgbColor(0, 0, 0);
constexpr Color Green = rgbColor(0, 128, 0);
constexpr Color Grey = rgbColor(192, 192, 192);
constexpr Color LightGreen = rgbColor(0, 255, 0);
constexpr Color LightCyan = rgbColor(0, 255, 255);
constexpr Color LightRed = rgbColor(255, 0, 0);
constexpr Color LightMagenta = rgbColor(255, 0, 255);
constexpr Color LightYellow = rgbColor(255, 255, 0);
constexpr Color White = rgbColor(255, 255, 255);

} // namespace platform::palette
