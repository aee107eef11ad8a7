#include "pilotlog/flightlog/log_times.h"

namespace nb::pilotlog {
namespace {

const QDate dayZero(2012, 12, 31);

int numberIn(QString text) {
    text.remove(' ');
    return text.toInt();
}

} // namespace

int dayNumber(const QDate& date) {
    return date.isValid() ? static_cast<int>(dayZero.daysTo(date)) : 0;
}

QDate dateOfDay(int dayNumber) {
    return dayZero.addDays(dayNumber);
}

int blockMinutes(const QString& text) {
    if (text.size() < 2)
        return numberIn(text);
    return 60 * numberIn(text.left(2)) + numberIn(text.right(2));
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

} // namespace nb::pilotlog
