#include "time/alarm/alarm_time.h"

namespace nb::time {
namespace {

constexpr qint64 secondsPerDay = 86400;

// The clock shows whole seconds: the part of a second already begun is not counted down.
int wholeSecondOfDay(const QDateTime& now) {
    return now.time().msecsSinceStartOfDay() / 1000;
}

} // namespace

AlarmTime alarmFor(const QDateTime& now, int secondOfDay) {
    const bool passed = secondOfDay < wholeSecondOfDay(now);
    return {passed ? now.date().addDays(1) : now.date(), secondOfDay};
}

qint64 secondsToAlarm(const QDateTime& now, const AlarmTime& alarm) {
    return now.date().daysTo(alarm.day) * secondsPerDay + alarm.secondOfDay - wholeSecondOfDay(now);
}

} // namespace nb::time
