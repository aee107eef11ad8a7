#pragma once

#include <QDate>
#include <QString>

#include <optional>

namespace nb {
class Store;
class Table;
} // namespace nb

/// The rules of the manual segment entry, over the staged rows of `ManAddFlights`. Rows count from 1.
namespace nb::pilotlog {

/// Minutes of a time or duration as typed: "0715", "715" and "7.15" give 435, ".45" gives 45.
/// The last two characters are the minutes; before them one digit in a text of three, else two.
int entryMinutes(const QString& text);
/// Minutes as hours of at least two digits and two of minutes: "07.15", or "0715" without the point.
QString entryTime(int minutes, bool withPoint = true);
/// A duration as the user left it, blanks and points aside, with a point before the minutes:
/// "215", "2.15" and "2 15" give " 2.15", "1230" gives "12.30", "45" gives " 0.45". Nothing for a
/// text that is no duration: other characters, minutes of 60 or more, other than two digits after
/// a point, or more than four digits.
std::optional<QString> durationEntry(const QString& typed);
/// `durationEntry`, which refuses what is no duration with a message that shows an example.
QString normalizedDuration(const QString& typed);

/// Four digits of a time of day, "0000" to "2359".
bool isTimeOfDay(const QString& text);

/// Ground over this many minutes makes a layover.
inline constexpr int layoverGround = 615;

/// The airport that the pilot's trips start and end at: the base, and in New York the airport
/// of the aircraft flown.
QString homeAirport(Store& store);

/// Appends `count` empty rows numbered by their place, the first leaving from home and the last
/// arriving there. Gives the number of the first new row.
int addStagedRows(Store& store, int count);
/// Deletes the last `count` rows, or all of them when there are fewer.
void deleteLastStagedRows(Table& rows, int count);
/// Gives every row without a pairing number this one, in capitals.
void fillPairingNumbers(Table& rows, const QString& pairing);

/// Stores a ground time typed on a row, marks the row's layover by it, and moves the next row's
/// departure and date to the end of it. Gives that departure as four digits.
QString enterGroundTime(Table& rows, int row, const QString& typed);
/// Stores an arrival airport in capitals; the next row leaves from it.
void enterArrivalCity(Table& rows, int row, const QString& typed);
/// Ticking a layover lays over at the row's arrival airport; clearing it forgets the city.
void enterLayover(Table& rows, int row, bool layover);

/// Numbers the trip days and each day's segments from the layovers, works out the minutes of
/// block, ground and rest, and gives the last row the pairing's credit.
void updateTripDays(Table& rows, const QString& credit);
/// Writes each row's day and pairing block totals, deadheads included, by the trip days stored
/// last. Gives the pairing's total, "04.15".
QString calcDayBlocks(Table& rows);

/// Why the staged rows cannot go to the log, if they cannot.
std::optional<QString> refusalToAdd(const QString& credit);
/// Numbers and totals the rows and appends them to the flight log, fields matched by name; the rows
/// are deleted afterwards when asked. Throws what `refusalToAdd` tells.
void addStagedToLog(Store& store, const QString& credit, bool deleteAfter);

/// The calendar days on which a trip of the bid month at position `month` of `Months` begins, in
/// date order, as numbers of records of the year calendar.
std::vector<int> tripStartsInBidMonth(Store& store, int month);

} // namespace nb::pilotlog
