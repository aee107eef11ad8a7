/*
 * Times the counting and adding of work days over 300 years against a plain walk through the same
 * days. The shipped days off feed both sides: as a list for the calculation under test and as a
 * set for the walk.
 */
#include "dates/holidays/holiday_tables.h"
#include "dates/holidays/work_days.h"
#include "ratio.h"

#include <benchmark/benchmark.h>

#include <set>

namespace nb::bench {
namespace {

using dates::WorkDays;

/// The least that counting work days takes: a look at each day, its weekday and the days off.
qint64 walkedWorkDays(const std::set<QDate>& daysOff, QDate first, QDate last) {
    qint64 count = 0;
    // The first day counts and the last does not; weekdays 1 to 5 are Monday to Friday.
    for (QDate day = first; day < last; day = day.addDays(1))
        count += day.dayOfWeek() <= 5 && !daysOff.contains(day);
    return count;
}

RATIO_BENCHMARK(WorkDays) {
    std::vector<QDate> holidays;
    for (const RecordValues& row : dates::dayOffTable.shippedRows())
        holidays.push_back(row.front().date());
    const std::set<QDate> daysOff(holidays.begin(), holidays.end());
    const QDate first(1900, 1, 1);
    const QDate last(2200, 1, 1);
    // Counted once, untimed, so that the adding below spans the same 300 years.
    const qint64 count = WorkDays(holidays).between(first, last);
    const Timed walk{[&] { benchmark::DoNotOptimize(walkedWorkDays(daysOff, first, last)); }};

    reportRatio("counting 300 years of work days against a walk through the days", 1,
                {[&] { benchmark::DoNotOptimize(WorkDays(holidays).between(first, last)); }}, walk);
    reportRatio("adding 300 years of work days against a walk through the days", 1,
                {[&] { benchmark::DoNotOptimize(WorkDays(holidays).nth(first, count)); }}, walk);
}

} // namespace
} // namespace nb::bench
