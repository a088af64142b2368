// The main window's placement in the per-user settings store: MainLeft, MainTop, MainWidth, MainHeight in
// twips, as the text of a single-precision number.
#pragma once

#include "platform/picture.h"

#include <QList>
#include <QRect>

namespace platform {
class SettingsStore;
}

namespace shell {

struct Placement {
    float Left = 1000;
    float Top = 1000;
    float Width = 6500;
    float Height = 6500;
    bool operator==(const Placement&) const = default;
};

using platform::TwipsPerPixel;

QRect toPixels(const Placement& placement);
Placement fromPixels(const QRect& rect);

// The stored placement, each absent value taking its default. A stored value that is not a number, or a
// placement without size or on none of `screens` (pixel rectangles), gives the default placement. An empty
// screen list skips the screen test.
Placement ReadPlacement(const platform::SettingsStore& store, const QList<QRect>& screens);
void StorePlacement(platform::SettingsStore& store, const Placement& placement);

} // namespace shell
