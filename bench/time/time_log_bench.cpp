/*
 * Times the time log's printed report at 10,000 entries against 1,000, each log in a test program
 * of its own. Ten times the entries should cost about ten times as much, which stays under the bar
 * of 15, while a cost growing with the square would come near 100.
 */
#include "platform/tables/store.h"
#include "ratio.h"
#include "support/test_program.h"
#include "time/log/logging.h"
#include "time/log/time_log_report.h"
#include "time/log/time_log_tables.h"

#include <benchmark/benchmark.h>

namespace nb::bench {
namespace {

void fillLog(test::TestProgram& app, int entries) {
    Store& store = app.context().store;
    store[time::timeLogTable].clear();
    const QDateTime start({2025, 1, 1}, {9, 0});
    for (int entry = 0; entry < entries; ++entry) {
        // The codes repeat after 37 entries: entry 36 gets C036 and entry 37 gets C000 again.
        const QString code = QString("C%1").arg(entry % 37, 3, 10, QChar('0'));
        // Entries start an hour apart and last 90 minutes, so neighbours overlap: the first runs
        // from 9:00 to 10:30, the second from 10:00.
        time::logInterval(store, {.begin = start.addSecs(3600LL * entry),
                                  .end = start.addSecs(3600LL * entry + 5400),
                                  .minutes = 90,
                                  .hoursMinutes = "1:30",
                                  .code = code,
                                  .purpose = "Entry " + QString::number(entry)});
    }
    store.commit();
}

Timed printing(test::TestProgram& app) {
    return {[&app] { time::printTimeLog(app.context(), {.total = 100, .title = "All Time Intervals"}); }};
}

RATIO_BENCHMARK(TimeLogReport) {
    test::TestProgram many, few;
    fillLog(many, 10000);
    fillLog(few, 1000);
    reportRatio("the time log's report of 10,000 entries against 1,000", 15, printing(many), printing(few),
                3);
}

} // namespace
} // namespace nb::bench
