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

#include <QColor>

namespace nb::pilotlog {

/// What the pilot's profile asks of the month grid.
struct CalendarLook {
    bool showAges = true;
    bool showHotels = false;
    bool showHotelPhones = false;
    bool showCheckIn = false;
    bool showRoute = false;
    bool twelveHour = true;
    /// Shades and text colours 1 to 6, by the kind of day: reserve, trip, vacation, training,
    /// off, any other activity.
    std::array<QColor, 6> shades;
    std::array<QColor, 6> texts;
};

/// Reads the look from the profile's preferences and colours.
CalendarLook calendarLook(Store& store);

/// Before a trip's first flight the pilot checks in this long.
inline constexpr int checkInMinutes = 60;

/// A day of the month grid: its lines and which of the six shades it takes.
struct DayCell {
    QString text;
    int shade = 5;
};

DayCell dayCell(Store& store, const QDate& day, const CalendarLook& look);

} // namespace nb::pilotlog
