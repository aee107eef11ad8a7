#pragma once

#include <QDateTime>

namespace nb::time {

/// When an armed alarm rings, as the wall clock reads it: a day and a second of that day. A change
/// of daylight saving does not move it.
struct AlarmTime {
    QDate day;
    int secondOfDay = 0;
};

/// The alarm for a second of the day, armed at `now`: today, or tomorrow once that second has
/// passed, even by a second.
AlarmTime alarmFor(const QDateTime& now, int secondOfDay);

/// The whole seconds that the wall clock still has to run to the alarm, by its own reading: 0 or
/// less once it shows the alarm's time or a later one, also when it jumps over that time.
qint64 secondsToAlarm(const QDateTime& now, const AlarmTime& alarm);

} // namespace nb::time
