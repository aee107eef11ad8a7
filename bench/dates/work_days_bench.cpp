#include "dates/holidays/holiday_tables.h"
#include "dates/holidays/work_days.h"
#include "ratio.h"

#include <benchmark/benchmark.h>

namespace nb::bench {
namespace {

using dates::WorkDays;

RATIO_BENCHMARK(WorkDays) {
    std::vector<QDate> holidays;
    for (const RecordValues& row : dates::dayOffTable.shippedRows())
        holidays.push_back(row.front().date());
    const QDate first(1900, 1, 1);
    const QDate last(2200, 1, 1);
    const double microsecondADay = 1e-6 * static_cast<double>(first.daysTo(last));
    const qint64 count = WorkDays(holidays).between(first, last);

    reportRatio("counting 300 years of work days against 1 microsecond a day", 1,
                seconds([&] { benchmark::DoNotOptimize(WorkDays(holidays).between(first, last)); }),
                microsecondADay);
    reportRatio("adding 300 years of work days against 1 microsecond a day", 1,
                seconds([&] { benchmark::DoNotOptimize(WorkDays(holidays).nth(first, count)); }),
                microsecondADay);
}

} // namespace
} // namespace nb::bench
