// One filter on the window: a button that does not take Enter itself lets the key travel up to it.
#include "platform/ui/button_keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QToolButton>

namespace platform {

namespace {

class EnterPressesButton : public QObject {
public:
    explicit EnterPressesButton(QWidget& window) : QObject(&window), window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &window_ || event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            return false;
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        auto* button = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
        if (!button || (!qobject_cast<QPushButton*>(button) && !qobject_cast<QToolButton*>(button)))
            return false;
        if (!window_.isAncestorOf(button) || !button->isEnabled())
            return false;
        // A held key repeats: the command would run again for each repeat.
        if (!key->isAutoRepeat())
            button->click();
        return true;
    }

private:
    QWidget& window_;
};

} // namespace

void enterPressesFocusedButton(QWidget& window) {
    window.installEventFilter(new EnterPressesButton(window));
}

} // namespace platform
