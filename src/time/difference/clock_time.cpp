/*
 * Pure arithmetic and text for times of day, held as minutes after midnight, and for durations.
 * Clock results are wrapped into 0 to 1439, while moving a time by a duration also reports how
 * many midnights were crossed.
 */
#include "time/difference/clock_time.h"

#include <cstdlib>

namespace nb::time {
namespace {

QString twoDigits(qint64 number) {
    return QString::number(number).rightJustified(2, '0');
}

} // namespace

int minuteOfDay(const TwelveHour& time) {
    // Hour 12 counts as 0 before the half day is added: 12:05 AM is 5, 12:05 PM is 725 and 1:30 PM
    // is 810.
    return (time.hour % 12 + (time.pm ? 12 : 0)) * 60 + time.minute;
}

TwelveHour twelveHour(int minuteOfDay) {
    const int hour = minuteOfDay / 60;
    return {.hour = hour % 12 == 0 ? 12 : hour % 12, .minute = minuteOfDay % 60, .pm = hour >= 12};
}

int wrappedMinute(int minutes) {
    // The remainder in C++ keeps the sign of a negative number, hence the added day: -1 becomes
    // 1439.
    return ((minutes % minutesPerDay) + minutesPerDay) % minutesPerDay;
}

QString twentyFourHourText(int minuteOfDay) {
    return twoDigits(minuteOfDay / 60) + twoDigits(minuteOfDay % 60);
}

int nearestMinute(QTime time) {
    // 23:59:31 counts up to 1440, which wraps to 0.
    return wrappedMinute(time.hour() * 60 + time.minute() + (time.second() > 30 ? 1 : 0));
}

int minutesForward(int from, int to) {
    return wrappedMinute(to - from);
}

QString hoursAndMinutes(qint64 minutes) {
    const qint64 magnitude = std::llabs(minutes);
    // The sign is written separately because -30 has zero whole hours and would otherwise lose it.
    return (minutes < 0 ? "-" : "") + QString::number(magnitude / 60) + ':' + twoDigits(magnitude % 60);
}

QString Duration::hoursText() const {
    return QString::number(hours) + ':' + twoDigits(minutes);
}

QString Duration::daysText() const {
    return QString::number(days) + ':' + hoursText();
}

Moved added(int minuteOfDay, const Duration& duration) {
    const qint64 total = minuteOfDay + duration.totalSeconds() / 60;
    return {.minuteOfDay = static_cast<int>(total % minutesPerDay), .days = total / minutesPerDay};
}

Moved subtracted(int minuteOfDay, const Duration& duration) {
    const qint64 total = minuteOfDay - duration.totalSeconds() / 60;
    // Rounds the borrowed days up: a total of -30 borrows one day and gives 1410, and exactly
    // -1440 also borrows one and gives 0.
    const qint64 borrowed = total < 0 ? (-total + minutesPerDay - 1) / minutesPerDay : 0;
    return {.minuteOfDay = static_cast<int>(total + borrowed * minutesPerDay), .days = borrowed};
}

qint64 minutesOfDisplay(const QString& display) {
    QString text = display.trimmed();
    // The sign goes before the split; left on, it would apply to the hours alone, and "-1:30"
    // would give -30 instead of 90.
    if (text.startsWith('-'))
        text.remove(0, 1);
    const qsizetype colon = text.indexOf(':');
    return text.left(colon).toLongLong() * 60 + text.mid(colon + 1).toLongLong();
}

QString hoursMinutesSeconds(qint64 seconds) {
    return QString::number(seconds / 3600) + ':' + twoDigits(seconds % 3600 / 60) + ':' +
           twoDigits(seconds % 60);
}

} // namespace nb::time
