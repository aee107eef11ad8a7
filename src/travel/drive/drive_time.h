#pragma once

#include <QString>

#include <array>
#include <optional>

namespace nb::travel {

/// A stored speed, kept with the unit that it was chosen in.
struct DriveSpeed {
    double speed = 0;
    bool inKilometres = false;
};

/// The speed to show in the unit wanted: a speed of the other unit goes to the nearest usual speed.
double speedInUnit(DriveSpeed stored, bool inKilometres);

/// " 1 Days | 7 Hrs | 23 Min": whole driving days of `hoursPerDay`, then the hours and minutes left.
QString tripTimeText(double distance, double speed, double hoursPerDay);

/// One row of the drive-time table.
struct DriveRow {
    int speed = 0;
    QString tripTime;
    /// Empty when the trip fits in one driving day.
    QString perDay;
    QString lastDay;
};

/// The chosen speed, one step faster and one step slower; a row without a speed above 0 has none.
struct DriveTable {
    std::array<std::optional<DriveRow>, 3> rows;
    /// Whether the whole trip is one day's drive at the chosen speed.
    bool isDayTrip = false;
};

/// The three rows for a distance. Speeds step by 5 mph, or by 10 km/h.
DriveTable driveTable(double distance, double speed, double hoursPerDay, bool inKilometres);

} // namespace nb::travel
