#include "pilotlog/flightlog/log_times.h"

#include "platform/core/number_text.h"

#include <cmath>

namespace nb::pilotlog {
namespace {

const QDate dayZero(2012, 12, 31);

// The numeric value of a part, as a pilot may type "4.15" for four hours and a quarter: the number
// it begins with, blanks ignored, so that "4." is 4.
double numberIn(QString text) {
    text.remove(' ');
    return leadingNumber(text);
}

} // namespace

int dayNumber(const QDate& date) {
    return date.isValid() ? static_cast<int>(dayZero.daysTo(date)) : 0;
}

QDate dateOfDay(int dayNumber) {
    return dayZero.addDays(dayNumber);
}

int blockMinutes(const QString& text) {
    // A duration's hours are all that stands before its point, also when there is no digit (".45").
    if (const qsizetype point = text.indexOf('.'); point >= 0)
        return static_cast<int>(std::lround(60 * numberIn(text.left(point)) + numberIn(text.right(2))));
    if (text.size() < 2)
        return static_cast<int>(std::lround(numberIn(text)));
    return static_cast<int>(std::lround(60 * numberIn(text.left(2)) + numberIn(text.right(2))));
}

int minuteStamp(int dayNumber, const QString& timeOfDay) {
    return 1440 * (dayNumber - 1) + blockMinutes(timeOfDay);
}

QString durationText(int minutes) {
    const int hours = minutes / 60;
    const QString text = QString::number(hours) + "." + QString::number(minutes % 60).rightJustified(2, '0');
    return hours < 10 ? " " + text : text;
}

QString addBlockTimes(const QString& first, const QString& second) {
    return durationText(blockMinutes(first) + blockMinutes(second));
}

QString clockText(int minutesOfDay, bool twelveHour) {
    const int minutes = ((minutesOfDay % 1440) + 1440) % 1440;
    const int hour = minutes / 60, minute = minutes % 60;
    if (!twelveHour)
        return QString("%1%2").arg(hour, 2, 10, QChar('0')).arg(minute, 2, 10, QChar('0'));
    const int shown = hour % 12 == 0 ? 12 : hour % 12;
    return QString("%1:%2 %3").arg(shown).arg(minute, 2, 10, QChar('0')).arg(hour < 12 ? "AM" : "PM");
}

} // namespace nb::pilotlog
