// Child windows of the main window's area.
#include "shell/ui/child_window.h"

#include "shell/ui/pictures.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <algorithm>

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
    area.addSubWindow(sub);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->setWindowIcon(programIcon());
    sub->resize(size);
    if (area.isVisible()) {
        const QSize inside = area.viewport()->size();
        sub->resize(size.boundedTo(inside).expandedTo(sub->minimumSizeHint()));
    }
    sub->show();
    if (area.isVisible()) {
        // The area places a new child by its own rule, which may leave part of it past the area's edges.
        const QSize inside = area.viewport()->size();
        const QRect placed = sub->geometry();
        sub->move(std::max(0, std::min(placed.x(), inside.width() - placed.width())),
                  std::max(0, std::min(placed.y(), inside.height() - placed.height())));
    }
    area.setActiveSubWindow(sub);
    return sub;
}

} // namespace shell
