#pragma once

#include <QDate>

#include <vector>

namespace nb::dates {

/// Whether the date is a Saturday or a Sunday.
bool isWeekend(QDate date);

/// The date so many days on, or back. An Error when it lies outside the years 1 to 9999.
QDate shifted(QDate date, qint64 days);

/// Counts the days that are neither on a weekend nor holidays.
class WorkDays {
public:
    /// The holidays may come in any order, and more than once.
    explicit WorkDays(std::vector<QDate> holidays);

    bool isHoliday(QDate date) const;
    bool isWorkDay(QDate date) const { return !isWeekend(date) && !isHoliday(date); }

    /// The work days after the earlier date through the later one.
    qint64 between(QDate first, QDate second) const;

    /// The nth work day from `start` on, or back from it for a negative n. `start` itself counts.
    QDate nth(QDate start, qint64 n) const;

private:
    /// The work days from a fixed day long ago through `date`.
    qint64 countThrough(QDate date) const;

    std::vector<QDate> holidays_;
    std::vector<QDate> weekdayHolidays_;
};

} // namespace nb::dates
