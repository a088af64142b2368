// DateBox: the entry windows' date picker, which takes a date typed as it shows it.
#pragma once

#include <QDateEdit>

namespace accounts {

// A QDateEdit moves on to the next section by itself once a section can take no further digit (four year
// digits, a month of 2 to 12); the separator typed next would then skip the section it moved to, so that
// "2003-06-15" became 2003-12-06. Here the one separator typed right after such a move is the one the box
// has already passed, and is taken as typed. Arrow keys, a click and the calendar work as in any QDateEdit.
class DateBox : public QDateEdit {
    Q_OBJECT
public:
    DateBox(const QDate& date, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    bool movedOn_ = false; // the last key was a digit after which the box moved on by itself
};

} // namespace accounts
