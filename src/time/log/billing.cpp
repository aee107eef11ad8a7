#include "time/log/billing.h"

#include "platform/core/number_text.h"
#include "platform/tables/table.h"
#include "time/log/time_log_tables.h"

#include <cmath>

namespace nb::time {

qint64 minutesOfCode(Table& log, const QString& code, const std::optional<StartDates>& dates) {
    qint64 minutes = 0;
    for (Record entry : log) {
        if (entry[timeLogTable.code] != code)
            continue;
        const QDate start = entry[timeLogTable.begin].date();
        if (dates && (start < dates->first || start > dates->last))
            continue;
        minutes += std::llround(entry[timeLogTable.minutes]);
    }
    return minutes;
}

qint64 amountInCents(double hourlyRate, qint64 minutes) {
    // In whole cents, since the rate over 60 in binary fractions loses a cent now and then.
    return std::llround(hourlyRate * 100) * minutes / 60;
}

QString dollars(qint64 cents) {
    return '$' + groupedText(static_cast<double>(cents) / 100, 2);
}

} // namespace nb::time
