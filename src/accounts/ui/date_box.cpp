// The date picker whose arrows and separators move from the part typed in, and whose short years are years.
#include "accounts/ui/date_box.h"

#include "marketdata/date_helpers.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <algorithm>

namespace accounts {

namespace {

// True when no modifier but Shift or the keypad flag is held, so Ctrl or Alt combinations fall
// through to QDateEdit's own handling.
bool plainKey(const QKeyEvent& key) {
    return !(key.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier));
}

// One printable character that is no letter or digit: "-" as the box shows dates, or "/", ".", a blank.
bool isSeparator(const QKeyEvent& key) {
    const QString text = key.text();
    return text.size() == 1 && text[0].isPrint() && !text[0].isLetterOrNumber() && plainKey(key);
}

// The check below 128 keeps only ASCII 0 to 9; digits of other scripts, which QChar::isDigit also
// accepts, are handled as other keys.
bool isDigit(const QKeyEvent& key) {
    const QString text = key.text();
    return text.size() == 1 && text[0].isDigit() && text[0].unicode() < 128 && plainKey(key);
}

} // namespace

DateBox::DateBox(const QDate& date, QWidget* parent) : QDateEdit(date, parent) {}

// After typing "2003" in the year the box sits on the month by itself, yet the year is still the
// part Right and Left count from.
int DateBox::userSection() const {
    return movedOn_ ? typedSection_ : currentSectionIndex();
}

void DateBox::goToSection(int index) {
    forgetTyped();
    // The clamp keeps Left on the first part and Right on the last: with three parts, Right from
    // part 2 stays on part 2.
    setCurrentSectionIndex(std::clamp(index, 0, sectionCount() - 1));
    setSelectedSection(currentSection());
}

void DateBox::forgetTyped() {
    typedSection_ = -1;
    typed_.clear();
    movedOn_ = false;
}

// Only one or two digits typed in the year part are taken; with three or four the box's own
// reading stands.
void DateBox::takeTypedYear() {
    if (typedSection_ < 0 || sectionAt(typedSection_) != YearSection || typed_.isEmpty() || typed_.size() > 2)
        return;
    // The box holds the digits as an unfinished year and would fall back to the old one.
    const QDate old = date();
    const int year = marketdata::YearFromDigits(typed_);
    // The day is capped to the month in the new year, so 29 February becomes 28 February when that
    // year has no leap day.
    const int day = std::min(old.day(), QDate(year, old.month(), 1).daysInMonth());
    const int section = currentSectionIndex();
    setDate(QDate(year, old.month(), day));
    // setDate can move the current part, so the part the user was in is put back.
    setCurrentSectionIndex(section);
}

void DateBox::openCalendar() {
    if (!calendarPopup() || isReadOnly())
        return;
    // Qt opens the calendar only from a press on the arrow; it offers no call for it.
    QStyleOptionComboBox arrow;
    arrow.initFrom(this);
    arrow.editable = true;
    arrow.subControls = QStyle::SC_All;
    const QPoint at =
        style()->subControlRect(QStyle::CC_ComboBox, &arrow, QStyle::SC_ComboBoxArrow, this).center();
    QMouseEvent press(QEvent::MouseButtonPress, at, mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QDateEdit::mousePressEvent(&press);
}

void DateBox::keyPressEvent(QKeyEvent* event) {
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    const bool altArrow =
        mods == Qt::AltModifier && (event->key() == Qt::Key_Down || event->key() == Qt::Key_Up);
    // Both keys first settle a typed short year; Alt+Up stops there, F4 and Alt+Down open the
    // calendar, and accepting the event keeps QDateEdit from stepping the date.
    if (altArrow || (event->key() == Qt::Key_F4 && mods == Qt::NoModifier)) {
        event->accept();
        takeTypedYear();
        forgetTyped();
        if (event->key() != Qt::Key_Up)
            openCalendar();
        return;
    }
    if (isDigit(*event)) {
        const int before = currentSectionIndex();
        // A fresh digit string starts when the box had moved on or the digit lands in another
        // part; otherwise it is appended, so "0" then "3" in the year gives "03".
        if (movedOn_ || before != typedSection_) {
            typed_.clear();
            typedSection_ = before;
        }
        typed_ += event->text();
        QDateEdit::keyPressEvent(event);
        // Set after QDateEdit has taken the digit: a fourth year digit makes it move on, and
        // movedOn_ then keeps Right counting from the year.
        movedOn_ = currentSectionIndex() != before;
        return;
    }
    // Backspace in the same part also drops the last typed digit, keeping typed_ in step with what
    // the part shows.
    if (event->key() == Qt::Key_Backspace && plainKey(*event) && !movedOn_ &&
        typedSection_ == currentSectionIndex()) {
        typed_.chop(1);
        QDateEdit::keyPressEvent(event);
        return;
    }
    // Read before anything is forgotten, while movedOn_ still tells which part the user typed in.
    const int from = userSection();
    takeTypedYear();
    const bool sideways = (event->key() == Qt::Key_Right || event->key() == Qt::Key_Left) &&
                          plainKey(*event) && !(event->modifiers() & Qt::ShiftModifier);
    if (sideways || isSeparator(*event)) {
        event->accept();
        goToSection(event->key() == Qt::Key_Left ? from - 1 : from + 1);
        return;
    }
    // Up, Down, Tab and any other key end the typing, so a later digit starts a new string.
    forgetTyped();
    QDateEdit::keyPressEvent(event);
}

void DateBox::focusInEvent(QFocusEvent* event) {
    // A digit typed after the focus returns starts a new string rather than extending an old one.
    forgetTyped();
    QDateEdit::focusInEvent(event);
}

void DateBox::focusOutEvent(QFocusEvent* event) {
    // The short year is settled before the focus leaves, where the box would otherwise keep the
    // old year.
    takeTypedYear();
    forgetTyped();
    QDateEdit::focusOutEvent(event);
}

void DateBox::mousePressEvent(QMouseEvent* event) {
    // A click can move to another part or open the calendar, so a short year is settled first.
    takeTypedYear();
    forgetTyped();
    QDateEdit::mousePressEvent(event);
}

} // namespace accounts
