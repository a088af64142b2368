// DateBox: the entry windows' date picker, which takes a date typed as it shows it.
#pragma once

#include <QDateEdit>

namespace accounts {

// A QDateEdit moves on to the next part of the date by itself once a part can take no further digit (four
// year digits, a month of 2 to 12). Here the part the user typed in stays the one that Right, Left and a
// typed separator ("-", "/", ".", a blank) move from: each goes to the next or previous part and selects
// it, so that "2003", Right, "06", Right, "15" is 2003-06-15 whether or not the box moved on. A year typed
// with one or two digits is read as a full year ("03" is 2003) when the year is left by any key, a click or
// the focus going elsewhere, where the box would keep the old year. F4 and Alt+Down open the calendar, as
// they open a drop-down list, and change nothing; Alt+Up does nothing (a QDateEdit would step the date by
// either). Up, Down, the mouse and the calendar work as in any QDateEdit.
class DateBox : public QDateEdit {
    Q_OBJECT
public:
    DateBox(const QDate& date, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    // The part the user is in: the one typed in when the box has moved on by itself.
    int userSection() const;
    // Selects part `index` with nothing typed in it yet.
    void goToSection(int index);
    // A short year typed is made the date's year.
    void takeTypedYear();
    // The drop-down calendar, as a press on the box's arrow opens it.
    void openCalendar();
    void forgetTyped();

    int typedSection_ = -1; // the part the digits in typed_ went to
    QString typed_;         // the digits typed since that part was entered
    bool movedOn_ = false;  // the last digit made the box move on from typedSection_ by itself
};

} // namespace accounts
