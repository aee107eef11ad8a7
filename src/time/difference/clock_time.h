#pragma once

#include <QString>
#include <QTime>

namespace nb::time {

inline constexpr int minutesPerDay = 24 * 60;
inline constexpr int secondsPerDay = minutesPerDay * 60;

/// A time of day as the twelve-hour lists show it.
struct TwelveHour {
    int hour = 12; ///< 1 to 12.
    int minute = 0;
    bool pm = false;

    /// The place of the hour in the list "12", "1" … "11", from 1.
    int hourPosition() const { return hour % 12 + 1; }
    bool operator==(const TwelveHour&) const = default;
};

/// Minutes after midnight, 0 to 1439.
int minuteOfDay(const TwelveHour& time);
TwelveHour twelveHour(int minuteOfDay);
/// Any number of minutes, taken round the clock.
int wrappedMinute(int minutes);

/// Four digits HHMM on the 24-hour clock.
QString twentyFourHourText(int minuteOfDay);
/// The time of day on the clock, to the nearest minute: 30 seconds keep the minute, 31 add one.
int nearestMinute(QTime time);

/// Minutes from the first time forward to the second, the next day if need be: 0 to 1439.
int minutesForward(int from, int to);

/// Whole hours, ":", two-digit minutes, with "-" before a negative count: "125:10", "-0:30".
QString hoursAndMinutes(qint64 minutes);

/// A duration of days, hours and minutes. Code may put in more hours or minutes than a day has.
struct Duration {
    int days = 0;
    int hours = 0;
    int minutes = 0;

    bool isZero() const { return days == 0 && hours == 0 && minutes == 0; }
    /// Hours and minutes only: what the running total and the countdown take.
    qint64 clockMinutes() const { return 60LL * hours + minutes; }
    qint64 totalSeconds() const { return 60 * (clockMinutes() + 24LL * 60 * days); }
    /// "h:mm", the hours in full.
    QString hoursText() const;
    /// "d:h:mm".
    QString daysText() const;
    bool operator==(const Duration&) const = default;
};

/// A time of day moved by a duration: the new time and the days carried or borrowed.
struct Moved {
    int minuteOfDay = 0;
    qint64 days = 0;
};
Moved added(int minuteOfDay, const Duration& duration);
Moved subtracted(int minuteOfDay, const Duration& duration);

/// The minutes that a display "h:mm" or "-h:mm" stands for, without the sign.
qint64 minutesOfDisplay(const QString& display);

/// Hours, two-digit minutes and two-digit seconds: "150:00:00".
QString hoursMinutesSeconds(qint64 seconds);

} // namespace nb::time
