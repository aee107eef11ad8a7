/*
 * Turns a stored speed into a usual speed of the other unit, and a distance into a table of trip
 * times at three speeds. driveTable checks its input, then has tripTimeText word the time of each
 * row it fills. The functions share no state, so a result depends on the arguments alone. Distance
 * and speed must be in the same unit, since nothing here converts a distance.
 */
#include "travel/drive/drive_time.h"

#include "platform/core/rounding.h"
#include "travel/data/distance_tables.h"

#include <cmath>

namespace nb::travel {
namespace {

constexpr int minutesPerHour = 60;
/// Keeps a quotient that is meant to be whole, such as 130 miles at 60, from losing a minute.
constexpr double wholeTolerance = 1e-9;

struct Band {
    double upTo;
    double speed;
};

// Each band holds the speeds up to its bound; past the last comes the fastest speed.
constexpr std::array<Band, 6> kilometreBands{
    {{89.999, 90}, {99.9, 95}, {109.5, 100}, {119.5, 110}, {129.5, 120}, {139.5, 130}}};
constexpr double fastestKilometres = 140;
constexpr std::array<Band, 5> mileBands{{{57.699, 55}, {62.49, 60}, {67.49, 65}, {72.49, 70}, {77.49, 75}}};
constexpr double fastestMiles = 80;

template <size_t N>
double banded(double speed, const std::array<Band, N>& bands, double fastest) {
    // The first band that fits wins, so the bounds must rise from one band to the next.
    for (const Band& band : bands) {
        if (speed <= band.upTo)
            return band.speed;
    }
    return fastest;
}

int whole(double value) {
    return static_cast<int>(roundTo(value));
}

} // namespace

double speedInUnit(DriveSpeed stored, bool inKilometres) {
    // A speed already in the wanted unit comes back unchanged, even if it is no usual speed.
    if (stored.inKilometres == inKilometres)
        return stored.speed;
    // A stored 65 mph is about 105 km/h, which is past 99.9 and within 109.5, so it becomes 100.
    return inKilometres ? banded(stored.speed / milesPerKilometre, kilometreBands, fastestKilometres)
                        : banded(stored.speed * milesPerKilometre, mileBands, fastestMiles);
}

QString tripTimeText(double distance, double speed, double hoursPerDay) {
    // Divides by the speed and the hours, so both must be above 0. 600 miles at 65 for 8 hours a
    // day is 1.15 days, so 1 day; the 80 miles left take 73.8 minutes, shown as 1 Hrs and 13 Min.
    const int days = static_cast<int>(std::floor(distance / speed / hoursPerDay + wholeTolerance));
    const double minutesLeft = (distance - days * hoursPerDay * speed) / speed * minutesPerHour;
    // When the tolerance has lifted the days to the next whole number, the rest can fall a hair
    // below 0 and would floor to -1.
    const int minutes = std::max(0, static_cast<int>(std::floor(minutesLeft + wholeTolerance)));
    QString text = " ";
    if (days > 0)
        text += QString::number(days) + " Days | ";
    return text + QString::number(minutes / minutesPerHour) + " Hrs | " +
           QString::number(minutes % minutesPerHour) + " Min";
}

DriveTable driveTable(double distance, double speed, double hoursPerDay, bool inKilometres) {
    DriveTable table;
    if (distance <= 0 || speed <= 0 || hoursPerDay <= 0)
        return table;
    const double step = inKilometres ? 10 : 5;
    const double chosenHours = distance / speed;
    // The order matters: index 1 is the faster row and gets the minus sign, index 2 the slower one
    // with the plus, and isDayTrip reads index 0.
    const double speeds[] = {speed, speed + step, speed - step};
    for (int index = 0; index < 3; ++index) {
        const double rowSpeed = speeds[index];
        // At 5 mph the slower row would be 0 mph; it stays empty rather than dividing by 0.
        if (rowSpeed <= 0)
            continue;
        DriveRow row;
        row.speed = whole(rowSpeed);
        row.tripTime = tripTimeText(distance, rowSpeed, hoursPerDay);
        // The difference is rounded while trip times are floored, so the two can disagree by a
        // minute: 600 miles at 70 instead of 65 saves 39.6 minutes, shown as 40, though the times
        // shown lie 39 apart.
        const int minutes = whole(std::abs(distance / rowSpeed - chosenHours) * minutesPerHour);
        if (index == 1)
            row.tripTime += QString(" (-%1 min)").arg(minutes);
        if (index == 2)
            row.tripTime += QString(" (+%1 min)").arg(minutes);
        const double dayDistance = rowSpeed * hoursPerDay;
        if (distance > dayDistance)
            row.perDay = QString::number(whole(dayDistance));
        // 1040 miles at 520 a day leaves a remainder of 0, yet the last day is a full 520. A
        // remainder within the tolerance of 0 or of a whole day is therefore replaced by the day's
        // distance, or by the trip's own if that is shorter.
        double left = std::fmod(distance, dayDistance);
        if (left < wholeTolerance * dayDistance || dayDistance - left < wholeTolerance * dayDistance)
            left = distance < dayDistance ? distance : dayDistance;
        row.lastDay = QString::number(whole(left)) + "  ";
        table.rows[index] = row;
    }
    table.isDayTrip = table.rows[0] && table.rows[0]->perDay.isEmpty();
    return table;
}

} // namespace nb::travel
