// Shows a message in a modal box over the window that raised it and maps the pressed button to an answer.
#include "message_box.h"
#include "title_width.h"

#include "platform/screen_room.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QScreen>
#include <QSpacerItem>
#include <QWindow>

namespace platform {

namespace {

bool canOwn(const QWidget* window) {
    return window && window->isVisible() && !window->isMinimized();
}

// Qt sizes a box for its title text and a few pixels more, which a window manager's title bar cuts.
void makeRoomForTitle(QMessageBox& box) {
    const int width = titleBarWidth(box.windowTitle());
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(),
                      0, 1, grid->columnCount());
}

// Centred on its owner once its size is known. Qt places a box before it has its final size, and counts
// the title bar twice while the box has no frame yet: the box stood a title bar above the middle.
class OwnedBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        const QWidget* owner = parentWidget();
        if (!owner)
            return;
        QRect place(QPoint(), size());
        place.moveCenter(owner->mapToGlobal(owner->rect().center()));
        if (const QScreen* screen = owner->screen())
            place.moveTopLeft(keptInRoom(place.topLeft(), place.size(), screen->availableGeometry()));
        setGeometry(place);
    }
};

} // namespace

QWidget* MessageBoxSink::owner() const {
    if (QWidget* active = QApplication::activeWindow(); canOwn(active))
        return active;
    if (canOwn(focusGivenBack_))
        return focusGivenBack_.data();
    if (QWidget* modal = QApplication::activeModalWidget(); canOwn(modal))
        return modal;
    return canOwn(defaultOwner_) ? defaultOwner_.data() : nullptr;
}

MessageAnswer MessageBoxSink::show(const QString& text, const QString& title, MessageButtons buttons) {
    QMessageBox::StandardButtons set = QMessageBox::Ok;
    switch (buttons) {
    case MessageButtons::Ok:
        set = QMessageBox::Ok;
        break;
    case MessageButtons::OkCancel:
        set = QMessageBox::Ok | QMessageBox::Cancel;
        break;
    case MessageButtons::YesNo:
    case MessageButtons::YesNoDefaultNo:
        set = QMessageBox::Yes | QMessageBox::No;
        break;
    case MessageButtons::YesNoCancel:
        set = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        break;
    }
    const QPointer<QWidget> ownedBy = owner();
    // On the heap and deleted on close: an owner that goes while the box is open takes the box with it.
    auto* box = new OwnedBox(QMessageBox::NoIcon, title.isEmpty() ? QApplication::applicationName() : title,
                             text, set, ownedBy.data());
    box->setAttribute(Qt::WA_DeleteOnClose);
    if (buttons == MessageButtons::YesNoDefaultNo)
        box->setDefaultButton(QMessageBox::No);
    makeRoomForTitle(*box);
    const int pressed = box->exec();
    // Without a window manager that hands the focus back, no window would be active now. A window manager
    // activates it later: a second box raised before then is still this window's.
    if (canOwn(ownedBy)) {
        ownedBy->activateWindow();
        focusGivenBack_ = ownedBy;
        if (!watching_) {
            watching_ = true;
            QObject::connect(qApp, &QGuiApplication::focusWindowChanged, &activation_,
                             [this](QWindow* window) {
                                 if (window)
                                     focusGivenBack_.clear();
                             });
        }
    }
    switch (pressed) {
    case QMessageBox::Ok:
        return MessageAnswer::Ok;
    case QMessageBox::Yes:
        return MessageAnswer::Yes;
    case QMessageBox::No:
        return MessageAnswer::No;
    case QMessageBox::Cancel:
        return MessageAnswer::Cancel;
    default:
        // Closed without a button: a box with Cancel answers Cancel, a yes/no box No.
        if (buttons == MessageButtons::Ok)
            return MessageAnswer::Ok;
        return buttons == MessageButtons::YesNo || buttons == MessageButtons::YesNoDefaultNo
                   ? MessageAnswer::No
                   : MessageAnswer::Cancel;
    }
}

} // namespace platform
