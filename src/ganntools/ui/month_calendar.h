// The month calendar MonthView1 of the time circle and the time calculator: a pop-up below its date box.
#pragma once

#include <QCalendarWidget>

namespace ganntools {

// Hidden until shown, on today's date. A click elsewhere closes it, as a user expects of a calendar, and so
// does Escape: the calendar's own, before any Escape key of the window it opens from, so that the window
// and what was typed in it stay.
class MonthCalendar : public QCalendarWidget {
public:
    explicit MonthCalendar(QWidget* owner);

protected:
    bool event(QEvent* event) override;
};

} // namespace ganntools
