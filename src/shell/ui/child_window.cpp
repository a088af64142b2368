// Child windows of the main window's area.
#include "shell/ui/child_window.h"

#include "shell/ui/pictures.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace shell {

namespace {

// The area's cascade sizes each child to its frame's size hint, which for a window without a layout is
// the bare title bar.
class OpeningSizeFrame : public QMdiSubWindow {
public:
    explicit OpeningSizeFrame(QSize opening) : opening_(opening) {}
    QSize sizeHint() const override { return opening_; }

private:
    QSize opening_;
};

} // namespace

QMdiSubWindow* showChildWindow(QMdiArea& area, QWidget* window, QSize size) {
    auto* sub = new OpeningSizeFrame(size);
    sub->setWidget(window);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->setWindowIcon(programIcon());
    // A shown area sizes a new child by its size hint, no larger than itself, and places it inside.
    area.addSubWindow(sub);
    if (!area.isVisible())
        sub->resize(size);
    sub->show();
    area.setActiveSubWindow(sub);
    return sub;
}

} // namespace shell
