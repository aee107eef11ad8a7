/*
 * Turns a chosen period into a test on single records and adds up the flight and duty minutes of
 * the records that pass. One LogFilter value serves both recordFilter and logTotals, so the
 * cut-off that picks the records of the last 168 hours also trims the first of them. Calendar and
 * day periods compare the record's date, while rolling hours compare arrival stamps in minutes.
 */
#include "pilotlog/flightlog/log_filter.h"

#include "pilotlog/flightlog/log_tables.h"
#include "pilotlog/flightlog/log_times.h"
#include "platform/tables/table_view.h"

namespace nb::pilotlog {
namespace {

const FlightLogSchema& f = flightLogTable;

constexpr int minutesIn168Hours = 10080;
constexpr int minutesIn672Hours = 40320;

RecordFilter dateBetween(const QDate& first, const QDate& last) {
    return [first, last](Record record) {
        const QDate date = record[f.date];
        return date.isValid() && date >= first && date <= last;
    };
}

} // namespace

QStringList periodNames() {
    return {"All", "Jan",          "Feb",          "Mar",           "Apr",           "May",
            "Jun", "Jul",          "Aug",          "Sep",           "Oct",           "Nov",
            "Dec", "Last 168 Hrs", "Last 672 Hrs", "Last 6 months", "Last 365 Days", "Date Range"};
}

bool isRollingHours(LogPeriod period) {
    return period == LogPeriod::Last168Hours || period == LogPeriod::Last672Hours;
}

int bottomStamp(const LogFilter& filter) {
    if (!isRollingHours(filter.period))
        return 0;
    // On 15 January 2013 at 06:00 this is 1440 * 14 + 360 = 20520; 168 hours earlier is 10440,
    // which is 06:00 on 8 January.
    const int now = 1440 * (dayNumber(filter.today) - 1) + filter.minuteOfDay;
    const int span = filter.period == LogPeriod::Last168Hours ? minutesIn168Hours : minutesIn672Hours;
    return now - span + filter.offsetMinutes;
}

RecordFilter recordFilter(const LogFilter& filter) {
    const int year = filter.year;
    const auto period = static_cast<int>(filter.period);
    switch (filter.period) {
    case LogPeriod::All:
        // The empty filter lets undated records through as well, and a caller has to test for it
        // before calling it.
        if (year == 0)
            return {};
        return [year](Record record) { return QDate(record[f.date]).year() == year; };
    case LogPeriod::Last168Hours:
    case LogPeriod::Last672Hours: {
        const int bottom = bottomStamp(filter);
        return [bottom](Record record) { return record[f.arrivalStamp] > bottom; };
    }
    // Both ends count, so going back 182 days covers 183 dates, and going back 364 covers 365.
    case LogPeriod::LastSixMonths: return dateBetween(filter.today.addDays(-182), filter.today);
    case LogPeriod::Last365Days: return dateBetween(filter.today.addDays(-364), filter.today);
    case LogPeriod::DateRange: return dateBetween(filter.rangeBegins, filter.rangeEnds);
    default: break;
    }
    // January is 2 in the list, so one less gives the month as QDate counts it.
    const int month = period - 1;
    return [month, year](Record record) {
        const QDate date = record[f.date];
        return date.isValid() && date.month() == month && (year == 0 || date.year() == year);
    };
}

LogTotals logTotals(const TableView& shown, const LogFilter& filter) {
    LogTotals totals;
    const int bottom = filter.period == LogPeriod::Last168Hours ? bottomStamp(filter) : 0;
    bool isFirst = true;
    for (Record record : shown) {
        const bool flown = !record[f.deadhead];
        int flight = flown ? record[f.blockMinutes] : 0;
        int duty = record[f.dutyShare];
        // The view has to begin with its earliest segment, because the first record alone is cut.
        // With a bottom of 10440, a flight from 10400 to 10500 counts 60 minutes instead of 100.
        if (isFirst && bottom != 0) {
            const int departs = record[f.departureStamp];
            if (departs > 0 && departs < bottom)
                flight = flown ? record[f.arrivalStamp] - bottom : 0;
            if (record[f.dutyBegins] < bottom)
                duty = record[f.dutyEnds] - bottom;
        }
        isFirst = false;
        totals.flightMinutes += flight;
        totals.dutyMinutes += duty;
    }
    return totals;
}

QString totalText(int minutes) {
    const int hours = minutes / 60;
    // Padding to three characters does not shorten longer numbers, so totals of 1000 hours and
    // more stay whole.
    const QString hourText = hours == 0 ? QString(" 00") : QString::number(hours).rightJustified(3, ' ');
    return hourText + "." + QString::number(minutes % 60).rightJustified(2, '0');
}

} // namespace nb::pilotlog
