#pragma once

#include <QDate>
#include <QString>

#include <span>

namespace nb::dates {

/// A holiday that falls on a day of its month, or on the first given weekday from that day on.
struct HolidayRule {
    QString name;
    int month;
    int day;
    /// A `Qt::DayOfWeek`; 0 for a fixed day.
    int weekday = 0;
    /// The first year in which it was a day off; 0 for one that always was.
    int since = 0;

    QDate dateIn(int year) const;
    bool isDayOffIn(int year) const { return year >= since; }
    /// The day off: a Saturday is made up on the Friday before, a Sunday on the Monday after.
    QDate observedIn(int year) const;
};

/// The federal holidays of the United States in calendar order.
std::span<const HolidayRule> federalHolidays();

} // namespace nb::dates
