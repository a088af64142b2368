// The picture widget: composes the two layers where they changed and converts mouse positions to user units.
#include "picture_box.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

namespace platform {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent), picture_(1, 1) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    // The changes are taken once the handler drawing them has returned, whole: a mouse move then repaints
    // the slivers its cross-hair left and took, not the pane.
    picture_.setChangeListener(
        [this] { QMetaObject::invokeMethod(this, &PictureBox::repaintChanges, Qt::QueuedConnection); });
    // The screen the window will show on (the primary one until it has a window of its own).
    screenRatio_ = devicePixelRatioF();
    picture_.setDevicePixelRatio(screenRatio_);
}

void PictureBox::followScreenRatio() {
    const double ratio = devicePixelRatioF();
    if (ratio == screenRatio_)
        return;
    screenRatio_ = ratio;
    picture_.setDevicePixelRatio(ratio);
    // The owner draws again once the screen change has been handled everywhere in the window.
    QMetaObject::invokeMethod(
        this, [this] { emit pixelRatioChanged(); }, Qt::QueuedConnection);
}

bool PictureBox::event(QEvent* event) {
    // Sent to every widget of a window that went to another screen, shown or hidden.
    if (event->type() == QEvent::ScreenChangeInternal)
        followScreenRatio();
    return QWidget::event(event);
}

void PictureBox::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    followScreenRatio();
}

void PictureBox::repaintChanges() {
    update(picture_.takeChanges());
}

PictureBox::~PictureBox() {
    picture_.setChangeListener({});
}

int PictureBox::buttonCode(Qt::MouseButtons buttons) {
    int code = 0;
    if (buttons & Qt::LeftButton)
        code |= 1;
    if (buttons & Qt::RightButton)
        code |= 2;
    if (buttons & Qt::MiddleButton)
        code |= 4;
    return code;
}

int PictureBox::shiftCode(Qt::KeyboardModifiers modifiers) {
    int code = 0;
    if (modifiers & Qt::ShiftModifier)
        code |= 1;
    if (modifiers & Qt::ControlModifier)
        code |= 2;
    if (modifiers & Qt::AltModifier)
        code |= 4;
    return code;
}

void PictureBox::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    picture_.compose(p, event->region());
    // A change of ratio no event told of: taken after this paint.
    if (devicePixelRatioF() != screenRatio_)
        QMetaObject::invokeMethod(this, &PictureBox::followScreenRatio, Qt::QueuedConnection);
}

void PictureBox::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    followScreenRatio();
    picture_.resize(std::max(1, width()), std::max(1, height()));
    emit resized();
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
    const QPointF pos = event->position();
    emit mouseDown(buttonCode(event->button()), shiftCode(event->modifiers()), picture_.fromPixelX(pos.x()),
                   picture_.fromPixelY(pos.y()));
}

void PictureBox::mouseMoveEvent(QMouseEvent* event) {
    const QPointF pos = event->position();
    emit mouseMove(buttonCode(event->buttons()), shiftCode(event->modifiers()), picture_.fromPixelX(pos.x()),
                   picture_.fromPixelY(pos.y()));
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    const QPointF pos = event->position();
    emit mouseUp(buttonCode(event->button()), shiftCode(event->modifiers()), picture_.fromPixelX(pos.x()),
                 picture_.fromPixelY(pos.y()));
}

} // namespace platform
