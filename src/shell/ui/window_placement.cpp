// Placing top-level windows over the main window.
#include "shell/ui/window_placement.h"

#include "platform/ui/window_frame.h"
#include "shell/ui/main_window.h"
#include "shell/window_places.h"

#include <QMdiArea>
#include <QScreen>

namespace shell {

void placeOverMainArea(const frmMain& main, QWidget& window) {
    // Before its first showing the window has no frame yet: the main window's stands in for it.
    const QSize frame = platform::frameOf(window, main).extra;
    const QWidget* area = main.mdiArea();
    const QRect areaRect(area->mapToGlobal(QPoint(0, 0)), area->size());
    const QScreen* screen = main.screen();
    const QRect available = screen ? screen->availableGeometry() : areaRect;
    platform::moveFrameTo(window, placeOverArea(areaRect, window.size() + frame, available), main);
}

} // namespace shell
