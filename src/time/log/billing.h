#pragma once

#include <QDate>
#include <QString>

#include <optional>

namespace nb {
class Table;
}

namespace nb::time {

/// The start dates, both included, that the time log's sums may keep to.
struct StartDates {
    QDate first;
    QDate last;
};

/// The minutes logged under a code, exactly as written, of the entries that start within the dates.
qint64 minutesOfCode(Table& log, const QString& code, const std::optional<StartDates>& dates = {});

/// What so many minutes at an hourly rate come to, in whole cents, cut and not rounded.
qint64 amountInCents(double hourlyRate, qint64 minutes);

/// "$1,234.50".
QString dollars(qint64 cents);

} // namespace nb::time
