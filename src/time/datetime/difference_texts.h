#pragma once

#include <QDateTime>
#include <QString>

namespace nb::time {

/// The four forms in which the date-time calculator shows a signed difference.
struct DifferenceTexts {
    QString seconds;          ///< "-4,442,700"
    QString minutes;          ///< "-74,045"
    QString hoursMinutes;     ///< "-1,234:05", the value A
    QString daysHoursMinutes; ///< "-51:10:05"
    qint64 wholeMinutes = 0;  ///< Without the sign.
    bool isNegative = false;
};

DifferenceTexts differenceTexts(qint64 seconds);

/// Seconds from one date-time to another by the calendar and the clock, whatever daylight saving does.
qint64 secondsBetween(const QDateTime& from, const QDateTime& to);
/// The date-time so many seconds later, by the calendar and the clock.
QDateTime shifted(const QDateTime& from, qint64 seconds);

/// Digits in groups of three, after any "-": "1234567" gives "1,234,567".
QString withCommas(const QString& digits);

} // namespace nb::time
