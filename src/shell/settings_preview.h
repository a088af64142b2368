// The settings dialog's preview: sample bars, lines, grid and text in the working colours, and the blink
// that paints the chosen colour entry's part over in the background colour.
#pragma once

#include "chart/chart_settings.h"
#include "platform/picture.h"

namespace shell {

// The preview's dark grey axes.
constexpr platform::Color PreviewAxisColor = platform::rgbColor(128, 128, 128);

// Paints the whole preview: x from 0 (left) to 100, y from 0 (bottom) to 100, 2-pixel lines, kept in the
// persistent image.
void DrawPreview(platform::Picture& picture, const chart::ColorTable& WorkColors);
// Draws the axes again and paints the part of colour entry `entry` (a position of the colour list) in the
// picture's back colour; "背景", the spare entries and any other position paint nothing more.
void HidePreviewItem(platform::Picture& picture, int entry);

} // namespace shell
