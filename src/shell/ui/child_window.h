// A window put into the main window's area as a child window: deleted when closed, with the program's icon,
// at its opening size, inside the area, shown and made active.
#pragma once

#include <QSize>

class QMdiArea;
class QMdiSubWindow;
class QWidget;

namespace shell {

// The child's frame keeps `size` as the size the area's cascade gives it. It opens at that size inside the
// area, shrunk where the area is smaller, so that the whole frame, its close box included, is in sight.
QMdiSubWindow* showChildWindow(QMdiArea& area, QWidget* window, QSize size);

} // namespace shell
