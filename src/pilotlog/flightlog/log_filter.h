#pragma once

#include "platform/tables/record.h"

#include <QDate>
#include <QStringList>

namespace nb {
class TableView;
}

namespace nb::pilotlog {

/// The periods of the flight-log filter, numbered as its list shows them.
enum class LogPeriod {
    All = 1,
    January = 2,
    December = 13,
    Last168Hours = 14,
    Last672Hours = 15,
    LastSixMonths = 16,
    Last365Days = 17,
    DateRange = 18,
};

/// The entries of the filter list, in the order of `LogPeriod`.
QStringList periodNames();

bool isRollingHours(LogPeriod period);

/// Everything a filter of the log depends on.
struct LogFilter {
    LogPeriod period = LogPeriod::All;
    /// The year of the calendar periods; 0 for all years.
    int year = 0;
    QDate today;
    /// Minutes since midnight now, for the rolling hours.
    int minuteOfDay = 0;
    /// Hours and minutes added to now in the rolling hours.
    int offsetMinutes = 0;
    QDate rangeBegins, rangeEnds;
};

/// The stamp after which an arrival counts in the rolling hours; 0 for the other periods.
int bottomStamp(const LogFilter& filter);

/// Which records the filter shows.
RecordFilter recordFilter(const LogFilter& filter);

/// Flight time (segments flown, deadheads aside) and duty time of what a view shows. In the last
/// 168 hours the first record counts only from the bottom stamp on.
struct LogTotals {
    int flightMinutes = 0;
    int dutyMinutes = 0;
};
LogTotals logTotals(const TableView& shown, const LogFilter& filter);

/// Minutes as the log's totals show them: " 00.45", "  1.05", " 12.05", "1234.30".
QString totalText(int minutes);

} // namespace nb::pilotlog
