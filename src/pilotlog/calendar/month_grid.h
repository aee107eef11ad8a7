#pragma once

#include <QDate>
#include <QStringList>

#include <array>

namespace nb {
class Store;
}

namespace nb::pilotlog {

/// The 42 days that a month page shows, in weeks from Sunday: the month's first week on top.
std::array<QDate, 42> monthPage(const QDate& anyDayOfMonth);

/// The short text of a calendar day, its occasion lines first; empty outside the calendar.
QString dayText(Store& store, const QDate& day);

/// Gives each bid month without days the calendar month of the calendar's first year.
void fillBidMonths(Store& store, int year);

/// "JAN 2026": the name of a bid month, with the year of its first day.
QString bidMonthCaption(Store& store, int row);

} // namespace nb::pilotlog
