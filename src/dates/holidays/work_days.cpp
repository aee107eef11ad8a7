#include "dates/holidays/work_days.h"

#include "dates/calendar.h"

#include <algorithm>

namespace nb::dates {
namespace {

constexpr qint64 weekdaysPerWeek = 5;

} // namespace

bool isWeekend(QDate date) {
    return date.dayOfWeek() >= Qt::Saturday;
}

QDate shifted(QDate date, qint64 days) {
    return inCalendar(date.addDays(days));
}

WorkDays::WorkDays(std::vector<QDate> holidays) : holidays_(std::move(holidays)) {
    std::ranges::sort(holidays_);
    std::ranges::unique_copy(holidays_, std::back_inserter(weekdayHolidays_));
    std::erase_if(weekdayHolidays_, isWeekend);
}

bool WorkDays::isHoliday(QDate date) const {
    return std::ranges::binary_search(holidays_, date);
}

qint64 WorkDays::between(QDate first, QDate second) const {
    if (!first.isValid() || !second.isValid())
        return 0;
    return std::abs(countThrough(second) - countThrough(first));
}

QDate WorkDays::nth(QDate start, qint64 n) const {
    const int step = n < 0 ? -1 : 1;
    QDate date = start;
    for (qint64 left = std::abs(n); left > 0; date = shifted(date, step)) {
        if (isWorkDay(date) && --left == 0)
            break;
    }
    return date;
}

qint64 WorkDays::countThrough(QDate date) const {
    // Julian day 0 was a Monday.
    const qint64 days = date.toJulianDay() + 1;
    const qint64 weekdays =
        days / daysPerWeek * weekdaysPerWeek + std::min(days % daysPerWeek, weekdaysPerWeek);
    return weekdays - (std::ranges::upper_bound(weekdayHolidays_, date) - weekdayHolidays_.begin());
}

} // namespace nb::dates
