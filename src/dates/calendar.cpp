/*
 * Small date helpers on top of QDate: a range check, the layout of a month's page, anniversaries
 * and short texts.
 */
#include "dates/calendar.h"

#include "platform/core/date_text.h"
#include "platform/core/error.h"

namespace nb::dates {

bool isInCalendar(QDate date) {
    // An invalid QDate has the year 0, so it is rejected too.
    return date.year() >= 1 && date.year() <= lastYear;
}

QDate inCalendar(QDate date) {
    if (!isInCalendar(date))
        throw Error(QString("Dates must lie in the years 1 to %1.").arg(lastYear));
    return date;
}

QDate firstOfMonth(QDate date) {
    return {date.year(), date.month(), 1};
}

QDate dateInCell(QDate month, int cell) {
    const QDate first = firstOfMonth(month);
    // The cell whose number equals the weekday number of the 1st holds the 1st. If that number is
    // 5, cell 1 lies four days earlier and cell 42 lies 37 days later.
    return first.addDays(cell - weekdayNumber(first));
}

bool inSameMonth(QDate first, QDate second) {
    return firstOfMonth(first) == firstOfMonth(second);
}

QDate anniversary(QDate date, int year) {
    return date.addYears(year - date.year());
}

QString shortWeekdayName(QDate date, int letters) {
    return weekdayName(date).left(letters);
}

QString monthAndDay(QDate date) {
    return QString("%1 %2").arg(monthName(date.month())).arg(date.day());
}

QString weekdayMonthAndDay(QDate date) {
    return date.isValid() ? shortWeekdayName(date) + ", " + monthAndDay(date) : QString();
}

} // namespace nb::dates
