// Child windows of the main window's area.
#include "shell/ui/child_window.h"

#include "shell/ui/pictures.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace shell {

QMdiSubWindow* showChildWindow(QMdiArea& area, QWidget* window, QSize size) {
    QMdiSubWindow* sub = area.addSubWindow(window);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->setWindowIcon(programIcon());
    sub->resize(size);
    sub->show();
    area.setActiveSubWindow(sub);
    return sub;
}

} // namespace shell
