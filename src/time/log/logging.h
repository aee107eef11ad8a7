#pragma once

#include <QDateTime>
#include <QString>

namespace nb {
class Store;
}

namespace nb::time {

/// An interval as the date-time calculator logs it.
struct Interval {
    QDateTime begin;
    QDateTime end;
    qint64 minutes = 0;   ///< Without the sign.
    QString hoursMinutes; ///< With the sign: "-24:00".
    QString code;
    QString purpose;
};

/// Appends the interval to the time log, and its code, at a rate of 0, when the code is new.
/// Codes compare exactly, case included.
void logInterval(Store& store, const Interval& interval);

} // namespace nb::time
