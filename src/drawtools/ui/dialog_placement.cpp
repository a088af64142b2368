// Centring a dialog on its owner.
#include "drawtools/ui/dialog_placement.h"

#include <QWidget>

namespace drawtools {

void centreOnParent(QWidget& window) {
    const QWidget* owner = window.parentWidget();
    if (!owner)
        return;
    const QRect ownerFrame = owner->window()->frameGeometry();
    const QRect frame = window.frameGeometry();
    window.move(ownerFrame.center() - QPoint(frame.width() / 2, frame.height() / 2));
}

} // namespace drawtools
