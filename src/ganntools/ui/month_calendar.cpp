// The pop-up month calendar.
#include "ganntools/ui/month_calendar.h"

#include <QDate>
#include <QKeyEvent>

namespace ganntools {

MonthCalendar::MonthCalendar(QWidget* owner) : QCalendarWidget(owner) {
    setWindowFlags(Qt::Popup);
    setSelectedDate(QDate::currentDate());
    hide();
}

bool MonthCalendar::event(QEvent* event) {
    // A shortcut of the owner (its window's Escape) would take the key before the calendar sees it; taken
    // here, the key reaches the calendar, which closes itself as a pop-up does.
    if (event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Cancel)) {
        event->accept();
        return true;
    }
    return QCalendarWidget::event(event);
}

} // namespace ganntools
