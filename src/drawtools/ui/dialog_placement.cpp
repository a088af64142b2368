// Centring a dialog on its owner.
#include "drawtools/ui/dialog_placement.h"

#include "platform/screen_room.h"
#include "platform/ui/window_frame.h"

#include <QScreen>
#include <QWidget>

namespace drawtools {

void centreOnParent(QWidget& window) {
    const QWidget* parent = window.parentWidget();
    if (!parent)
        return;
    // Centring uses the parent's top-level window, so a dialog parented to an inner widget still
    // centres on the whole window's frame.
    const QWidget& owner = *parent->window();
    const QRect ownerFrame = owner.frameGeometry();
    const QSize outer = window.size() + platform::frameOf(window, owner).extra;
    // The top left of the outer frame: an owner frame centred at (500, 400) and an outer size of
    // 206 x 226 give (397, 287).
    QPoint at = ownerFrame.center() - QPoint(outer.width() / 2, outer.height() / 2);
    if (const QScreen* screen = owner.screen())
        at = platform::keptInRoom(at, outer, screen->availableGeometry());
    platform::moveFrameTo(window, at, owner);
}

} // namespace drawtools
