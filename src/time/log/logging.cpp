/*
 * Writes an interval to the time log and makes sure that its code also has a record in the table
 * of rates.
 */
#include "time/log/logging.h"

#include "platform/tables/store.h"
#include "time/log/time_log_tables.h"

namespace nb::time {

void logInterval(Store& store, const Interval& interval) {
    Table& log = store[timeLogTable];
    // The minutes go in without a sign and the text with it: "-24:00" gets four blanks in front to
    // fill ten places.
    log.append({{timeLogTable.begin, interval.begin},
                {timeLogTable.end, interval.end},
                {timeLogTable.minutes, static_cast<double>(interval.minutes)},
                {timeLogTable.shown, interval.hoursMinutes.trimmed().rightJustified(10)},
                {timeLogTable.code, interval.code},
                {timeLogTable.purpose, interval.purpose}});
    Table& codes = store[codesAndRatesTable];
    // A known code keeps the rate it has; the time log window asks for a rate while it is 0.
    if (!codes.find(codesAndRatesTable.code, interval.code))
        codes.append({{codesAndRatesTable.code, interval.code}, {codesAndRatesTable.hourlyRate, 0.0}});
}

} // namespace nb::time
