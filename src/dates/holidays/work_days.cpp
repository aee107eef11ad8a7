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
    if (n == 0)
        return start;
    // The work day sought is the first whose count of work days through it reaches the count wanted,
    // found by halving, since counting through a day costs the same for any day.
    const qint64 wanted = n > 0 ? countThrough(start.addDays(-1)) + n : countThrough(start) + n + 1;
    const qint64 reach =
        (std::abs(n) + static_cast<qint64>(weekdayHolidays_.size())) * daysPerWeek / weekdaysPerWeek +
        2 * daysPerWeek;
    qint64 low = start.toJulianDay() - (n > 0 ? 0 : reach);
    qint64 high = start.toJulianDay() + (n > 0 ? reach : 0);
    while (low < high) {
        const qint64 middle = low + (high - low) / 2;
        if (countThrough(QDate::fromJulianDay(middle)) >= wanted)
            high = middle;
        else
            low = middle + 1;
    }
    return inCalendar(QDate::fromJulianDay(low));
}

qint64 WorkDays::countThrough(QDate date) const {
    // Julian day 0 was a Monday.
    const qint64 days = date.toJulianDay() + 1;
    const qint64 weekdays =
        days / daysPerWeek * weekdaysPerWeek + std::min(days % daysPerWeek, weekdaysPerWeek);
    return weekdays - (std::ranges::upper_bound(weekdayHolidays_, date) - weekdayHolidays_.begin());
}

} // namespace nb::dates
