#pragma once

#include <QDate>
#include <QString>

namespace nb::dates {

constexpr int daysPerWeek = 7;
constexpr int monthsPerYear = 12;
/// The cells of a month's page: six weeks.
constexpr int cellsPerPage = 6 * daysPerWeek;

/// The calendar goes as far as a year has four digits.
constexpr int lastYear = 9999;

/// Whether the date lies in the years from 1 to `lastYear`.
bool isInCalendar(QDate date);
/// The date itself; an Error when it lies outside the calendar.
QDate inCalendar(QDate date);

/// The first day of the date's month.
QDate firstOfMonth(QDate date);

/// The date in a cell, counted from 1, of the page that shows `month`. Weeks begin on Sunday.
QDate dateInCell(QDate month, int cell);

/// Whether two dates lie in the same month of the same year.
bool inSameMonth(QDate first, QDate second);

/// The same month and day in another year. 29 February is 28 February in a common year.
QDate anniversary(QDate date, int year);

/// "Thu", or "Th" with two letters.
QString shortWeekdayName(QDate date, int letters = 3);

/// "December 25".
QString monthAndDay(QDate date);

/// "Thu, December 25"; nothing for the empty date.
QString weekdayMonthAndDay(QDate date);

} // namespace nb::dates
