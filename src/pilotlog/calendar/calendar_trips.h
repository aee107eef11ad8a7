#pragma once

#include <QDate>
#include <QStringList>

#include <optional>
#include <vector>

namespace nb {
class Store;
class Record;
} // namespace nb

namespace nb::pilotlog {

/// One day of a trip as the calendar shows it.
struct TripDayPlan {
    int day = 0;
    /// The airports in the order flown: "JFK", "LAX", "SFO".
    QStringList route;
    /// The first departure of the day, four digits, blank when the text gives none.
    QString firstDeparture;
    /// The airport of the night's rest, blank on a day that ends at home.
    QString layoverCity;
};

/// What the calendar reads of a trip text: its pairing number and its days.
struct TripPlan {
    QString pairing;
    std::vector<TripDayPlan> days;
    /// The last flight lands after midnight.
    bool endsAfterMidnight = false;

    const TripDayPlan* day(int number) const;
};

/// Reads a trip text by the same columns as the empty log pages, from its first day to its
/// third-last line. Throws an Error that tells the user what is wrong with the text.
TripPlan readTripPlan(const QString& text);

/// Keeps a trip text in `Trips` and marks its days on the year calendar from `start`, with one
/// more day for a trip that lands after midnight when `addRedeyeDay` is set. A trip that
/// begins on a day of another trip is marked as that day's overlapping trip. A trip of the same
/// number is replaced. Gives the number of days marked; throws with nothing changed when the
/// text or the days are wrong.
int addCalendarTrip(Store& store, const QString& text, const QDate& start, bool addRedeyeDay);

/// The trip on a calendar day, with the day of the trip that it is, or nothing.
struct TripOnDay {
    TripPlan plan;
    int day = 0;
};
std::optional<TripOnDay> tripOnDay(Store& store, Record calendarDay);

/// The key by which a calendar day's activity names its trip: "TRIP 4321".
QString tripActivity(const QString& pairing);

} // namespace nb::pilotlog
