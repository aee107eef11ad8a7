#pragma once

#include "platform/tables/record.h"

#include <QDate>
#include <QString>

#include <optional>

namespace nb {
struct Context;
class Store;
class Table;
} // namespace nb

namespace nb::pilotlog {

/// The days that a calendar of `years` years starting with `year` holds: 365 a year and 30 more,
/// from 17 December of the year before on.
int calendarDays(int years);
QDate calendarStart(int year);

/// Builds the year calendar `YC5` afresh, with empty day texts, for as many years as `YearsInCal`
/// lists, from `year` on.
Table& makeYear(Store& store, int year);
/// The first year that `YearsInCal` lists; the current year, which it then lists, when it is empty.
int firstCalendarYear(Store& store, int currentYear);
/// Builds it from the first year of `YearsInCal`, which starts with the current year if empty.
Table& makeYearFromList(Store& store, int currentYear);

/// The day of the year calendar `YC5` that has that date, when the calendar exists and holds it.
std::optional<Record> calendarDay(Store& store, const QDate& date);

/// The line that an occasion puts on a day: its text, its age that day if asked, a carriage return.
QString occasionLine(const QString& occasion, const QDate& occurred, bool showsAge, const QDate& day);

/// Brings the occasion lines of every calendar day in line with `ImportantDates`: lines of
/// deleted occasions go, the table is compacted, and missing lines are put in front. Without a
/// calendar it does nothing. Lines are
/// matched whole, so one occasion never cuts another's line.
void addOccasions(Store& store);

} // namespace nb::pilotlog
