#pragma once

#include <QDate>
#include <QString>

namespace nb::pilotlog {

/// Days after 31 December 2012: 1 January 2013 is day 1.
int dayNumber(const QDate& date);
QDate dateOfDay(int dayNumber);

/// Minutes of a duration ("2.15" after a blank, "12.05", "02.15", ".45") or a time of day ("0715"):
/// the hours stand before the point, or in the first two characters, and the last two are minutes.
int blockMinutes(const QString& text);

/// Minutes since 1 January 2013 00:00 at that time of day.
int minuteStamp(int dayNumber, const QString& timeOfDay);

/// Minutes as a duration text, the hours after a blank when they are one digit: " 2.15", "12.05".
/// Hours are never cut, so 1234 hours read "1234.30".
QString durationText(int minutes);

/// A time of day, "0600" on military time, "6:00 AM" on twelve-hour time.
QString clockText(int minutesOfDay, bool twelveHour);

/// The sum of two duration texts, read as `blockMinutes` reads them.
QString addBlockTimes(const QString& first, const QString& second);

} // namespace nb::pilotlog
