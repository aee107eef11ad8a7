#pragma once

#include <QString>

/// The columns of a line of a trip text as the calendar keeps it, counted from 1.
namespace nb::pilotlog::trip {

/// Columns 1-2: the day of the trip, blank when the line names none ("--" counts as blank).
QString day(const QString& line);
/// Columns 10-16: the flight number.
QString flight(const QString& line);
/// A line with a flight number that is not a rule of dashes.
bool isFlight(const QString& line);
/// Columns 14-15 name the carrier of a deadhead.
bool isDeadhead(const QString& line);
/// Columns 17-21: the aircraft type; "+" or blank for the one before, "----" for a layover.
QString equipment(const QString& line);
/// Columns 27-29 and 31-33: the airports.
QString from(const QString& line);
QString to(const QString& line);
/// Columns 35-38 and 40-43: departure and arrival as four digits, blank when not given.
QString departs(const QString& line);
QString arrives(const QString& line);
/// Line 1, columns 7-10: the pairing number.
QString pairing(const QString& firstLine);

} // namespace nb::pilotlog::trip
