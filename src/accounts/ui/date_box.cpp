// The date picker that takes a typed separator after the box has moved on by itself.
#include "accounts/ui/date_box.h"

#include <QKeyEvent>

namespace accounts {

namespace {

// One printable character that is no letter or digit: "-" as the box shows dates, or "/", ".", a blank.
bool isSeparator(const QKeyEvent& key) {
    const QString text = key.text();
    return text.size() == 1 && text[0].isPrint() && !text[0].isLetterOrNumber() &&
           !(key.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier));
}

bool isDigit(const QKeyEvent& key) {
    const QString text = key.text();
    return text.size() == 1 && text[0].isDigit();
}

} // namespace

DateBox::DateBox(const QDate& date, QWidget* parent) : QDateEdit(date, parent) {}

void DateBox::keyPressEvent(QKeyEvent* event) {
    if (movedOn_ && isSeparator(*event)) {
        movedOn_ = false;
        event->accept();
        return;
    }
    const int before = currentSectionIndex();
    QDateEdit::keyPressEvent(event);
    movedOn_ = isDigit(*event) && currentSectionIndex() != before;
}

void DateBox::focusInEvent(QFocusEvent* event) {
    movedOn_ = false;
    QDateEdit::focusInEvent(event);
}

void DateBox::mousePressEvent(QMouseEvent* event) {
    movedOn_ = false;
    QDateEdit::mousePressEvent(event);
}

} // namespace accounts
