// A window put into the main window's area as a child window: deleted when closed, with the program's icon,
// at its opening size, shown and made active.
#pragma once

#include <QSize>

class QMdiArea;
class QMdiSubWindow;
class QWidget;

namespace shell {

QMdiSubWindow* showChildWindow(QMdiArea& area, QWidget* window, QSize size);

} // namespace shell
